#include "ui/analysis/beamdrawing.h"

#include "core/numbertext.h"
#include "io/calculationsheet.h"
#include "io/sheetnotation.h"
#include "ui/common/preferences.h"

#include <QCoreApplication>
#include <QEvent>

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <ranges>
#include <unordered_map>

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
// Rows of loads' values, and of a chain's lengths, at most: a label with no room in them is left
// out, its load still drawn and its place still on the chain.
constexpr int MostLabelRows = 5;

void Arrow(QPainter &painter, QPointF from, QPointF to, double head = 7)
{
    painter.drawLine(from, to);
    const QPointF along = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
    const QPointF across(-along.y(), along.x());
    const QPointF back = to - along * head;
    painter.drawPolygon(QPolygonF {to, back + across * head / 2, back - across * head / 2});
}

// The font's metrics with each text measured once: a beam of many loads repeats its values and
// lengths, and shaping a text is the dearest part of laying the drawing out.
class TextWidths {
public:
    explicit TextWidths(const QFont &font)
        : m_metrics(font)
    {
    }
    double height() const { return m_metrics.height(); }
    double horizontalAdvance(const QString &text) const
    {
        const auto known = m_widths.constFind(text);
        if (known != m_widths.cend())
            return *known;
        return *m_widths.insert(text, m_metrics.horizontalAdvance(text));
    }

private:
    QFontMetricsF m_metrics;
    mutable QHash<QString, double> m_widths;
};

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
// no two meet however close their places; returns the number of rows. A label that finds no room
// in the first `most` rows is in row -1, not drawn.
int StackRows(
    std::vector<Label> &labels, double from, double to, int most = std::numeric_limits<int>::max())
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
        if (row == rows.end() && label.row == most) {
            label.row = -1;
            continue;
        }
        if (row == rows.end())
            rows.emplace_back();
        rows[std::size_t(label.row)].emplace_back(left, right);
    }
    return int(rows.size());
}

bool Drawn(const Label &label)
{
    return label.row >= 0;
}

// The springs' stiffnesses under their supports, a support's two lines as one label.
struct SpringLabels {
    std::vector<Label> labels;
    std::vector<QStringList> lines;
    int rows = 0;
    int linesPerRow = 0;
};

SpringLabels SpringLabelsOf(const Beam &beam, const FigureNumbers &numbers,
    const TextWidths &metrics, double left, double scale)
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

// The column of `width` pixels a place on the drawing falls in: loads or places closer than an
// arrowhead is wide are one mark, as no reader could tell them apart.
constexpr double MarkWidth = 4;
long Column(double x, double width = MarkWidth)
{
    return std::lround(x / width);
}

// The places a chain of dimensions runs through, left to right, each once and one for each
// column of the drawing, the last place kept where it shares one.
std::vector<double> Places(std::vector<double> places, const Frame &f)
{
    std::ranges::sort(places);
    std::vector<double> apart;
    for (const double place : places) {
        if (apart.empty() || Column(f.x(place)) != Column(f.x(apart.back())))
            apart.push_back(place);
        else if (place == places.back())
            apart.back() = place;
    }
    return apart;
}

// A chain of dimensions along the beam at lineY: a line through the places with a slash at each
// and each length over it, in as many rows as keep the lengths apart. The height it takes over
// lineY, its rows of lengths, is what Chain::height gives before it is drawn.
struct Chain {
    std::vector<double> places; // mm
    std::vector<Label> lengths;
    int rows = 0;

