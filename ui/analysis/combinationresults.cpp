#include "ui/analysis/combinationresults.h"

#include "core/choices.h"
#include "core/messages.h"
#include "ui/common/preferences.h"

#include <QAbstractTableModel>
#include <QEvent>
#include <QFont>
#include <QHeaderView>

#include <algorithm>
#include <array>

namespace {

enum { Mark, Name, Term, Moment, Shear, Deflection, Bending, ShearRatio, Columns };

// The worst ratio of the rows of the keys; nothing without one.
std::optional<double> WorstOf(const QList<CheckRow> &rows, std::initializer_list<CheckKey> keys)
{
    std::optional<double> worst;
    for (const CheckRow &row : rows) {
        if (std::ranges::find(keys, row.key) != keys.end())
            worst = std::max(worst.value_or(row.ratio), row.ratio);
    }
    return worst;
}

} // namespace

// The texts of the table, refreshed as a whole once for each analysis.
class ResultsModel : public QAbstractTableModel {
public:
    struct Row {
        std::array<QString, Columns> texts;
        bool governing = false;

        friend bool operator==(const Row &, const Row &) = default;
    };

    using QAbstractTableModel::QAbstractTableModel;

    void setRows(std::vector<Row> rows)
    {
        if (rows == m_rows)
            return;
        if (rows.size() != m_rows.size()) {
            beginResetModel();
            m_rows = std::move(rows);
            endResetModel();
            return;
        }
        m_rows = std::move(rows);
        emit dataChanged(index(0, 0), index(rowCount() - 1, Columns - 1));
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : Columns;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal)
            return {};
        if (role == Qt::DisplayRole)
            return headers()[std::size_t(section)];
        if (role == Qt::ToolTipRole && section == Mark)
            return Messages::GoverningCombination();
        return {};
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid())
            return {};
        const Row &row = m_rows[std::size_t(index.row())];
        const QString &text = row.texts[std::size_t(index.column())];
        switch (role) {
        case Qt::DisplayRole:
            return text;
        case Qt::AccessibleTextRole:
            return index.column() == Mark && row.governing ? Messages::GoverningCombination()
                                                           : text;
        case Qt::AccessibleDescriptionRole:
            return QStringLiteral("%1 %2").arg(
                row.texts[Name], headers()[std::size_t(index.column())]);
        case Qt::TextAlignmentRole:
            if (index.column() > Term)
                return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
            return {};
        case Qt::FontRole:
            if (row.governing) {
                QFont bold;
                bold.setBold(true);
                return bold;
            }
            return {};
        default:
            return {};
        }
    }

    QString name(int row) const { return m_rows[std::size_t(row)].texts[Name]; }

    // After a change of language or units.
    void relabel() { emit headerDataChanged(Qt::Horizontal, 0, Columns - 1); }

private:
    // In the language and units in use.
    static std::array<QString, Columns> headers()
    {
        const UnitSet &units = Preferences::instance().unitSet();
        return {Messages::GoverningColumn(), Messages::CombinationsTitle(), Messages::TermColumn(),
            QStringLiteral("|M|max [%1]").arg(units.of(Quantity::Moment).symbol),
            QStringLiteral("|V|max [%1]").arg(units.of(Quantity::Force).symbol),
            Messages::DeflectionRatioColumn(), QStringLiteral("σb/fb"), QStringLiteral("τ/fs")};
    }

    std::vector<Row> m_rows;
};

CombinationResults::CombinationResults(QWidget *parent)
    : QTableView(parent)
    , m_model(new ResultsModel(this))
{
    setObjectName(QStringLiteral("TableCombinationResults"));
    setAccessibleName(Messages::ResultsTitle());
    setModel(m_model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    verticalHeader()->hide();
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex &current) {
            if (!m_showing && current.isValid())
                emit chosen(m_model->name(current.row()));
        });
    connect(
        &Preferences::instance(), &Preferences::unitsChanged, this, &CombinationResults::showTexts);
}

CombinationResults::~CombinationResults() = default;

void CombinationResults::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        setAccessibleName(Messages::ResultsTitle());
        showTexts();
    }
    QTableView::changeEvent(event);
}

void CombinationResults::showResults(const BeamAnalysis &analysis)
{
    const int count = analysis.solution ? int(analysis.combinations.size()) : 0;
    m_digits = analysis.digits;
    m_figures.clear();
    for (int i = 0; i < count; ++i) {
        const CombinationResult &r = analysis.combinations[std::size_t(i)];
        // the governing one where a check ranks them
        m_figures.push_back({r.combination.name, r.combination.term,
            std::abs(r.extremes.moment.value), std::abs(r.extremes.shear.value),
            r.judgesDeflection ? WorstOf(r.member.check.rows, {CheckKey::Deflection})
                               : std::nullopt,
            WorstOf(r.member.check.rows, {CheckKey::Bending, CheckKey::Strength}),
            WorstOf(r.member.check.rows, {CheckKey::Shear}),
            i == analysis.governing && r.ratio > 0});
    }
    showTexts();
    m_showing = true;
    const QModelIndex current = analysis.shown >= 0 && analysis.shown < count
        ? m_model->index(analysis.shown, Name)
        : QModelIndex();
    if (current != currentIndex())
        setCurrentIndex(current);
    m_showing = false;
}

void CombinationResults::showTexts()
{
    const UnitSet &units = Preferences::instance().unitSet();
    ShownTexts shown(m_digits);
    std::vector<ResultsModel::Row> rows;
    for (const Figures &f : m_figures) {
        rows.push_back({{f.governing ? QStringLiteral("◎") : QString(), f.name,
                            LabelOf(LoadTermChoices()[std::size_t(f.term)]),
                            shown(FromCore(f.moment, units.of(Quantity::Moment))),
                            shown(FromCore(f.shear, units.of(Quantity::Force))),
                            shown(f.deflection), shown(f.bending), shown(f.shearRatio)},
            f.governing});
    }
    m_message = shown.message();
    const bool showing = m_showing;
    m_showing = true; // a new text is no choice
    m_model->setRows(std::move(rows));
    m_model->relabel();
    m_showing = showing;
}
