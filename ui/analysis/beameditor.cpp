#include "ui/analysis/beameditor.h"

#include "core/analysis.h"
#include "core/choices.h"
#include "core/messages.h"
#include "core/numbertext.h"
#include "ui/analysis/areadialogs.h"
#include "ui/analysis/combinationgroup.h"
#include "ui/analysis/drafttable.h"
#include "ui/common/inputrules.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QUndoStack>
#include <QVBoxLayout>

namespace {

template<class Table> QStringList TextsOf(const Table &table)
{
    QStringList texts;
    for (const auto &entry : table)
        texts << entry.text;
    return texts;
}

bool IsSupportField(BeamField field)
{
    return field == BeamField::SupportX || field == BeamField::SupportVertical
        || field == BeamField::SupportRotation;
}

// "支点": x, the vertical hold and its spring, the rotation's hold and its spring.
class SupportTable : public DraftModel {
public:
    using DraftModel::DraftModel;

    enum { X, Vertical, K, Rotation, KTheta };

    QStringList choices(int column) const override
    {
        return column == Vertical || column == Rotation ? TextsOf(HoldChoices()) : QStringList();
    }

protected:
    int rows() const override { return int(draft().supports.size()); }
    QStringList headers() const override
    {
        return {QStringLiteral("位置 x (mm)"), QStringLiteral("鉛直"), QStringLiteral("k (N/mm)"),
            QStringLiteral("回転"), QStringLiteral("kθ (N·mm/rad)")};
    }

    QString text(int row, int column) const override
    {
        const SupportRow &s = draft().supports[std::size_t(row)];
        const QString texts[] {s.x, HoldText(s.vertical), s.k, HoldText(s.rotation), s.kTheta};
        return texts[column];
    }

    // A stiffness only for a spring.
    bool used(int row, int column) const override
    {
        const SupportRow &s = draft().supports[std::size_t(row)];
        return (column != K || s.vertical == Hold::Spring)
            && (column != KTheta || s.rotation == Hold::Spring);
    }

    void set(BeamDraft &draft, int row, int column, const QString &typed) const override
    {
        SupportRow &s = draft.supports[std::size_t(row)];
        const HoldChoice *hold = FindByText(HoldChoices(), typed);
        switch (column) {
        case X:
            s.x = typed;
            break;
        case Vertical:
            if (hold)
                s.vertical = hold->hold;
            break;
        case K:
            s.k = typed;
            break;
        case Rotation:
            if (hold)
                s.rotation = hold->hold;
            break;
        default:
            s.kTheta = typed;
        }
    }

    bool marks(const DraftFault &fault, int row, int column) const override
    {
        const auto *f = std::get_if<BeamFault>(&fault);
        if (!f || !IsSupportField(f->field) || f->index != row)
            return false;
        return column
            == (f->field == BeamField::SupportX              ? X
                    : f->field == BeamField::SupportVertical ? K
                                                             : KTheta);
    }
};

// "荷重": each load's kind, place and value, its case, and an area load's pressure, width,
// distribution and rise.
class LoadTable : public DraftModel {
public:
    using DraftModel::DraftModel;

    enum { Kind, From, To, Value, End, Case, Pressure, Width, Distribution, Rise };

    QStringList choices(int column) const override
    {
        switch (column) {
        case Kind:
            return TextsOf(LoadKindChoices());
        case Distribution:
            return TextsOf(DistributionChoices());
        case Case: {
            QStringList names;
            for (const LoadCase &c : draft().cases)
                names << c.name;
            return names;
        }
        default:
            return {};
        }
    }

    QStringList headers() const override
    {
        return {QStringLiteral("種類"), QStringLiteral("位置 x / 始点 x₁ (mm)"),
            QStringLiteral("終点 x₂ (mm)"), QStringLiteral("値 P (N) / M (N·mm) / w₁ (N/mm)"),
            QStringLiteral("w₂ (N/mm)"), Messages::LoadCaseColumn(), Messages::PressureColumn(),
            Messages::WidthColumn(), Messages::DistributionColumn(), Messages::RiseColumn()};
    }

    QString rowName(int row) const override
    {
        const QString &name = draft().loads[std::size_t(row)].name;
        return name.isEmpty() ? DraftModel::rowName(row) : name;
    }

protected:
    int rows() const override { return int(draft().loads.size()); }

