#include "ui/analysis/resultsummary.h"

#include "core/analysis.h"
#include "core/messages.h"
#include "core/numbertext.h"
#include "core/units.h"
#include "ui/common/preferences.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>

#include <cmath>

namespace {

// The least width of a box, so that a short value does not make a sliver of it.
const QString ShortValue = QStringLiteral("0.000");

// A box as wide as its text: the frame and the line edit's own inner margin of 2 pixels a side
// (QLineEdit's horizontalMargin) around the text, and the least width.
void FitBox(QLineEdit *box)
{
    const QFontMetrics metrics = box->fontMetrics();
    const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
    box->setMinimumWidth(
        std::max(metrics.horizontalAdvance(ShortValue), metrics.horizontalAdvance(box->text()))
        + 2 * frame + 2 * 2 + 2);
}

QLineEdit *ValueBox(QWidget *parent, bool alignRight = true)
{
    auto *box = new QLineEdit(parent);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::ClickFocus); // read, copied, never typed into
    if (alignRight)
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    FitBox(box);
    return box;
}

QTableWidget *ValueTable(QWidget *parent, int rows)
{
    auto *table = new QTableWidget(rows, 0, parent);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::ContiguousSelection);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // sized once filled (ResizeToContents would measure every column at each cell put)
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->setWordWrap(false);
    // its rows always in sight, and room for the scroll bar of many supports below them
    const int height = 2 * table->frameWidth() + table->horizontalHeader()->sizeHint().height()
        + rows * table->verticalHeader()->defaultSectionSize()
        + table->horizontalScrollBar()->sizeHint().height();
    table->setFixedHeight(height);
    table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return table;
}

void PutCell(QTableWidget *table, int row, int column, const QString &text, const QString &name)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    item->setData(Qt::AccessibleTextRole, name + QLatin1Char(' ') + text);
    table->setItem(row, column, item);
}

QString Shown(double value, const Unit &unit, qint16 digits)
{
    return ShownIn(value, unit, digits).value_or(QString());
}

QString CopiedLine(const QString &name, const QString &value, const QString &unit)
{
    return QStringList {name, value, unit}.join(QLatin1Char('\t')) + QLatin1Char('\n');
}

// A span or overhang by its place, as the check names it when there is no check to name it.
std::vector<QString> StretchNames(const std::vector<StretchDeflection> &stretches)
{
    std::vector<QString> names;
    int span = 0;
    for (const StretchDeflection &s : stretches) {
        if (s.stretch.kind == StretchKind::Span)
            names.push_back(Messages::SpanNumber().arg(++span));
        else
            names.push_back(
                s.stretch.from == 0 ? Messages::LeftOverhang() : Messages::RightOverhang());
    }
    return names;
}

} // namespace

ResultSummary::ResultSummary(QWidget *parent)
    : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);

    m_checkFrame = new QGroupBox(this);
    auto *check = new QGridLayout(m_checkFrame);
    m_verdictName = new QLabel(m_checkFrame);
    m_verdict = ValueBox(m_checkFrame, false);
    QFont bold = m_verdict->font();
    bold.setBold(true);
    m_verdict->setFont(bold);
    m_ratioName = new QLabel(m_checkFrame);
    m_ratio = ValueBox(m_checkFrame);
    m_governing = ValueBox(m_checkFrame, false);
    check->addWidget(m_verdictName, 0, 0);
    check->addWidget(m_verdict, 0, 1, 1, 2);
    check->addWidget(m_ratioName, 1, 0);
    check->addWidget(m_ratio, 1, 1);
    check->addWidget(m_governing, 1, 2);
    row->addWidget(m_checkFrame);

    m_largestFrame = new QGroupBox(this);
    auto *largest = new QGridLayout(m_largestFrame);
    m_shearName = new QLabel(m_largestFrame);
    m_shear = ValueBox(m_largestFrame);
    m_shearUnit = new QLabel(m_largestFrame);
    m_momentName = new QLabel(m_largestFrame);
    m_moment = ValueBox(m_largestFrame);
    m_momentUnit = new QLabel(m_largestFrame);
    largest->addWidget(m_shearName, 0, 0);
    largest->addWidget(m_shear, 0, 1);
    largest->addWidget(m_shearUnit, 0, 2);
    largest->addWidget(m_momentName, 1, 0);
    largest->addWidget(m_moment, 1, 1);
    largest->addWidget(m_momentUnit, 1, 2);
    row->addWidget(m_largestFrame);

    m_reactionFrame = new QGroupBox(this);
    m_reactions = ValueTable(m_reactionFrame, 1);
    m_reactions->verticalHeader()->hide(); // the units are the frame's
    (new QVBoxLayout(m_reactionFrame))->addWidget(m_reactions);
    row->addWidget(m_reactionFrame, 1);

    m_deflectionFrame = new QGroupBox(this);
    m_deflections = ValueTable(m_deflectionFrame, 1);
    m_deflections->verticalHeader()->hide(); // each cell says "δ = …"
    (new QVBoxLayout(m_deflectionFrame))->addWidget(m_deflections);
    row->addWidget(m_deflectionFrame, 1);

    m_verdict->setObjectName(QStringLiteral("SummaryVerdict"));
    m_ratio->setObjectName(QStringLiteral("SummaryRatio"));
    m_governing->setObjectName(QStringLiteral("SummaryGoverning"));
    m_shear->setObjectName(QStringLiteral("SummaryShear"));
    m_moment->setObjectName(QStringLiteral("SummaryMoment"));
    m_reactions->setObjectName(QStringLiteral("SummaryReactions"));
    m_deflections->setObjectName(QStringLiteral("SummaryDeflections"));

    connect(&Preferences::instance(), &Preferences::unitsChanged, this, &ResultSummary::fill);
    relabel();
    fill();
}

