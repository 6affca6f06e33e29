#include "ui/analysis/checkgroup.h"

#include "core/choices.h"
#include "core/messages.h"
#include "core/numbertext.h"
#include "ui/common/inputrules.h"

#include <QCheckBox>
#include <QComboBox>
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
const QString SupportsOnly = QStringLiteral("支点のみ");
// What the C box left empty means after "Cを計算".
const QString FromTheMoments = QStringLiteral("区間ごとに計算");
// What the limit box left empty means where spans and overhangs have their own defaults.
const QString EachStretch = QStringLiteral("スパン・張出しごと");
// What a material without F is checked against, as the window's own check names it.
const QString Strength = QStringLiteral("材料の強さ");
// The least a box is wide for: a value shown, a value typed.
const QString ShortValue = QStringLiteral("0.000");
const QString TypedValueWidth = QStringLiteral("00000.000");

// A typed text as a setting: an empty box is the default, a text that is no number a NaN, which
// the check refuses with the box's message.
std::optional<double> TypedValue(const QLineEdit *box)
{
    if (!box->isModified() || box->text().trimmed().isEmpty())
        return std::nullopt;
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
    : QGroupBox(QStringLiteral("許容応力度による検定"), parent)
{
    setObjectName(QStringLiteral("CheckGroup"));
    auto *layout = new QVBoxLayout(this);

    // the verdict and every ratio first, where a small screen still shows them
    auto *verdictGrid = new QGridLayout;
    layout->addLayout(verdictGrid);
    m_verdict = addRow(verdictGrid, QStringLiteral("判定"), QString(), false);
    QFont bold = m_verdict.box->font();
    bold.setBold(true);
    m_verdict.box->setFont(bold);
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("LabelCheckMessage"));
    m_message->setAccessibleName(QStringLiteral("検定できない理由"));
    m_message->setWordWrap(true);
    layout->addWidget(m_message);

    auto *stresses = new QGridLayout;
    layout->addLayout(stresses);
    m_stresses = std::make_unique<ValueTable>(this, stresses,
        QStringList {QStringLiteral("M\nN·mm"), QStringLiteral("lb\nmm"), QStringLiteral("C\n"),
            QString(), QString(), QStringLiteral("検定比\n")});
    auto *deflections = new QGridLayout;
    layout->addLayout(deflections);
    m_deflections = std::make_unique<ValueTable>(this, deflections,
        QStringList {QStringLiteral("δ\nmm"), QStringLiteral("δ/L\n1/"), QStringLiteral("制限\n1/"),
            QStringLiteral("検定比\n"), QStringLiteral("告示1459\n検定比")});

    auto *grid = new QGridLayout;
    layout->addLayout(grid);
    auto *termName = new QLabel(QStringLiteral("荷重の区分"), this);
    m_term = new QComboBox(this);
    m_term->setObjectName(QStringLiteral("ComboTerm"));
    m_term->setAccessibleName(termName->text());
    for (const LoadTermChoice &choice : LoadTermChoices())
        m_term->addItem(choice.text, QVariant::fromValue(int(choice.term)));
    termName->setBuddy(m_term);
    grid->addWidget(termName, 0, 0);
    grid->addWidget(m_term, 0, 1);
    m_F = addRow(grid, QStringLiteral("基準強度 F"), QStringLiteral("N/mm²"), true);
    m_lb = addRow(grid, QStringLiteral("横補剛間隔 lb"), QStringLiteral("mm"), true);
    m_lbTop = addRow(grid, QStringLiteral("上フランジの横補剛間隔 lb"), QStringLiteral("mm"), true);
    m_lbBottom
        = addRow(grid, QStringLiteral("下フランジの横補剛間隔 lb"), QStringLiteral("mm"), true);
    m_C = addRow(grid, QStringLiteral("補正係数 C"), QString(), true);
    m_computeC = new QPushButton(QStringLiteral("Cを計算"), this);
    m_computeC->setObjectName(QStringLiteral("CommandMomentGradient"));
    grid->addWidget(m_computeC, grid->rowCount() - 1, 2);
    // the deflection limit as the n of 1/n, as designers write it
    m_limit = addRow(grid, QStringLiteral("たわみの制限 1/"), QString(), true);
    // a typed section's compression flange, which no shape gives
    m_depth = addRow(grid, QStringLiteral("梁せい h"), QStringLiteral("mm"), true);
    m_flangeArea
        = addRow(grid, QStringLiteral("圧縮フランジの断面積 Af"), QStringLiteral("mm²"), true);
    m_teeRadius
        = addRow(grid, QStringLiteral("T形断面の断面二次半径 i"), QStringLiteral("mm"), true);
    m_thickness = addRow(grid, QStringLiteral("板厚 t"), QStringLiteral("mm"), true);
    m_restrained = new QCheckBox(QStringLiteral("横方向拘束あり"), this);
    m_restrained->setObjectName(QStringLiteral("CheckRestrained"));
    m_flangeBraced = new QCheckBox(QStringLiteral("圧縮フランジは連続して拘束"), this);
    m_flangeBraced->setObjectName(QStringLiteral("CheckFlangeBraced"));
    for (QCheckBox *box : {m_restrained, m_flangeBraced}) {
        box->setAccessibleName(box->text());
        box->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed); // only its text is a hit
        grid->addWidget(box, grid->rowCount(), 0, 1, 3);
    }

    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("LabelCheckNote"));
    m_note->setAccessibleName(QStringLiteral("検定の注記"));
    m_note->setWordWrap(true);
    layout->addWidget(m_note);

    m_showDetails = new QToolButton(this);
    m_showDetails->setObjectName(QStringLiteral("CommandCheckDetails"));
    m_showDetails->setText(QStringLiteral("詳細"));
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
    m_slenderness = std::make_unique<ValueTable>(m_details, slenderness,
        QStringList {QStringLiteral("x\nmm"), QStringLiteral("i\nmm"), QStringLiteral("lb/i\n"),
            QStringLiteral("Λ\n")});
    auto *forms = new QGridLayout;
    details->addLayout(forms);
    m_forms = std::make_unique<ValueTable>(m_details, forms,
        QStringList {QStringLiteral("fb1\nN/mm²"), QStringLiteral("fb2\nN/mm²"),
            QStringLiteral("h\nmm"), QStringLiteral("Af\nmm²")});
    auto *plates = new QGridLayout;
    details->addLayout(plates);
    m_ft = addRow(plates, QStringLiteral("許容引張応力度 ft"), QStringLiteral("N/mm²"), false);
    m_shearArea = addRow(plates, QStringLiteral("せん断断面積 Aw"), QStringLiteral("mm²"), false);
    // under the grids, where lines this long wrap rather than widening every column
    m_article1459Line = new QLabel(m_details);
    m_article1459Line->setObjectName(QStringLiteral("LabelArticle1459"));
    m_article1459Line->setAccessibleName(QStringLiteral("告示1459の適用"));
    m_article1459Line->setWordWrap(true);
    details->addWidget(m_article1459Line);
    m_convention = new QLabel(Messages::MomentGradientConvention(), m_details);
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
    connect(m_computeC, &QPushButton::clicked, this, &CheckGroup::CommandMomentGradient_Click);
    connect(m_C.box, &QLineEdit::textEdited, this, &CheckGroup::TextC_Change);
    for (const Row &row :
        {m_F, m_lb, m_lbTop, m_lbBottom, m_limit, m_depth, m_flangeArea, m_teeRadius, m_thickness})
        connect(row.box, &QLineEdit::textEdited, this, &CheckGroup::edited);
    for (QCheckBox *box : {m_restrained, m_flangeBraced})
        connect(box, &QCheckBox::clicked, this, &CheckGroup::edited);
    ApplyInputRules(this);
    showCheck({});
}