    QString text(int row, int column) const override
    {
        const LoadRow &l = draft().loads[std::size_t(row)];
        switch (column) {
        case Kind:
            return LoadKindText(l.kind);
        case From:
            return l.x;
        case To:
            return l.to;
        case Value:
            return l.value;
        case End:
            return l.end;
        case Case:
            return l.loadCase;
        case Pressure:
            return l.use || l.snow ? ShownTexts(m_editor->digits())(PressureOf(areaOf(l)))
                                   : l.value;
        case Width:
            return l.width;
        case Distribution:
            return DistributionChoices()[std::size_t(l.distribution)].text;
        default:
            return l.rise;
        }
    }

    bool used(int row, int column) const override
    {
        const LoadRow &l = draft().loads[std::size_t(row)];
        switch (column) {
        case To:
            return l.kind == LoadKind::Distributed || l.kind == LoadKind::Area;
        case Value:
            return l.kind != LoadKind::Area;
        case End:
            return l.kind == LoadKind::Distributed;
        case Pressure:
        case Width:
        case Distribution:
            return l.kind == LoadKind::Area;
        case Rise:
            return l.kind == LoadKind::Area && l.distribution == AreaDistribution::Trapezoid;
        default:
            return true;
        }
    }

    bool leftAligned(int column) const override { return column == Case; }

    // The pressure in kN/m² as well, and where it comes from.
    QString toolTip(int row, int column) const override
    {
        const LoadRow &l = draft().loads[std::size_t(row)];
        if (column != Pressure)
            return {};
        ShownTexts shown(m_editor->digits());
        QStringList lines;
        if (l.use)
            lines << Messages::LiveLoadUse().arg(RoomUseChoices()[std::size_t(l.use->first)].text,
                LoadedMemberChoices()[std::size_t(l.use->second)].shortText);
        else if (l.snow)
            lines << Messages::SnowSource().arg(shown(l.snow->density), shown(l.snow->depth),
                shown(RoofShapeFactor(l.snow->slope)));
        const std::optional<double> pressure = l.use || l.snow
            ? std::optional(PressureOf(areaOf(l)))
            : NumberText::toNumber(l.value);
        if (pressure) {
            const QString kilo = shown(*pressure / 1000);
            if (!kilo.isEmpty())
                lines << Messages::KiloPressure().arg(kilo);
        }
        return lines.join(u'\n');
    }

    void set(BeamDraft &draft, int row, int column, const QString &typed) const override
    {
        LoadRow &l = draft.loads[std::size_t(row)];
        switch (column) {
        case Kind:
            if (const LoadKindChoice *kind = FindByText(LoadKindChoices(), typed))
                setKind(draft, l, kind->kind);
            break;
        case From:
            l.x = typed;
            break;
        case To:
            l.to = typed;
            break;
        case Value:
            l.value = typed;
            break;
        case End:
            l.end = typed;
            break;
        case Case:
            l.loadCase = typed;
            break;
        case Pressure: // a pressure typed stands in place of a use's or the snow's
            l.value = typed;
            l.use.reset();
            l.snow.reset();
            break;
        case Width:
            l.width = typed;
            break;
        case Distribution:
            if (const DistributionChoice *choice = FindByText(DistributionChoices(), typed)) {
                // 亀甲 rises at 45° from the beam, over the width it carries, as a slab panel
                // loads its edge beam; a rise of 0 would be the uniform load again
                if (choice->distribution == AreaDistribution::Trapezoid
                    && NumberText::toNumber(l.rise).value_or(0) == 0)
                    l.rise = l.width;
                l.distribution = choice->distribution;
            }
            break;
        default:
            l.rise = typed;
        }
    }

