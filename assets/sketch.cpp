#include "assets/sketch.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QRectF>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace {

const QString PictureFace = QStringLiteral("ＭＳ Ｐゴシック");
constexpr int LargeTextUnits = 1079;
constexpr int SmallTextUnits = 539;

constexpr double HatchPitch = 832;
// Chain line: long dash, gap, short dash, gap.
constexpr std::array<double, 4> ChainPattern {3530, 580, 580, 580};
constexpr double ChainPeriod = 3530 + 3 * 580;

// The beam of the load diagrams lies between these heights.
constexpr double BeamTopY = 0.45;
constexpr double BeamBottomY = 0.55;

// The column of the end-condition pictures.
constexpr double ColumnLeftX = 0.377;
constexpr double ColumnRightX = 0.389;
constexpr double ColumnAxisX = 0.383;

constexpr int CurveSamples = 48;

using Spans = std::vector<std::pair<double, double>>;

// Where the line x + y = c runs inside the rings, by the even-odd rule (so holes stay white),
// as spans of x in increasing order.
Spans Inside(const QList<QPolygonF> &rings, double c)
{
    std::vector<double> crossings;
    for (const QPolygonF &ring : rings) {
        for (qsizetype i = 0; i < ring.size(); ++i) {
            const QPointF a = ring[i];
            const QPointF b = ring[(i + 1) % ring.size()];
            const double fa = a.x() + a.y() - c;
            const double fb = b.x() + b.y() - c;
            if ((fa > 0) != (fb > 0))
                crossings.push_back(a.x() + (b.x() - a.x()) * fa / (fa - fb));
        }
    }
    std::sort(crossings.begin(), crossings.end());
    Spans spans;
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2)
        spans.emplace_back(crossings[i], crossings[i + 1]);
    return spans;
}

Spans Without(const Spans &spans, const Spans &holes)
{
    Spans kept;
    for (auto [from, to] : spans) {
        for (const auto &[holeFrom, holeTo] : holes) {
            if (holeTo <= from || holeFrom >= to)
                continue;
            if (holeFrom > from)
                kept.emplace_back(from, holeFrom);
            from = std::max(from, holeTo);
        }
        if (to > from)
            kept.emplace_back(from, to);
    }
    return kept;
}

QPen Hairline(const QColor &colour)
{
    QPen pen(colour, 0);
    pen.setCosmetic(true);
    return pen;
}

QFont PictureFont(int pixelSize)
{
    QFont font(PictureFace);
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Normal);
    return font;
}

} // namespace

Sketch::Sketch(QSize extent, double arrowLength, double arrowWidth)
    : m_extent(extent)
    , m_arrowLength(arrowLength)
    , m_arrowWidth(arrowWidth)
    , m_large(PictureFont(LargeTextUnits))
    , m_small(PictureFont(SmallTextUnits))
{
    m_painter.begin(&m_picture);
    m_painter.fillRect(QRectF(QPointF(0, 0), QSizeF(m_extent)), Ink::Paper);
    m_painter.setBrush(Qt::NoBrush);
}

QPicture Sketch::finish()
{
    m_painter.end();
    // The extent, not the drawn area, is what a box stretches to its size.
    m_picture.setBoundingRect(QRect(QPoint(0, 0), m_extent));
    return m_picture;
}

void Sketch::line(const QColor &colour, QPointF from, QPointF to)
{
    m_painter.setPen(Hairline(colour));
    m_painter.drawLine(from, to);
}

void Sketch::polyline(const QColor &colour, const QPolygonF &points)
{
    m_painter.setPen(Hairline(colour));
    m_painter.drawPolyline(points);
}

void Sketch::outline(const QColor &colour, const QPainterPath &shape)
{
    m_painter.setPen(Hairline(colour));
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawPath(shape);
}

void Sketch::fill(const QColor &colour, const QPolygonF &shape)
{
    m_painter.setPen(Hairline(colour));
    m_painter.setBrush(colour);
    m_painter.drawPolygon(shape);
    m_painter.setBrush(Qt::NoBrush);
}

