#include "ui/analysis/combinationgroup.h"

#include "core/choices.h"
#include "core/messages.h"
#include "core/numbertext.h"
#include "ui/analysis/beameditor.h"
#include "ui/analysis/drafttable.h"
#include "ui/common/inputrules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

bool Taken(const std::vector<LoadCase> &cases, const QString &name, const LoadCase *other = nullptr)
{
    return std::ranges::any_of(
        cases, [&](const LoadCase &c) { return &c != other && c.name == name; });
}

// The combinations as the table shows them: the beam's own, or the defaults.
const std::vector<CombinationRow> &RowsOf(const BeamDraft &draft, const BeamEditor *editor)
{
    return draft.combinations ? *draft.combinations : editor->defaultRows();
}

// The draft's own combinations, made from the defaults shown when it has none yet.
std::vector<CombinationRow> &OwnRows(BeamDraft &draft, const BeamEditor *editor)
{
    if (!draft.combinations)
        draft.combinations = editor->defaultRows();
    return *draft.combinations;
}

// "荷重ケース": each case's name, kind and title.
class CaseTable : public DraftModel {
public:
    using DraftModel::DraftModel;

    enum { Name, Kind, Title };

    QList<CellChoice> choices(int column) const override
    {
        return column == Kind ? ChoicesOf(CaseKindChoices()) : QList<CellChoice>();
    }

    QString title() const override { return Messages::CasesTitle(); }

    QStringList headers() const override
    {
        return {
            Messages::CaseNameColumn(), Messages::CaseKindColumn(), Messages::CaseTitleColumn()};
    }

    int faultColumn(const DraftFault &fault) const override
    {
        const auto *f = std::get_if<LoadingFault>(&fault);
        return f && f->part == LoadingFault::Part::Case && f->index >= 0 && f->index < rows() ? Name
                                                                                              : -1;
    }

protected:
    int rows() const override { return int(draft().cases.size()); }
    bool leftAligned(int) const override { return true; }

    QString text(int row, int column) const override
    {
        const LoadCase &c = draft().cases[std::size_t(row)];
        return column == Name ? c.name : column == Kind ? LabelOf(ChoiceOf(c.kind)) : c.title;
    }

    void set(BeamDraft &draft, int row, int column, const QString &typed) const override
    {
        LoadCase &c = draft.cases[std::size_t(row)];
        if (column == Name) {
            // the loads and factors of the case follow its new name, unless another case has
            // the old one
            const QString old = c.name;
            c.name = typed;
            if (Taken(draft.cases, old))
                return;
            for (LoadRow &load : draft.loads) {
                if (load.loadCase == old)
                    load.loadCase = typed;
            }
            if (draft.combinations) {
                for (CombinationRow &combination : *draft.combinations) {
                    for (auto &factor : combination.factors) {
                        if (factor.first == old)
                            factor.first = typed;
                    }
                }
            }
        } else if (column == Kind) {
            const CaseKindChoice *kind = FindByLabel(CaseKindChoices(), typed);
            if (!kind)
                return;
            // a title that was the kind's own becomes the new kind's
            if (c.title == ChoiceOf(c.kind).title)
                c.title = kind->title;
            c.kind = kind->kind;
        } else {
            c.title = typed;
        }
    }
};

// "組合せ": each combination's name, term and the factor of every case.
class CombinationTable : public DraftModel {
public:
    using DraftModel::DraftModel;

    enum { Name, Term, FirstFactor };

    QList<CellChoice> choices(int column) const override
    {
        return column == Term ? ChoicesOf(LoadTermChoices()) : QList<CellChoice>();
    }

    QString title() const override { return Messages::CombinationsTitle(); }

    QStringList headers() const override
    {
        QStringList headers {Messages::CaseNameColumn(), Messages::TermColumn()};
        for (const LoadCase &c : draft().cases)
            headers << c.name;
        return headers;
    }

    // The first factor of the row that is not a number, or the row's name where none is.
    int faultColumn(const DraftFault &fault) const override
    {
        const auto *f = std::get_if<LoadingFault>(&fault);
        if (!f || f->index < 0 || f->index >= rows()
            || (f->part != LoadingFault::Part::Combination
                && f->part != LoadingFault::Part::Factor))
            return -1;
        if (f->part == LoadingFault::Part::Factor) {
            for (int column = FirstFactor; column < columnCount(); ++column) {
                if (badFactor(f->index, column))
                    return column;
            }
        }
        return Name;
    }

protected:
    int rows() const override { return int(RowsOf(draft(), m_editor).size()); }
    bool leftAligned(int column) const override { return column == Name; }

