#include "ui/mainwindow/form1.h"

#include "assets/diagramcatalogue.h"
#include "core/choices.h"
#include "core/loadcase.h"
#include "core/materials.h"
#include "core/messages.h"
#include "core/module1.h"
#include "core/numbertext.h"
#include "io/resultfile.h"
#include "tests/common/bytes.h"
#include "tests/common/driving.h"
#include "tests/common/filesizelimit.h"
#include "tests/common/mainwindowtest.h"
#include "tests/common/targets.h"
#include "ui/about/frmabout.h"
#include "ui/common/picturebox.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPicture>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <cmath>
#include <functional>
#include <optional>

// Whole sessions with the main window: choices, section dialogs, calculation, the result file,
// the pictures and the About window, each driven as a user does.
namespace {

using Modal::Answer;

// The texts of the worked cantilever, in the order of the result file.
const QStringList WorkedExample {"片持梁集中荷重", "10", "1000", "一般構造用鋼SS400", "210000",
    "角材", "20000", "600", "4.74", "9.16", "0.525"};

// A file in the layout the program writes, with ASCII texts only.
QByteArray HandWrittenFile(int lines, const QByteArray &firstValue = "\"1\"")
{
    const QList<QByteArray> all {"\"x\"", "", "\"x\"", "\"a\",\"b\",\"c\",\"d\",\"e\",\"f\"",
        firstValue + ",\"2\",\"3\",\"4\",\"5\",\"6\"", "\"x\"", "\"a\",\"b\",\"c\",\"d\",\"e\"",
        "\"7\",\"8\",\"9\",\"10\",\"11\"", "#2004-03-15 09:30:05#"};
    QByteArray bytes;
    for (int i = 0; i < lines; ++i)
        bytes += all[i] + "\r\n";
    return bytes;
}

} // namespace

class TestWorkflows : public MainWindowTest {
    Q_OBJECT

    std::function<void()> save() { return shortcut(Qt::Key_S); }
    std::function<void()> load() { return shortcut(Qt::Key_O); }

    // The eleven texts a result file holds, set as an earlier session would have left them.
    void fill(const QStringList &texts)
    {
        list("Combo1")->setEditText(texts[0]);
        box("Text1")->setText(texts[1]);
        box("Text2")->setText(texts[2]);
        list("Combo3")->setEditText(texts[3]);
        box("Text3")->setText(texts[4]);
        list("Combo2")->setEditText(texts[5]);
        control<QLabel>("Label4")->setText(texts[6]);
        box("Text7")->setText(texts[7]);
        box("Text6")->setText(texts[8]);
        box("Text4")->setText(texts[9]);
        box("Text5")->setText(texts[10]);
    }

    QStringList shown()
    {
        return {list("Combo1")->currentText(), box("Text1")->text(), box("Text2")->text(),
            list("Combo3")->currentText(), box("Text3")->text(), list("Combo2")->currentText(),
            caption("Label4"), box("Text7")->text(), box("Text6")->text(), box("Text4")->text(),
            box("Text5")->text()};
    }

    QStringList captions() { return {caption("Label7"), caption("Label8"), caption("Label9")}; }

    QList<const QPicture *> pictures()
    {
        return {control<PictureBox>("Image1")->picture(), control<PictureBox>("Image2")->picture(),
            control<PictureBox>("Image3")->picture()};
    }

private slots:
    void cleanup()
    {
        if (frmAbout *about = CurrentAboutDialog())
            about->close();
        QTRY_VERIFY(!CurrentAboutDialog());
        MainWindowTest::cleanup();
    }

