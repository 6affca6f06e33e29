#include "ui/analysis/checkgroup.h"

#include "core/choices.h"
#include "core/messages.h"
#include "core/numbertext.h"
#include "ui/common/inputrules.h"
#include "ui/common/preferences.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <set>

namespace {

// What an lb box left empty means: braces at the supports only.
QString SupportsOnly()
{
    return QCoreApplication::translate("CheckGroup", "支点のみ");
}
// What the C box left empty means after "Cを計算".
QString FromTheMoments()
{
    return QCoreApplication::translate("CheckGroup", "区間ごとに計算");
}
// What the limit box left empty means where spans and overhangs have their own defaults.
QString EachStretch()
{
    return QCoreApplication::translate("CheckGroup", "スパン・張出しごと");
}
// What a buckling length box left empty means.
QString MemberLength()
{
    return QCoreApplication::translate("CheckGroup", "部材長さ");
}
// What a material without F is checked against, as the window's own check names it.
QString Strength()
{
    return QCoreApplication::translate("CheckGroup", "材料の強さ");
}

const Unit &UnitOf(Quantity quantity)
{
    return Preferences::instance().unitSet().of(quantity);
}

// A core value as shown in the unit in use for its quantity.
QString ShownAs(ShownTexts &shown, double value, Quantity quantity)
{
    return shown(FromCore(value, UnitOf(quantity)));
}

// A column's caption over its unit's symbol, or over nothing.
QString Caption(const QString &name, std::optional<Quantity> quantity = std::nullopt)
{
    return name + u'\n' + (quantity ? UnitOf(*quantity).symbol : QString());
}
// The least a box is wide for: a value shown, a value typed.
const QString ShortValue = QStringLiteral("0.000");
const QString TypedValueWidth = QStringLiteral("00000.000");

// A typed text as a setting, in the core's unit from the unit given (or the one typed with it):
// an empty box is the default, a text that is no number a NaN, which the check refuses with the
// box's message.
std::optional<double> TypedValue(
    const QLineEdit *box, std::optional<Quantity> quantity, const UnitSet &units)
{
    if (!box->isModified() || box->text().trimmed().isEmpty())
        return std::nullopt;
    if (quantity) {
        const auto read = ReadIn(box->text(), *quantity, units.of(*quantity));
        const double *value = std::get_if<double>(&read);
        return value ? *value : std::numeric_limits<double>::quiet_NaN();
    }
    return NumberText::toNumber(box->text()).value_or(std::numeric_limits<double>::quiet_NaN());
}

// The n of 1/n, as designers write a deflection: a whole number.
std::optional<double> Reciprocal(double ratio)
{
    return ratio > 0 ? std::optional(std::round(1 / ratio)) : std::nullopt;
}

// A box's frame and text margins on both sides, pixels, beside its text.
constexpr int TextMargins = 14;

// The width of a box that shows its text whole and no wider, at least `least` characters wide;
// the group, and so its column, is then as wide as its values need.
void FitText(QLineEdit *box, const QString &least)
{
    const QFontMetrics metrics = box->fontMetrics();
    box->setFixedWidth(
        std::max(metrics.horizontalAdvance(least), metrics.horizontalAdvance(box->text()))
        + TextMargins);
}

// The spans and overhangs listed at most, the worst of them.
constexpr qsizetype MostStretchLines = 12;

QString SignName(MomentSign sign)
{
    return sign == MomentSign::Positive ? Messages::PositiveMoment() : Messages::NegativeMoment();
}

} // namespace

// Read-only boxes under a header of captions, one line for each part of the beam (a sign of the
// moment, a span); the lines are made as they are first needed and hidden while not.
class ValueTable {
public:
    // A cell without a name does not apply to its line and stays hidden.
    struct Cell {
        QString name;
        QString text;
    };

    ValueTable(QWidget *owner, QGridLayout *grid, const QStringList &captions)
        : m_owner(owner)
        , m_grid(grid)
    {
        m_grid->setVerticalSpacing(2);
        m_grid->setHorizontalSpacing(4);
        for (qsizetype column = 0; column < captions.size(); ++column) {
            auto *caption = new QLabel(captions[column], owner);
            caption->setAlignment(Qt::AlignCenter);
            m_grid->addWidget(caption, 0, int(column) + 1);
            m_captions.append(caption);
        }
        keep(0);
    }

    void setCaption(int column, const QString &caption) { m_captions[column]->setText(caption); }