    Chain(std::vector<double> at, const Frame &f, const FigureNumbers &numbers,
        const TextWidths &metrics, double from, double to)
        : places(Places(std::move(at), f))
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
        rows = StackRows(lengths, from, to, MostLabelRows);
    }

    double height(double line) const { return rows * line + 3; }

    void draw(QPainter &painter, const Frame &f, double lineY, double line, double from, double to,
        double extensionFrom) const
    {
        QList<QLineF> slashes, extensions;
        slashes.reserve(qsizetype(places.size()) + 1);
        extensions.reserve(qsizetype(places.size()));
        slashes.append(QLineF(f.x(places.front()), lineY, f.x(places.back()), lineY));
        for (const double place : places) {
            const double x = f.x(place);
            slashes.append(QLineF(x - 3, lineY + 3, x + 3, lineY - 3));
            extensions.append(QLineF(x, extensionFrom, x, lineY + 4));
        }
        painter.drawLines(slashes);
        painter.save();
        // a faint hairline, drawn by the cosmetic stroker without filling a dash at a time
        QColor faint = painter.pen().color();
        faint.setAlphaF(0.5f);
        painter.setPen(QPen(faint, 0, Qt::DotLine));
        painter.drawLines(extensions);
        painter.restore();
        for (const Label &length : lengths | std::views::filter(Drawn))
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
    const TextWidths metrics(painter.font());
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
    const TextWidths metrics(font);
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

// The loads as the drawing shows them, so that it costs no more for many loads than for the
// pixels they cover: the point loads in one pixel column as one arrow of their sum, the couples
// the same, and the distributed loads as one outline of their summed intensity.
struct LoadMarks {
    struct Mark {
        double x; // of the first load in the column
        double value; // the sum
        int loads;
        std::size_t first; // the index of the first load
    };
    std::vector<Mark> points;
    std::vector<Mark> couples;
    // (x, w) left to right, a jump as two points at one x, one or two points a pixel column
    std::vector<QPointF> outline;
    std::vector<std::pair<double, double>> runs; // where w is taken, between x and x
    double highest = 0; // of |w|
};

// The summed intensity of the distributed loads, a line between two places where one starts or
// ends: a sweep along the beam adding each load's line a + b·x where it starts and taking it
// away where it ends.
void SumDistributed(LoadMarks &marks, const Beam &beam, const Frame &f)
{
    struct Change {
        double x; // mm
        double a, b; // N/mm, N/mm²
        int loads; // +1 where one starts, -1 where it ends
    };
    std::vector<Change> changes;
    for (const Load &load : beam.loads) {
        const auto *d = std::get_if<DistributedLoad>(&load);
        if (!d || !(d->to > d->from))
            continue;
        const double b = (d->end - d->start) / (d->to - d->from);
        const double a = d->start - b * d->from;
        changes.push_back({d->from, a, b, 1});
        changes.push_back({d->to, -a, -b, -1});
    }
    std::ranges::sort(changes, {}, &Change::x);
    double a = 0, b = 0;
    int loads = 0;
    long column = std::numeric_limits<long>::min();
    bool second = false; // the column has its two points
    const auto add = [&](double x, double w) {
        marks.highest = std::max(marks.highest, std::abs(w));
        const QPointF point(f.x(x), w);
        if (Column(point.x(), 1) != column) {
            column = Column(point.x(), 1);
            second = false;
            marks.outline.push_back(point);
        } else if (!second) {
            second = true;
            marks.outline.push_back(point);
        } else {
            marks.outline.back() = point;
        }
    };
    for (auto change = changes.begin(); change != changes.end();) {
        const double x = change->x;
        const double left = a + b * x;
        const bool starts = loads == 0;
        for (; change != changes.end() && change->x == x; ++change) {
            a += change->a;
            b += change->b;
            loads += change->loads;
        }
        if (loads == 0)
            a = b = 0; // no rounding left behind
        add(x, starts ? 0 : left);
        add(x, a + b * x);
        if (starts)
            marks.runs.emplace_back(f.x(x), f.x(x));
        if (loads == 0)
            marks.runs.back().second = f.x(x);
    }
}

LoadMarks MarksOf(const Beam &beam, const Frame &f)
{
    LoadMarks marks;
    std::unordered_map<long, std::size_t> pointAt, coupleAt;
    const auto mark
        = [&](std::vector<LoadMarks::Mark> &marks, std::unordered_map<long, std::size_t> &at,
              double x, double value, std::size_t i) {
              const auto [place, added] = at.try_emplace(Column(x), marks.size());
              if (added)
                  marks.push_back({x, value, 1, i});
              else
                  marks[place->second].value += value, ++marks[place->second].loads;
          };
    for (std::size_t i = 0; i < beam.loads.size(); ++i) {
        if (const auto *p = std::get_if<PointLoad>(&beam.loads[i]))
            mark(marks.points, pointAt, f.x(p->position), p->force, i);
        else if (const auto *m = std::get_if<MomentLoad>(&beam.loads[i]))
            mark(marks.couples, coupleAt, f.x(m->position), m->moment, i);
    }
    SumDistributed(marks, beam, f);
    return marks;
}

// The summed intensity at x on the outline, from the point k on which the last x asked for
// lay; x left to right. At a jump it is the value on the side the run lies on.
double IntensityAt(const std::vector<QPointF> &outline, std::size_t &k, double x, bool leftSide)
{
    while (k + 2 < outline.size()
        && (outline[k + 1].x() < x || (outline[k + 1].x() == x && !leftSide)
            || outline[k].x() >= outline[k + 1].x()))
        ++k;
    const QPointF a = outline[k], b = outline[k + 1];
    return b.x() > a.x() ? a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x()) : b.y();
}