CheckGroup::~CheckGroup() = default;

CheckGroup::Row CheckGroup::addRow(
    QGridLayout *grid, const QString &name, const QString &unit, bool editable)
{
    const int at = grid->rowCount();
    Row row {new QLabel(name, this), new QLineEdit(this), new QLabel(unit, this)};
    row.box->setAccessibleName(name);
    row.box->setReadOnly(!editable);
    row.box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FitText(row.box, TypedValueWidth);
    row.name->setBuddy(row.box);
    grid->addWidget(row.name, at, 0);
    grid->addWidget(row.box, at, 1);
    grid->addWidget(row.unit, at, 2);
    return row;
}

CheckSettings CheckGroup::settings() const
{
    CheckSettings s;
    s.term = LoadTerm(m_term->currentData().toInt());
    s.F = TypedValue(m_F.box);
    s.lb = TypedValue(m_lb.box);
    s.lbTop = TypedValue(m_lbTop.box);
    s.lbBottom = TypedValue(m_lbBottom.box);
    const std::optional<double> typedC = TypedValue(m_C.box);
    s.C = typedC.value_or(CheckSettings().C);
    s.momentGradient = m_momentGradient && !typedC;
    s.limitRatio = TypedValue(m_limit.box);
    s.restrained = m_restrained->isChecked();
    s.flangeBraced = m_flangeBraced->isChecked();
    s.depth = TypedValue(m_depth.box);
    s.flangeArea = TypedValue(m_flangeArea.box);
    s.teeRadius = TypedValue(m_teeRadius.box);
    s.thickness = TypedValue(m_thickness.box);
    return s;
}

