#include "ui/analysis/curves.h"

#include "core/choices.h"
#include "core/messages.h"
#include "core/numbertext.h"
#include "io/sheetnotation.h"
#include "io/wholefile.h"
#include "ui/analysis/beamdrawing.h"

#include <QChart>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QImage>
#include <QImageWriter>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QSvgGenerator>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

// Room left of the plot beside the y labels, and right of it for half the last x label.
constexpr int RoomLeft = 4;
constexpr int RoomRight = 16;

// The room under stacked charts for the beam's sketch: a fixed end's wall rises this far above
// the beam's line.
constexpr double SketchRise = 22;

// A saved figure's width and the height of each of its curves, in pixels.
constexpr int FigureWidth = 1200;
constexpr int FigureCurveHeight = 320;

Extreme ExtremeOf(Curve curve, const BeamExtremes &extremes)
{
    switch (curve) {
    case Curve::Deflection:
        return extremes.deflection;
    case Curve::Slope:
        return {extremes.slope.x, Degrees(extremes.slope.value)};
    case Curve::Shear:
        return extremes.shear;
    case Curve::Moment:
        break;
    }
    return extremes.moment;
}

QValueAxis *Axis(const QString &title)
{
    auto *axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setLabelFormat(QStringLiteral("%g"));
    return axis;
}

struct AxisRange {
    double low, high;
    int ticks;
};

// The values' range with room for the extreme's label, zero always in view, widened to steps
// of 1, 2 or 5 times a power of ten. Worked out here so that an axis changes its range once: each
// change lays out the whole chart again.
AxisRange RangeOf(const QList<QPointF> &points)
{
    double low = 0, high = 0;
    for (const QPointF &p : points) {
        low = std::min(low, p.y());
        high = std::max(high, p.y());
    }
    // room beyond the extreme for its label, which is set on the side away from the curve
    const double room = high > low ? (high - low) * 0.15 : 1;
    const double rough = (high - low + 2 * room) / 4;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    const double step = power
        * (rough <= power            ? 1
                : rough <= 2 * power ? 2
                : rough <= 5 * power ? 5
                                     : 10);
    const double from = std::floor((low - room) / step) * step;
    const double to = std::ceil((high + room) / step) * step;
    return {from, to, int(std::lround((to - from) / step)) + 1};
}

// The power of ten an axis is scaled by so that its labels never take the exponent form of "%g"
// (from 10⁶, or below 10⁻⁴): a multiple of 3 once its largest magnitude reaches 10⁴ or falls
// below 10⁻², and 0 otherwise. The axis title then says "×10ⁿ".
int AxisPower(double largest)
{
    if (!(largest > 0))
        return 0;
    const int decade = int(std::floor(std::log10(largest)));
    if (decade >= -2 && decade < 4)
        return 0;
    return 3 * int(std::floor(decade / 3.0));
}

QString PowerText(int power)
{
    static const QString superscripts = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    QString text = power < 0 ? QStringLiteral("⁻") : QString();
    for (const QChar digit : QString::number(std::abs(power)))
        text += superscripts.at(digit.digitValue());
    return QStringLiteral("×10") + text;
}

QString AxisTitle(const QString &symbol, const QString &unit, int power)
{
    return power == 0 ? QStringLiteral("%1 (%2)").arg(symbol, unit)
                      : QStringLiteral("%1 (%2 %3)").arg(symbol, PowerText(power), unit);
}

QScatterSeries *MarkOf(const QChart *chart)
{
    return static_cast<QScatterSeries *>(chart->series().at(1));
}

// The extreme's label is a child item of its chart, marked so.
constexpr int LabelKey = 0;
const QString LabelMark = QStringLiteral("extreme");

QGraphicsSimpleTextItem *ExtremeLabelOf(const QChart *chart)
{
    for (QGraphicsItem *item : chart->childItems()) {
        if (item->data(LabelKey) == LabelMark)
            return static_cast<QGraphicsSimpleTextItem *>(item);
    }
    return nullptr;
}