void ResultSummary::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        relabel();
        fill();
    }
    QWidget::changeEvent(event);
}

void ResultSummary::relabel()
{
    m_checkFrame->setTitle(tr("判定"));
    m_largestFrame->setTitle(tr("最大値"));
    m_deflectionFrame->setTitle(tr("スパンごとの最大たわみ"));
    m_verdictName->setText(tr("判定"));
    m_ratioName->setText(tr("最大の検定比"));
    m_shearName->setText(QStringLiteral("Vmax"));
    m_momentName->setText(QStringLiteral("Mmax"));
    // named apart from the boxes below of the same values, which show the combination chosen
    const std::pair<QLineEdit *, QString> names[] {{m_verdict, tr("要約: 判定")},
        {m_ratio, tr("要約: 最大の検定比")}, {m_governing, tr("要約: 最大の検定比の検定と組合せ")},
        {m_shear, tr("要約: 最大せん断力 Vmax")}, {m_moment, tr("要約: 最大曲げモーメント Mmax")}};
    for (const auto &[box, name] : names)
        box->setAccessibleName(name);
    m_reactions->setAccessibleName(tr("支点反力"));
    m_deflections->setAccessibleName(tr("スパンごとの最大たわみ"));
}

void ResultSummary::showResults(const BeamAnalysis &analysis)
{
    Values v;
    v.digits = analysis.digits;
    v.solved = analysis.solution.has_value() && !analysis.combinations.empty();
    if (v.solved) {
        const CombinationResult &governing
            = analysis.combinations[std::size_t(std::max(analysis.governing, 0))];
        const MemberCheck &c = governing.member.check;
        // the verdict the window gives: the allowable-stress check's, else the strength check's
        if (c.ok() && c.allowableStress) {
            v.verdict = c.passes() && analysis.largeDeflection
                ? Messages::VerdictBeyondSmallDeflection()
                : VerdictText(c.rows, analysis.digits, governing.member.combination);
        } else {
            v.verdict = analysis.texts.verdict;
        }
        if (c.ok() && !c.rows.isEmpty()) {
            v.ratio = governing.ratio;
            v.governing = governing.member.combination.isEmpty()
                ? governing.governingRow
                : tr("%1（%2）").arg(governing.governingRow, governing.member.combination);
        }
        v.shear = analysis.extremes.shear.value;
        v.moment = analysis.extremes.moment.value;
        for (const Reaction &r : analysis.solution->reactions())
            v.supports.push_back({r.x, r.force, r.moment});
        // the check's own stretches where there is a check; else the solution's, unjudged
        const MemberCheck &shown = analysis.member.check;
        if (shown.ok() && !shown.stretches.empty()) {
            for (const StretchResult &s : shown.stretches)
                v.stretches.push_back(
                    {s.name, s.demand.deflection, s.demand.stretch.length(), s.ratio});
        } else {
            const std::vector<StretchDeflection> stretches = StretchDeflections(*analysis.solution);
            const std::vector<QString> names = StretchNames(stretches);
            for (std::size_t i = 0; i < stretches.size(); ++i)
                v.stretches.push_back({names[i], stretches[i].deflection.value,
                    stretches[i].stretch.length(), std::nullopt});
        }
    }
    m_values = std::move(v);
    fill();
}

// The n of 1/n as designers write a deflection against its length: a whole number.
QString ResultSummary::ratioText(const Stretch &s) const
{
    const double ratio = s.ratio.value_or(std::abs(s.deflection) / s.length);
    if (!(ratio > 0))
        return {};
    const std::optional<QString> n = FiniteText(1 / ratio, 0);
    return n ? QStringLiteral("1/") + *n : QString();
}

