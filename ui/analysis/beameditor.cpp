#include "ui/analysis/beameditor.h"

#include "core/analysis.h"
#include "core/choices.h"
#include "core/messages.h"
#include "core/numbertext.h"
#include "ui/analysis/areadialogs.h"
#include "ui/analysis/combinationgroup.h"
#include "ui/analysis/drafttable.h"
#include "ui/common/inputrules.h"
#include "ui/common/preferences.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTableView>
#include <QUndoStack>
#include <QVBoxLayout>

namespace {

bool IsSupportField(BeamField field)
{
    return field == BeamField::SupportX || field == BeamField::SupportVertical
        || field == BeamField::SupportRotation;
}

QString Symbol(Quantity quantity)
{
    return Preferences::instance().unitSet().of(quantity).symbol;
}

// "支点": x, the vertical hold and its spring, the rotation's hold and its spring.
class SupportTable : public DraftModel {
public:
    using DraftModel::DraftModel;

    enum { X, Vertical, K, Rotation, KTheta };

    QList<CellChoice> choices(int column) const override
    {
        return column == Vertical || column == Rotation ? ChoicesOf(HoldChoices())
                                                        : QList<CellChoice>();
    }

    QString title() const override { return QCoreApplication::translate("SupportTable", "支点"); }

protected:
    int rows() const override { return int(draft().supports.size()); }

    QString columnName(int column) const override
    {
        static const char *const names[] {QT_TRANSLATE_NOOP("SupportTable", "位置 x"),
            QT_TRANSLATE_NOOP("SupportTable", "鉛直"), "k",
            QT_TRANSLATE_NOOP("SupportTable", "回転"), "kθ"};
        return QCoreApplication::translate("SupportTable", names[column]);
    }

    QStringList headers() const override
    {
        return {WithUnit(columnName(X), Quantity::Length), columnName(Vertical),
            WithUnit(columnName(K), Quantity::Stiffness), columnName(Rotation),
            WithUnit(columnName(KTheta), Quantity::RotationalStiffness)};
    }

    std::optional<Quantity> quantity(int, int column) const override
    {
        switch (column) {
        case X:
            return Quantity::Length;
        case K:
            return Quantity::Stiffness;
        case KTheta:
            return Quantity::RotationalStiffness;
        default:
            return std::nullopt;
        }
    }

    QString text(int row, int column) const override
    {
        const SupportRow &s = draft().supports[std::size_t(row)];
        const auto hold = [](Hold h) { return LabelOf(HoldChoices()[std::size_t(h)]); };
        const QString texts[] {s.x, hold(s.vertical), s.k, hold(s.rotation), s.kTheta};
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
        const HoldChoice *hold = FindByLabel(HoldChoices(), typed);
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

    int faultColumn(const DraftFault &fault) const override
    {
        const auto *f = std::get_if<BeamFault>(&fault);
        if (!f || !IsSupportField(f->field) || f->index < 0 || f->index >= rows())
            return -1;
        return f->field == BeamField::SupportX       ? X
            : f->field == BeamField::SupportVertical ? K
                                                     : KTheta;
    }
};

// "荷重": each load's kind, place and value, its case, and an area load's pressure, width,
// distribution and rise; an axial force has a value and a case alone.
class LoadTable : public DraftModel {
public:
    using DraftModel::DraftModel;

    enum { Kind, From, To, Value, End, Case, Pressure, Width, Distribution, Rise };

    QList<CellChoice> choices(int column) const override
    {
        switch (column) {
        case Kind:
            return ChoicesOf(LoadKindChoices());
        case Distribution:
            return ChoicesOf(DistributionChoices());
        case Case: {
            QList<CellChoice> names;
            for (const LoadCase &c : draft().cases)
                names.append({c.name, c.name});
            return names;
        }
        default:
            return {};
        }
    }

    QString title() const override { return QCoreApplication::translate("LoadTable", "荷重"); }

    QStringList headers() const override
    {
        QStringList headers;
        for (int column = Kind; column <= Rise; ++column) {
            const std::optional<Quantity> q = quantity(-1, column);
            headers << (column == Value
                    ? QStringLiteral("%1 P [%2] / M [%3] / w₁ [%4] / N [%2]")
                          .arg(columnName(Value), Symbol(Quantity::Force), Symbol(Quantity::Moment),
                              Symbol(Quantity::DistributedLoad))
                    : q ? WithUnit(columnName(column), *q)
                        : columnName(column));
        }
        return headers;
    }