    QString text(int row, int column) const override
    {
        const CombinationRow &r = RowsOf(draft(), m_editor)[std::size_t(row)];
        if (column == Name)
            return r.name;
        if (column == Term)
            return LabelOf(LoadTermChoices()[std::size_t(r.term)]);
        return r.factorOf(draft().cases[std::size_t(column - FirstFactor)].name);
    }

    void set(BeamDraft &draft, int row, int column, const QString &typed) const override
    {
        CombinationRow &r = OwnRows(draft, m_editor)[std::size_t(row)];
        if (column == Name) {
            r.name = typed;
        } else if (column == Term) {
            if (const LoadTermChoice *term = FindByLabel(LoadTermChoices(), typed))
                r.term = term->term;
        } else {
            // an empty factor leaves the case out
            const QString &name = draft.cases[std::size_t(column - FirstFactor)].name;
            std::erase_if(r.factors, [&name](const auto &factor) { return factor.first == name; });
            if (!typed.trimmed().isEmpty())
                r.factors.emplace_back(name, typed);
        }
    }

private:
    bool badFactor(int row, int column) const
    {
        const QString factor = text(row, column);
        if (factor.trimmed().isEmpty())
            return false;
        const std::optional<double> value = NumberText::toNumber(factor);
        return !value || !std::isfinite(*value);
    }
};

QPushButton *Button(const char *name, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

} // namespace

LoadingGroup::LoadingGroup(BeamEditor *editor)
    : QGroupBox(editor)
    , m_editor(editor)
    , m_cases(new CaseTable(editor, this))
    , m_combinations(new CombinationTable(editor, this))
{
    // Each table under its caption with its buttons beside it, as low as the tables of the loads
    // that it takes turns with.
    const auto captioned = [this](QLabel *&label, QTableView *view) {
        auto *column = new QVBoxLayout;
        label = new QLabel(this);
        label->setBuddy(view);
        column->addWidget(label);
        column->addWidget(view, 1);
        return column;
    };
    m_caseView = new DraftView(m_cases, QStringLiteral("TableCases"), m_cases->title(), this);
    m_addCase = Button("CommandAddCase", this);
    m_removeCase = Button("CommandRemoveCase", this);
    connect(m_addCase, &QPushButton::clicked, this, &LoadingGroup::addCase);
    connect(m_removeCase, &QPushButton::clicked, this, &LoadingGroup::removeCase);
    m_region = new QComboBox(this);
    m_region->setObjectName(QStringLiteral("ComboRegion"));
    for (const SnowRegionChoice &choice : SnowRegionChoices())
        m_region->addItem(LabelOf(choice), QVariant::fromValue(int(choice.region)));
    m_regionCaption = new QLabel(this);
    m_regionCaption->setBuddy(m_region);
    m_pattern = new QCheckBox(this);
    m_pattern->setObjectName(QStringLiteral("CheckPattern"));
    connect(m_region, &QComboBox::activated, this, [this](int index) {
        BeamDraft draft = m_editor->draft();
        draft.region = SnowRegion(m_region->itemData(index).toInt());
        m_editor->setEdit(draft);
    });
    connect(m_pattern, &QCheckBox::clicked, this, [this](bool on) {
        BeamDraft draft = m_editor->draft();
        draft.pattern = on;
        m_editor->setEdit(draft);
    });
    auto *region = new QHBoxLayout;
    region->addWidget(m_regionCaption);
    region->addWidget(m_region);
    auto *caseButtons = new QVBoxLayout;
    caseButtons->addWidget(m_addCase);
    caseButtons->addWidget(m_removeCase);
    caseButtons->addLayout(region);
    caseButtons->addStretch();

    m_combinationView = new DraftView(
        m_combinations, QStringLiteral("TableCombinations"), m_combinations->title(), this);
    m_addCombination = Button("CommandAddCombination", this);
    m_removeCombination = Button("CommandRemoveCombination", this);
    m_defaults = Button("CommandDefaultCombinations", this);
    connect(m_addCombination, &QPushButton::clicked, this, &LoadingGroup::addCombination);
    connect(m_removeCombination, &QPushButton::clicked, this, &LoadingGroup::removeCombination);
    connect(m_defaults, &QPushButton::clicked, this, [this] {
        BeamDraft draft = m_editor->draft();
        draft.combinations.reset();
        m_editor->setEdit(draft);
    });
    auto *combinationButtons = new QVBoxLayout;
    combinationButtons->addWidget(m_addCombination);
    combinationButtons->addWidget(m_removeCombination);
    combinationButtons->addWidget(m_defaults);
    combinationButtons->addWidget(m_pattern);
    combinationButtons->addStretch();

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(captioned(m_casesCaption, m_caseView), 2);
    layout->addLayout(caseButtons);
    layout->addLayout(captioned(m_combinationsCaption, m_combinationView), 3);
    layout->addLayout(combinationButtons);
    ApplyInputRules(this);
    relabel();
}

