#include "core/choices.h"
#include "core/materials.h"
#include "core/messages.h"
#include "core/numbertext.h"
#include "core/sections.h"
#include "tests/common/driving.h"
#include "tests/common/geometry.h"
#include "tests/common/longtext.h"
#include "tests/common/widgettest.h"
#include "ui/common/preferences.h"
#include "ui/sections/sectiondialogs.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "core/shapes/jistables.h"

#include <algorithm>
#include <cmath>

Q_DECLARE_METATYPE(SectionKind)

// The section dialogs driven as a user does; what each OK computed is shown as the main window
// shows it: I unrounded in single precision, the area rounded.
class SectionDialogs : public WidgetTest {
    Q_OBJECT

private slots:
    void init();

    void ok_data();
    void ok();
    void closingWithoutOk_data();
    void closingWithoutOk();
    void enterPressesFocusedButton_data();
    void enterPressesFocusedButton();
    void hollowRectangleReopensInMethod2();
    void longTextsJudgedWhole_data();
    void longTextsJudgedWhole();
    void boxNames_data();
    void boxNames();
    void window_data();
    void window();
    void jisSize_data();
    void jisSize();
    void jisSizeNarrowsAsTyped();
    void jisWithoutSize();
    void geometry_data();
    void geometry();
    void jisOpensOnCurrent_data();
    void jisOpensOnCurrent();
    void jisPropertiesInUnitsInUse_data();
    void jisPropertiesInUnitsInUse();
    void jisPlates_data();
    void jisPlates();
    void cleanup();

private:
    // Opens the dialog for kind and runs answer on it; fails when no dialog opened or one
    // was left open.
    void open(SectionKind kind, const std::function<void(QDialog *)> &answer,
        const std::optional<SectionResult> &current = std::nullopt, qint16 digits = 0,
        const Material *material = nullptr);

    QWidget m_window;
    SectionDialogAnswer m_answer;
};

void SectionDialogs::init()
{
    WidgetTest::init();
    m_answer = {};
}

void SectionDialogs::cleanup()
{
    UseLanguageNow(Language::Japanese);
    Preferences::instance().setUnitSystem(UnitSystem::NewtonMillimetre);
    WidgetTest::cleanup();
}

void SectionDialogs::open(SectionKind kind, const std::function<void(QDialog *)> &answer,
    const std::optional<SectionResult> &current, qint16 digits, const Material *material)
{
    QPointer<QDialog> opened;
    const QString problem = Modal::answer(
        [&] { m_answer = OpenSectionDialog(kind, &m_window, digits, current, material); },
        {[&](QWidget *w) {
            opened = qobject_cast<QDialog *>(w);
            QVERIFY(opened);
            answer(opened);
        }});
    QCOMPARE(problem, QString());
    QVERIFY2(!opened, "the dialog outlives its closing");
}

void SectionDialogs::ok_data()
{
    QTest::addColumn<SectionKind>("kind");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("label4");
    QTest::addColumn<QString>("text7");

    // clang-format off
    using K = SectionKind;
    const QString positive = Messages::Positive();
    QTest::newRow("rectangle 30x20") << K::SolidRectangle << QStringList {"Text1=30", "Text2=20"} << "" << "20000" << "600";
    QTest::newRow("rectangle 10x10") << K::SolidRectangle << QStringList {"Text1=10", "Text2=10"} << "" << "833.3333" << "100";
    QTest::newRow("rectangle two negatives") << K::SolidRectangle << QStringList {"Text1=-2", "Text2=-3"} << positive << "" << "";

    QTest::newRow("hollow method 1") << K::HollowRectangle << QStringList {"Option1", "Text1=100", "Text2=80", "Text3=60", "Text4=40"} << "" << "1373333" << "2800";
    QTest::newRow("hollow method 2") << K::HollowRectangle << QStringList {"Text5=100", "Text6=60", "Text7=10"} << "" << "1373333" << "2800";
    QTest::newRow("hollow wall too thick") << K::HollowRectangle << QStringList {"Text5=60", "Text6=100", "Text7=30"} << Messages::Thickness() << "" << "";
    QTest::newRow("hollow equal widths") << K::HollowRectangle << QStringList {"Option1", "Text1=80", "Text2=80", "Text3=60", "Text4=40"} << Messages::OuterInner() << "" << "";
    QTest::newRow("hollow hidden boxes ignored") << K::HollowRectangle << QStringList {"Option1", "Text1=abc", "Option2", "Text5=100", "Text6=60", "Text7=10"} << "" << "1373333" << "2800";

    QTest::newRow("round diameter") << K::SolidRound << QStringList {"Text1=10"} << "" << "490.8737" << "78.54";
    QTest::newRow("round radius") << K::SolidRound << QStringList {"Option2", "Text1=5"} << "" << "490.8737" << "78.54";
    QTest::newRow("round entry read as radius after switching") << K::SolidRound << QStringList {"Text1=5", "Option2"} << "" << "490.8737" << "78.54";
    QTest::newRow("round negative") << K::SolidRound << QStringList {"Text1=-5"} << positive << "" << "";

    QTest::newRow("hollow round") << K::HollowRound << QStringList {"Text1=20", "Text2=10"} << "" << "7363.106" << "235.619";
    QTest::newRow("hollow round equal") << K::HollowRound << QStringList {"Text1=20", "Text2=20"} << Messages::Diameters() << "" << "";
    QTest::newRow("hollow round inner zero") << K::HollowRound << QStringList {"Text1=20", "Text2=0"} << positive << "" << "";

    // Direct input gives I only: the area and its box keep the earlier section's.
    QTest::newRow("direct") << K::DirectInput << QStringList {"Text1=12345.678"} << "" << "12345.68" << "";
    QTest::newRow("direct empty") << K::DirectInput << QStringList {} << positive << "" << "";
    // clang-format on
}