void Sketch::chainLine(const QColor &colour, const QPolygonF &points, double phase)
{
    std::size_t piece = 0;
    double position = std::fmod(std::fmod(phase, ChainPeriod) + ChainPeriod, ChainPeriod);
    while (position >= ChainPattern[piece]) {
        position -= ChainPattern[piece];
        piece = (piece + 1) % ChainPattern.size();
    }
    double left = ChainPattern[piece] - position;

    QPolygonF dash;
    const auto flush = [&] {
        if (dash.size() > 1)
            polyline(colour, dash);
        dash.clear();
    };
    for (qsizetype i = 1; i < points.size(); ++i) {
        const QLineF segment(points[i - 1], points[i]);
        const double length = segment.length();
        double done = 0;
        while (length - done > 1e-9) {
            const double step = std::min(left, length - done);
            if (piece % 2 == 0) {
                if (dash.isEmpty())
                    dash << segment.pointAt(done / length);
                dash << segment.pointAt((done + step) / length);
            }
            done += step;
            left -= step;
            if (left <= 1e-9) {
                if (piece % 2 == 0)
                    flush();
                piece = (piece + 1) % ChainPattern.size();
                left = ChainPattern[piece];
            }
        }
    }
    flush();
}

void Sketch::centreLine(QPointF from, QPointF to, QPointF centre)
{
    // The middle of a long dash on the centre makes the line symmetric about it.
    const double toCentre = QLineF(from, centre).length();
    chainLine(Ink::CentreLine, QPolygonF {from, to}, ChainPattern[0] / 2 - toCentre);
}

void Sketch::arrowhead(const QColor &colour, QPointF tip, QPointF tail, double length, double width)
{
    const QLineF axis(tip, tail);
    const QPointF along = (tail - tip) / axis.length();
    const QPointF across(-along.y(), along.x());
    const QPointF base = tip + along * length;
    fill(colour, QPolygonF {tip, base + across * (width / 2), base - across * (width / 2)});
}

void Sketch::arrowhead(const QColor &colour, QPointF tip, QPointF tail)
{
    arrowhead(colour, tip, tail, m_arrowLength, m_arrowWidth);
}

void Sketch::arrowLine(const QColor &colour, QPointF from, QPointF tip)
{
    line(colour, from, tip);
    arrowhead(colour, tip, from);
}

void Sketch::hatch(const QPainterPath &area, const QPainterPath &except)
{
    // Lines x + y = c rise to the right at 45° in the square units; c steps by the pitch
    // measured along a horizontal, from one origin for every area, so neighbouring areas
    // continue each other's lines.
    const QList<QPolygonF> rings = area.toSubpathPolygons();
    const QList<QPolygonF> left = except.toSubpathPolygons();
    const QRectF bounds = area.boundingRect();
    const double first = std::ceil((bounds.left() + bounds.top()) / HatchPitch) * HatchPitch;
    m_painter.setPen(Hairline(Ink::Hatch));
    for (double c = first; c <= bounds.right() + bounds.bottom(); c += HatchPitch) {
        for (const auto &[from, to] : Without(Inside(rings, c), Inside(left, c)))
            m_painter.drawLine(QPointF(from, c - from), QPointF(to, c - to));
    }
}

double Sketch::advance(const QString &text, bool small) const
{
    return QFontMetricsF(small ? m_small : m_large, &m_picture).horizontalAdvance(text);
}

void Sketch::drawText(QPointF at, const QString &text, bool small)
{
    m_painter.setFont(small ? m_small : m_large);
    m_painter.drawText(at, text);
}

void Sketch::label(QPointF baseline, const QString &markup, double angle, double exponentBaselineY)
{
    const double rise = exponentBaselineY < 0
        ? 0.034 * m_extent.height()
        : baseline.y() - exponentBaselineY * m_extent.height();
    m_painter.save();
    m_painter.translate(baseline);
    m_painter.rotate(-angle);
    m_painter.setPen(Hairline(Ink::Outline));

    double x = 0;
    double subscriptX = -1; // where the last subscript began, for an exponent stacked on it
    for (qsizetype i = 0; i < markup.size(); ++i) {
        const QChar c = markup[i];
        if ((c == u'_' || c == u'^') && i + 1 < markup.size()) {
            // One small character, or a run of them in braces: "Y_{max.}".
            qsizetype from = i + 1;
            qsizetype length = 1;
            if (markup[from] == u'{') {
                ++from;
                length = std::max<qsizetype>(markup.indexOf(u'}', from), from) - from;
                i = from + length;
            } else {
                i = from;
            }
            const QString small = markup.mid(from, length);
            const double width = advance(small, true);
            if (c == u'_') {
                drawText(QPointF(x, 0), small, true);
                subscriptX = x;
                x += width;
            } else {
                const double from = subscriptX >= 0 ? subscriptX : x;
                drawText(QPointF(from, -rise), small, true);
                x = std::max(x, from + width);
                subscriptX = -1;
            }
            continue;
        }
        qsizetype end = i;
        while (end < markup.size() && markup[end] != u'_' && markup[end] != u'^')
            ++end;
        const QString run = markup.mid(i, end - i);
        drawText(QPointF(x, 0), run, false);
        x += advance(run, false);
        subscriptX = -1;
        i = end - 1;
    }
    m_painter.restore();
}

