#include "ui/analysis/sectionselection.h"

#include "core/choices.h"
#include "core/materials.h"
#include "core/messages.h"
#include "core/numbertext.h"
#include "core/selection.h"
#include "ui/common/inputrules.h"
#include "ui/common/plaindialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QUndoCommand>
#include <QVBoxLayout>

#include <array>
#include <cmath>

namespace {

enum Column { Mark, Designation, Mass, Ratio, Governing, Verdict, ColumnCount };

class SectionStep : public QUndoCommand {
public:
    SectionStep(std::optional<SectionResult> before, SectionResult after,
        std::function<void(const std::optional<SectionResult> &)> show)
        : m_before(std::move(before))
        , m_after(std::move(after))
        , m_show(std::move(show))
    {
    }
    void undo() override { m_show(m_before); }
    void redo() override { m_show(m_after); }

private:
    std::optional<SectionResult> m_before;
    SectionResult m_after;
    std::function<void(const std::optional<SectionResult> &)> m_show;
};

class SelectionDialog : public PlainDialog {
public:
    SelectionDialog(QWidget *parent, const CalculationRecord &record, AnalysisSettings settings)
        : PlainDialog(parent)
        , m_record(record)
        , m_settings(std::move(settings))
    {
        setObjectName(QStringLiteral("SectionSelectionDialog"));
        setWindowTitle(Messages::SelectionTitle());
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(familyBoxes());
        auto *rows = new QWidget(this);
        auto *grid = new QGridLayout(rows);
        grid->setContentsMargins({});
        layout->addWidget(rows);
        m_axis = new QComboBox(rows);
        m_axis->setObjectName(QStringLiteral("ComboAxis"));
        m_axis->addItem(Messages::StrongAxis(), int(BendingAxis::Strong));
        m_axis->addItem(Messages::WeakAxis(), int(BendingAxis::Weak));
        if (record.section && record.section->axis == BendingAxis::Weak)
            m_axis->setCurrentIndex(1);
        addRow(grid, Messages::SelectionAxis(), m_axis);
        m_depth = addBox(grid, Messages::SelectionLargestDepth(), "TextLargestDepth");
        m_ratio = addBox(grid, Messages::SelectionLargestRatio(), "TextLargestRatio");
        m_material = new QComboBox(rows);
        m_material->setObjectName(QStringLiteral("ComboMaterial"));
        for (const Material &material : Materials())
            m_material->addItem(LabelOf(material), material.text);
        m_material->setCurrentIndex(
            m_record.material ? m_material->findData(m_record.material->text) : -1);
        addRow(grid, Messages::SelectionMaterial(), m_material);

        auto *run = new QPushButton(Messages::SelectionRun(), this);
        run->setObjectName(QStringLiteral("CommandSelect"));
        layout->addWidget(run, 0, Qt::AlignLeft);
        m_table = new QTableWidget(0, ColumnCount, this);
        m_table->setObjectName(QStringLiteral("TableCandidates"));
        m_table->setAccessibleName(Messages::SelectionTable());
        m_table->setHorizontalHeaderLabels({QString(), Messages::SelectionDesignation(),
            Messages::SelectionMass(), Messages::SelectionRatio(), Messages::SelectionGoverning(),
            Messages::SelectionVerdict()});
        m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
        m_table->setSelectionMode(QAbstractItemView::SingleSelection);
        m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_table->verticalHeader()->hide();
        m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        layout->addWidget(m_table, 1);
        m_message = new QLabel(this);
        m_message->setObjectName(QStringLiteral("LabelSelection"));
        m_message->setWordWrap(true);
        layout->addWidget(m_message);

        auto *buttons = new QDialogButtonBox(this);
        m_apply = buttons->addButton(Messages::SelectionApply(), QDialogButtonBox::AcceptRole);
        m_apply->setObjectName(QStringLiteral("CommandApply"));
        buttons->addButton(Messages::CancelButton(), QDialogButtonBox::RejectRole)
            ->setObjectName(QStringLiteral("CommandCancel"));
        layout->addWidget(buttons);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        connect(run, &QPushButton::clicked, this, &SelectionDialog::CommandSelect_Click);
        connect(m_table, &QTableWidget::itemSelectionChanged, this,
            [this] { m_apply->setEnabled(!m_table->selectedItems().isEmpty()); });
        ApplyInputRules(this);
        resize(640, 560);
        CommandSelect_Click();
    }

    // The size of the row chosen, about the axis of its selection.
    std::optional<SectionResult> chosen() const
    {
        const QList<QTableWidgetItem *> items = m_table->selectedItems();
        if (items.isEmpty())
            return std::nullopt;
        const SectionOutcome size = JisSteelSection(
            m_table->item(items.first()->row(), Designation)->text(), m_selectedAxis);
        return size.ok() ? std::optional(size.section) : std::nullopt;
    }

private:
    QGroupBox *familyBoxes()
    {
        auto *group = new QGroupBox(Messages::SelectionFamilies(), this);
        auto *grid = new QGridLayout(group);
        const std::optional<QString> own
            = m_record.section ? FamilyKeyOf(m_record.section->designation) : std::nullopt;
        constexpr int Columns = 3;
        for (std::size_t i = 0; i < SectionFamilyChoices().size(); ++i) {
            const SectionFamilyChoice &choice = SectionFamilyChoices()[i];
            auto *box = new QCheckBox(LabelOf(choice), group);
            box->setObjectName(QStringLiteral("CheckFamily_") + choice.key);
            // the beam's own table, or the H sections of every width for a beam of none
            box->setChecked(own ? *own == choice.key : choice.key.startsWith(u"h-"));
            grid->addWidget(box, int(i) / Columns, int(i) % Columns);
            m_families[i] = box;
        }
        return group;
    }