// The extreme's label inside the plot, so that it never covers a tick or an axis title: of the
// places beside its point and along the plot's edges, the one nearest the point that covers the
// fewest points of the curve and not the mark.
void PlaceLabel(QChart *chart)
{
    QGraphicsSimpleTextItem *label = ExtremeLabelOf(chart);
    QScatterSeries *mark = MarkOf(chart);
    label->setVisible(mark->count() > 0);
    if (mark->count() == 0)
        return;
    auto *line = static_cast<QLineSeries *>(chart->series().at(0));
    QList<QPointF> drawn;
    drawn.reserve(line->count());
    for (const QPointF &p : line->points())
        drawn.append(chart->mapToPosition(p, line));
    const QRectF plot = chart->plotArea();
    const QPointF at = chart->mapToPosition(mark->at(0), mark);
    const QSizeF size = label->boundingRect().size();
    const double gap = mark->markerSize() / 2 + 2;
    const auto placed = [&](double x, double y) {
        return QRectF(
            QPointF(std::clamp(x, plot.left(), std::max(plot.left(), plot.right() - size.width())),
                std::clamp(y, plot.top(), std::max(plot.top(), plot.bottom() - size.height()))),
            size);
    };
    QRectF best;
    double bestScore = INFINITY;
    for (const double y :
        {at.y() - gap - size.height(), at.y() + gap, plot.top(), plot.bottom() - size.height()}) {
        for (const double x : {at.x() - size.width() / 2, plot.left(), plot.right()}) {
            const QRectF rect = placed(x, y);
            const auto covered = std::count_if(
                drawn.begin(), drawn.end(), [&](const QPointF &p) { return rect.contains(p); });
            const bool onMark = rect.adjusted(-gap, -gap, gap, gap).contains(at);
            // a covered point weighs more than any distance within the plot
            const double score
                = (double(covered) + (onMark ? 1e3 : 0)) * (plot.width() + plot.height())
                + QLineF(rect.center(), at).length();
            if (score < bestScore) {
                bestScore = score;
                best = rect;
            }
        }
    }
    label->setPos(best.topLeft());
}

// Every text of a chart in one font: its title, its axes' labels and titles, its extreme's label.
void SetTextFont(QChart *chart, const QFont &font)
{
    chart->setTitleFont(font);
    for (QAbstractAxis *axis : chart->axes()) {
        axis->setLabelsFont(font);
        axis->setTitleFont(font);
    }
    ExtremeLabelOf(chart)->setFont(font);
}

} // namespace

namespace {

// The curves' titles: the keys of the figures' list as well.
const std::array<const char *, 4> CurveTitles {QT_TRANSLATE_NOOP("Choices", "たわみ y(x)"),
    QT_TRANSLATE_NOOP("Choices", "たわみ角 θ(x)"), QT_TRANSLATE_NOOP("Choices", "せん断力 V(x)"),
    QT_TRANSLATE_NOOP("Choices", "曲げモーメント M(x)")};

} // namespace

std::array<CurveInfo, 4> Curves()
{
    const auto title = [](Curve curve) {
        return ChoiceLabel(QString::fromUtf8(CurveTitles[std::size_t(curve)]));
    };
    return {{
        {Curve::Deflection, title(Curve::Deflection), QStringLiteral("y"), Quantity::Length},
        {Curve::Slope, title(Curve::Slope), QStringLiteral("θ"), std::nullopt},
        {Curve::Shear, title(Curve::Shear), QStringLiteral("V"), Quantity::Force},
        {Curve::Moment, title(Curve::Moment), QStringLiteral("M"), Quantity::Moment},
    }};
}

double ChartXScale(double span, bool sheet)
{
    const double perMillimetre = FigureNumbers {0, sheet, {}}.scale(Quantity::Length);
    return perMillimetre * std::pow(10.0, -AxisPower(span * perMillimetre));
}

double CurveValue(Curve curve, const BeamPoint &point)
{
    switch (curve) {
    case Curve::Deflection:
        return point.deflection;
    case Curve::Slope:
        return Degrees(point.slope);
    case Curve::Shear:
        return point.shear;
    case Curve::Moment:
        break;
    }
    return point.moment;
}

bool CurveShown(Curve curve, const BeamAnalysis &analysis)
{
    const double extreme = ExtremeOf(curve, analysis.extremes).value;
    // the axis spans at most 2.4 times the largest magnitude, with room for its label
    if (!analysis.solution || !FiniteText(extreme, analysis.digits) || !std::isfinite(3 * extreme))
        return false;
    const auto finite = [curve](const BeamPoint &p) { return std::isfinite(CurveValue(curve, p)); };
    return std::ranges::all_of(analysis.curve, finite)
        && std::ranges::all_of(analysis.lowerCurve, finite);
}