    // The line's name and its cells, each box named after its line and its column.
    void show(int line, const QString &name, const QList<Cell> &cells)
    {
        while (m_lines.size() <= line)
            addLine();
        const Line &l = m_lines[line];
        l.name->setText(name);
        l.name->show();
        for (qsizetype column = 0; column < l.boxes.size(); ++column) {
            QLineEdit *box = l.boxes[column];
            const Cell cell = column < cells.size() ? cells[column] : Cell {};
            box->setAccessibleName(
                cell.name.isEmpty() ? QString() : QStringLiteral("%1 %2").arg(name, cell.name));
            box->setText(cell.text);
            FitText(box, ShortValue);
            box->setVisible(!cell.name.isEmpty());
        }
    }

    // Only the first count lines stay; a column's caption goes with the last of its cells.
    void keep(int count)
    {
        for (qsizetype line = count; line < m_lines.size(); ++line) {
            m_lines[line].name->hide();
            for (QLineEdit *box : m_lines[line].boxes) {
                box->hide();
                box->clear();
            }
        }
        for (qsizetype column = 0; column < m_captions.size(); ++column) {
            const auto shown
                = [column](const Line &line) { return !line.boxes[column]->isHidden(); };
            m_captions[column]->setVisible(std::any_of(m_lines.begin(),
                m_lines.begin() + std::min(qsizetype(count), m_lines.size()), shown));
        }
    }

private:
    struct Line {
        QLabel *name;
        QList<QLineEdit *> boxes;
    };

    void addLine()
    {
        const int row = int(m_lines.size()) + 1;
        Line line {new QLabel(m_owner), {}};
        m_grid->addWidget(line.name, row, 0);
        for (qsizetype column = 0; column < m_captions.size(); ++column) {
            auto *box = new QLineEdit(m_owner);
            box->setReadOnly(true);
            box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            ApplyInputRules(box);
            m_grid->addWidget(box, row, int(column) + 1);
            line.boxes.append(box);
        }
        m_lines.append(line);
    }

    QWidget *m_owner;
    QGridLayout *m_grid;
    QList<QLabel *> m_captions;
    QList<Line> m_lines;
};

void CheckGroup::Row::setVisible(bool visible) const
{
    name->setVisible(visible);
    box->setVisible(visible);
    unit->setVisible(visible);
}