void SectionDialogs::ok()
{
    QFETCH(SectionKind, kind);
    QFETCH(QStringList, steps);
    QFETCH(QString, message);
    QFETCH(QString, label4);
    QFETCH(QString, text7);

    open(kind, [&](QDialog *dialog) {
        Drive::perform(dialog, steps);
        const auto clickOk = [&] { Drive::click(Control<QPushButton>(dialog, "Command1")); };
        if (message.isEmpty()) {
            clickOk();
            QVERIFY(!dialog->isVisible());
            return;
        }
        QCOMPARE(Modal::message(clickOk), message);
        // A failed test leaves the dialog open with the entries as typed.
        QVERIFY(dialog->isVisible());
        Drive::verifyEntries(dialog, steps);
        dialog->close();
    });
    QCOMPARE(m_answer.section.has_value(), message.isEmpty());
    QVERIFY(!m_answer.cancelled);
    if (!m_answer.section)
        return;
    const SectionResult &section = *m_answer.section;
    QCOMPARE(section.kind, kind);
    QCOMPARE(NumberText::fromSingle(float(section.I)), label4);
    QCOMPARE(section.hasArea ? RoundedText(float(section.A), 3) : QString(), text7);
}

void SectionDialogs::closingWithoutOk_data()
{
    QTest::addColumn<SectionKind>("kind");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("byCancel");

    const struct {
        const char *name;
        SectionKind kind;
        QStringList steps;
    } dialogs[] = {
        {"rectangle", SectionKind::SolidRectangle, {"Text1=30", "Text2=20"}},
        {"hollow", SectionKind::HollowRectangle, {"Text5=100", "Text6=60", "Text7=10"}},
        {"round", SectionKind::SolidRound, {"Text1=10"}},
        {"hollow round", SectionKind::HollowRound, {"Text1=20", "Text2=10"}},
        {"direct", SectionKind::DirectInput, {"Text1=12345.678"}},
        {"jis", SectionKind::JisSteel, {"TextFilter=200x100"}},
    };
    for (const auto &d : dialogs) {
        QTest::addRow("%s cancel", d.name) << d.kind << d.steps << true;
        QTest::addRow("%s title bar", d.name) << d.kind << d.steps << false;
    }
}

void SectionDialogs::closingWithoutOk()
{
    QFETCH(SectionKind, kind);
    QFETCH(QStringList, steps);
    QFETCH(bool, byCancel);

    open(kind, [&](QDialog *dialog) {
        Drive::perform(dialog, steps);
        // Neither Enter nor Esc in a box answers, nor Esc on a button: OK would store the
        // entries. Enter on a button presses that button only.
        const QString lastBox = steps.constLast().section('=', 0, 0);
        QLineEdit *box = dialog->findChild<QLineEdit *>(lastBox);
        box->setFocus();
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
            QTest::keyClick(box, key);
        for (const char *name : {"Command1", "Command2"}) {
            Control<QPushButton>(dialog, name)->setFocus();
            QTest::keyClick(Control<QPushButton>(dialog, name), Qt::Key_Escape);
        }
        QVERIFY(dialog->isVisible());
        QCOMPARE(Modal::active(), dialog);
        if (byCancel)
            Drive::click(Control<QPushButton>(dialog, "Command2"));
        else
            dialog->close();
    });
    // Neither gives a section; only Cancel says so, for the window to empty its I display.
    QVERIFY(!m_answer.section);
    QCOMPARE(m_answer.cancelled, byCancel);
}