QChart *MakeCurveChart(
    Curve curve, const BeamAnalysis &analysis, const std::optional<QFont> &font, bool sheet)
{
    const CurveInfo info = Curves()[size_t(curve)];
    auto *chart = new QChart;
    chart->setTitle(info.title);
    chart->legend()->hide();
    // a plain background: its shadow and rounded corners took a tenth of every redraw
    chart->setDropShadowEnabled(false);
    chart->setBackgroundRoundness(0);
    chart->setMargins({RoomLeft, 2, RoomRight, 2});
    auto *line = new QLineSeries;
    auto *mark = new QScatterSeries;
    mark->setMarkerSize(8);
    auto *lower = new QLineSeries; // an envelope's smallest values
    chart->addSeries(line);
    chart->addSeries(mark);
    chart->addSeries(lower);
    lower->setColor(line->color());
    auto *label = new QGraphicsSimpleTextItem(chart);
    label->setData(LabelKey, LabelMark);
    label->setZValue(10); // over the curve
    QObject::connect(chart, &QChart::plotAreaChanged, chart, [chart] { PlaceLabel(chart); });
    // titled as they are filled
    QValueAxis *x = Axis(QString());
    QValueAxis *y = Axis(QString());
    // downward as the beam deflects, and a sagging moment on the side it puts in tension
    y->setReverse(curve == Curve::Deflection || curve == Curve::Moment);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    for (QAbstractSeries *series : chart->series()) {
        series->attachAxis(x);
        series->attachAxis(y);
    }
    if (font)
        SetTextFont(chart, *font); // before the fill, whose margin measures the labels
    FillCurveChart(chart, curve, analysis, sheet);
    return chart;
}

void FillCurveChart(QChart *chart, Curve curve, const BeamAnalysis &analysis, bool sheet)
{
    const CurveInfo info = Curves()[size_t(curve)];
    const FigureNumbers numbers {analysis.digits, sheet, {}};
    const bool shown = CurveShown(curve, analysis);
    const Extreme extreme = ExtremeOf(curve, analysis.extremes);
    const double span = analysis.solution ? analysis.solution->beam().span : 1;
    // the values in the figure's unit, the axes drawn in units of 10ⁿ, so no tick reads "1e+06"
    const double unitScale = numbers.scale(info.quantity);
    const int xPower = AxisPower(span * numbers.scale(Quantity::Length));
    const double xScale = ChartXScale(span, sheet);
    const int yPower = shown ? AxisPower(std::abs(extreme.value * unitScale)) : 0;
    const double yScale = unitScale * std::pow(10.0, -yPower);
    const auto pointsOf = [&](const std::vector<BeamPoint> &samples) {
        QList<QPointF> points;
        if (shown) {
            points.reserve(qsizetype(samples.size()));
            for (const BeamPoint &p : samples)
                points.append({p.x * xScale, CurveValue(curve, p) * yScale});
        }
        return points;
    };
    const QList<QPointF> points = pointsOf(analysis.curve);
    const QList<QPointF> lowerPoints = pointsOf(analysis.lowerCurve);
    chart->axes(Qt::Horizontal)
        .at(0)
        ->setTitleText(AxisTitle(QStringLiteral("x"), numbers.unit(Quantity::Length), xPower));
    chart->axes(Qt::Vertical)
        .at(0)
        ->setTitleText(AxisTitle(info.symbol, numbers.unit(info.quantity), yPower));

    MarkOf(chart)->replace(
        shown ? QList<QPointF> {{extreme.x * xScale, extreme.value * yScale}} : QList<QPointF>());
    ExtremeLabelOf(chart)->setText(shown
            ? QStringLiteral("%1 = %2 (x = %3)")
                  .arg(info.symbol, numbers.text(extreme.value, info.quantity, true),
                      numbers.text(extreme.x, Quantity::Length, true))
            : QString());

    // The old points go first: every change of range places all of a line's points again and
    // outlines them for the mouse, which costs more than the rest of the refill.
    auto *line = static_cast<QLineSeries *>(chart->series().at(0));
    auto *lower = static_cast<QLineSeries *>(chart->series().at(2));
    line->clear();
    lower->clear();
    const AxisRange range = RangeOf(points + lowerPoints);
    chart->axes(Qt::Horizontal).at(0)->setRange(0, span * xScale);
    auto *y = static_cast<QValueAxis *>(chart->axes(Qt::Vertical).at(0));
    y->setTickCount(range.ticks);
    y->setRange(range.low, range.high);
    // Each chart's y labels take their own width; padding the margin up to the widest label any
    // chart shows keeps the plots of charts stacked one above the other in line.
    const QFontMetricsF metrics(y->labelsFont());
    const double step = (range.high - range.low) / std::max(range.ticks - 1, 1);
    double widest = 0;
    for (int i = 0; i < range.ticks; ++i)
        widest = std::max(
            widest, metrics.horizontalAdvance(QString::asprintf("%g", range.low + i * step)));
    QMargins margins = chart->margins();
    margins.setLeft(RoomLeft
        + int(std::lround(
            std::max(0.0, metrics.horizontalAdvance(QStringLiteral("-0000000")) - widest))));
    chart->setMargins(margins);
    // The points last, placed once in the new ranges.
    line->replace(points);
    lower->replace(lowerPoints);
    PlaceLabel(chart); // a plot area that keeps its place says nothing
}