CheckGroup::CheckGroup(QWidget *parent)
    : QGroupBox(parent)
    , m_units(Preferences::instance().unitSet())
{
    setObjectName(QStringLiteral("CheckGroup"));
    auto *layout = new QVBoxLayout(this);

    // the verdict and every ratio first, where a small screen still shows them
    auto *verdictGrid = new QGridLayout;
    layout->addLayout(verdictGrid);
    m_verdict = addRow(verdictGrid, QT_TR_NOOP("判定"), std::nullopt, false);
    QFont bold = m_verdict.box->font();
    bold.setBold(true);
    m_verdict.box->setFont(bold);
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("LabelCheckMessage"));
    m_message->setWordWrap(true);
    layout->addWidget(m_message);

    auto *stresses = new QGridLayout;
    layout->addLayout(stresses);
    m_stresses = std::make_unique<ValueTable>(this, stresses, QStringList(6));
    auto *axial = new QGridLayout;
    layout->addLayout(axial);
    m_axial = std::make_unique<ValueTable>(this, axial, QStringList(5));
    auto *deflections = new QGridLayout;
    layout->addLayout(deflections);
    m_deflections = std::make_unique<ValueTable>(this, deflections, QStringList(5));

    auto *grid = new QGridLayout;
    layout->addLayout(grid);
    m_termName = new QLabel(this);
    m_term = new QComboBox(this);
    m_term->setObjectName(QStringLiteral("ComboTerm"));
    for (const LoadTermChoice &choice : LoadTermChoices())
        m_term->addItem(LabelOf(choice), QVariant::fromValue(int(choice.term)));
    m_termName->setBuddy(m_term);
    grid->addWidget(m_termName, 0, 0);
    grid->addWidget(m_term, 0, 1);
    m_F = addRow(grid, QT_TR_NOOP("基準強度 F"), Quantity::Stress, true);
    m_lb = addRow(grid, QT_TR_NOOP("横補剛間隔 lb"), Quantity::Length, true);
    m_lbTop = addRow(grid, QT_TR_NOOP("上フランジの横補剛間隔 lb"), Quantity::Length, true);
    m_lbBottom = addRow(grid, QT_TR_NOOP("下フランジの横補剛間隔 lb"), Quantity::Length, true);
    m_C = addRow(grid, QT_TR_NOOP("補正係数 C"), std::nullopt, true);
    m_computeC = new QPushButton(this);
    m_computeC->setObjectName(QStringLiteral("CommandMomentGradient"));
    grid->addWidget(m_computeC, grid->rowCount() - 1, 2);
    // the deflection limit as the n of 1/n, as designers write it
    m_limit = addRow(grid, QT_TR_NOOP("たわみの制限 1/"), std::nullopt, true);
    // under an axial compression: the slenderness limit of 令第65条 and the buckling lengths
    m_roleName = new QLabel(this);
    m_role = new QComboBox(this);
    m_role->setObjectName(QStringLiteral("ComboRole"));
    for (const MemberRoleChoice &choice : MemberRoleChoices())
        m_role->addItem(LabelOf(choice), QVariant::fromValue(int(choice.role)));
    m_role->setCurrentIndex(m_role->findData(int(CheckSettings().role)));
    m_roleName->setBuddy(m_role);
    const int roleRow = grid->rowCount();
    grid->addWidget(m_roleName, roleRow, 0);
    grid->addWidget(m_role, roleRow, 1);
    m_lkx = addRow(grid, QT_TR_NOOP("座屈長さ lkx"), Quantity::Length, true);
    m_lky = addRow(grid, QT_TR_NOOP("座屈長さ lky"), Quantity::Length, true);
    // a typed section's compression flange, which no shape gives
    m_depth = addRow(grid, QT_TR_NOOP("梁せい h"), Quantity::Length, true);
    m_flangeArea = addRow(grid, QT_TR_NOOP("圧縮フランジの断面積 Af"), Quantity::Area, true);
    m_teeRadius = addRow(grid, QT_TR_NOOP("T形断面の断面二次半径 i"), Quantity::Length, true);
    m_thickness = addRow(grid, QT_TR_NOOP("板厚 t"), Quantity::Length, true);
    m_restrained = new QCheckBox(this);
    m_restrained->setObjectName(QStringLiteral("CheckRestrained"));
    m_flangeBraced = new QCheckBox(this);
    m_flangeBraced->setObjectName(QStringLiteral("CheckFlangeBraced"));
    for (QCheckBox *box : {m_restrained, m_flangeBraced}) {
        box->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed); // only its text is a hit
        grid->addWidget(box, grid->rowCount(), 0, 1, 3);
    }

    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("LabelCheckNote"));
    m_note->setWordWrap(true);
    layout->addWidget(m_note);

    m_showDetails = new QToolButton(this);
    m_showDetails->setObjectName(QStringLiteral("CommandCheckDetails"));
    m_showDetails->setCheckable(true);
    m_showDetails->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_showDetails->setArrowType(Qt::RightArrow);
    m_showDetails->setAutoRaise(true);
    layout->addWidget(m_showDetails);
    m_details = new QWidget(this);
    m_details->setObjectName(QStringLiteral("CheckDetails"));
    auto *details = new QVBoxLayout(m_details);
    details->setContentsMargins(0, 0, 0, 0);
    // the lateral buckling of each sign's governing length, in two tables that keep the column
    // no wider than the ratios' table
    auto *slenderness = new QGridLayout;
    details->addLayout(slenderness);
    m_slenderness = std::make_unique<ValueTable>(m_details, slenderness, QStringList(4));
    auto *forms = new QGridLayout;
    details->addLayout(forms);
    m_forms = std::make_unique<ValueTable>(m_details, forms, QStringList(4));
    auto *plates = new QGridLayout;
    details->addLayout(plates);
    m_ft = addRow(plates, QT_TR_NOOP("許容引張応力度 ft"), Quantity::Stress, false);
    m_shearArea = addRow(plates, QT_TR_NOOP("せん断断面積 Aw"), Quantity::Area, false);
    // under the grids, where lines this long wrap rather than widening every column
    m_article1459Line = new QLabel(m_details);
    m_article1459Line->setObjectName(QStringLiteral("LabelArticle1459"));
    m_article1459Line->setWordWrap(true);
    details->addWidget(m_article1459Line);
    m_convention = new QLabel(m_details);
    m_convention->setObjectName(QStringLiteral("LabelMomentGradientConvention"));
    m_convention->setWordWrap(true);
    details->addWidget(m_convention);
    layout->addWidget(m_details);
    layout->addStretch(); // the rows stay together at the top of a tall column
    m_details->hide();
    connect(m_showDetails, &QToolButton::toggled, this, [this](bool shown) {
        m_showDetails->setArrowType(shown ? Qt::DownArrow : Qt::RightArrow);
        m_details->setVisible(shown);
    });

    connect(m_term, &QComboBox::activated, this, &CheckGroup::ComboTerm_Click);
    connect(m_role, &QComboBox::activated, this, &CheckGroup::ComboRole_Click);
    connect(m_computeC, &QPushButton::clicked, this, &CheckGroup::CommandMomentGradient_Click);
    connect(m_C.box, &QLineEdit::textEdited, this, &CheckGroup::TextC_Change);
    for (const Row &row : {m_F, m_lb, m_lbTop, m_lbBottom, m_limit, m_depth, m_flangeArea,
             m_teeRadius, m_thickness, m_lkx, m_lky})
        connect(row.box, &QLineEdit::textEdited, this, &CheckGroup::edited);
    for (QCheckBox *box : {m_restrained, m_flangeBraced})
        connect(box, &QCheckBox::clicked, this, &CheckGroup::edited);
    connect(&Preferences::instance(), &Preferences::unitsChanged, this, &CheckGroup::showUnits);
    ApplyInputRules(this);
    relabel();
    showCheck({});
}