    bool marks(const DraftFault &fault, int row, int column) const override
    {
        const bool area = draft().loads[std::size_t(row)].kind == LoadKind::Area;
        if (const auto *f = std::get_if<BeamFault>(&fault)) {
            if (IsSupportField(f->field) || f->index != row)
                return false;
            switch (f->field) {
            case BeamField::LoadPosition:
            case BeamField::LoadFrom:
                return column == From;
            case BeamField::LoadTo:
                return column == To;
            case BeamField::LoadValue:
            case BeamField::LoadStart:
                return column == (area ? Pressure : Value);
            case BeamField::LoadEnd:
                return column == (area ? Pressure : End);
            default:
                return false;
            }
        }
        const auto &f = std::get<LoadingFault>(fault);
        if (f.index != row)
            return false;
        switch (f.part) {
        case LoadingFault::Part::LoadCase:
            return column == Case;
        case LoadingFault::Part::Pressure:
        case LoadingFault::Part::Snow:
            return column == Pressure;
        case LoadingFault::Part::Width:
            return column == Width;
        case LoadingFault::Part::Rise:
            return column == Rise;
        default:
            return false;
        }
    }

private:
    // The area load of a row whose pressure comes from a use or the snow.
    static AreaLoad areaOf(const LoadRow &l)
    {
        AreaLoad area;
        area.use = l.use;
        area.snow = l.snow;
        return area;
    }

    // A load made distributed or an area load runs to the end of the beam, uniform at first; an
    // area load carries a width of 1 m until one is typed.
    static void setKind(const BeamDraft &draft, LoadRow &l, LoadKind kind)
    {
        const auto spread
            = [](LoadKind k) { return k == LoadKind::Distributed || k == LoadKind::Area; };
        if (spread(kind) && !spread(l.kind))
            l.to = draft.span;
        if (kind == LoadKind::Distributed && l.kind != LoadKind::Distributed)
            l.end = l.value;
        if (kind == LoadKind::Area && l.width.isEmpty())
            l.width = QStringLiteral("1000");
        if (kind != LoadKind::Area) {
            l.use.reset();
            l.snow.reset();
        }
        l.kind = kind;
    }
};

} // namespace

// One change of the draft: the texts before and after. Typing into one box merges into one step.
class DraftEdit : public QUndoCommand {
public:
    DraftEdit(BeamEditor *editor, BeamDraft before, BeamDraft after, int merge)
        : m_editor(editor)
        , m_before(std::move(before))
        , m_after(std::move(after))
        , m_merge(merge)
    {
    }

    int id() const override { return m_merge; }
    bool mergeWith(const QUndoCommand *other) override
    {
        m_after = static_cast<const DraftEdit *>(other)->m_after;
        return true;
    }
    void undo() override { m_editor->show(m_before); }
    void redo() override { m_editor->show(m_after); }

private:
    BeamEditor *m_editor;
    BeamDraft m_before;
    BeamDraft m_after;
    int m_merge;
};

BeamEditor::BeamEditor(QWidget *parent)
    : QWidget(parent)
    , m_undo(new QUndoStack(this))
    , m_supports(new SupportTable(this, this))
    , m_loads(new LoadTable(this, this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tableFrame(QStringLiteral("支点"), m_supports, m_supportView), 2);
    layout->addWidget(tableFrame(QStringLiteral("荷重"), m_loads, m_loadView), 3);

    m_properties = new QGroupBox(QStringLiteral("梁"), this);
    m_properties->setObjectName(QStringLiteral("FrameBeam"));
    auto *grid = new QGridLayout(m_properties);
    const std::tuple<QLineEdit *&, const char *, QString, QString> boxes[] {
        {m_span, "TextSpan", QStringLiteral("スパン L"), QStringLiteral("mm")},
        {m_E, "TextE", QStringLiteral("縦弾性係数 E"), QStringLiteral("N/mm²")},
        {m_I, "TextI", QStringLiteral("断面二次モーメント I"), QStringLiteral("mm⁴")},
    };
    int row = 0;
    for (const auto &[box, name, label, unit] : boxes) {
        box = new QLineEdit(m_properties);
        box->setObjectName(QString::fromLatin1(name));
        box->setAccessibleName(label);
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto *caption = new QLabel(label, m_properties);
        caption->setBuddy(box);
        grid->addWidget(caption, row, 0);
        grid->addWidget(box, row, 1);
        grid->addWidget(new QLabel(unit, m_properties), row, 2);
        // every keystroke solves again; the keystrokes in one box are one step to undo
        connect(box, &QLineEdit::textChanged, this, [this, box = box, row](const QString &text) {
            if (m_showing)
                return;
            BeamDraft draft = m_draft;
            QString &field = box == m_span ? draft.span : box == m_E ? draft.E : draft.I;
            field = text;
            setEdit(draft, row + 1);
        });
        ++row;
    }
    m_loading = new LoadingGroup(this);
    m_loading->setObjectName(QStringLiteral("LoadingGroup"));
    show(m_draft);
}

