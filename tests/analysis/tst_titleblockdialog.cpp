#include "ui/analysis/titleblockdialog.h"

#include "core/messages.h"
#include "tests/common/driving.h"
#include "tests/common/longtext.h"
#include "tests/common/modal.h"
#include "tests/common/widgettest.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// "計算書の表題" as a user fills it in: the boxes show the block given, OK returns what they hold.
class TestTitleBlockDialog : public WidgetTest {
    Q_OBJECT

    static QLineEdit *box(QWidget *dialog, const QString &name)
    {
        for (QLineEdit *box : dialog->findChildren<QLineEdit *>()) {
            if (box->accessibleName() == name)
                return box;
        }
        return nullptr;
    }

private slots:
    void returnsWhatIsTyped()
    {
        const TitleBlock given {"倉庫棟", "G1", "倉庫", "山田", "", "", "2024-04-01"};
        std::optional<TitleBlock> edited;
        QStringList shown;
        const Modal::Answer fill = [&shown](QWidget *dialog) {
            for (const char *name :
                {"件名", "部材符号", "用途", "設計者", "照査者", "承認者", "作成日"})
                shown.append(box(dialog, QString::fromUtf8(name))->text());
            Drive::type(box(dialog, "部材符号"), "G2");
            Drive::typeCommitted(box(dialog, "照査者"), "佐藤");
            Drive::click(Control<QPushButton>(dialog, "CommandOK"));
        };
        QCOMPARE(
            Modal::answer([&] { edited = EditTitleBlock(nullptr, given); }, {fill}), QString());
        QCOMPARE(shown, QStringList({"倉庫棟", "G1", "倉庫", "山田", "", "", "2024-04-01"}));
        TitleBlock expected = given;
        expected.memberMark = "G2";
        expected.checker = "佐藤";
        QCOMPARE(edited, std::optional(expected));
    }

    // A block without 作成日 is offered today's; a cancel gives nothing back, whatever was typed.
    void offersTodayAndCancels()
    {
        std::optional<TitleBlock> edited = TitleBlock {};
        QString date;
        const Modal::Answer cancel = [&date](QWidget *dialog) {
            date = box(dialog, "作成日")->text();
            Drive::typeCommitted(box(dialog, "件名"), "事務所棟");
            Drive::click(Control<QPushButton>(dialog, "CommandCancel"));
        };
        QCOMPARE(Modal::answer([&] { edited = EditTitleBlock(nullptr, {}); }, {cancel}), QString());
        QCOMPARE(date, QDate::currentDate().toString(Qt::ISODate));
        QCOMPARE(edited, std::nullopt);
    }

    // A box takes no more than the sheet prints whole in its box (60 characters of 件名, 16 of
    // the others here, as tst_calculationsheet works them out), typed, pasted or given, and the
    // note beneath says why while a box is full; below its length again, the box is not named.
    void holdsWhatTheSheetPrintsWhole()
    {
        const QString subject = QStringLiteral("第三工区 屋上架台 ").repeated(300);
        const TitleBlock given {subject, "G1", "倉庫", "", "", "", "2024-04-01"};
        std::optional<TitleBlock> edited;
        QString noteOnOpening, noteWhenFull, noteAfterDeleting;
        const Modal::Answer fill = [&](QWidget *dialog) {
            const QLabel *note = Control<QLabel>(dialog, "LengthNote");
            noteOnOpening = note->isVisible() ? note->text() : QString();
            Drive::type(box(dialog, "部材符号"), "2G1-2G2-2G3-2G4-2G5");
            Paste(box(dialog, "設計者"), LongTextEndingInLetter("1"));
            noteWhenFull = note->isVisible() ? note->text() : QString();
            QTest::keyClick(box(dialog, "件名"), Qt::Key_Backspace);
            noteAfterDeleting = note->isVisible() ? note->text() : QString();
            Drive::click(Control<QPushButton>(dialog, "CommandOK"));
        };
        QCOMPARE(
            Modal::answer([&] { edited = EditTitleBlock(nullptr, given); }, {fill}), QString());

        QCOMPARE(noteOnOpening, Messages::TitleFieldCut().arg("件名").arg(60));
        QCOMPARE(noteWhenFull,
            QStringList({Messages::TitleFieldCut().arg("件名").arg(60),
                            Messages::TitleFieldFull().arg("部材符号").arg(16),
                            Messages::TitleFieldFull().arg("設計者").arg(16)})
                .join(u'\n'));
        QCOMPARE(noteAfterDeleting,
            QStringList({Messages::TitleFieldFull().arg("部材符号").arg(16),
                            Messages::TitleFieldFull().arg("設計者").arg(16)})
                .join(u'\n'));
        TitleBlock expected = given;
        expected.subject = subject.left(59);
        expected.memberMark = "2G1-2G2-2G3-2G4-";
        expected.designer = LongTextEndingInLetter("1").left(16);
        QCOMPARE(edited, std::optional(expected));
    }
};

QTEST_MAIN(TestTitleBlockDialog)
#include "tst_titleblockdialog.moc"