CheckGroup::~CheckGroup() = default;

CheckGroup::Row CheckGroup::addRow(
    QGridLayout *grid, const char *name, std::optional<Quantity> quantity, bool editable)
{
    const int at = grid->rowCount();
    Row row {new QLabel(this), new QLineEdit(this), new QLabel(this), name, quantity};
    row.box->setReadOnly(!editable);
    row.box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FitText(row.box, TypedValueWidth);
    row.name->setBuddy(row.box);
    grid->addWidget(row.name, at, 0);
    grid->addWidget(row.box, at, 1);
    grid->addWidget(row.unit, at, 2);
    m_rows.append(row);
    return row;
}

// Every text in the language and units in use; the values follow with showCheck.
void CheckGroup::relabel()
{
    setTitle(tr("許容応力度による検定"));
    for (const Row &row : std::as_const(m_rows)) {
        row.name->setText(tr(row.label));
        row.box->setAccessibleName(tr(row.label));
        row.unit->setText(row.quantity ? UnitOf(*row.quantity).symbol : QString());
    }
    m_message->setAccessibleName(tr("検定できない理由"));
    m_termName->setText(tr("荷重の区分"));
    m_term->setAccessibleName(m_termName->text());
    for (int i = 0; i < m_term->count(); ++i)
        m_term->setItemText(i, LabelOf(LoadTermChoices()[std::size_t(i)]));
    m_roleName->setText(tr("部材の種別"));
    m_role->setAccessibleName(m_roleName->text());
    for (int i = 0; i < m_role->count(); ++i)
        m_role->setItemText(i, LabelOf(MemberRoleChoices()[std::size_t(i)]));
    m_computeC->setText(tr("Cを計算"));
    m_restrained->setText(tr("横方向拘束あり"));
    m_flangeBraced->setText(tr("圧縮フランジは連続して拘束"));
    for (QCheckBox *box : {m_restrained, m_flangeBraced})
        box->setAccessibleName(box->text());
    m_note->setAccessibleName(tr("検定の注記"));
    m_showDetails->setText(tr("詳細"));
    m_article1459Line->setAccessibleName(tr("告示1459の適用"));
    m_convention->setText(Messages::MomentGradientConvention());
    const QString ratio = tr("検定比");
    const QStringList stresses {Caption(QStringLiteral("M"), Quantity::Moment),
        Caption(QStringLiteral("lb"), Quantity::Length), Caption(QStringLiteral("C"))};
    for (int column = 0; column < int(stresses.size()); ++column)
        m_stresses->setCaption(column, stresses[column]);
    m_stresses->setCaption(5, Caption(ratio));
    const QStringList axial {Caption(QStringLiteral("N"), Quantity::Force),
        Caption(QStringLiteral("σc, σt"), Quantity::Stress),
        Caption(QStringLiteral("fc, ft"), Quantity::Stress), Caption(QStringLiteral("λ")),
        Caption(ratio)};
    for (int column = 0; column < int(axial.size()); ++column)
        m_axial->setCaption(column, axial[column]);
    const QStringList deflections {Caption(QStringLiteral("δ"), Quantity::Length),
        QStringLiteral("δ/L\n1/"), tr("制限\n1/"), Caption(ratio), tr("告示1459\n検定比")};
    for (int column = 0; column < int(deflections.size()); ++column)
        m_deflections->setCaption(column, deflections[column]);
    const QStringList slenderness {Caption(QStringLiteral("x"), Quantity::Length),
        Caption(QStringLiteral("i"), Quantity::Length), Caption(QStringLiteral("lb/i")),
        Caption(QStringLiteral("Λ"))};
    const QStringList forms {Caption(QStringLiteral("fb1"), Quantity::Stress),
        Caption(QStringLiteral("fb2"), Quantity::Stress),
        Caption(QStringLiteral("h"), Quantity::Length),
        Caption(QStringLiteral("Af"), Quantity::Area)};
    for (int column = 0; column < 4; ++column) {
        m_slenderness->setCaption(column, slenderness[column]);
        m_forms->setCaption(column, forms[column]);
    }
}