void SectionDialogs::enterPressesFocusedButton_data()
{
    QTest::addColumn<SectionKind>("kind");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<QString>("label4");

    // clang-format off
    using K = SectionKind;
    QTest::newRow("rectangle OK") << K::SolidRectangle << QStringList {"Text1=30", "Text2=20"} << "Command1" << false << "20000";
    QTest::newRow("hollow OK, keypad Enter") << K::HollowRectangle << QStringList {"Text5=100", "Text6=60", "Text7=10"} << "Command1" << true << "1373333";
    QTest::newRow("round OK") << K::SolidRound << QStringList {"Text1=10"} << "Command1" << false << "490.8737";
    QTest::newRow("hollow round OK") << K::HollowRound << QStringList {"Text1=20", "Text2=10"} << "Command1" << false << "7363.106";
    QTest::newRow("direct OK") << K::DirectInput << QStringList {"Text1=12345.678"} << "Command1" << false << "12345.68";
    QTest::newRow("rectangle Cancel") << K::SolidRectangle << QStringList {"Text1=30", "Text2=20"} << "Command2" << false << "";
    QTest::newRow("direct Cancel, keypad Enter") << K::DirectInput << QStringList {"Text1=12345.678"} << "Command2" << true << "";
    // clang-format on
}

void SectionDialogs::enterPressesFocusedButton()
{
    QFETCH(SectionKind, kind);
    QFETCH(QStringList, steps);
    QFETCH(QString, button);
    QFETCH(bool, keypad);

    open(kind, [&](QDialog *dialog) {
        Drive::perform(dialog, steps);
        QPushButton *focused = Control<QPushButton>(dialog, qPrintable(button));
        focused->setFocus();
        if (keypad)
            QTest::keyClick(focused, Qt::Key_Enter, Qt::KeypadModifier);
        else
            QTest::keyClick(focused, Qt::Key_Return);
        QVERIFY(!dialog->isVisible());
    });
    QCOMPARE(m_answer.cancelled, button == "Command2");
    QCOMPARE(m_answer.section.has_value(), button == "Command1");
    if (m_answer.section)
        QTEST(NumberText::fromSingle(float(m_answer.section->I)), "label4");
}

void SectionDialogs::hollowRectangleReopensInMethod2()
{
    const auto widget
        = [](QWidget *dialog, const char *name) { return Control<QWidget>(dialog, name); };
    const auto verifyMethod = [&](QWidget *dialog, bool method1) {
        for (const char *name : {"Frame2", "Frame5"})
            QVERIFY(widget(dialog, name)->isVisible()); // both frames keep their captions
        QCOMPARE(widget(dialog, "Frame2")->isEnabled(), method1);
        QCOMPARE(widget(dialog, "Frame5")->isEnabled(), !method1);
        for (const char *name : {"Frame3", "Frame4"})
            QCOMPARE(widget(dialog, name)->isVisible(), method1);
        for (const char *name : {"Frame6", "Label13", "Text7", "Label14"})
            QCOMPARE(widget(dialog, name)->isVisible(), !method1);
    };

    open(SectionKind::HollowRectangle, [&](QDialog *dialog) {
        verifyMethod(dialog, false);
        Drive::perform(dialog, {"Text5=100", "Option1", "Text1=100"});
        verifyMethod(dialog, true);
        Drive::perform(dialog, {"Option2"});
        // Hidden boxes keep their text.
        Drive::verifyEntries(dialog, {"Text5=100", "Text1=100"});
        Drive::perform(dialog, {"Option1", "Command2"});
    });
    open(SectionKind::HollowRectangle, [&](QDialog *dialog) {
        QVERIFY(Control<QRadioButton>(dialog, "Option2")->isChecked());
        QVERIFY(!Control<QRadioButton>(dialog, "Option1")->isChecked());
        verifyMethod(dialog, false);
        for (QLineEdit *box : dialog->findChildren<QLineEdit *>())
            QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
        dialog->close();
    });
}

void SectionDialogs::longTextsJudgedWhole_data()
{
    QTest::addColumn<SectionKind>("kind");
    QTest::addColumn<QStringList>("steps"); // the other entries, valid
    QTest::addColumn<QString>("box");

    // clang-format off
    using K = SectionKind;
    QTest::newRow("rectangle") << K::SolidRectangle << QStringList {"Text1=30"} << "Text2";
    QTest::newRow("hollow rectangle") << K::HollowRectangle << QStringList {"Text5=100", "Text6=60"} << "Text7";
    QTest::newRow("round") << K::SolidRound << QStringList {} << "Text1";
    QTest::newRow("hollow round") << K::HollowRound << QStringList {"Text1=20"} << "Text2";
    QTest::newRow("direct") << K::DirectInput << QStringList {} << "Text1";
    // clang-format on
}

// Cut to Qt's default limit of 32,767 characters, the text would read as 10 and be stored.
void SectionDialogs::longTextsJudgedWhole()
{
    QFETCH(SectionKind, kind);
    QFETCH(QStringList, steps);
    QFETCH(QString, box);

    const QString text = LongTextEndingInLetter(QStringLiteral("10"));
    open(kind, [&](QDialog *dialog) {
        Drive::perform(dialog, steps);
        auto *entry = dialog->findChild<QLineEdit *>(box);
        QVERIFY(entry);
        Paste(entry, text);
        QCOMPARE(entry->text(), text);
        QCOMPARE(Modal::message([&] { Drive::click(Control<QPushButton>(dialog, "Command1")); }),
            Messages::Positive());
        QVERIFY(dialog->isVisible());
        dialog->close();
    });
    QVERIFY(!m_answer.section);
}