void PaintCurves(QPainter &painter, const QRectF &rect, const BeamAnalysis &analysis,
    const QList<Curve> &curves, int textPixels, bool sheet)
{
    if (curves.isEmpty())
        return;
    QFont font = painter.font();
    font.setPixelSize(textPixels > 0 ? textPixels : BeamDrawingTextPixels);
    const FigureNumbers numbers {analysis.digits, sheet, {}};
    // under the charts, as wide as their plots, which leave a fifth at most beside them
    const double sketch = analysis.solution ? SketchRise
            + SupportedBeamDepth(font, rect.width() * 0.8, analysis.solution->beam(), numbers)
                                            : 0;
    const double chartsHeight = rect.height() - sketch;
    QGraphicsScene scene;
    scene.setSceneRect(0, 0, rect.width(), chartsHeight);
    const double height = chartsHeight / double(curves.size());
    QRectF plot;
    for (qsizetype i = 0; i < curves.size(); ++i) {
        QChart *chart = MakeCurveChart(
            curves[i], analysis, textPixels > 0 ? std::optional(font) : std::nullopt, sheet);
        chart->setAnimationOptions(QChart::NoAnimation);
        scene.addItem(chart); // the scene deletes it
        chart->setGeometry(0, height * double(i), rect.width(), height);
        chart->layout()->activate(); // drawn now, without waiting for the event loop
        plot = chart->mapRectToScene(chart->plotArea());
    }
    scene.render(
        &painter, QRectF(rect.topLeft(), QSizeF(rect.width(), chartsHeight)), scene.sceneRect());
    if (analysis.solution) {
        // x = 0 and x = L of the sketch under those of the plots
        painter.save();
        painter.setFont(font);
        painter.setPen(Qt::black);
        PaintSupportedBeam(painter, rect.left() + plot.left(), rect.left() + plot.right(),
            rect.top() + chartsHeight + SketchRise, analysis.solution->beam(), numbers);
        painter.restore();
    }
}

const std::array<FigureChoice, 5> &FigureChoices()
{
    static const std::array<FigureChoice, 5> choices {{
        {QStringLiteral(QT_TRANSLATE_NOOP("Choices", "4つの図")),
            {Curve::Deflection, Curve::Slope, Curve::Shear, Curve::Moment}},
        {QString::fromUtf8(CurveTitles[0]), {Curve::Deflection}},
        {QString::fromUtf8(CurveTitles[1]), {Curve::Slope}},
        {QString::fromUtf8(CurveTitles[2]), {Curve::Shear}},
        {QString::fromUtf8(CurveTitles[3]), {Curve::Moment}},
    }};
    return choices;
}

QString SaveCurves(const QString &path, const BeamAnalysis &analysis, const QList<Curve> &curves)
{
    const QSize size(FigureWidth, FigureCurveHeight * int(curves.size()));
    const QRectF rect(QPointF(0, 0), size);
    const bool svg
        = QFileInfo(path).suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0;
    return ReplaceWholeFile(path, [&](QIODevice &file) {
        if (svg) {
            QSvgGenerator generator;
            generator.setOutputDevice(&file);
            generator.setSize(size);
            generator.setViewBox(rect);
            generator.setTitle(QCoreApplication::translate("Curves", "梁の解析"));
            QPainter painter;
            if (!painter.begin(&generator))
                return Messages::NotWritable();
            PaintCurves(painter, rect, analysis, curves);
            return painter.end() ? QString() : Messages::NotWritable();
        }
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            PaintCurves(painter, rect, analysis, curves);
        }
        QImageWriter writer(&file, "png");
        return writer.write(image) ? QString() : writer.errorString();
    });
}