QString ResultSummary::deflectionText(const Stretch &s) const
{
    const Unit &length = Preferences::instance().unitSet().of(Quantity::Length);
    const QString value = Shown(s.deflection, length, m_values.digits);
    if (value.isEmpty())
        return {};
    const QString ratio = ratioText(s);
    const QString text = tr("δ = %1 %2").arg(value, length.symbol);
    return ratio.isEmpty() ? text : tr("%1 (%2)").arg(text, ratio);
}

void ResultSummary::fill()
{
    const UnitSet &units = Preferences::instance().unitSet();
    const Unit &force = units.of(Quantity::Force);
    const Unit &moment = units.of(Quantity::Moment);
    const Unit &length = units.of(Quantity::Length);
    const Values &v = m_values;
    const qint16 digits = v.digits;

    m_shearUnit->setText(force.symbol);
    m_momentUnit->setText(moment.symbol);
    m_verdict->setText(v.verdict);
    m_ratio->setText(v.ratio ? FiniteText(*v.ratio, digits).value_or(QString()) : QString());
    m_governing->setText(v.governing);
    m_shear->setText(v.solved ? Shown(v.shear, force, digits) : QString());
    m_moment->setText(v.solved ? Shown(v.moment, moment, digits) : QString());
    for (QLineEdit *box : {m_verdict, m_ratio, m_governing, m_shear, m_moment}) {
        FitBox(box);
        box->setCursorPosition(0);
    }

    // R and M of each support side by side, in one row that a laptop's height affords
    m_reactionFrame->setTitle(tr("支点反力 R (%1), M (%2)").arg(force.symbol, moment.symbol));
    m_reactions->setColumnCount(2 * int(v.supports.size()));
    for (int i = 0; i < int(v.supports.size()); ++i) {
        const Support &s = v.supports[std::size_t(i)];
        const QString place
            = QStringLiteral("x = %1 %2").arg(Shown(s.x, length, digits), length.symbol);
        const std::pair<QString, QString> values[] {
            {tr("支点%1の反力 R").arg(i + 1), Shown(s.force, force, digits)},
            {tr("支点%1のモーメント M").arg(i + 1), Shown(s.moment, moment, digits)}};
        for (int part = 0; part < 2; ++part) {
            const int column = 2 * i + part;
            auto *header
                = new QTableWidgetItem((part == 0 ? tr("支点%1 R") : tr("支点%1 M")).arg(i + 1));
            header->setToolTip(place);
            m_reactions->setHorizontalHeaderItem(column, header);
            PutCell(m_reactions, 0, column, values[part].second, values[part].first);
        }
    }

    m_deflections->setColumnCount(int(v.stretches.size()));
    for (int i = 0; i < int(v.stretches.size()); ++i) {
        const Stretch &s = v.stretches[std::size_t(i)];
        m_deflections->setHorizontalHeaderItem(i, new QTableWidgetItem(s.name));
        PutCell(m_deflections, 0, i, deflectionText(s), tr("%1の最大たわみ").arg(s.name));
    }
    for (QTableWidget *table : {m_reactions, m_deflections})
        table->resizeColumnsToContents();
}

QString ResultSummary::valuesText() const
{
    const UnitSet &units = Preferences::instance().unitSet();
    const Unit &force = units.of(Quantity::Force);
    const Unit &moment = units.of(Quantity::Moment);
    const Unit &length = units.of(Quantity::Length);
    const Values &v = m_values;
    QString text = CopiedLine(m_verdict->accessibleName(), m_verdict->text(), QString())
        + CopiedLine(m_ratio->accessibleName(), m_ratio->text(), QString())
        + CopiedLine(m_governing->accessibleName(), m_governing->text(), QString())
        + CopiedLine(m_shear->accessibleName(), m_shear->text(), force.symbol)
        + CopiedLine(m_moment->accessibleName(), m_moment->text(), moment.symbol);
    for (int i = 0; i < int(v.supports.size()); ++i) {
        const Support &s = v.supports[std::size_t(i)];
        text += CopiedLine(
                    tr("支点%1の反力 R").arg(i + 1), Shown(s.force, force, v.digits), force.symbol)
            + CopiedLine(tr("支点%1のモーメント M").arg(i + 1), Shown(s.moment, moment, v.digits),
                moment.symbol);
    }
    for (const Stretch &s : v.stretches) {
        text += CopiedLine(tr("%1の最大たわみ δ").arg(s.name),
                    Shown(s.deflection, length, v.digits), length.symbol)
            + CopiedLine(tr("%1のたわみの比 δ/l").arg(s.name), ratioText(s), QString());
    }
    return text;
}
