#include "ui/analysis/beamdrawing.h"

#include "core/numbertext.h"
#include "io/calculationsheet.h"
#include "io/sheetnotation.h"
#include "ui/common/preferences.h"

#include <QCoreApplication>
#include <QEvent>

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Sizes in pixels of the drawing's rectangle.
constexpr double Margin = 48; // left and right of the beam, for the labels at its ends
constexpr double ArrowLength = 36;
constexpr double HighestIntensity = 26; // the outline of the largest |w|
constexpr double IntensityArrowSpacing = 14; // between the arrows under a distributed load
constexpr double SupportHeight = 18;
constexpr double HatchDepth = 4; // a pin's hatching under its ground line
constexpr double CoupleRadius = 14;
constexpr double LabelGap = 6; // between two labels of one row
constexpr double DimensionGap = 6; // between a dimension line and what stands over it
constexpr int MinimumHeight = 170; // of the window's drawing: a beam on supports with two chains

void Arrow(QPainter &painter, QPointF from, QPointF to, double head = 7)
{
    painter.drawLine(from, to);
    const QPointF along = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
    const QPointF across(-along.y(), along.x());
    const QPointF back = to - along * head;
    painter.drawPolygon(QPolygonF {to, back + across * head / 2, back - across * head / 2});
}

struct Frame {
    double left;
    double scale; // pixels per mm
    double beamY;
    double span;
    double x(double mm) const { return left + mm * scale; }
};

// A text of the drawing, centred on x where the drawing leaves room.
struct Label {
    QString text;
    double x;
    double width;
    int row = 0;
    double left(double from, double to) const
    {
        return std::clamp(x - width / 2, from, std::max(from, to - width));
    }
};

// Puts each label in the first row where it stands clear of every label already there, so that
// no two meet however close their places; returns the number of rows.
int StackRows(std::vector<Label> &labels, double from, double to)
{
    std::vector<std::vector<std::pair<double, double>>> rows;
    for (Label &label : labels) {
        const double left = label.left(from, to);
        const double right = left + label.width;
        const auto clear = [&](const std::vector<std::pair<double, double>> &row) {
            return std::ranges::none_of(row, [&](const std::pair<double, double> &other) {
                return left < other.second + LabelGap && other.first < right + LabelGap;
            });
        };
        const auto row = std::ranges::find_if(rows, clear);
        label.row = int(row - rows.begin());
        if (row == rows.end())
            rows.emplace_back();
        rows[std::size_t(label.row)].emplace_back(left, right);
    }
    return int(rows.size());
}

// The springs' stiffnesses under their supports, a support's two lines as one label.
struct SpringLabels {
    std::vector<Label> labels;
    std::vector<QStringList> lines;
    int rows = 0;
    int linesPerRow = 0;
};

SpringLabels SpringLabelsOf(const Beam &beam, const FigureNumbers &numbers,
    const QFontMetricsF &metrics, double left, double scale)
{
    SpringLabels springs;
    for (const BeamSupport &s : beam.supports) {
        QStringList lines;
        if (s.vertical.hold == Hold::Spring)
            lines << QStringLiteral("k = ")
                    + numbers.text(s.vertical.stiffness, Quantity::Stiffness, false);
        if (s.rotation.hold == Hold::Spring)
            lines << QStringLiteral("kθ = ")
                    + numbers.text(s.rotation.stiffness, Quantity::RotationalStiffness, false);
        if (lines.isEmpty())
            continue;
        double width = 0;
        for (const QString &line : lines)
            width = std::max(width, metrics.horizontalAdvance(line));
        springs.labels.push_back({lines.join(u'\n'), left + s.x * scale, width});
        springs.lines.push_back(lines);
        springs.linesPerRow = std::max(springs.linesPerRow, int(lines.size()));
    }
    // labels may reach into the margins beside the beam
    springs.rows = StackRows(springs.labels, left - Margin, left + beam.span * scale + Margin);
    return springs;
}