void CheckGroup::setSettings(const CheckSettings &s)
{
    m_term->setCurrentIndex(m_term->findData(int(s.term)));
    const auto put = [](const Row &row, std::optional<double> value) {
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
    QList<const CheckRow *> bendings, deflections, articles;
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
            break;
        }
    }

    // without F the bending is checked against the material's strength, never as fb
    const QString limitName = allowable ? QStringLiteral("fb") : Strength;
    m_stresses->setCaption(
        3, allowable ? QStringLiteral("fb, fs\nN/mm²") : Strength + QStringLiteral("\nN/mm²"));
    m_stresses->setCaption(
        4, allowable ? QStringLiteral("σb, τ\nN/mm²") : QStringLiteral("σb\nN/mm²"));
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
            {{b ? QStringLiteral("M") : QString(), b ? shown(b->demand.moment) : QString()},
                {buckling ? QStringLiteral("lb") : QString(),
                    buckling ? shown(b->demand.length.length()) : QString()},
                {buckling ? QStringLiteral("C") : QString(),
                    buckling ? shown(b->demand.C) : QString()},
                {limitName, shown(r.limit)}, {QStringLiteral("σb"), shown(r.value)},
                {QStringLiteral("σb/") + limitName, shown(r.ratio)}});
    }
    if (shear)
        m_stresses->show(line++, shear->name,
            {{}, {}, {}, {QStringLiteral("fs"), shown(shear->limit)},
                {QStringLiteral("τ"), shown(shear->value)},
                {QStringLiteral("τ/fs"), shown(shear->ratio)}});
    m_stresses->keep(line);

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
            {{QStringLiteral("δ"), shown(std::hypot(s.inPlane, s.across))},
                {QStringLiteral("δ/L = 1/"), shown(Reciprocal(s.ratio))},
                {QStringLiteral("制限 1/"), shown(s.demand.limitRatio)},
                {QStringLiteral("検定比"), shown(deflections[i]->ratio)},
                {notice ? QStringLiteral("告示1459の検定比") : QString(),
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
    showDefault(m_F, steel && std::isfinite(*in.F) ? shown(*in.F) : QString());
    showDefault(m_lb, QString(), SupportsOnly);
    const QString lb = m_lb.box->isModified() ? m_lb.box->text() : SupportsOnly;
    showDefault(m_lbTop, QString(), lb);
    showDefault(m_lbBottom, QString(), lb);
    if (m_momentGradient)
        showDefault(m_C, QString(), FromTheMoments);
    else
        showDefault(m_C, shown(CheckSettings().C));
    std::set<double> limits;
    for (const DeflectionDemand &d : in.deflections)
        limits.insert(d.limitRatio);
    if (limits.size() > 1)
        showDefault(m_limit, QString(), EachStretch);
    else
        showDefault(m_limit, limits.empty() ? QString() : shown(*limits.begin()));

    for (const Row &row : {m_lb, m_lbTop, m_lbBottom, m_C})
        row.setVisible(buckles);
    m_computeC->setVisible(buckles);
    m_computeC->setEnabled(buckles);
    for (const Row &row : {m_depth, m_flangeArea, m_teeRadius, m_thickness})
        row.setVisible(typedSection);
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
        const auto cell = [&](bool applies, const char *name, double value) {
            return ValueTable::Cell {
                applies ? QString::fromUtf8(name) : QString(), applies ? shown(value) : QString()};
        };
        const QString part
            = Messages::CheckOfPart().arg(Messages::CheckBending(), SignName(b.demand.sign));
        m_slenderness->show(line, part,
            {cell(true, "x", b.demand.x), cell(tee, "i", tee ? l->radius : 0),
                cell(tee, "lb/i", tee ? l->slenderness : 0), cell(tee, "Λ", tee ? l->limit : 0)});
        m_forms->show(line++, part,
            {cell(tee && b.allowance.rule == FbRule::LargerForm, "fb1",
                 tee ? l->inelastic * TermFactor(member.input.term) : 0),
                cell(l.has_value(), "fb2", l ? l->elastic * TermFactor(member.input.term) : 0),
                cell(l.has_value(), "h", l ? l->depth : 0),
                cell(l.has_value(), "Af", l ? l->flangeArea : 0)});
    }
    m_slenderness->keep(line);
    m_forms->keep(line);
    m_ft.box->setText(allowable ? shown(c.ft) : QString());
    m_ft.setVisible(allowable);
    m_shearArea.box->setText(allowable && c.shearArea ? shown(*c.shearArea) : QString());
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