void Sketch::fixedWall(double x, Side strokes)
{
    line(Ink::Wall, at(x, 0.10), at(x, 0.90));
    const double reach = units(0.047);
    const double away = strokes == Side::Right ? reach : -reach;
    for (int i = 0; i < 8; ++i) {
        const QPointF from = at(x, 0.15 + 0.10 * i);
        line(Ink::Wall, from, from + QPointF(away, -reach));
    }
}

void Sketch::pinSupport(double x)
{
    constexpr double halfWidth = 0.029 / 2;
    fill(Ink::Outline,
        QPolygonF {at(x, BeamBottomY), at(x - halfWidth, 0.593), at(x + halfWidth, 0.593)});
}

void Sketch::pointLoad(double x)
{
    arrowLine(Ink::Load, at(x, 0.307), at(x, BeamTopY));
}

void Sketch::pointLoads(double fromX, double toX, int count)
{
    for (int i = 0; i < count; ++i)
        pointLoad(fromX + (toX - fromX) * i / (count - 1));
}

void Sketch::beam(double fromX, double toX)
{
    hatchedArea(rectangle(fromX, toX, BeamTopY, BeamBottomY));
}

void Sketch::deflectedBeam(double topFromX, double bottomFromX, double toX, double sag,
    const DeflectionShape &shape, bool freeEnd)
{
    const auto edge = [&](double fromX, double y) {
        QPolygonF points;
        for (int i = 0; i <= CurveSamples; ++i) {
            const double t = double(i) / CurveSamples;
            points << at(fromX + (toX - fromX) * t, y + sag * shape(t));
        }
        return points;
    };
    const QPolygonF top = edge(topFromX, BeamTopY);
    const QPolygonF bottom = edge(bottomFromX, BeamBottomY);

    // The straight beam is hatched already; hatch only what the bending adds.
    QPolygonF area = top;
    for (auto it = bottom.crbegin(); it != bottom.crend(); ++it)
        area << *it;
    QPainterPath bent;
    bent.addPolygon(area);
    bent.closeSubpath();
    hatch(bent, rectangle(topFromX, toX, BeamTopY, BeamBottomY));

    chainLine(Ink::Outline, top);
    chainLine(Ink::Outline, bottom);
    if (freeEnd)
        line(Ink::Outline, top.first(), bottom.first());
}

void Sketch::brace(double leftEndX, double lineFromX, double lineToX, double rightEndX, double y,
    double endY, QPointF peak)
{
    constexpr double peakHalfWidth = 0.015;
    const double peakX = peak.x() / m_extent.width();
    QPainterPath path(at(leftEndX, endY));
    path.quadTo(at(leftEndX, y), at(lineFromX, y));
    path.lineTo(at(peakX - peakHalfWidth, y));
    path.quadTo(at(peakX, y), peak);
    path.quadTo(at(peakX, y), at(peakX + peakHalfWidth, y));
    path.lineTo(at(lineToX, y));
    path.quadTo(at(rightEndX, y), at(rightEndX, endY));
    outline(Ink::Brace, path);
}

void Sketch::extensionLine(QPointF from, QPointF to)
{
    line(Ink::Dimension, from, to);
}

void Sketch::dimensionLine(QPointF from, QPointF to)
{
    line(Ink::Dimension, from, to);
    arrowhead(Ink::Dimension, from, to);
    arrowhead(Ink::Dimension, to, from);
}

void Sketch::horizontalDimension(
    double fromX, double toX, double y, double extensionFromY, double extensionToY)
{
    extensionLine(at(fromX, extensionFromY), at(fromX, extensionToY));
    extensionLine(at(toX, extensionFromY), at(toX, extensionToY));
    dimensionLine(at(fromX, y), at(toX, y));
}

void Sketch::verticalDimension(
    double x, double fromY, double toY, double extensionFromX, double extensionToX)
{
    extensionLine(at(extensionFromX, fromY), at(extensionToX, fromY));
    extensionLine(at(extensionFromX, toY), at(extensionToX, toY));
    dimensionLine(at(x, fromY), at(x, toY));
}

void Sketch::leader(std::initializer_list<QPointF> points)
{
    polyline(Ink::Dimension, QPolygonF(points));
}