void DrawSupport(QPainter &painter, const Frame &f, const BeamSupport &s, SupportKind kind)
{
    const double x = f.x(s.x);
    const double top = f.beamY + 3;
    const double ground = top + SupportHeight;
    if (kind == SupportKind::Fixed) {
        // a wall across the beam, hatched on the side away from the span
        const double away = s.x * 2 <= f.span ? -1 : 1;
        painter.drawLine(QPointF(x, f.beamY - SupportHeight), QPointF(x, ground));
        for (double y = f.beamY - SupportHeight; y < ground; y += 6)
            painter.drawLine(QPointF(x, y), QPointF(x + away * 6, y + 6));
        return;
    }
    if (s.vertical.hold == Hold::Fixed) {
        const double apex = kind == SupportKind::Roller ? ground - 6 : ground;
        painter.drawPolygon(
            QPolygonF {{x, top}, {x - SupportHeight * 0.6, apex}, {x + SupportHeight * 0.6, apex}});
        if (kind == SupportKind::Roller) {
            for (const double side : {-5.0, 5.0})
                painter.drawEllipse(QPointF(x + side, ground - 3), 2.5, 2.5);
        } else {
            for (double hatch = x - 10; hatch < x + 10; hatch += 5)
                painter.drawLine(
                    QPointF(hatch + HatchDepth, ground), QPointF(hatch, ground + HatchDepth));
        }
    } else if (s.vertical.hold == Hold::Spring) {
        QPolygonF zigzag {{x, top}};
        for (int i = 1; i < 6; ++i)
            zigzag << QPointF(x + (i % 2 ? 5 : -5), top + i * SupportHeight / 6);
        zigzag << QPointF(x, ground);
        painter.drawPolyline(zigzag);
    }
    if (s.vertical.hold != Hold::Free)
        painter.drawLine(QPointF(x - 10, ground), QPointF(x + 10, ground));
    if (s.rotation.hold == Hold::Fixed) {
        // a clamp that lets the beam move up and down but not turn
        painter.drawRect(QRectF(x - 4, f.beamY - 8, 8, 16));
    } else if (s.rotation.hold == Hold::Spring) {
        QPainterPath coil;
        coil.moveTo(x, f.beamY);
        for (int i = 1; i <= 24; ++i) {
            const double turn = i / 24.0 * 3 * std::numbers::pi;
            const double r = 3 + i * 0.35;
            coil.lineTo(x + r * std::sin(turn), f.beamY - r * std::cos(turn));
        }
        painter.drawPath(coil);
    }
}

// The places a chain of dimensions runs through, left to right, each once.
std::vector<double> Places(std::vector<double> places)
{
    std::ranges::sort(places);
    const auto [first, last] = std::ranges::unique(places);
    places.erase(first, last);
    return places;
}

// A chain of dimensions along the beam at lineY: a line through the places with a slash at each
// and each length over it, in as many rows as keep the lengths apart. The height it takes over
// lineY, its rows of lengths, is what Chain::height gives before it is drawn.
struct Chain {
    std::vector<double> places; // mm
    std::vector<Label> lengths;
    int rows = 0;

    Chain(std::vector<double> at, const Frame &f, const FigureNumbers &numbers,
        const QFontMetricsF &metrics, double from, double to)
        : places(Places(std::move(at)))
    {
        for (std::size_t i = 1; i < places.size(); ++i) {
            const QString text = numbers.number(places[i] - places[i - 1], Quantity::Length, false);
            const double width = metrics.horizontalAdvance(text);
            const double a = f.x(places[i - 1]), b = f.x(places[i]);
            // a length wider than its end piece stands beyond the end, in the margin
            double x = (a + b) / 2;
            if (width + 4 > b - a && i + 1 == places.size())
                x = b + 4 + width / 2;
            else if (width + 4 > b - a && i == 1)
                x = a - 4 - width / 2;
            lengths.push_back({text, x, width});
        }
        rows = StackRows(lengths, from, to);
    }

    double height(double line) const { return rows * line + 3; }