    void addRow(QGridLayout *grid, const QString &name, QWidget *field)
    {
        field->setAccessibleName(name);
        auto *caption = new QLabel(name, grid->parentWidget());
        caption->setBuddy(field);
        const int row = grid->rowCount();
        grid->addWidget(caption, row, 0);
        grid->addWidget(field, row, 1);
    }

    QLineEdit *addBox(QGridLayout *grid, const QString &name, const char *objectName)
    {
        auto *box = new QLineEdit(grid->parentWidget());
        box->setObjectName(QLatin1String(objectName));
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        addRow(grid, name, box);
        return box;
    }

    // An empty box asks for no limit; any other text must be a positive number.
    std::optional<double> limitOf(QLineEdit *box, QString &fault) const
    {
        const QString text = box->text().trimmed();
        if (text.isEmpty())
            return std::nullopt;
        const std::optional<double> value = NumberText::toNumber(text);
        if (!value || !(*value > 0) || !std::isfinite(*value))
            fault = Messages::NotPositiveOption().arg(box->accessibleName(), text);
        return value;
    }

    void CommandSelect_Click()
    {
        m_table->setRowCount(0);
        m_apply->setEnabled(false);
        SelectionLimits limits;
        for (std::size_t i = 0; i < m_families.size(); ++i) {
            if (m_families[i]->isChecked())
                limits.families << SectionFamilyChoices()[i].key;
        }
        QString fault = limits.families.isEmpty() ? Messages::SelectionNoFamily() : QString();
        limits.axis = BendingAxis(m_axis->currentData().toInt());
        limits.largestDepth = limitOf(m_depth, fault);
        limits.largestRatio = limitOf(m_ratio, fault);
        if (!fault.isEmpty()) {
            m_message->setText(fault);
            return;
        }
        CalculationRecord record = m_record;
        const Material *material = FindByText(Materials(), m_material->currentData().toString());
        record.material = material ? std::optional(*material) : std::nullopt;
        record.materialText = material ? material->text : m_record.materialText;
        m_selectedAxis = limits.axis;
        show(SelectSection(record, m_settings, limits));
    }

    void show(const SectionSelection &selection)
    {
        ShownTexts shown(m_record.input.digits);
        m_table->setRowCount(int(selection.candidates.size()));
        for (int row = 0; row < int(selection.candidates.size()); ++row) {
            const SelectionCandidate &c = selection.candidates[std::size_t(row)];
            const bool lightest = row == selection.lightest;
            const QString verdict = c.ok ? Messages::VerdictPasses() : Messages::SelectionFails();
            const std::array<QString, ColumnCount> texts {
                lightest ? Messages::SelectionLightestMark() : QString(), c.designation,
                shown(c.mass), c.reason.isEmpty() ? shown(c.ratio) : QString(), c.governing,
                c.reason.isEmpty() ? verdict : verdict + u' ' + c.reason};
            for (int column = 0; column < ColumnCount; ++column) {
                auto *item = new QTableWidgetItem(texts[std::size_t(column)]);
                if (column == Mass || column == Ratio)
                    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                if (lightest) {
                    QFont font = item->font();
                    font.setBold(true);
                    item->setFont(font);
                }
                m_table->setItem(row, column, item);
            }
        }
        if (selection.lightest < 0) {
            m_message->setText(Messages::SelectionNonePasses());
            return;
        }
        const SelectionCandidate &best = selection.candidates[std::size_t(selection.lightest)];
        m_message->setText(Messages::SelectionLightest().arg(best.designation, shown(best.mass)));
        m_table->selectRow(selection.lightest);
        m_table->scrollToItem(m_table->item(selection.lightest, Designation));
    }

    CalculationRecord m_record;
    AnalysisSettings m_settings;
    std::array<QCheckBox *, std::tuple_size_v<std::decay_t<decltype(SectionFamilyChoices())>>>
        m_families {};
    QComboBox *m_axis = nullptr;
    QLineEdit *m_depth = nullptr;
    QLineEdit *m_ratio = nullptr;
    QComboBox *m_material = nullptr;
    QTableWidget *m_table = nullptr;
    QLabel *m_message = nullptr;
    QPushButton *m_apply = nullptr;
    BendingAxis m_selectedAxis = BendingAxis::Strong; // of the sizes the table lists
};

} // namespace

std::optional<SectionResult> SelectSectionFor(
    QWidget *parent, const CalculationRecord &record, const AnalysisSettings &settings)
{
    SelectionDialog dialog(parent, record, settings);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.chosen();
}

QUndoCommand *NewSectionStep(const std::optional<SectionResult> &before, const SectionResult &after,
    std::function<void(const std::optional<SectionResult> &)> show)
{
    return new SectionStep(before, after, std::move(show));
}