BeamEditor::~BeamEditor() = default;

QGroupBox *BeamEditor::tableFrame(const QString &title, DraftModel *model, QTableView *&view)
{
    const bool supports = model == m_supports;
    auto *frame = new QGroupBox(title, this);
    view = DraftView(model,
        supports ? QStringLiteral("TableSupports") : QStringLiteral("TableLoads"), title, frame);

    auto *add = new QPushButton(
        supports ? QStringLiteral("支点を追加 (Insert)") : QStringLiteral("荷重を追加 (Insert)"),
        frame);
    auto *remove = new QPushButton(
        supports ? QStringLiteral("支点を削除 (Delete)") : QStringLiteral("荷重を削除 (Delete)"),
        frame);
    add->setObjectName(
        supports ? QStringLiteral("CommandAddSupport") : QStringLiteral("CommandAddLoad"));
    remove->setObjectName(
        supports ? QStringLiteral("CommandRemoveSupport") : QStringLiteral("CommandRemoveLoad"));
    connect(add, &QPushButton::clicked, this, [this, supports] { addRow(supports); });
    connect(remove, &QPushButton::clicked, this, [this, supports] { removeRow(supports); });
    // The keys act on the table with the focus; a cell's own box takes them first while it edits.
    for (const auto &[key, button] : {std::pair {Qt::Key_Insert, add}, {Qt::Key_Delete, remove}}) {
        auto *action = new QAction(view);
        action->setShortcut(key);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        view->addAction(action);
        connect(action, &QAction::triggered, button, &QPushButton::click);
    }

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(remove);
    if (!supports) {
        // the pressure of an area load from 令第85条's table or from the snow
        m_liveLoad = new QPushButton(Messages::CommandLiveLoad(), frame);
        m_liveLoad->setObjectName(QStringLiteral("CommandLiveLoad"));
        m_snowLoad = new QPushButton(Messages::CommandSnowLoad(), frame);
        m_snowLoad->setObjectName(QStringLiteral("CommandSnowLoad"));
        connect(m_liveLoad, &QPushButton::clicked, this, &BeamEditor::CommandLiveLoad_Click);
        connect(m_snowLoad, &QPushButton::clicked, this, &BeamEditor::CommandSnowLoad_Click);
        connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &BeamEditor::showAreaButtons);
        buttons->addWidget(m_liveLoad);
        buttons->addWidget(m_snowLoad);
    }
    buttons->addStretch();
    auto *layout = new QVBoxLayout(frame);
    layout->addWidget(view);
    layout->addLayout(buttons);
    ApplyInputRules(frame);
    return frame;
}

void BeamEditor::load(const BeamDraft &draft)
{
    m_undo->clear();
    show(draft);
}

void BeamEditor::mark(const std::optional<DraftFault> &fault)
{
    m_supports->mark(fault);
    m_loads->mark(fault);
    m_loading->mark(fault);
    const auto *beamFault = fault ? std::get_if<BeamFault>(&*fault) : nullptr;
    for (const auto &[box, field] :
        {std::pair {m_span, BeamField::Span}, {m_E, BeamField::E}, {m_I, BeamField::I}}) {
        const bool marked = beamFault && beamFault->field == field;
        QPalette palette = m_properties->palette();
        if (marked)
            palette.setColor(QPalette::Base, FaultColour);
        box->setPalette(palette);
        box->setToolTip(marked ? beamFault->message : QString());
    }
}

QString BeamEditor::faultText(const LoadingFault &fault) const
{
    if (const std::optional<QString> text = m_loading->faultText(fault))
        return *text;
    const auto *loads = static_cast<const LoadTable *>(m_loads);
    int column = LoadTable::Pressure;
    switch (fault.part) {
    case LoadingFault::Part::LoadCase:
        column = LoadTable::Case;
        break;
    case LoadingFault::Part::Width:
        column = LoadTable::Width;
        break;
    case LoadingFault::Part::Rise:
        column = LoadTable::Rise;
        break;
    default:
        break;
    }
    return Messages::CellFault().arg(QStringLiteral("荷重"), loads->rowName(fault.index),
        loads->headers()[column], fault.message);
}