    void draw(QPainter &painter, const Frame &f, double lineY, double line, double from, double to,
        double extensionFrom) const
    {
        painter.drawLine(QPointF(f.x(places.front()), lineY), QPointF(f.x(places.back()), lineY));
        for (const double place : places) {
            const double x = f.x(place);
            painter.drawLine(QPointF(x - 3, lineY + 3), QPointF(x + 3, lineY - 3));
            painter.save();
            painter.setPen(QPen(painter.pen().color(), 0.5, Qt::DotLine));
            painter.drawLine(QPointF(x, extensionFrom), QPointF(x, lineY + 4));
            painter.restore();
        }
        for (const Label &length : lengths)
            painter.drawText(QRectF(length.left(from, to), lineY - 2 - (length.row + 1) * line,
                                 length.width, line),
                Qt::AlignHCenter | Qt::AlignBottom, length.text);
    }
};

} // namespace

namespace {

// The sheet's unit of a quantity, as it names the core's.
SheetUnit SheetUnitOf(std::optional<Quantity> quantity)
{
    return SheetUnits::For(quantity ? CoreUnit(*quantity).symbol : QStringLiteral("°"));
}

} // namespace

QString FigureNumbers::number(double value, std::optional<Quantity> quantity, bool workedOut) const
{
    if (!sheet)
        return RoundedText(value * scale(quantity), digits);
    const SheetUnit shown = SheetUnitOf(quantity);
    const std::optional<QString> text
        = workedOut ? SheetComputedText(value, shown) : SheetTypedText(value, shown);
    return SheetNumberText(text.value_or(QString()));
}

QString FigureNumbers::unit(std::optional<Quantity> quantity) const
{
    if (sheet || !quantity)
        return SheetUnitOf(quantity).shown;
    return Preferences::instance().unitSet().of(*quantity).symbol;
}

double FigureNumbers::scale(std::optional<Quantity> quantity) const
{
    if (sheet || !quantity)
        return SheetUnitOf(quantity).shownValue(1);
    return FromCore(1, Preferences::instance().unitSet().of(*quantity));
}

QString FigureNumbers::text(double value, std::optional<Quantity> quantity, bool workedOut) const
{
    return number(value, quantity, workedOut) + u' ' + unit(quantity);
}

bool FigureNumbers::loadWorkedOut(std::size_t index) const
{
    return index < workedOutLoads.size() && workedOutLoads[index];
}

void PaintSupportedBeam(QPainter &painter, double left, double right, double beamY,
    const Beam &beam, const FigureNumbers &numbers)
{
    painter.save();
    const Frame f {left, (right - left) / beam.span, beamY, beam.span};
    const QColor ink = painter.pen().color();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ink, 3));
    painter.drawLine(QPointF(left, beamY), QPointF(right, beamY));
    painter.setPen(QPen(ink, 1));
    for (std::size_t i = 0; i < beam.supports.size(); ++i)
        DrawSupport(painter, f, beam.supports[i], SupportKindOf(beam, i));
    const QFontMetricsF metrics(painter.font());
    const SpringLabels springs = SpringLabelsOf(beam, numbers, metrics, left, f.scale);
    const double line = metrics.height();
    const double top = beamY + 3 + SupportHeight + HatchDepth + 2;
    for (std::size_t i = 0; i < springs.labels.size(); ++i) {
        const Label &label = springs.labels[i];
        const double x = label.left(left - Margin, right + Margin);
        for (qsizetype j = 0; j < springs.lines[i].size(); ++j)
            painter.drawText(
                QRectF(x, top + (label.row * springs.linesPerRow + j) * line, label.width, line),
                Qt::AlignHCenter | Qt::AlignTop, springs.lines[i][j]);
    }
    painter.restore();
}

double SupportedBeamDepth(
    const QFont &font, double width, const Beam &beam, const FigureNumbers &numbers)
{
    const QFontMetricsF metrics(font);
    const SpringLabels springs = SpringLabelsOf(beam, numbers, metrics, 0, width / beam.span);
    return 3 + SupportHeight + HatchDepth + 2
        + springs.rows * springs.linesPerRow * metrics.height();
}