void CheckGroup::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        relabel();
        showCheck(m_analysis);
    }
    QGroupBox::changeEvent(event);
}

// The same settings in the new units: what was typed converted, every value shown again.
void CheckGroup::showUnits()
{
    const UnitSet &units = Preferences::instance().unitSet();
    for (const Row &row : std::as_const(m_rows)) {
        if (!row.quantity || !row.box->isModified())
            continue;
        const auto read = ReadIn(row.box->text(), *row.quantity, m_units.of(*row.quantity));
        if (const double *value = std::get_if<double>(&read)) {
            row.box->setText(NumberText::fromDouble(FromCore(*value, units.of(*row.quantity))));
            row.box->setModified(true);
        }
    }
    m_units = units;
    relabel();
    showCheck(m_analysis);
}

CheckSettings CheckGroup::settings() const
{
    const auto typed
        = [this](const Row &row) { return TypedValue(row.box, row.quantity, m_units); };
    CheckSettings s;
    s.term = LoadTerm(m_term->currentData().toInt());
    s.F = typed(m_F);
    s.lb = typed(m_lb);
    s.lbTop = typed(m_lbTop);
    s.lbBottom = typed(m_lbBottom);
    const std::optional<double> typedC = typed(m_C);
    s.C = typedC.value_or(CheckSettings().C);
    s.momentGradient = m_momentGradient && !typedC;
    s.limitRatio = typed(m_limit);
    s.restrained = m_restrained->isChecked();
    s.flangeBraced = m_flangeBraced->isChecked();
    s.depth = typed(m_depth);
    s.flangeArea = typed(m_flangeArea);
    s.teeRadius = typed(m_teeRadius);
    s.thickness = typed(m_thickness);
    s.role = MemberRole(m_role->currentData().toInt());
    s.lkx = typed(m_lkx);
    s.lky = typed(m_lky);
    return s;
}

void CheckGroup::setSettings(const CheckSettings &s)
{
    m_term->setCurrentIndex(m_term->findData(int(s.term)));
    const auto put = [this](const Row &row, std::optional<double> value) {
        if (value && row.quantity)
            value = FromCore(*value, m_units.of(*row.quantity));
        row.box->setText(value ? NumberText::fromDouble(*value) : QString());
        row.box->setModified(value.has_value());
    };
    put(m_F, s.F);
    put(m_lb, s.lb);
    put(m_lbTop, s.lbTop);
    put(m_lbBottom, s.lbBottom);
    put(m_C, s.C == CheckSettings().C ? std::nullopt : std::optional(s.C));
    put(m_limit, s.limitRatio);
    put(m_depth, s.depth);
    put(m_flangeArea, s.flangeArea);
    put(m_teeRadius, s.teeRadius);
    put(m_thickness, s.thickness);
    m_role->setCurrentIndex(m_role->findData(int(s.role)));
    put(m_lkx, s.lkx);
    put(m_lky, s.lky);
    m_restrained->setChecked(s.restrained);
    m_flangeBraced->setChecked(s.flangeBraced);
    m_momentGradient = s.momentGradient;
}

QString CheckGroup::verdict() const
{
    return m_verdict.box->isVisibleTo(this) ? m_verdict.box->text() : QString();
}