void SectionDialogs::boxNames_data()
{
    QTest::addColumn<SectionKind>("kind");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("names");

    // clang-format off
    using K = SectionKind;
    QTest::newRow("rectangle") << K::SolidRectangle << QStringList {} << QStringList {"Text1", "Text2"} << QStringList {"幅 b", "高さ h"};
    QTest::newRow("hollow method 1") << K::HollowRectangle << QStringList {"Option1"} << QStringList {"Text1", "Text2", "Text3", "Text4"} << QStringList {"幅 b1", "幅 b2", "高さ h1", "高さ h2"};
    QTest::newRow("hollow method 2") << K::HollowRectangle << QStringList {} << QStringList {"Text5", "Text6", "Text7"} << QStringList {"幅 b1", "高さ h1", "厚さ t"};
    QTest::newRow("round diameter") << K::SolidRound << QStringList {} << QStringList {"Text1"} << QStringList {"直径 d"};
    QTest::newRow("round radius") << K::SolidRound << QStringList {"Option2"} << QStringList {"Text1"} << QStringList {"半径 r"};
    QTest::newRow("round back to diameter") << K::SolidRound << QStringList {"Option2", "Option1"} << QStringList {"Text1"} << QStringList {"直径 d"};
    QTest::newRow("hollow round") << K::HollowRound << QStringList {} << QStringList {"Text1", "Text2"} << QStringList {"外径 d1", "内径 d2"};
    QTest::newRow("direct") << K::DirectInput << QStringList {} << QStringList {"Text1"} << QStringList {"断面二次モーメント I"};
    // clang-format on
}

void SectionDialogs::boxNames()
{
    QFETCH(SectionKind, kind);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, names);

    open(kind, [&](QDialog *dialog) {
        Drive::perform(dialog, steps);
        for (qsizetype i = 0; i < boxes.size(); ++i) {
            auto *box = dialog->findChild<QLineEdit *>(boxes[i]);
            QCOMPARE(box->accessibleName(), names[i]);
            // The caption shown beside the box is its buddy and ends the box's name.
            const QList<QLabel *> labels = dialog->findChildren<QLabel *>();
            const auto caption = std::find_if(labels.begin(), labels.end(),
                [&](QLabel *label) { return label->buddy() == box && label->isVisible(); });
            QVERIFY2(caption != labels.end(), qPrintable(boxes[i]));
            QVERIFY(names[i].endsWith((*caption)->text().chopped(2)));
        }
        dialog->close();
    });
}

void SectionDialogs::window_data()
{
    QTest::addColumn<SectionKind>("kind");
    QTest::addColumn<QString>("title");

    QTest::newRow("rectangle") << SectionKind::SolidRectangle << "角材断面";
    QTest::newRow("hollow") << SectionKind::HollowRectangle << "中空角材断面";
    QTest::newRow("round") << SectionKind::SolidRound << "丸棒断面";
    QTest::newRow("hollow round") << SectionKind::HollowRound << "中空丸棒";
    QTest::newRow("direct") << SectionKind::DirectInput << "直接入力";
    QTest::newRow("jis") << SectionKind::JisSteel << "JIS形鋼の選択";
}

void SectionDialogs::window()
{
    QFETCH(SectionKind, kind);
    QFETCH(QString, title);

    open(kind, [&](QDialog *dialog) {
        QCOMPARE(dialog->windowTitle(), title);
        QVERIFY(dialog->isModal());
        const Qt::WindowFlags flags = dialog->windowFlags();
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Window);
        QVERIFY(flags.testFlags(Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint));
        QVERIFY(dialog->minimumSize() != dialog->maximumSize());
        for (const char *name : {"Command1", "Command2"}) {
            QPushButton *button = Control<QPushButton>(dialog, name);
            QVERIFY(!button->isDefault() && !button->autoDefault());
        }
        dialog->close();
    });
}

namespace {

// Whether a value in mm units matches a published one in cm units to the table's rounding (JIS
// Z 8401: A to 4 significant figures, the others to 3), within one unit of its last figure.
bool AsPublished(double mm, double cm, int cmPower, int figures)
{
    const double value = mm / std::pow(10.0, cmPower);
    const double unit = std::pow(10.0, std::floor(std::log10(cm)) - figures + 1);
    return std::abs(value - cm) <= unit;
}

void ChooseFamily(QDialog *dialog, const QString &family)
{
    auto *families = Control<QListWidget>(dialog, "ListFamily");
    const QList<QListWidgetItem *> items = families->findItems(family, Qt::MatchExactly);
    QCOMPARE(items.size(), 1);
    families->setFocus();
    QTest::mouseClick(families->viewport(), Qt::LeftButton, {},
        families->visualItemRect(items.constFirst()).center());
}

QStringList Listed(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// The dialog's box of that accessible name.
QLineEdit *PropertyBox(QDialog *dialog, const QString &name)
{
    for (QLineEdit *box : dialog->findChildren<QLineEdit *>()) {
        if (box->accessibleName() == name)
            return box;
    }
    return nullptr;
}

} // namespace

void SectionDialogs::jisSize_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("axis"); // the option clicked
    QTest::addColumn<QString>("designation");
    // Published, in cm units: I and Z of the axis chosen, A, and Imin, the smaller principal I.
    QTest::addColumn<double>("I");
    QTest::addColumn<double>("A");
    QTest::addColumn<double>("Imin");
    QTest::addColumn<double>("Z");
    QTest::addColumn<bool>("principal"); // Iu, Iv and iv shown