namespace {

QFont DrawingFont(QFont font)
{
    font.setPixelSize(BeamDrawingTextPixels);
    return font;
}

// Where PaintBeam puts its texts across a width from left, and the heights it takes: from the
// top, the loads' values, the loads, the beam, its supports, the chains of lengths.
struct Layout {
    Frame f;
    std::vector<Label> values;
    int valueRows = 0;
    std::vector<Chain> chains;
    double above = 0; // over the beam's line
    double depth = 0; // of the supports
    double below = 0; // under the beam's line
};

Layout LayOut(
    const QFont &font, double left, double width, const Beam &beam, const FigureNumbers &numbers)
{
    const QFontMetricsF metrics(font);
    const double line = metrics.height();
    Layout l {{left + Margin, (width - 2 * Margin) / beam.span, 0, beam.span}, {}, 0, {}, 0, 0, 0};
    const Frame &f = l.f;

    // each load's value over it, in as many rows as keep them apart
    for (std::size_t i = 0; i < beam.loads.size(); ++i) {
        const bool workedOut = numbers.loadWorkedOut(i);
        QString text;
        double x = 0;
        if (const auto *p = std::get_if<PointLoad>(&beam.loads[i])) {
            text = numbers.text(p->force, Quantity::Force, workedOut);
            x = f.x(p->position);
        } else if (const auto *m = std::get_if<MomentLoad>(&beam.loads[i])) {
            text = numbers.text(m->moment, Quantity::Moment, workedOut);
            x = f.x(m->position);
        } else if (const auto *d = std::get_if<DistributedLoad>(&beam.loads[i])) {
            constexpr Quantity unit = Quantity::DistributedLoad;
            text = d->start == d->end ? numbers.text(d->start, unit, workedOut)
                                      : QStringLiteral("%1 〜 %2")
                                            .arg(numbers.number(d->start, unit, workedOut),
                                                numbers.text(d->end, unit, workedOut));
            x = f.x((d->from + d->to) / 2);
        }
        l.values.push_back({text, x, metrics.horizontalAdvance(text)});
    }
    l.valueRows = StackRows(l.values, left, left + width);

    // the lengths of the spans and overhangs and, where the loads stand elsewhere, their places
    std::vector<double> supports {0, beam.span};
    for (const BeamSupport &s : beam.supports)
        supports.push_back(s.x);
    std::vector<double> loads = supports;
    for (const Load &load : beam.loads) {
        if (const auto *p = std::get_if<PointLoad>(&load))
            loads.push_back(p->position);
        else if (const auto *m = std::get_if<MomentLoad>(&load))
            loads.push_back(m->position);
        else if (const auto *d = std::get_if<DistributedLoad>(&load))
            loads.insert(loads.end(), {d->from, d->to});
    }
    l.chains.emplace_back(loads, f, numbers, metrics, left, left + width);
    l.chains.emplace_back(supports, f, numbers, metrics, left, left + width);
    if (l.chains.front().places == l.chains.back().places)
        l.chains.erase(l.chains.begin());

    l.above = l.valueRows * line + 4 + ArrowLength;
    l.depth = SupportedBeamDepth(font, width - 2 * Margin, beam, numbers);
    l.below = l.depth;
    for (const Chain &chain : l.chains)
        l.below += DimensionGap + chain.height(line);
    return l;
}

} // namespace

double BeamDrawingHeight(
    const QFont &font, double width, const Beam &beam, const FigureNumbers &numbers)
{
    const Layout l = LayOut(DrawingFont(font), 0, width, beam, numbers);
    return l.above + l.below + 4;
}