// Where PaintBeam puts its texts across a width from left, and the heights it takes: from the
// top, the loads' values, the loads, the beam, its supports, the chains of lengths.
struct Layout {
    Frame f;
    LoadMarks marks;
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
    const TextWidths metrics(font);
    const double line = metrics.height();
    Layout l {
        {left + Margin, (width - 2 * Margin) / beam.span, 0, beam.span}, {}, {}, 0, {}, 0, 0, 0};
    const Frame &f = l.f;
    l.marks = MarksOf(beam, f);

    // each load's value over it, in as many rows as keep them apart, the loads in one pixel
    // column as their sum, worked out
    std::size_t point = 0, couple = 0;
    const auto sum = [&](const LoadMarks::Mark &mark, Quantity quantity) {
        return mark.loads == 1
            ? numbers.text(mark.value, quantity, numbers.loadWorkedOut(mark.first))
            : QStringLiteral("Σ ") + numbers.text(mark.value, quantity, true);
    };
    for (std::size_t i = 0; i < beam.loads.size(); ++i) {
        const bool workedOut = numbers.loadWorkedOut(i);
        QString text;
        double x = 0;
        if (std::holds_alternative<PointLoad>(beam.loads[i])) {
            if (point == l.marks.points.size() || l.marks.points[point].first != i)
                continue;
            const LoadMarks::Mark &mark = l.marks.points[point++];
            text = sum(mark, Quantity::Force);
            x = mark.x;
        } else if (std::holds_alternative<MomentLoad>(beam.loads[i])) {
            if (couple == l.marks.couples.size() || l.marks.couples[couple].first != i)
                continue;
            const LoadMarks::Mark &mark = l.marks.couples[couple++];
            text = sum(mark, Quantity::Moment);
            x = mark.x;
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
    l.valueRows = StackRows(l.values, left, left + width, MostLabelRows);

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

    const LoadMarks &marks = l.marks;
    painter.setBrush(ink);
    const double base = f.beamY - 2;
    for (const LoadMarks::Mark &p : marks.points) {
        const QPointF tip(p.x, base), tail(p.x, f.beamY - ArrowLength);
        Arrow(painter, p.value >= 0 ? tail : tip, p.value >= 0 ? tip : tail);
    }
    for (const LoadMarks::Mark &m : marks.couples) {
        const QRectF circle(
            m.x - CoupleRadius, f.beamY - CoupleRadius, 2 * CoupleRadius, 2 * CoupleRadius);
        painter.setBrush(Qt::NoBrush);
        painter.drawArc(circle, 30 * 16, 240 * 16); // over the top
        painter.setBrush(ink);
        // clockwise on the drawing: the head at the arc's right end, pointing down
        const double sense = m.value >= 0 ? 1 : -1;
        const QPointF head(m.x + sense * CoupleRadius * std::cos(std::numbers::pi / 6),
            f.beamY + CoupleRadius * std::sin(std::numbers::pi / 6));
        Arrow(painter, head + QPointF(sense * 1, -6), head + QPointF(0, 1));
    }
    if (!marks.outline.empty()) {
        // the outline over the loads' extent, as high as their summed intensity, filled once,
        // and arrows down to the beam
        const double height = marks.highest > 0 ? HighestIntensity / marks.highest : 0;
        QPolygonF outline;
        outline.reserve(qsizetype(marks.outline.size()));
        for (const QPointF &point : marks.outline)
            outline << QPointF(point.x(), base - point.y() * height);
        // The fill as a hairline down each pixel column, which costs what the width does and
        // is drawn at once, where a filled outline of many steps is handed to worker threads.
        QColor fill = ink;
        fill.setAlpha(40);
        QList<QLineF> columns;
        std::size_t k = 0;
        for (double x = std::ceil(outline.front().x()); x <= outline.back().x(); ++x) {
            const double w = IntensityAt(marks.outline, k, x, false);
            if (w != 0)
                columns.append(QLineF(x, base, x, base - w * height));
        }
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(fill, 0));
        painter.drawLines(columns);
        painter.restore();
        painter.drawPolyline(outline);
        k = 0;
        for (const auto &[x1, x2] : marks.runs) {
            const int gaps = std::max(1, int(std::round((x2 - x1) / IntensityArrowSpacing)));
            for (int i = 0; i <= gaps; ++i) {
                const double x = x1 + (x2 - x1) * i / gaps;
                const double top = base - IntensityAt(marks.outline, k, x, i == gaps) * height;
                if (std::abs(top - base) > 6)
                    Arrow(painter, QPointF(x, top), QPointF(x, base), 4);
            }
        }
    }
    for (const Label &value : values | std::views::filter(Drawn))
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