void CheckGroup::showCheck(const BeamAnalysis &analysis)
{
    if (&analysis != &m_analysis)
        m_analysis = analysis; // to show again in other units or another language
    m_solved = analysis.solution.has_value();
    const BeamCheck &member = analysis.member;
    const MemberCheck &c = member.check;
    const bool checked = m_solved && c.ok();
    const bool allowable = checked && c.allowableStress;
    ShownTexts shown(analysis.digits);

    QString verdict
        = checked ? VerdictText(c.rows, analysis.digits, member.combination) : QString();
    if (checked && c.passes() && analysis.largeDeflection) // a pass by formulas that no longer hold
        verdict = Messages::VerdictBeyondSmallDeflection();
    m_verdict.box->setText(verdict);
    FitText(m_verdict.box, ShortValue);
    m_verdict.setVisible(allowable);
    m_message->setText(m_solved ? c.message : QString());
    m_message->setVisible(!m_message->text().isEmpty());

    // The rows in the order the check lists them: each sign's bending, the shear, each stretch's
    // deflection followed by its 告示1459 where that applies.
    QList<const CheckRow *> bendings, deflections, articles, axialRows;
    const CheckRow *shear = nullptr;
    for (const CheckRow &r : c.rows) {
        if (!checked)
            break;
        switch (r.key) {
        case CheckKey::Bending:
        case CheckKey::Strength:
            bendings.append(&r);
            break;
        case CheckKey::Shear:
            shear = &r;
            break;
        case CheckKey::Deflection:
            deflections.append(&r);
            break;
        case CheckKey::Article1459:
            articles.append(&r);
            break;
        case CheckKey::CompressionBending:
        case CheckKey::CompressionEdge:
        case CheckKey::TensionBending:
        case CheckKey::TensionEdge:
        case CheckKey::Slenderness:
            axialRows.append(&r);
            break;
        }
    }

    // without F the bending is checked against the material's strength, never as fb
    const QString limitName = allowable ? QStringLiteral("fb") : Strength();
    m_stresses->setCaption(
        3, Caption(allowable ? QStringLiteral("fb, fs") : Strength(), Quantity::Stress));
    m_stresses->setCaption(
        4, Caption(allowable ? QStringLiteral("σb, τ") : QStringLiteral("σb"), Quantity::Stress));
    int line = 0;
    for (qsizetype i = 0; i < bendings.size(); ++i) {
        const CheckRow &r = *bendings[i];
        const BendingResult *b = i < qsizetype(c.bendings.size()) ? &c.bendings[i] : nullptr;
        const bool buckling = b && b->allowance.lateralBuckling;
        m_stresses->show(line++,
            b ? Messages::CheckOfPart().arg(
                allowable ? Messages::CheckBending() : Messages::CheckStrength(),
                SignName(b->demand.sign))
              : r.name,
            {{b ? QStringLiteral("M") : QString(),
                 b ? ShownAs(shown, b->demand.moment, Quantity::Moment) : QString()},
                {buckling ? QStringLiteral("lb") : QString(),
                    buckling ? ShownAs(shown, b->demand.length.length(), Quantity::Length)
                             : QString()},
                {buckling ? QStringLiteral("C") : QString(),
                    buckling ? shown(b->demand.C) : QString()},
                {limitName, ShownAs(shown, r.limit, Quantity::Stress)},
                {QStringLiteral("σb"), ShownAs(shown, r.value, Quantity::Stress)},
                {QStringLiteral("σb/") + limitName, shown(r.ratio)}});
    }
    if (shear)
        m_stresses->show(line++, shear->name,
            {{}, {}, {}, {QStringLiteral("fs"), ShownAs(shown, shear->limit, Quantity::Stress)},
                {QStringLiteral("τ"), ShownAs(shown, shear->value, Quantity::Stress)},
                {QStringLiteral("τ/fs"), shown(shear->ratio)}});
    m_stresses->keep(line);

    // The axial force, σ and its allowable stress, then each of its rows with the bending.
    line = 0;
    if (checked && c.axial) {
        const AxialResult &a = *c.axial;
        const bool compressed = a.allowance.has_value();
        m_axial->show(line++, tr("軸力"),
            {{QStringLiteral("N"), ShownAs(shown, a.force, Quantity::Force)},
                {compressed ? QStringLiteral("σc") : QStringLiteral("σt"),
                    ShownAs(shown, a.stress, Quantity::Stress)},
                {compressed ? QStringLiteral("fc") : QStringLiteral("ft"),
                    ShownAs(shown, compressed ? a.allowance->fc : c.ft, Quantity::Stress)}});
        for (const CheckRow *r : std::as_const(axialRows)) {
            const bool slender = r->key == CheckKey::Slenderness;
            m_axial->show(line++, r->name,
                {{}, {}, {}, {slender ? QStringLiteral("λ") : QString(), shown(r->value)},
                    {tr("検定比"), shown(r->ratio)}});
        }
    }
    m_axial->keep(line);

    // Each stretch's 告示1459 row, where it has one.
    const qsizetype stretches = std::min(deflections.size(), qsizetype(c.stretches.size()));
    std::vector<const CheckRow *> notices(std::size_t(stretches), nullptr);
    for (qsizetype i = 0, article = 0; i < stretches; ++i) {
        if (c.stretches[std::size_t(i)].article1459Applies && article < articles.size())
            notices[std::size_t(i)] = articles[article++];
    }
    // A beam of many spans shows its governing ones, in their order along the beam: a line a
    // span would make the group as long as the beam, and lay it out in time growing with its
    // square. The sheet and the command line list them all.
    std::vector<qsizetype> listed(static_cast<std::size_t>(stretches));
    std::iota(listed.begin(), listed.end(), 0);
    if (stretches > MostStretchLines) {
        const auto share = [&](qsizetype i) {
            const double own = deflections[i]->ratio;
            return notices[std::size_t(i)] ? std::max(own, notices[std::size_t(i)]->ratio) : own;
        };
        std::stable_sort(listed.begin(), listed.end(),
            [&](qsizetype a, qsizetype b) { return share(a) > share(b); });
        listed.resize(MostStretchLines);
        std::sort(listed.begin(), listed.end());
    }
    line = 0;
    for (const qsizetype i : listed) {
        const StretchResult &s = c.stretches[std::size_t(i)];
        const CheckRow *notice = notices[std::size_t(i)];
        m_deflections->show(line++, s.name,
            {{QStringLiteral("δ"),
                 ShownAs(shown, std::hypot(s.inPlane, s.across), Quantity::Length)},
                {QStringLiteral("δ/L = 1/"), shown(Reciprocal(s.ratio))},
                {tr("制限 1/"), shown(s.demand.limitRatio)},
                {tr("検定比"), shown(deflections[i]->ratio)},
                {notice ? tr("告示1459の検定比") : QString(),
                    notice ? shown(notice->ratio) : QString()}});
    }
    m_deflections->keep(line);

    QStringList notes = m_solved ? member.notes : QStringList();
    if (stretches > MostStretchLines)
        notes.prepend(Messages::GoverningStretchesShown().arg(MostStretchLines).arg(stretches));
    showSettings(member, shown);
    showWorkings(analysis, shown, notes);
    if (checked && !allowable)
        notes.prepend(Messages::StrengthCheck());
    if (shown.outOfRange())
        notes.append(shown.message());
    m_note->setText(notes.join(u'\n'));
    m_note->setVisible(!notes.isEmpty());
}