    // JIS G 3192's tables. H-200×100×5.5×8 (r 8): A 26.67, Ix 1810, Iy 134, Zx 181, Zy 26.8.
    // [-100×50×5×7.5: A 11.92, Ix 188, Iy 26.0, Zy 7.52. L-50×50×6: A 5.644, Ix 12.6, Iv 5.23,
    // Zx 3.55. L-125×75×7: A 13.62, Iy 60.4, Iv 36.4, Zy 10.3. JIS G 3466's □-100×100×3.2:
    // A 12.13, I 187, Z 37.5.
    // clang-format off
    QTest::newRow("H strong, typed with x") << "H形鋼" << "200x100" << "Option1" << "H-200×100×5.5×8" << 1810.0 << 26.67 << 134.0 << 181.0 << false;
    QTest::newRow("H weak, typed with ×") << "H形鋼" << "200×100" << "Option2" << "H-200×100×5.5×8" << 134.0 << 26.67 << 134.0 << 26.8 << false;
    QTest::newRow("channel weak") << "溝形鋼" << "100x50" << "Option2" << "[-100×50×5×7.5" << 26.0 << 11.92 << 26.0 << 7.52 << false;
    QTest::newRow("angle, Imin is Iv") << "等辺山形鋼" << "50x50x6" << "Option1" << "L-50×50×6" << 12.6 << 5.644 << 5.23 << 3.55 << true;
    QTest::newRow("unequal angle weak, Imin is Iv") << "不等辺山形鋼" << "125x75x7" << "Option2" << "L-125×75×7" << 60.4 << 13.62 << 36.4 << 10.3 << true;
    QTest::newRow("square tube") << "角形鋼管" << "100x100x3.2" << "Option1" << "□-100×100×3.2" << 187.0 << 12.13 << 187.0 << 37.5 << false;
    // clang-format on
}