    void calculationFromEmptyWindow()
    {
        Drive::pick(list("Combo1"), QStringLiteral("片持梁集中荷重"));
        Drive::type(box("Text1"), QStringLiteral("10"));
        Drive::type(box("Text2"), QStringLiteral("1000"));
        Drive::pick(list("Combo2"), QStringLiteral("角材"));
        const Answer rectangle = [](QWidget *w) {
            QCOMPARE(w->windowTitle(), QStringLiteral("角材断面"));
            Drive::perform(w, {"Text1=30", "Text2=20", "Command1"});
        };
        QCOMPARE(
            Modal::answer([&] { Drive::click(control<QPushButton>("Command2")); }, {rectangle}),
            QString());
        QCOMPARE(caption("Label4"), QStringLiteral("20000"));
        QCOMPARE(box("Text7")->text(), QStringLiteral("600"));
        Drive::pick(list("Combo3"), QStringLiteral("一般構造用鋼SS400"));
        run();

        QCOMPARE(shown(), WorkedExample);
        QVERIFY(control<PictureBox>("Image1")->picture());
        QCOMPARE(control<PictureBox>("Image1")->picture(),
            DiagramCatalogue::LoadDiagramFor(WorkedExample[0]));
        QVERIFY(control<PictureBox>("Image2")->picture());
        QCOMPARE(control<PictureBox>("Image2")->picture(),
            DiagramCatalogue::SectionPictureFor(WorkedExample[5]));

        // Cancel empties the I display; the calculation goes on with the I stored before.
        const Answer cancel = [](QWidget *w) { Drive::perform(w, {"Command2"}); };
        QCOMPARE(Modal::answer([&] { Drive::click(control<QPushButton>("Command2")); }, {cancel}),
            QString());
        QCOMPARE(caption("Label4"), QString());
        QCOMPARE(box("Text7")->text(), QStringLiteral("600"));
        Drive::type(box("Text4"), QString());
        run();
        QCOMPARE(box("Text4")->text(), QStringLiteral("9.16"));
    }

    void sectionDialogForText_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<QString>("title"); // empty: no dialog opens