// A box not typed into shows the default the check used; a box that does not apply to the
// section is hidden.
void CheckGroup::showSettings(const BeamCheck &member, ShownTexts &shown)
{
    const MemberCheckInput &in = member.input;
    const MemberSection &section = in.section;
    // the rules of steel, with an F: lateral buckling, a typed section's flange
    const bool steel = m_solved && in.F.has_value();
    const bool buckles = steel && BucklesLaterally(section, in.flangeBraced);
    const bool typedSection = steel && section.shape == CheckShape::TypedSection;
    const bool angle = m_solved && section.shape == CheckShape::Angle;

    const auto showDefault = [](const Row &row, const QString &text, const QString &meaning = {}) {
        if (!row.box->isModified())
            row.box->setText(text);
        row.box->setPlaceholderText(meaning);
    };
    showDefault(
        m_F, steel && std::isfinite(*in.F) ? ShownAs(shown, *in.F, Quantity::Stress) : QString());
    showDefault(m_lb, QString(), SupportsOnly());
    const QString lb = m_lb.box->isModified() ? m_lb.box->text() : SupportsOnly();
    showDefault(m_lbTop, QString(), lb);
    showDefault(m_lbBottom, QString(), lb);
    if (m_momentGradient)
        showDefault(m_C, QString(), FromTheMoments());
    else
        showDefault(m_C, shown(CheckSettings().C));
    std::set<double> limits;
    for (const DeflectionDemand &d : in.deflections)
        limits.insert(d.limitRatio);
    if (limits.size() > 1)
        showDefault(m_limit, QString(), EachStretch());
    else
        showDefault(m_limit, limits.empty() ? QString() : shown(*limits.begin()));

    for (const Row &row : {m_lb, m_lbTop, m_lbBottom, m_C})
        row.setVisible(buckles);
    m_computeC->setVisible(buckles);
    m_computeC->setEnabled(buckles);
    for (const Row &row : {m_depth, m_flangeArea, m_teeRadius, m_thickness})
        row.setVisible(typedSection);
    // the role and the buckling lengths matter to a steel member that carries an axial force
    showDefault(m_lkx, QString(), MemberLength());
    showDefault(m_lky, QString(), MemberLength());
    const bool axial = steel && !m_analysis.loading.axialLoads.empty();
    m_roleName->setVisible(axial);
    m_role->setVisible(axial);
    m_lkx.setVisible(axial);
    m_lky.setVisible(axial);
    m_restrained->setVisible(angle);
    m_restrained->setEnabled(angle);
    // braced along its length, a flange that could buckle does not; a typed section's may
    m_flangeBraced->setVisible(steel
        && (BucklesLaterally(section) || in.flangeBraced
            || section.shape == CheckShape::TypedSection));
}