void PaintBeam(
    QPainter &painter, const QRectF &rect, const Beam &beam, const FigureNumbers &numbers)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = painter.pen().color();
    const QFont font = DrawingFont(painter.font());
    painter.setFont(font);
    const double line = QFontMetricsF(font).height();
    Layout l = LayOut(font, rect.left(), rect.width(), beam, numbers);
    Frame &f = l.f;
    f.beamY = rect.top() + std::max(0.0, (rect.height() - l.above - l.below) / 2) + l.above;
    const std::vector<Label> &values = l.values;
    const std::vector<Chain> &chains = l.chains;
    const double depth = l.depth;

    double highest = 0;
    for (const Load &load : beam.loads) {
        if (const auto *d = std::get_if<DistributedLoad>(&load))
            highest = std::max({highest, std::abs(d->start), std::abs(d->end)});
    }
    painter.setBrush(ink);
    const double base = f.beamY - 2;
    for (const Load &load : beam.loads) {
        if (const auto *p = std::get_if<PointLoad>(&load)) {
            const double x = f.x(p->position);
            const QPointF tip(x, base), tail(x, f.beamY - ArrowLength);
            Arrow(painter, p->force >= 0 ? tail : tip, p->force >= 0 ? tip : tail);
        } else if (const auto *m = std::get_if<MomentLoad>(&load)) {
            const double x = f.x(m->position);
            const QRectF circle(
                x - CoupleRadius, f.beamY - CoupleRadius, 2 * CoupleRadius, 2 * CoupleRadius);
            painter.setBrush(Qt::NoBrush);
            painter.drawArc(circle, 30 * 16, 240 * 16); // over the top
            painter.setBrush(ink);
            // clockwise on the drawing: the head at the arc's right end, pointing down
            const double sense = m->moment >= 0 ? 1 : -1;
            const QPointF head(x + sense * CoupleRadius * std::cos(std::numbers::pi / 6),
                f.beamY + CoupleRadius * std::sin(std::numbers::pi / 6));
            Arrow(painter, head + QPointF(sense * 1, -6), head + QPointF(0, 1));
        } else if (const auto *d = std::get_if<DistributedLoad>(&load)) {
            // its outline over its extent, as high as its intensity, and arrows down to the beam
            const double height = highest > 0 ? HighestIntensity / highest : 0;
            const double x1 = f.x(d->from), x2 = f.x(d->to);
            const auto top = [&](double x) {
                const double share = x2 > x1 ? (x - x1) / (x2 - x1) : 0;
                return base - (d->start + (d->end - d->start) * share) * height;
            };
            QColor fill = ink;
            fill.setAlpha(40);
            painter.setBrush(fill);
            painter.drawPolygon(QPolygonF {{x1, base}, {x1, top(x1)}, {x2, top(x2)}, {x2, base}});
            painter.setBrush(ink);
            const int gaps = std::max(1, int(std::round((x2 - x1) / IntensityArrowSpacing)));
            for (int i = 0; i <= gaps; ++i) {
                const double x = x1 + (x2 - x1) * i / gaps;
                if (std::abs(top(x) - base) > 6)
                    Arrow(painter, QPointF(x, top(x)), QPointF(x, base), 4);
            }
        }
    }
    for (const Label &value : values)
        painter.drawText(QRectF(value.left(rect.left(), rect.right()),
                             f.beamY - ArrowLength - 4 - (value.row + 1) * line, value.width, line),
            Qt::AlignHCenter | Qt::AlignBottom, value.text);

    PaintSupportedBeam(painter, f.x(0), f.x(beam.span), f.beamY, beam, numbers);

    double y = f.beamY + depth;
    for (const Chain &chain : chains) {
        const double extensionFrom = y + 2;
        y += DimensionGap + chain.height(line);
        chain.draw(painter, f, y, line, rect.left(), rect.right(), extensionFrom);
    }
    painter.restore();
}

BeamDrawing::BeamDrawing(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("BeamDrawing"));
    setAccessibleName(QCoreApplication::translate("BeamDrawing", "梁の図"));
    setMinimumHeight(MinimumHeight);
    // the same beam labelled in the new units
    connect(&Preferences::instance(), &Preferences::unitsChanged, this,
        [this] { setBeam(m_beam, m_digits); });
}

void BeamDrawing::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        setAccessibleName(QCoreApplication::translate("BeamDrawing", "梁の図"));
    QWidget::changeEvent(event);
}

void BeamDrawing::setBeam(const std::optional<Beam> &beam, qint16 digits)
{
    m_beam = beam;
    m_digits = digits;
    // as tall as the rows of its labels need
    const double needed = beam ? BeamDrawingHeight(font(), std::max(width(), sizeHint().width()),
                              *beam, {digits, false, {}})
                               : 0;
    setMinimumHeight(std::max(MinimumHeight, int(std::ceil(needed))));
    update();
}

void BeamDrawing::paintEvent(QPaintEvent *)
{
    if (!m_beam)
        return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    PaintBeam(painter, QRectF(rect()), *m_beam, {m_digits, false, {}});
}