        QTest::newRow("角材") << "角材" << false << "角材断面";
        QTest::newRow("中空角材") << "中空角材" << false << "中空角材断面";
        QTest::newRow("丸棒") << "丸棒" << false << "丸棒断面";
        QTest::newRow("中空丸棒") << "中空丸棒" << false << "中空丸棒";
        QTest::newRow("直接入力") << "直接入力" << false << "直接入力";
        QTest::newRow("empty") << "" << false << "直接入力";
        QTest::newRow("typed 丸棒") << "丸棒" << true << "丸棒断面";
        QTest::newRow("typed unknown") << "丸太" << true << "";
        QTest::newRow("typed start of an entry is not completed") << "丸" << true << "";
    }

    void sectionDialogForText()
    {
        QFETCH(QString, section);
        QFETCH(bool, typed);
        QFETCH(QString, title);

        control<QLabel>("Label4")->setText(QStringLiteral("20000"));
        if (typed)
            Drive::typeCommitted(list("Combo2")->lineEdit(), section);
        else if (!section.isEmpty())
            Drive::pick(list("Combo2"), section);
        QList<Answer> answers;
        if (!title.isEmpty()) {
            answers << [&](QWidget *w) {
                QCOMPARE(w->windowTitle(), title);
                QVERIFY(w->isModal());
                Drive::perform(w, {"Command2"});
            };
        }
        QCOMPARE(Modal::answer([&] { Drive::click(control<QPushButton>("Command2")); }, answers),
            QString());
        QCOMPARE(caption("Label4"), title.isEmpty() ? QStringLiteral("20000") : QString());
    }

    void resultFileRoundTrip_data()
    {
        QTest::addColumn<QStringList>("texts");

        // clang-format off
        QTest::newRow("worked example") << WorkedExample;
        QTest::newRow("distributed load, half-width katakana") << QStringList {"両端支持梁等分布荷重", "0.01", "2000", "合成石英ｶﾞﾗｽ(20℃)", "72000", "丸棒", "490.8737", "78.54", "9.48", "7.165", "0.411"};
        QTest::newRow("commas and quotes") << QStringList {"片持梁,\"特製\"", "1,5", "\"1000\"", "a,b,,c", "\"\"", "中空\"角材", "1,2", ",", "\"", "x\",\"y", ",\""};
        QTest::newRow("empty texts") << QStringList(11, QString());
        QStringList longTexts;
        for (int i = 0; i < 11; ++i)
            longTexts << QString(400 + i, QChar(u'あ' + i));
        QTest::newRow("long texts") << longTexts;
        // clang-format on
    }

    // The file holds the window's texts; reading it brings back the captions and pictures
    // that go with them, the section's I and area and the material's density, and not the digits.
    void resultFileRoundTrip()
    {
        QFETCH(QStringList, texts);
        const QString path = file(QStringLiteral("beam 1.csv"));
        fill(texts);
        QCOMPARE(Modal::answer(save(), {Modal::choose(path)}), QString());
        QCOMPARE(files(), QStringList {"beam 1.csv"});

        showNew(m_window);
        const QStringList captionsBefore = captions();
        const QList<const QPicture *> picturesBefore = pictures();
        Module1::SectionI = 123.5f;
        Module1::SectionArea = 45.25f;
        Module1::MaterialDensity = 2.7e-6f;
        Module1::DigitCount = 2;
        Module1::EndCoefficient = 0.25;

        QCOMPARE(Modal::answer(load(), {Modal::choose(path)}), QString());

        QCOMPARE(shown(), texts);
        const LoadCaseInfo *loadCase = FindByText(LoadCases(), texts[0]);
        const QStringList captionsAfter = loadCase
            ? QStringList {loadCase->heading, loadCase->prefix, loadCase->unit}
            : captionsBefore;
        QCOMPARE(captions(), captionsAfter);
        const QPicture *diagram = DiagramCatalogue::LoadDiagramFor(texts[0]);
        const QPicture *section = DiagramCatalogue::SectionPictureFor(texts[5]);
        QCOMPARE(pictures(),
            (QList<const QPicture *> {diagram ? diagram : picturesBefore[0],
                section ? section : picturesBefore[1], picturesBefore[2]}));
        // The section is the file's I and area, which the window shows; its sizes are not in the
        // file, so its weak axis is unknown. The density is the named material's, if any.
        const auto number = [](const QString &text) {
            const float value = float(NumberText::toNumber(text).value_or(0));
            return value > 0 && std::isfinite(value) ? value : 0.0f;
        };
        QCOMPARE(Module1::SectionI, number(texts[6]));
        QCOMPARE(Module1::SectionArea, number(texts[7]));
        QCOMPARE(Module1::SectionIMin, 0.0f);
        const Material *material = FindByText(Materials(), texts[3]);
        QCOMPARE(Module1::MaterialDensity, material ? float(material->density) : 0.0f);
        QCOMPARE(Module1::DigitCount, qint16(2));
        QCOMPARE(Module1::EndCoefficient, 0.25);

        QString offered;
        QCOMPARE(Modal::answer(save(), {Modal::offered(offered)}), QString());
        QCOMPARE(offered, path);
    }

    // One question at most, about the name that is written: the chosen name with ".csv" added.
    void savedName_data()
    {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<int>("answer"); // to the question about replacing beam1.csv
        QTest::addColumn<bool>("written");

        // clang-format off
        const int none = QMessageBox::NoButton;
        const int yes = QMessageBox::Yes;
        const int no = QMessageBox::No;
        QTest::newRow("beam1") << QStringList() << "beam1" << none << true;
        QTest::newRow("beam1.csv") << QStringList() << "beam1.csv" << none << true;
        QTest::newRow("existing beam1.csv replaced") << QStringList {"beam1.csv"} << "beam1.csv" << yes << true;
        QTest::newRow("existing beam1.csv kept") << QStringList {"beam1.csv"} << "beam1.csv" << no << false;
        QTest::newRow("beam1 over beam1.csv replaced") << QStringList {"beam1.csv"} << "beam1" << yes << true;
        QTest::newRow("beam1 over beam1.csv kept") << QStringList {"beam1.csv"} << "beam1" << no << false;
        QTest::newRow("beam1 beside a file named beam1") << QStringList {"beam1"} << "beam1" << none << true;
        QTest::newRow("beam1 where both exist") << QStringList {"beam1", "beam1.csv"} << "beam1" << yes << true;
        // clang-format on
    }

    void savedName()
    {
        QFETCH(QStringList, existing);
        QFETCH(QString, chosen);
        QFETCH(int, answer);
        QFETCH(bool, written);

        const QString target = file(QStringLiteral("beam1.csv"));
        const QByteArray earlier = HandWrittenFile(9);
        for (const QString &name : existing)
            WriteAll(file(name), earlier);
        fill(WorkedExample);
        QString question;
        QList<Answer> answers {Modal::choose(file(chosen))};
        if (answer != QMessageBox::NoButton)
            answers << [&](QWidget *w) {
                if (auto *box = qobject_cast<QMessageBox *>(w))
                    question = box->text();
                Modal::press(QMessageBox::StandardButton(answer))(w);
            };
        QCOMPARE(Modal::answer(save(), answers), QString());

        if (answer != QMessageBox::NoButton)
            QVERIFY2(question.startsWith(QDir::toNativeSeparators(target) + QStringLiteral(" は")),
                qPrintable(question));
        QStringList after = existing;
        if (!after.contains(QStringLiteral("beam1.csv")))
            after << QStringLiteral("beam1.csv");
        after.sort();
        QCOMPARE(files(), after);
        if (existing.contains(QStringLiteral("beam1")))
            QCOMPARE(ReadAll(file(QStringLiteral("beam1"))), earlier);
        const QByteArray bytes = ReadAll(target);
        QCOMPARE(bytes.contains("\"1000\""), written);
        if (!written) {
            QCOMPARE(bytes, earlier);
            return;
        }
        QString offered;
        QCOMPARE(Modal::answer(save(), {Modal::offered(offered)}), QString());
        QCOMPARE(offered, target);
    }

    // Qt's own texts are Japanese whatever the locale: the window's question and the file
    // dialog around it.
    void questionInJapanese()
    {
        const QString target = file(QStringLiteral("beam1.csv"));
        WriteAll(target, HandWrittenFile(9));
        fill(WorkedExample);
        QStringList buttons;
        QString dialogTitle;
        const Answer choose = [&](QWidget *w) {
            dialogTitle = w->windowTitle();
            Modal::choose(file(QStringLiteral("beam1")))(w);
        };
        const Answer answer = [&](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            QVERIFY(box);
            for (QAbstractButton *button : box->buttons())
                buttons << button->text();
            box->button(QMessageBox::No)->click();
        };
        QCOMPARE(Modal::answer(save(), {choose, answer}), QString());
        QCOMPARE(dialogTitle, QStringLiteral("名前を付けて保存"));
        QCOMPARE(buttons, (QStringList {"はい(&Y)", "いいえ(&N)"}));
        QCOMPARE(ReadAll(target), HandWrittenFile(9));
    }

    // A name a symbolic link holds is asked about, also when the link leads nowhere, and the
    // save writes where it leads; a FIFO, or a link to one, is refused before any question and
    // stays what it was.
    void namesNotHeldByAFile_data()
    {
        QTest::addColumn<Target>("target");
        QTest::addColumn<int>("answer"); // to the question about replacing; none for a refusal

        QTest::newRow("link leading nowhere, replaced")
            << Target::DanglingLink << int(QMessageBox::Yes);
        QTest::newRow("link leading nowhere, kept") << Target::DanglingLink << int(QMessageBox::No);
        QTest::newRow("FIFO") << Target::Fifo << int(QMessageBox::NoButton);
        QTest::newRow("link to a FIFO") << Target::LinkToFifo << int(QMessageBox::NoButton);
    }

    void namesNotHeldByAFile()
    {
        QFETCH(Target, target);
        QFETCH(int, answer);

        const QString path = file(QStringLiteral("beam1.csv"));
        const QString elsewhere = file(QStringLiteral("elsewhere.csv")); // where a link leads
        MakeTarget(target, path, elsewhere);
        fill(WorkedExample);
        QString question;
        QString message;
        QList<Answer> answers {Modal::choose(path)};
        answers << (answer == QMessageBox::NoButton
                ? Modal::read(message)
                : Modal::read(question, QMessageBox::StandardButton(answer)));
        QCOMPARE(Modal::answer(save(), answers), QString());

        if (answer == QMessageBox::NoButton) {
            QCOMPARE(message, ResultFileSaveFailedMessage(path, Messages::NotRegularFile()));
            QCOMPARE(QFileInfo(path).isSymLink(), target == Target::LinkToFifo);
            QCOMPARE(QFileInfo(path).isFile(), false);
            return;
        }
        QCOMPARE(question, Messages::ReplaceFile().arg(QDir::toNativeSeparators(path)));
        QVERIFY(QFileInfo(path).isSymLink());
        QCOMPARE(ReadAll(elsewhere).contains("\"1000\""), answer == QMessageBox::Yes);
    }

    // A read-only file is asked about in words of its own, No by default, and once replaced it
    // is read-only still.
    void readOnlyFileAskedAbout_data()
    {
        QTest::addColumn<int>("answer");

        QTest::newRow("replaced") << int(QMessageBox::Yes);
        QTest::newRow("kept") << int(QMessageBox::No);
    }

    void readOnlyFileAskedAbout()
    {
        QFETCH(int, answer);

        const QString path = file(QStringLiteral("beam1.csv"));
        const QByteArray earlier = HandWrittenFile(9);
        WriteAll(path, earlier);
        QVERIFY(
            QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        fill(WorkedExample);
        QString question;
        bool noByDefault = false;
        const Answer ask = [&](QWidget *w) {
            if (auto *box = qobject_cast<QMessageBox *>(w))
                noByDefault = box->defaultButton() == box->button(QMessageBox::No);
            Modal::read(question, QMessageBox::StandardButton(answer))(w);
        };
        QCOMPARE(Modal::answer(save(), {Modal::choose(path), ask}), QString());

        QCOMPARE(question, Messages::ReplaceReadOnlyFile().arg(QDir::toNativeSeparators(path)));
        QVERIFY(noByDefault);
        QCOMPARE(ReadAll(path).contains("\"1000\""), answer == QMessageBox::Yes);
        QCOMPARE(
            QFile::permissions(path) & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther),
            QFile::Permissions());
        QCOMPARE(files(), QStringList {"beam1.csv"});
    }

    void failedLoad_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("vanishes"); // removed after it was chosen, before it is read

        QTest::newRow("file gone") << HandWrittenFile(9) << true;
        QTest::newRow("ends after line 7") << HandWrittenFile(7) << false;
        QTest::newRow("not Shift_JIS") << HandWrittenFile(9, "\"\x81 \"") << false;
    }

    void failedLoad()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, vanishes);

        const QString path = file(QStringLiteral("beam1.csv"));
        WriteAll(path, bytes);
        control<QAction>("メニュー片集")->trigger();
        control<QAction>("メニュー角材")->trigger();
        fill(WorkedExample);
        const QStringList textsBefore = shown();
        const QStringList captionsBefore = captions();
        const QList<const QPicture *> picturesBefore = pictures();

        const Answer choose = [&](QWidget *w) {
            Modal::choose(path)(w);
            if (vanishes)
                QVERIFY(QFile::remove(path));
        };
        QString message;
        QCOMPARE(Modal::answer(load(), {choose, Modal::read(message)}), QString());

        QVERIFY2(message.startsWith(QStringLiteral("ファイルを読み込めませんでした。")),
            qPrintable(message));
        QVERIFY2(message.contains(QDir::toNativeSeparators(path)), qPrintable(message));
        QCOMPARE(shown(), textsBefore);
        QCOMPARE(captions(), captionsBefore);
        QCOMPARE(pictures(), picturesBefore);
    }

    void failedSaveKeepsEarlierFile_data()
    {
        QTest::addColumn<QString>("load");
        QTest::addColumn<bool>("diskFull");
        QTest::addColumn<QString>("reason");

        QTest::newRow("character outside Shift_JIS")
            << "10😀" << false << Messages::Unsavable().arg("荷重", "😀", "U+1F600");
        QTest::newRow("disk full") << "10" << true << Messages::FileSizeLimitReached();
    }

    void failedSaveKeepsEarlierFile()
    {
        QFETCH(QString, load);
        QFETCH(bool, diskFull);
        QFETCH(QString, reason);

        const QString path = file(QStringLiteral("beam1.csv"));
        const QByteArray earlier = HandWrittenFile(9);
        WriteAll(path, earlier);
        fill(WorkedExample);
        box("Text1")->setText(load);

        // The disk is full from the moment the user agrees to replace the file until the
        // message, so that only the save itself meets it.
        std::optional<FileSizeLimit> full;
        const Answer replace = [&](QWidget *w) {
            if (diskFull)
                full.emplace(100);
            Modal::press(QMessageBox::Yes)(w);
        };
        QString message;
        const Answer read = [&](QWidget *w) {
            full.reset();
            Modal::read(message)(w);
        };
        QCOMPARE(Modal::answer(save(), {Modal::choose(path), replace, read}), QString());
        full.reset();

        QCOMPARE(message, ResultFileSaveFailedMessage(path, reason));
        QCOMPARE(ReadAll(path), earlier);
        QCOMPARE(files(), QStringList {"beam1.csv"});
    }

    // Cancel writes nothing and reads nothing, also though a name was chosen before.
    void cancelledFileDialogs()
    {
        const QString path = file(QStringLiteral("beam1.csv"));
        fill(WorkedExample);
        QCOMPARE(Modal::answer(save(), {Modal::choose(path)}), QString());
        const QByteArray saved = ReadAll(path);

        control<QAction>("メニュー両支集")->trigger();
        fill(QStringList(11, QStringLiteral("7")));
        const QStringList textsBefore = shown();
        const QStringList captionsBefore = captions();
        const QList<const QPicture *> picturesBefore = pictures();

        QCOMPARE(Modal::answer(save(), {Modal::cancelFileDialog()}), QString());
        QCOMPARE(ReadAll(path), saved);
        QCOMPARE(files(), QStringList {"beam1.csv"});
        QCOMPARE(Modal::answer(load(), {Modal::cancelFileDialog()}), QString());
        QCOMPARE(shown(), textsBefore);
        QCOMPARE(captions(), captionsBefore);
        QCOMPARE(pictures(), picturesBefore);
    }

    void picturesFollowChoices()
    {
        Drive::pick(list("Combo1"), QStringLiteral("片持梁集中荷重"));
        Drive::pick(list("Combo2"), QStringLiteral("角材"));
        Drive::pick(list("Combo5"), QStringLiteral("回転+回転"));
        const QList<const QPicture *> chosen {
            DiagramCatalogue::LoadDiagramFor(QStringLiteral("片持梁集中荷重")),
            DiagramCatalogue::SectionPictureFor(QStringLiteral("角材")),
            DiagramCatalogue::EndConditionPictureFor(QStringLiteral("回転+回転"))};
        QVERIFY(!chosen.contains(nullptr));
        QCOMPARE(pictures(), chosen);

        Drive::click(control<QPushButton>("Command4"));
        QCOMPARE(pictures(), chosen);
        Drive::pick(list("Combo2"), QStringLiteral("直接入力"));
        QCOMPARE(pictures(), chosen);

        // The section menu shows the section; its sizes are asked for by "条件入力" only.
        QCOMPARE(
            Modal::answer([&] { control<QAction>("メニュー中空丸棒")->trigger(); }, {}), QString());
        QVERIFY(control<PictureBox>("Image2")->picture());
        QCOMPARE(control<PictureBox>("Image2")->picture(),
            DiagramCatalogue::SectionPictureFor(QStringLiteral("中空丸棒")));
    }

    // The About window leaves the main window working; a second opening brings the same one.
    void aboutFromMenu()
    {
        control<QAction>("メニューバージョン")->trigger();
        QPointer<frmAbout> about = CurrentAboutDialog();
        QVERIFY(about);
        QVERIFY(QTest::qWaitForWindowExposed(about));
        control<QAction>("メニューバージョン")->trigger();
        QCOMPARE(CurrentAboutDialog(), about.data());
        QVERIFY(!Modal::active());

        // The offscreen screen is narrower than the desktop the window is laid out for.
        m_window->setWindowState(Qt::WindowNoState);
        m_window->setGeometry(0, 0, 1024, 768);
        const QPoint button
            = control<QPushButton>("Command1")
                  ->mapTo(m_window.get(), control<QPushButton>("Command1")->rect().center());
        QCOMPARE(Modal::message([&] {
            QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {}, button);
        }),
            Messages::LoadCase());
        QVERIFY(about);

        about->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(about));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!about);
        QVERIFY(!CurrentAboutDialog());
    }
};

QTEST_MAIN(TestWorkflows)
#include "tst_workflows.moc"