// The workings behind fb, one click away, and why fb = ft where it is.
void CheckGroup::showWorkings(const BeamAnalysis &analysis, ShownTexts &shown, QStringList &notes)
{
    const BeamCheck &member = analysis.member;
    const MemberCheck &c = member.check;
    const bool allowable = m_solved && c.ok() && c.allowableStress;
    const bool buckles = allowable && std::ranges::any_of(c.bendings, [](const BendingResult &b) {
        return b.allowance.lateralBuckling.has_value();
    });
    int line = 0;
    for (const BendingResult &b : c.bendings) {
        if (!allowable)
            break;
        const std::optional<LateralBuckling> &l = b.allowance.lateralBuckling;
        const bool tee = l && l->radius > 0; // the first form, from the T's i
        const auto cell
            = [&](bool applies, const char *name, double value, std::optional<Quantity> q) {
                  return ValueTable::Cell {applies ? QString::fromUtf8(name) : QString(),
                      !applies ? QString()
                          : q  ? ShownAs(shown, value, *q)
                               : shown(value)};
              };
        constexpr Quantity length = Quantity::Length, stress = Quantity::Stress;
        constexpr std::optional<Quantity> ratio;
        const QString part
            = Messages::CheckOfPart().arg(Messages::CheckBending(), SignName(b.demand.sign));
        m_slenderness->show(line, part,
            {cell(true, "x", b.demand.x, length), cell(tee, "i", tee ? l->radius : 0, length),
                cell(tee, "lb/i", tee ? l->slenderness : 0, ratio),
                cell(tee, "Λ", tee ? l->limit : 0, ratio)});
        m_forms->show(line++, part,
            {cell(tee && b.allowance.rule == FbRule::LargerForm, "fb1",
                 tee ? l->inelastic * TermFactor(member.input.term) : 0, stress),
                cell(l.has_value(), "fb2", l ? l->elastic * TermFactor(member.input.term) : 0,
                    stress),
                cell(l.has_value(), "h", l ? l->depth : 0, length),
                cell(l.has_value(), "Af", l ? l->flangeArea : 0, Quantity::Area)});
    }
    m_slenderness->keep(line);
    m_forms->keep(line);
    m_ft.box->setText(allowable ? ShownAs(shown, c.ft, Quantity::Stress) : QString());
    m_ft.setVisible(allowable);
    m_shearArea.box->setText(
        allowable && c.shearArea ? ShownAs(shown, *c.shearArea, Quantity::Area) : QString());
    m_shearArea.setVisible(allowable && c.shearArea);
    m_article1459Line->setText(!allowable || DepthInPlane(member.input.section) <= 0 ? QString()
            : c.article1459Applies ? Messages::Article1459Checked()
                                   : Messages::Article1459NotNeeded());
    m_convention->setVisible(buckles);
    if (allowable && !buckles) {
        const QString why = BendingAllowanceNote(member.input.section, member.input.flangeBraced);
        if (!why.isEmpty())
            notes.append(why);
    }
}

void CheckGroup::edited()
{
    emit settingsEdited();
}

void CheckGroup::ComboTerm_Click()
{
    edited();
}

void CheckGroup::ComboRole_Click()
{
    edited();
}

// C from the moments of each braced length; a typed C gives way to it.
void CheckGroup::CommandMomentGradient_Click()
{
    if (!m_solved)
        return;
    m_momentGradient = true;
    m_C.box->clear();
    m_C.box->setModified(false);
    edited();
}

// A typed C stands in place of the one from the moments.
void CheckGroup::TextC_Change()
{
    m_momentGradient = false;
    edited();
}