    QString rowName(int row) const override
    {
        const QString &name = draft().loads[std::size_t(row)].name;
        return name.isEmpty() ? DraftModel::rowName(row) : ChoiceLabel(name);
    }

protected:
    int rows() const override { return int(draft().loads.size()); }

    QString rowLabel(int row) const override
    {
        return draft().loads[std::size_t(row)].name.isEmpty() ? DraftModel::rowLabel(row)
                                                              : rowName(row);
    }

    QString columnName(int column) const override
    {
        switch (column) {
        case Case:
            return Messages::LoadCaseColumn();
        case Distribution:
            return Messages::DistributionColumn();
        case End:
            return QStringLiteral("w₂");
        default:
            break;
        }
        static const char *const names[] {QT_TRANSLATE_NOOP("LoadTable", "種類"),
            QT_TRANSLATE_NOOP("LoadTable", "位置 x / 始点 x₁"),
            QT_TRANSLATE_NOOP("LoadTable", "終点 x₂"), QT_TRANSLATE_NOOP("LoadTable", "値"), "", "",
            QT_TRANSLATE_NOOP("LoadTable", "面圧"), QT_TRANSLATE_NOOP("LoadTable", "負担幅"), "",
            QT_TRANSLATE_NOOP("LoadTable", "立上り")};
        return QCoreApplication::translate("LoadTable", names[column]);
    }

    // row -1: the column's quantity where it has one for every row.
    std::optional<Quantity> quantity(int row, int column) const override
    {
        switch (column) {
        case From:
        case To:
        case Width:
        case Rise:
            return Quantity::Length;
        case Value:
            if (row < 0)
                return std::nullopt;
            return LoadValueQuantity(draft().loads[std::size_t(row)].kind);
        case End:
            return Quantity::DistributedLoad;
        case Pressure:
            return Quantity::Pressure;
        default:
            return std::nullopt;
        }
    }

    QString text(int row, int column) const override
    {
        const LoadRow &l = draft().loads[std::size_t(row)];
        switch (column) {
        case Kind:
            return LabelOf(LoadKindChoices()[std::size_t(l.kind)]);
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
            return l.use || l.snow ? NumberText::fromDouble(PressureOf(areaOf(l))) : l.value;
        case Width:
            return l.width;
        case Distribution:
            return LabelOf(DistributionChoices()[std::size_t(l.distribution)]);
        default:
            return l.rise;
        }
    }