void BeamEditor::setDefaultCombinations(const std::vector<Combination> &combinations)
{
    std::vector<CombinationRow> rows = CombinationRowsOf(combinations);
    if (rows == m_defaultRows)
        return;
    m_defaultRows = std::move(rows);
    m_loading->show();
}

void BeamEditor::setDigits(qint16 digits)
{
    m_digits = digits;
    m_loads->show();
}

QWidget *BeamEditor::properties() const
{
    return m_properties;
}

QWidget *BeamEditor::loadingGroup() const
{
    return m_loading;
}

void BeamEditor::setEdit(const BeamDraft &after, int merge)
{
    if (after == m_draft)
        return;
    m_undo->push(new DraftEdit(this, m_draft, after, merge));
    emit edited();
}

void BeamEditor::show(const BeamDraft &draft)
{
    m_draft = draft;
    m_showing = true;
    for (const auto &[box, text] :
        {std::pair {m_span, draft.span}, {m_E, draft.E}, {m_I, draft.I}}) {
        if (box->text() != text)
            box->setText(text); // a box typed into keeps its cursor
    }
    m_showing = false;
    m_supports->show();
    m_loads->show();
    m_loading->show();
    showAreaButtons();
    // a table's cell being edited counts as the table
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        const auto in = [now](QWidget *view) { return now == view || view->isAncestorOf(now); };
        if (in(m_supportView) || in(m_loadView))
            m_supportsLast = in(m_supportView);
    });
    emit changed();
}

void BeamEditor::addRow(bool supports)
{
    BeamDraft draft = m_draft;
    QTableView *view = supports ? m_supportView : m_loadView;
    if (supports)
        draft.supports.push_back(NewSupportRow(draft));
    else
        draft.loads.push_back(NewLoadRow(draft));
    setEdit(draft);
    view->setFocus();
    view->setCurrentIndex(view->model()->index(view->model()->rowCount() - 1, 0));
}

void BeamEditor::removeRow(bool supports)
{
    QTableView *view = supports ? m_supportView : m_loadView;
    const int row = view->currentIndex().isValid() ? view->currentIndex().row()
                                                   : view->model()->rowCount() - 1;
    if (row < 0)
        return;
    BeamDraft draft = m_draft;
    if (supports)
        draft.supports.erase(draft.supports.begin() + row);
    else
        draft.loads.erase(draft.loads.begin() + row);
    setEdit(draft);
    const int rows = view->model()->rowCount();
    if (rows > 0)
        view->setCurrentIndex(view->model()->index(std::min(row, rows - 1), 0));
}

int BeamEditor::areaRow() const
{
    const QModelIndex current = m_loadView->currentIndex();
    if (!current.isValid() || current.row() >= int(m_draft.loads.size()))
        return -1;
    return m_draft.loads[std::size_t(current.row())].kind == LoadKind::Area ? current.row() : -1;
}

// The buttons fill the area load chosen; there is nothing for them to fill otherwise.
void BeamEditor::showAreaButtons()
{
    const bool area = areaRow() >= 0;
    m_liveLoad->setEnabled(area);
    m_snowLoad->setEnabled(area);
}

void BeamEditor::CommandLiveLoad_Click()
{
    const int row = areaRow();
    if (row < 0)
        return;
    const LoadRow &current = m_draft.loads[std::size_t(row)];
    if (const auto use = PickLiveLoad(this, current.use, m_digits)) {
        BeamDraft draft = m_draft;
        draft.loads[std::size_t(row)].use = *use;
        draft.loads[std::size_t(row)].snow.reset();
        setEdit(draft);
    }
}

void BeamEditor::CommandSnowLoad_Click()
{
    const int row = areaRow();
    if (row < 0)
        return;
    const LoadRow &current = m_draft.loads[std::size_t(row)];
    if (const auto snow = EditSnowLoad(this, current.snow, m_digits)) {
        BeamDraft draft = m_draft;
        draft.loads[std::size_t(row)].snow = *snow;
        draft.loads[std::size_t(row)].use.reset();
        setEdit(draft);
    }
}