void LoadingGroup::relabel()
{
    setTitle(Messages::LoadingGroupTitle());
    m_casesCaption->setText(m_cases->title());
    m_combinationsCaption->setText(m_combinations->title());
    m_caseView->setAccessibleName(m_cases->title());
    m_combinationView->setAccessibleName(m_combinations->title());
    m_addCase->setText(Messages::CommandAddCase());
    m_removeCase->setText(Messages::CommandRemoveCase());
    m_addCombination->setText(Messages::CommandAddCombination());
    m_removeCombination->setText(Messages::CommandRemoveCombination());
    m_defaults->setText(Messages::CommandDefaultCombinations());
    m_pattern->setText(Messages::PatternCaption());
    m_regionCaption->setText(Messages::RegionCaption());
    m_region->setAccessibleName(Messages::RegionCaption());
    for (int i = 0; i < m_region->count(); ++i)
        m_region->setItemText(i, LabelOf(SnowRegionChoices()[std::size_t(i)]));
}

void LoadingGroup::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        relabel(); // the tables follow through the editor
    QGroupBox::changeEvent(event);
}

void LoadingGroup::show()
{
    const BeamDraft &draft = m_editor->draft();
    m_cases->show();
    m_combinations->show();
    m_region->setCurrentIndex(m_region->findData(int(draft.region)));
    m_pattern->setChecked(draft.pattern);
    m_defaults->setEnabled(draft.combinations.has_value());
}

void LoadingGroup::mark(const std::optional<DraftFault> &fault)
{
    m_cases->mark(fault);
    m_combinations->mark(fault);
}

std::optional<QString> LoadingGroup::faultText(const DraftFault &fault) const
{
    if (std::optional<QString> text = m_cases->faultText(fault))
        return text;
    return m_combinations->faultText(fault);
}

// A case of the first kind the beam has none of: S, W and K after G and P.
void LoadingGroup::addCase()
{
    BeamDraft draft = m_editor->draft();
    CaseKind kind = CaseKind::Other;
    for (const CaseKindChoice &choice : CaseKindChoices()) {
        if (std::ranges::find(draft.cases, choice.kind, &LoadCase::kind) == draft.cases.end()) {
            kind = choice.kind;
            break;
        }
    }
    draft.cases.push_back(NewCase(kind, draft.cases));
    m_editor->setEdit(draft);
    m_caseView->setFocus();
    m_caseView->setCurrentIndex(m_cases->index(m_cases->rowCount() - 1, 0));
}

// The case and its factors go; its loads stay, marked, for another case to take.
void LoadingGroup::removeCase()
{
    BeamDraft draft = m_editor->draft();
    const int row = m_caseView->currentIndex().isValid() ? m_caseView->currentIndex().row()
                                                         : int(draft.cases.size()) - 1;
    if (row < 0)
        return;
    const QString name = draft.cases[std::size_t(row)].name;
    draft.cases.erase(draft.cases.begin() + row);
    if (draft.combinations && !Taken(draft.cases, name)) {
        for (CombinationRow &combination : *draft.combinations)
            std::erase_if(
                combination.factors, [&name](const auto &factor) { return factor.first == name; });
    }
    m_editor->setEdit(draft);
}

// Every case at 1, to be set by the designer.
void LoadingGroup::addCombination()
{
    BeamDraft draft = m_editor->draft();
    std::vector<CombinationRow> &rows = OwnRows(draft, m_editor);
    const auto taken = [&rows](const QString &name) {
        return std::ranges::find(rows, name, &CombinationRow::name) != rows.end();
    };
    int n = int(rows.size()) + 1;
    while (taken(Messages::NewCombinationName().arg(n)))
        ++n;
    CombinationRow combination {Messages::NewCombinationName().arg(n), LoadTerm::Long, {}};
    for (const LoadCase &c : draft.cases)
        combination.factors.emplace_back(c.name, QStringLiteral("1"));
    rows.push_back(std::move(combination));
    m_editor->setEdit(draft);
    m_combinationView->setFocus();
    m_combinationView->setCurrentIndex(m_combinations->index(m_combinations->rowCount() - 1, 0));
}

void LoadingGroup::removeCombination()
{
    BeamDraft draft = m_editor->draft();
    std::vector<CombinationRow> &rows = OwnRows(draft, m_editor);
    const int row = m_combinationView->currentIndex().isValid()
        ? m_combinationView->currentIndex().row()
        : int(rows.size()) - 1;
    if (row < 0 || row >= int(rows.size()))
        return;
    rows.erase(rows.begin() + row);
    m_editor->setEdit(draft);
}