    bool used(int row, int column) const override
    {
        const LoadRow &l = draft().loads[std::size_t(row)];
        switch (column) {
        case From:
            return l.kind != LoadKind::Axial;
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
            lines << Messages::LiveLoadUse().arg(
                LabelOf(RoomUseChoices()[std::size_t(l.use->first)]),
                ChoiceLabel(LoadedMemberChoices()[std::size_t(l.use->second)].shortText));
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
            if (const LoadKindChoice *kind = FindByLabel(LoadKindChoices(), typed))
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
            if (const DistributionChoice *choice = FindByLabel(DistributionChoices(), typed)) {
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

public:
    int faultColumn(const DraftFault &fault) const override
    {
        const int row = FaultRow(fault);
        if (row < 0 || row >= rows())
            return -1;
        const bool area = draft().loads[std::size_t(row)].kind == LoadKind::Area;
        if (const auto *f = std::get_if<BeamFault>(&fault)) {
            switch (f->field) {
            case BeamField::LoadPosition:
            case BeamField::LoadFrom:
                return From;
            case BeamField::LoadTo:
                return To;
            case BeamField::LoadValue:
            case BeamField::LoadStart:
                return area ? Pressure : Value;
            case BeamField::LoadEnd:
                return area ? Pressure : End;
            default:
                return -1;
            }
        }
        switch (std::get<LoadingFault>(fault).part) {
        case LoadingFault::Part::LoadCase:
            return Case;
        case LoadingFault::Part::Pressure:
        case LoadingFault::Part::Snow:
            return Pressure;
        case LoadingFault::Part::Width:
            return Width;
        case LoadingFault::Part::Rise:
            return Rise;
        default:
            return -1;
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
    // area load carries a width of 1 m until one is typed. An axial force stands at no x; a load
    // made of one stands where a new load would.
    static void setKind(const BeamDraft &draft, LoadRow &l, LoadKind kind)
    {
        if (kind == LoadKind::Axial) {
            l.x.clear();
            l.to.clear();
            l.end.clear();
        } else if (l.kind == LoadKind::Axial) {
            l.x = NewLoadRow(draft).x;
        }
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

// One change of the draft: the rows it replaced and the rest of the beam where that changed,
// before and after. Typing into one box merges into one step.
class DraftEdit : public QUndoCommand {
public:
    DraftEdit(BeamEditor *editor, DraftChange change, int merge)
        : m_editor(editor)
        , m_change(std::move(change))
        , m_merge(merge)
    {
    }

    int id() const override { return m_merge; }
    // The stack has done other already: the editor's draft is the one after both steps.
    bool mergeWith(const QUndoCommand *other) override
    {
        BeamDraft before = m_editor->m_draft;
        Revert(before, static_cast<const DraftEdit *>(other)->m_change);
        Revert(before, m_change);
        m_change = ChangeBetween(before, m_editor->m_draft);
        return true;
    }
    void undo() override { m_editor->showChange(m_change, true); }
    void redo() override { m_editor->showChange(m_change, false); }

private:
    BeamEditor *m_editor;
    DraftChange m_change;
    int m_merge;
};

BeamEditor::BeamEditor(QWidget *parent)
    : QWidget(parent)
    , m_undo(new QUndoStack(this))
    , m_supports(new SupportTable(this, this))
    , m_loads(new LoadTable(this, this))
    , m_boxes {{
          {nullptr, nullptr, nullptr, QT_TR_NOOP("スパン L"), Quantity::Length, &BeamDraft::span,
              BeamField::Span},
          {nullptr, nullptr, nullptr, QT_TR_NOOP("縦弾性係数 E"), Quantity::Stress, &BeamDraft::E,
              BeamField::E},
          {nullptr, nullptr, nullptr, QT_TR_NOOP("断面二次モーメント I"), Quantity::SecondMoment,
              &BeamDraft::I, BeamField::I},
      }}
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_supportFrame = tableFrame(m_supports, m_supportView), 2);
    layout->addWidget(m_loadFrame = tableFrame(m_loads, m_loadView), 3);

    m_properties = new QGroupBox(this);
    m_properties->setObjectName(QStringLiteral("FrameBeam"));
    auto *grid = new QGridLayout(m_properties);
    static const char *const names[] {"TextSpan", "TextE", "TextI"};
    for (int row = 0; row < int(m_boxes.size()); ++row) {
        Box &b = m_boxes[std::size_t(row)];
        b.box = new QLineEdit(m_properties);
        b.box->setObjectName(QString::fromLatin1(names[row]));
        b.box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        b.caption = new QLabel(m_properties);
        b.caption->setBuddy(b.box);
        b.unit = new QLabel(m_properties);
        grid->addWidget(b.caption, row, 0);
        grid->addWidget(b.box, row, 1);
        grid->addWidget(b.unit, row, 2);
        // every keystroke solves again; the keystrokes in one box are one step to undo
        connect(b.box, &QLineEdit::textChanged, this, [this, row](const QString &text) {
            if (m_showing)
                return;
            const Box &b = m_boxes[std::size_t(row)];
            BeamDraft draft = m_draft;
            draft.*b.field
                = DraftText(text, b.quantity, Preferences::instance().unitSet().of(b.quantity));
            setEdit(draft, row + 1);
        });
    }
    m_loading = new LoadingGroup(this);
    m_loading->setObjectName(QStringLiteral("LoadingGroup"));
    // a table's cell being edited counts as the table
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        const auto in = [now](QWidget *view) { return now == view || view->isAncestorOf(now); };
        if (in(m_supportView) || in(m_loadView))
            m_supportsLast = in(m_supportView);
    });
    // the same beam in other units: nothing to undo
    connect(&Preferences::instance(), &Preferences::unitsChanged, this, &BeamEditor::showTexts);
    relabel();
    show(m_draft);
}

BeamEditor::~BeamEditor() = default;

QGroupBox *BeamEditor::tableFrame(DraftModel *model, QTableView *&view)
{
    const bool supports = model == m_supports;
    auto *frame = new QGroupBox(this);
    view = new DraftView(model,
        supports ? QStringLiteral("TableSupports") : QStringLiteral("TableLoads"), model->title(),
        frame);

    auto *add = new QPushButton(frame);
    auto *remove = new QPushButton(frame);
    m_add[supports] = add;
    m_remove[supports] = remove;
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
        m_liveLoad = new QPushButton(frame);
        m_liveLoad->setObjectName(QStringLiteral("CommandLiveLoad"));
        m_snowLoad = new QPushButton(frame);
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

void BeamEditor::relabel()
{
    m_supportFrame->setTitle(m_supports->title());
    m_loadFrame->setTitle(m_loads->title());
    m_supportView->setAccessibleName(m_supports->title());
    m_loadView->setAccessibleName(m_loads->title());
    m_add[true]->setText(tr("支点を追加 (Insert)"));
    m_remove[true]->setText(tr("支点を削除 (Delete)"));
    m_add[false]->setText(tr("荷重を追加 (Insert)"));
    m_remove[false]->setText(tr("荷重を削除 (Delete)"));
    m_liveLoad->setText(Messages::CommandLiveLoad());
    m_snowLoad->setText(Messages::CommandSnowLoad());
    m_properties->setTitle(tr("梁"));
    for (const Box &b : m_boxes) {
        b.box->setAccessibleName(tr(b.label));
        b.caption->setText(tr(b.label));
    }
}

void BeamEditor::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        relabel();
        showTexts();
    }
    QWidget::changeEvent(event);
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
    for (const Box &b : m_boxes) {
        const bool marked = beamFault && beamFault->field == b.fault;
        QPalette palette = m_properties->palette();
        if (marked)
            palette.setColor(QPalette::Base, FaultColour);
        b.box->setPalette(palette);
        b.box->setToolTip(marked ? beamFault->message : QString());
    }
}

QString BeamEditor::faultText(const DraftFault &fault) const
{
    for (const DraftModel *table : {m_supports, m_loads}) {
        if (const std::optional<QString> text = table->faultText(fault))
            return *text;
    }
    if (const std::optional<QString> text = m_loading->faultText(fault))
        return *text;
    const auto *beamFault = std::get_if<BeamFault>(&fault);
    for (const Box &b : m_boxes) {
        if (beamFault && beamFault->field == b.fault)
            return Messages::FieldFault().arg(tr(b.label), beamFault->message);
    }
    // a fault of the supports as a whole, or of a part no table shows
    const QString message = std::visit([](const auto &f) { return f.message; }, fault);
    return beamFault && beamFault->field == BeamField::Supports
        ? Messages::FieldFault().arg(m_supports->title(), message)
        : message;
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
    showTexts();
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
    // a cell's editor that a step's rows close hands back the text of a row gone: no edit
    if (m_stepping || after == m_draft)
        return;
    m_undo->push(new DraftEdit(this, ChangeBetween(m_draft, after), merge));
    emit edited();
}

void BeamEditor::show(const BeamDraft &draft)
{
    m_draft = draft;
    showTexts();
    showAreaButtons();
    emit changed();
}

// Only the rows a step replaced are shown again, and the rest where it changed.
void BeamEditor::showChange(const DraftChange &change, bool back)
{
    const QScopedValueRollback stepping(m_stepping, true);
    back ? Revert(m_draft, change) : Apply(m_draft, change);
    const auto showRows = [back](DraftModel *table, const auto &splice) {
        const int removed = int(splice.removed.size()), inserted = int(splice.inserted.size());
        table->showRows(int(splice.at), back ? inserted : removed, back ? removed : inserted);
    };
    showRows(m_supports, change.supports);
    showRows(m_loads, change.loads);
    if (change.rest) {
        showBoxes();
        m_loading->show();
    }
    showAreaButtons();
    emit changed();
}

void BeamEditor::showTexts()
{
    showBoxes();
    m_supports->show();
    m_loads->show();
    m_loading->show();
}

// A box that reads as the draft's value keeps what is typed in it, and its cursor; any other
// shows the draft's value in the unit in use.
void BeamEditor::showBoxes()
{
    m_showing = true;
    for (const Box &b : m_boxes) {
        const Unit &unit = Preferences::instance().unitSet().of(b.quantity);
        const QString &text = m_draft.*b.field;
        if (DraftText(b.box->text(), b.quantity, unit) != text)
            b.box->setText(ShownDraftText(text, unit, m_digits));
        b.unit->setText(unit.symbol);
    }
    m_showing = false;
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