void Sketch::ymaxMarker(
    double extensionFromX, double extensionToX, double topY, double deflectedY, double arrowX)
{
    extensionLine(at(extensionFromX, topY), at(extensionToX, topY));
    extensionLine(at(extensionFromX, deflectedY), at(extensionToX, deflectedY));
    line(Ink::Dimension, at(arrowX, topY), at(arrowX, deflectedY));
    arrowLine(Ink::Dimension, at(arrowX, topY - 0.10), at(arrowX, topY));
    arrowLine(Ink::Dimension, at(arrowX, deflectedY + 0.10), at(arrowX, deflectedY));
}

void Sketch::thetaMaxMarker(QPointF upperFrom, QPointF upperTip, QPointF lowerTip, QPointF lowerTo)
{
    arrowLine(Ink::Dimension, upperFrom, upperTip);
    line(Ink::Dimension, upperTip, lowerTip);
    arrowLine(Ink::Dimension, lowerTo, lowerTip);
}

void Sketch::fraction(const QString &numerator, const QString &denominator, double textX,
    double barFromX, double barToX)
{
    label(at(textX, 0.475), numerator);
    label(at(textX, 0.542), denominator);
    line(Ink::Outline, at(barFromX, 0.493), at(barToX, 0.493));
}

void Sketch::diameter(QPointF from, QPointF to, QPointF fromTip, QPointF toTip)
{
    line(Ink::Dimension, from, to);
    arrowhead(Ink::Dimension, fromTip, from);
    arrowhead(Ink::Dimension, toTip, to);
}

double Sketch::angle(QPointF from, QPointF to)
{
    // Units are square, so this is the angle the reader sees in the unstretched picture.
    return QLineF(from, to).angle();
}

void Sketch::hatchedArea(const QPainterPath &area)
{
    hatch(area);
    outline(Ink::Outline, area);
}

void Sketch::ground(
    double y, double fromX, double toX, double firstStrokeX, double strokePitch, Facing strokes)
{
    line(Ink::Wall, at(fromX, y), at(toX, y));
    const double reach = units(0.048);
    const double down = strokes == Facing::Down ? reach : -reach;
    for (int i = 0; i < 8; ++i) {
        const QPointF from = at(firstStrokeX + strokePitch * i, y);
        line(Ink::Wall, from, from + QPointF(reach, down));
    }
}

void Sketch::column(double fromY, double toY)
{
    line(Ink::Outline, at(ColumnLeftX, fromY), at(ColumnLeftX, toY));
    line(Ink::Outline, at(ColumnRightX, fromY), at(ColumnRightX, toY));
}

void Sketch::hinge(double centreY, bool solid)
{
    const double radius = units(ColumnRightX - ColumnLeftX) / 2;
    m_painter.setPen(Hairline(Ink::Outline));
    m_painter.setBrush(solid ? Ink::Outline : Ink::Paper);
    m_painter.drawEllipse(at(ColumnAxisX, centreY), radius, radius);
    m_painter.setBrush(Qt::NoBrush);
}

void Sketch::rotationSymbol(double fromX, double toX, double fromY, double toY, Facing open)
{
    // The gap faces the column's end; the arrowheads at the two ends of the arc point into it.
    constexpr double gapHalf = 35;
    constexpr double tailBack = 18;
    const QRectF box(at(fromX, fromY), at(toX, toY));
    const double gapCentre = open == Facing::Up ? 90 : 270;
    const double start = gapCentre + gapHalf;
    const double sweep = 360 - 2 * gapHalf;

    QPainterPath arc;
    arc.arcMoveTo(box, start);
    arc.arcTo(box, start, sweep);
    outline(Ink::Outline, arc);

    const auto pointAt = [&](double degrees) {
        QPainterPath probe;
        probe.arcMoveTo(box, degrees);
        return probe.currentPosition();
    };
    // Smaller than the load arrow: the symbol itself is hardly longer than that arrowhead.
    const double length = m_arrowLength / 2;
    const double width = m_arrowWidth / 2;
    arrowhead(Ink::Outline, pointAt(start), pointAt(start + tailBack), length, width);
    arrowhead(
        Ink::Outline, pointAt(start + sweep), pointAt(start + sweep - tailBack), length, width);
}

QPainterPath Sketch::rectangle(double fromX, double toX, double fromY, double toY) const
{
    QPainterPath path;
    path.addRect(QRectF(at(fromX, fromY), at(toX, toY)));
    return path;
}

QPainterPath Sketch::ellipse(double fromX, double toX, double fromY, double toY) const
{
    QPainterPath path;
    path.addEllipse(QRectF(at(fromX, fromY), at(toX, toY)));
    return path;
}