void SectionDialogs::jisSize()
{
    QFETCH(QString, family);
    QFETCH(QString, typed);
    QFETCH(QString, axis);
    QFETCH(QString, designation);
    QFETCH(double, I);
    QFETCH(double, A);
    QFETCH(double, Imin);
    QFETCH(double, Z);
    QFETCH(bool, principal);

    QString areaShown;
    open(SectionKind::JisSteel, [&](QDialog *dialog) {
        ChooseFamily(dialog, family);
        Drive::type(Control<QLineEdit>(dialog, "TextFilter"), typed);
        auto *sizes = Control<QListWidget>(dialog, "ListSize");
        const QList<QListWidgetItem *> found = sizes->findItems(designation, Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        sizes->setFocus();
        QTest::mouseClick(
            sizes->viewport(), Qt::LeftButton, {}, sizes->visualItemRect(found[0]).center());
        Drive::click(Control<QRadioButton>(dialog, qUtf8Printable(axis)));
        // The table shows the size: every property box read-only, rounded to the digits (0).
        QLineEdit *area = PropertyBox(dialog, "断面積 A");
        QVERIFY(area && area->isReadOnly());
        areaShown = area->text();
        QLineEdit *iv = PropertyBox(dialog, "断面二次モーメント Iv");
        QVERIFY(iv);
        QCOMPARE(iv->isVisible(), principal);
        Drive::click(Control<QPushButton>(dialog, "Command1"));
    });
    QVERIFY(m_answer.section);
    const SectionResult &s = *m_answer.section;
    QCOMPARE(s.kind, SectionKind::JisSteel);
    QCOMPARE(s.designation, designation);
    QVERIFY2(AsPublished(s.I, I, 4, 3), qPrintable(QString::number(s.I)));
    QVERIFY2(AsPublished(s.A, A, 2, 4), qPrintable(QString::number(s.A)));
    QCOMPARE(areaShown, RoundedText(s.A, 0));
    QVERIFY2(AsPublished(s.Imin, Imin, 4, 3), qPrintable(QString::number(s.Imin)));
    QVERIFY(s.Z);
    QVERIFY2(AsPublished(*s.Z, Z, 3, 3), qPrintable(QString::number(*s.Z)));
    QCOMPARE(s.axis, axis == "Option2" ? BendingAxis::Weak : BendingAxis::Strong);
}

void SectionDialogs::jisSizeNarrowsAsTyped()
{
    open(SectionKind::JisSteel, [&](QDialog *dialog) {
        auto *sizes = Control<QListWidget>(dialog, "ListSize");
        auto *filter = Control<QLineEdit>(dialog, "TextFilter");
        // The H sizes first; the first of them chosen.
        const QStringList all = Listed(sizes);
        QVERIFY(all.size() > 10);
        QVERIFY(std::all_of(
            all.begin(), all.end(), [](const QString &d) { return d.startsWith("H-"); }));
        QCOMPARE(sizes->currentRow(), 0);

        Drive::type(filter, "200x100");
        const QStringList narrowed = Listed(sizes);
        QVERIFY(narrowed.contains("H-200×100×5.5×8"));
        QVERIFY(narrowed.size() < all.size());
        QVERIFY(std::all_of(narrowed.begin(), narrowed.end(),
            [](const QString &d) { return d.contains("200×100"); }));
        Drive::typeCommitted(filter, "200×100");
        QCOMPARE(Listed(sizes), narrowed);
        // as an input method gives it, full-width; a designation in small letters
        Drive::typeCommitted(filter, "２００ｘ１００");
        QCOMPARE(Listed(sizes), narrowed);
        Drive::type(filter, "h-200X100");
        QCOMPARE(Listed(sizes), narrowed);

        // Another family keeps the typed text; a size no longer listed is no longer chosen.
        ChooseFamily(dialog, "鋼管");
        QVERIFY(Listed(sizes).isEmpty());
        QCOMPARE(PropertyBox(dialog, "断面積 A")->text(), QString());
        Drive::type(filter, "48.6");
        QVERIFY(Listed(sizes).contains("○-48.6×2.3"));
        dialog->close();
    });
}

void SectionDialogs::jisWithoutSize()
{
    open(SectionKind::JisSteel, [&](QDialog *dialog) {
        Drive::type(Control<QLineEdit>(dialog, "TextFilter"), "no such size");
        QVERIFY(Listed(Control<QListWidget>(dialog, "ListSize")).isEmpty());
        QCOMPARE(Modal::message([&] { Drive::click(Control<QPushButton>(dialog, "Command1")); }),
            Messages::NoJisSize());
        QVERIFY(dialog->isVisible());
        dialog->close();
    });
    QVERIFY(!m_answer.section);
}

// Every caption of every dialog fits and overlaps nothing, in Japanese and once the language
// changes to English while the dialog is open; each mode's captions as it shows them.
void SectionDialogs::geometry_data()
{
    QTest::addColumn<SectionKind>("kind");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<Language>("language");
    const struct {
        const char *name;
        SectionKind kind;
        QStringList steps;
    } dialogs[] {
        {"rectangle", SectionKind::SolidRectangle, {}},
        {"hollow, method 1", SectionKind::HollowRectangle, {"Option1"}},
        {"hollow, method 2", SectionKind::HollowRectangle, {"Option2"}},
        {"round, diameter", SectionKind::SolidRound, {"Option1"}},
        {"round, radius", SectionKind::SolidRound, {"Option2"}},
        {"hollow round", SectionKind::HollowRound, {}},
        {"direct", SectionKind::DirectInput, {}},
        {"jis, H", SectionKind::JisSteel, {}},
    };
    for (const auto &dialog : dialogs) {
        for (const Language language : {Language::Japanese, Language::English})
            QTest::addRow(
                "%s, %s", dialog.name, language == Language::English ? "English" : "Japanese")
                << dialog.kind << dialog.steps << language;
    }
}

void SectionDialogs::geometry()
{
    QFETCH(SectionKind, kind);
    QFETCH(QStringList, steps);
    QFETCH(Language, language);
    open(kind, [&](QDialog *dialog) {
        const QString japaneseTitle = dialog->windowTitle();
        UseLanguageNow(language);
        QCOMPARE(dialog->windowTitle(),
            QCoreApplication::translate(
                dialog->metaObject()->className(), japaneseTitle.toUtf8().constData()));
        Drive::perform(dialog, steps);
        const QStringList faults = GeometryFaults(dialog);
        dialog->close();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    });
}

// The JIS dialog opens on the size and axis of the section in use, so that OK gives that same
// section; any other section leaves it on the first size, about the strong axis.
void SectionDialogs::jisOpensOnCurrent_data()
{
    QTest::addColumn<std::optional<SectionResult>>("current");
    QTest::addColumn<QString>("size");
    QTest::addColumn<bool>("weak");
    const auto jis = [](const char *designation, BendingAxis axis) {
        return std::optional(JisSteelSection(QString::fromUtf8(designation), axis).section);
    };
    QTest::newRow("H weak") << jis("H-300×150×6.5×9", BendingAxis::Weak) << "H-300×150×6.5×9"
                            << true;
    QTest::newRow("H strong") << jis("H-200×100×5.5×8", BendingAxis::Strong) << "H-200×100×5.5×8"
                              << false;
    const SectionResult first
        = JisSteelSection(Shapes::JisCatalogue().sizes.front().designation(), BendingAxis::Strong)
              .section;
    QTest::newRow("rectangle") << std::optional(SolidRectangleSection("30", "20").section)
                               << first.designation << false;
    QTest::newRow("none") << std::optional<SectionResult>() << first.designation << false;
}

void SectionDialogs::jisOpensOnCurrent()
{
    QFETCH(std::optional<SectionResult>, current);
    QFETCH(QString, size);
    QFETCH(bool, weak);
    open(
        SectionKind::JisSteel,
        [&](QDialog *dialog) {
            QCOMPARE(Control<QListWidget>(dialog, "ListSize")->currentItem()->text(), size);
            QCOMPARE(Control<QRadioButton>(dialog, "Option2")->isChecked(), weak);
            Drive::perform(dialog, {"Command1"});
        },
        current);
    QVERIFY(m_answer.section);
    QCOMPARE(m_answer.section->designation, size);
    QCOMPARE(m_answer.section->axis, weak ? BendingAxis::Weak : BendingAxis::Strong);
    if (current && current->kind == SectionKind::JisSteel)
        QCOMPARE(m_answer.section->I, current->I);
}

// The properties in the units in use: cm as the JIS tables print them, or the core's mm.
// H-200×100×5.5×8 by JIS G 3192: A 26.67 cm², Ix 1810 cm⁴, Zx 181 cm³, and so
// ix = √(1810 / 26.67) = 8.24 cm; in mm, each times 10 to the power of its dimension.
void SectionDialogs::jisPropertiesInUnitsInUse_data()
{
    QTest::addColumn<UnitSystem>("system");
    QTest::addColumn<bool>("inCm");
    QTest::addColumn<QStringList>("units");
    QTest::newRow("kN·m: cm") << UnitSystem::KilonewtonMetre << true
                              << QStringList {"cm²", "kg/m", "cm⁴", "cm³", "cm"};
    QTest::newRow("N·mm: mm") << UnitSystem::NewtonMillimetre << false
                              << QStringList {"mm²", "kg/m", "mm⁴", "mm³", "mm"};
}

void SectionDialogs::jisPropertiesInUnitsInUse()
{
    QFETCH(UnitSystem, system);
    QFETCH(bool, inCm);
    QFETCH(QStringList, units);
    Preferences::instance().setUnitSystem(system);
    open(SectionKind::JisSteel, [&](QDialog *dialog) {
        Drive::perform(dialog, {"TextFilter=200x100x5.5"});
        QStringList shown;
        for (const QLabel *label :
            Control<QGroupBox>(dialog, "FrameProperties")->findChildren<QLabel *>()) {
            if (!label->buddy())
                shown << label->text();
        }
        for (const QString &unit : units)
            QVERIFY2(shown.contains(unit), qPrintable(unit + " in " + shown.join(' ')));
        const auto value = [&](const char *name) {
            for (const QLineEdit *box : dialog->findChildren<QLineEdit *>()) {
                if (box->accessibleName() == QString::fromUtf8(name))
                    return box->text().toDouble();
            }
            return qQNaN();
        };
        // to 1 %, as the published figures are rounded to 3 or 4 figures, and to the half
        // unit of the shown figures, rounded to whole units
        const struct {
            const char *name;
            double cm;
            int power;
        } published[] {{"断面積 A", 26.67, 2}, {"断面二次モーメント Ix", 1810, 4},
            {"断面係数 Zx", 181, 3}, {"断面二次半径 ix", 8.24, 1}};
        for (const auto &p : published) {
            const double expected = inCm ? p.cm : p.cm * std::pow(10.0, p.power);
            QVERIFY2(std::abs(value(p.name) - expected) <= 0.5 + 0.01 * expected,
                qPrintable(QStringLiteral("%1 %2").arg(p.name).arg(value(p.name))));
        }
        dialog->close();
    });
}

// Each plate's ratio against its limit (鋼構造許容応力度設計規準 8, E = 205000 N/mm²), for the size
// and axis chosen after the dialog opened on its first size, at two decimals. With no carbon steel
// chosen (none, or stainless, whose own rules the 規準 does not give), F = 235 (SS400, t ≤ 40 mm);
// √(205000/235) = √872.340 = 29.5354. For SN490B, t2 = 13 mm ≤ 40: F = 325 (平12建告第2464号),
// √(205000/325) = √630.769 = 25.1151.
//   H-200×100×5.5×8: flange (B/2)/t2 = 50/8 = 6.25 ≤ 0.53·29.5354 = 15.65; web, in bending with no
//   axial force, (H − 2t2)/t1 = 184/5.5 = 33.45 ≤ 2.4·29.5354 = 70.88.
//   □-300×300×4.5: each wall 300/4.5 = 66.67. About x the side walls are webs in bending (70.88),
//   the top and bottom ones compressed plates held at both edges, 1.6·29.5354 = 47.26: beyond it.
//   About y the roles change: the side walls are compressed, beyond 47.26, and the top and bottom
//   ones webs within 70.88.
//   H-338×351×13×13: flange 175.5/13 = 13.5, within 15.65 at F 235 but beyond 0.53·25.1151 =
//   13.31 at SN490B's; web 312/13 = 24 ≤ 2.4·25.1151 = 60.28.
void SectionDialogs::jisPlates_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("axis");
    QTest::addColumn<QString>("material"); // the key; none when empty
    QTest::addColumn<QStringList>("rows"); // name, ratio, limit, verdict
    QTest::addColumn<QString>("basis");

    const QString e
        = QStringLiteral("\nE = 205000 N/mm²（鋼構造許容応力度設計規準）、軸力はないものとする");
    const QString assumed = QStringLiteral("F = 235 N/mm²（炭素鋼の材質が選ばれていないため SS400 "
                                           "等、t ≤ 40 mm、平12建告第2464号）")
        + e;
    // clang-format off
    QTest::newRow("H, no material") << "H形鋼" << "200x100x5.5" << "Option1" << ""
        << QStringList {"フランジ (B/2)/t2", "6.25", "15.65", "適合", "ウェブ (H − 2t2)/t1", "33.45", "70.88", "適合"} << assumed;
    QTest::newRow("H, stainless has no F") << "H形鋼" << "200x100x5.5" << "Option1" << "ステンレス鋼"
        << QStringList {"フランジ (B/2)/t2", "6.25", "15.65", "適合", "ウェブ (H − 2t2)/t1", "33.45", "70.88", "適合"} << assumed;
    QTest::newRow("box, strong") << "角形鋼管" << "300x300x4.5" << "Option1" << ""
        << QStringList {"辺 A/t", "66.67", "70.88", "適合", "辺 B/t", "66.67", "47.26", "超過"} << assumed;
    QTest::newRow("box, weak") << "角形鋼管" << "300x300x4.5" << "Option2" << ""
        << QStringList {"辺 A/t", "66.67", "47.26", "超過", "辺 B/t", "66.67", "70.88", "適合"} << assumed;
    QTest::newRow("H of F 235") << "H形鋼" << "338x351" << "Option1" << "一般構造用鋼SS400"
        << QStringList {"フランジ (B/2)/t2", "13.5", "15.65", "適合", "ウェブ (H − 2t2)/t1", "24", "70.88", "適合"}
        << QStringLiteral("F = 235 N/mm²（一般構造用鋼SS400、板厚 13 mm、平12建告第2464号）") + e;
    QTest::newRow("H of SN490B") << "H形鋼" << "338x351" << "Option1" << "建築構造用SN490B"
        << QStringList {"フランジ (B/2)/t2", "13.5", "13.31", "超過", "ウェブ (H − 2t2)/t1", "24", "60.28", "適合"}
        << QStringLiteral("F = 325 N/mm²（建築構造用SN490B、板厚 13 mm、平12建告第2464号）") + e;
    // clang-format on
}

