#include "ui/analysis/areadialogs.h"

#include "core/analysis.h"
#include "core/choices.h"
#include "core/messages.h"
#include "core/numbertext.h"
#include "ui/common/inputrules.h"
#include "ui/common/plaindialog.h"
#include "ui/common/preferences.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>

namespace {

// OK and キャンセル under the dialog's rows; OK is returned to be held back while the rows are
// not right.
QPushButton *AddButtons(PlainDialog &dialog, QVBoxLayout *layout)
{
    auto *buttons = new QDialogButtonBox(&dialog);
    QPushButton *ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("CommandOK"));
    buttons
        ->addButton(
            QCoreApplication::translate("AreaDialogs", "キャンセル"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("CommandCancel"));
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return ok;
}

// A row of name, box and unit; the box read-only for a value worked out.
QLineEdit *AddBox(QGridLayout *grid, const QString &name, const QString &unit, bool editable)
{
    QWidget *owner = grid->parentWidget();
    auto *box = new QLineEdit(owner);
    box->setAccessibleName(name);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setReadOnly(!editable);
    auto *caption = new QLabel(name, owner);
    caption->setBuddy(box);
    const int row = grid->rowCount();
    grid->addWidget(caption, row, 0);
    grid->addWidget(box, row, 1);
    grid->addWidget(new QLabel(unit, owner), row, 2);
    return box;
}

// The pressures worked out are in the unit in use; the snow's own inputs keep the units that
// 令第86条 gives them (N/m² per cm of depth, cm, degrees).
const Unit &PressureUnit()
{
    return Preferences::instance().unitSet().of(Quantity::Pressure);
}

template<class Table> QComboBox *AddList(QGridLayout *grid, const QString &name, const Table &table)
{
    QWidget *owner = grid->parentWidget();
    auto *list = new QComboBox(owner);
    list->setAccessibleName(name);
    for (const auto &entry : table)
        list->addItem(LabelOf(entry));
    auto *caption = new QLabel(name, owner);
    caption->setBuddy(list);
    const int row = grid->rowCount();
    grid->addWidget(caption, row, 0);
    grid->addWidget(list, row, 1, 1, 2);
    return list;
}

} // namespace

std::optional<std::pair<RoomUse, LoadedMember>> PickLiveLoad(
    QWidget *parent, const std::optional<std::pair<RoomUse, LoadedMember>> &current, qint16 digits)
{
    PlainDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("LiveLoadDialog"));
    dialog.setWindowTitle(Messages::LiveLoadTitle());
    auto *layout = new QVBoxLayout(&dialog);
    auto *rows = new QWidget(&dialog);
    auto *grid = new QGridLayout(rows);
    layout->addWidget(rows);
    QComboBox *use = AddList(grid, Messages::RoomUseCaption(), RoomUseChoices());
    use->setObjectName(QStringLiteral("ComboRoomUse"));
    QComboBox *member = AddList(grid, Messages::LoadedMemberCaption(), LoadedMemberChoices());
    member->setObjectName(QStringLiteral("ComboLoadedMember"));
    QLineEdit *pressure = AddBox(grid, Messages::LiveLoadTitle(), PressureUnit().symbol, false);
    pressure->setObjectName(QStringLiteral("TextPressure"));
    AddButtons(dialog, layout);
    ApplyInputRules(&dialog);

    if (current) {
        use->setCurrentIndex(int(current->first));
        member->setCurrentIndex(int(current->second));
    }
    const auto chosen = [use, member] {
        return std::pair {RoomUse(use->currentIndex()), LoadedMember(member->currentIndex())};
    };
    const auto showPressure = [&] {
        const auto [room, loaded] = chosen();
        pressure->setText(
            ShownTexts(digits)(FromCore(LiveLoadPressure(room, loaded), PressureUnit())));
    };
    QObject::connect(use, &QComboBox::currentIndexChanged, &dialog, showPressure);
    QObject::connect(member, &QComboBox::currentIndexChanged, &dialog, showPressure);
    showPressure();

    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return chosen();
}

std::optional<SnowInput> EditSnowLoad(
    QWidget *parent, const std::optional<SnowInput> &current, qint16 digits)
{
    PlainDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("SnowLoadDialog"));
    dialog.setWindowTitle(Messages::SnowLoadTitle());
    auto *layout = new QVBoxLayout(&dialog);
    auto *rows = new QWidget(&dialog);
    auto *grid = new QGridLayout(rows);
    layout->addWidget(rows);
    QLineEdit *density = AddBox(grid, Messages::SnowDensity(), QStringLiteral("N/m²/cm"), true);
    QLineEdit *depth = AddBox(grid, Messages::SnowDepth(), QStringLiteral("cm"), true);
    QLineEdit *slope = AddBox(grid, Messages::RoofSlope(), QStringLiteral("°"), true);
    QLineEdit *factor = AddBox(grid, Messages::RoofShapeFactorCaption(), QString(), false);
    QLineEdit *pressure
        = AddBox(grid, Messages::SnowPressureCaption(), PressureUnit().symbol, false);
    density->setObjectName(QStringLiteral("TextDensity"));
    depth->setObjectName(QStringLiteral("TextDepth"));
    slope->setObjectName(QStringLiteral("TextSlope"));
    factor->setObjectName(QStringLiteral("TextShapeFactor"));
    pressure->setObjectName(QStringLiteral("TextSnowPressure"));
    auto *message = new QLabel(&dialog);
    message->setObjectName(QStringLiteral("LabelMessage"));
    message->setAccessibleDescription(QCoreApplication::translate("AreaDialogs", "メッセージ"));
    message->setWordWrap(true);
    layout->addWidget(message);
    QPushButton *ok = AddButtons(dialog, layout);
    ApplyInputRules(&dialog);

    const SnowInput given = current.value_or(SnowInput {});
    density->setText(NumberText::fromDouble(given.density));
    depth->setText(current ? NumberText::fromDouble(given.depth) : QString());
    slope->setText(NumberText::fromDouble(given.slope));
    const auto typed = [&]() -> std::optional<SnowInput> {
        const auto number = [](const QLineEdit *box) {
            return NumberText::toNumber(box->text())
                .value_or(std::numeric_limits<double>::quiet_NaN());
        };
        const SnowInput snow {number(depth), number(density), number(slope)};
        // the loading's own rule: one area load of this snow on a beam of one unit
        CaseLoads loading;
        loading.loads.push_back({AreaLoad {0, 1, 1, 0, std::nullopt, snow}, DeadCaseName});
        if (LoadingFaultOf(loading, 1))
            return std::nullopt;
        return snow;
    };
    const auto showSnow = [&] {
        const std::optional<SnowInput> snow = typed();
        ShownTexts shown(digits);
        factor->setText(snow ? shown(RoofShapeFactor(snow->slope)) : QString());
        pressure->setText(snow ? shown(FromCore(SnowPressure(*snow), PressureUnit())) : QString());
        QString reason = snow ? shown.message() : Messages::BadSnow();
        message->setText(reason);
        ok->setEnabled(snow && reason.isEmpty());
    };
    for (QLineEdit *box : {density, depth, slope})
        QObject::connect(box, &QLineEdit::textChanged, &dialog, showSnow);
    showSnow();

    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return typed();
}