void SectionDialogs::jisPlates()
{
    QFETCH(QString, family);
    QFETCH(QString, typed);
    QFETCH(QString, axis);
    QFETCH(QString, material);
    QFETCH(QStringList, rows);
    QFETCH(QString, basis);

    const Material *chosen = material.isEmpty() ? nullptr : FindByText(Materials(), material);
    QVERIFY(material.isEmpty() || chosen);
    open(
        SectionKind::JisSteel,
        [&](QDialog *dialog) {
            ChooseFamily(dialog, family);
            Drive::perform(dialog, {"TextFilter=" + typed, axis});
            QCoreApplication::processEvents(); // which shows the rows made for the size
            const auto display = [&](const QString &name) -> QString {
                for (const QWidget *w : dialog->findChildren<QWidget *>()) {
                    if (w->accessibleName() != name || !w->isVisible())
                        continue;
                    if (const auto *box = qobject_cast<const QLineEdit *>(w))
                        return box->text();
                    if (const auto *label = qobject_cast<const QLabel *>(w))
                        return label->text();
                }
                return QStringLiteral("(none named %1)").arg(name);
            };
            QStringList shown;
            for (qsizetype i = 0; i < rows.size(); i += 4) {
                const QString &name = rows[i];
                shown << name << display("幅厚比 " + name) << display("制限値 " + name)
                      << display("判定 " + name);
            }
            QCOMPARE(shown, rows);
            // one verdict for each plate, none left from the size first shown
            const QList<QLabel *> labels = dialog->findChildren<QLabel *>();
            QCOMPARE(std::count_if(labels.begin(), labels.end(),
                         [](const QLabel *l) { return l->accessibleName().startsWith("判定 "); }),
                rows.size() / 4);
            QCOMPARE(display("幅厚比の F と E"), basis);
            dialog->close();
        },
        std::nullopt, 2, chosen);
}

QTEST_MAIN(SectionDialogs)
#include "tst_sectiondialogs.moc"
