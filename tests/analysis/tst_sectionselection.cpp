#include "core/messages.h"
#include "io/beamfile.h"
#include "tests/common/driving.h"
#include "tests/common/mainwindowtest.h"
#include "tests/common/modal.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <cmath>

// 「断面を選定...」 in the analysis window, driven through its menu and its dialog's buttons.
//
// The beam: a simple span of 6000 mm of H-200×100×5.5×8 (建築構造用SN400B) under G 10 N/mm and its
// own weight, its compression flange braced. With the narrow H sections of JIS G 3192, w of a size
// its mass per metre × 9.8 / 1000 (0.785 kg/m per cm²), M = wL²/8, δ = 5wL⁴/(384EI) ≤ L/300 and
// fb = 235/1.5 = 156.67 N/mm²:
// H-250×125×6×9 (36.97 cm², Ix 3960 cm⁴): w = 10.284 N/mm, δ = 21.38 mm against 20 mm, NG;
// H-298×149×5.5×8 (40.80 cm², 32.0 kg/m, Ix 6320 cm⁴, Zx 424 cm³): w = 10.314 N/mm,
// σ = 109.5 N/mm², 109.5/156.67 = 0.699, the lightest that passes.
class TestSectionSelection : public MainWindowTest {
    Q_OBJECT

    static BeamFile SimpleSpan()
    {
        const DecodedBeamFile decoded = DecodeBeamFile(R"({"format": "sorvek-beam", "version": 1,
            "length": 6000, "E": 205000, "section": "H-200×100×5.5×8",
            "material": "建築構造用SN400B", "selfWeight": true, "check": {"flangeBraced": true},
            "supports": [{"x": 0, "vertical": "fixed", "rotation": "free"},
                         {"x": 6000, "vertical": "fixed", "rotation": "free"}],
            "loads": [{"type": "distributed", "from": 0, "to": 6000, "start": 10, "end": 10}]})");
        if (!decoded.error.isEmpty())
            qFatal("%s", qPrintable(decoded.error));
        return decoded.file;
    }

    QTableView *loads() const { return Control<QTableView>(analysisWindow(), "TableLoads"); }
    // The 自重 row's w₁ as shown, N/mm to 3 decimals.
    QString selfWeightShown() const
    {
        const QAbstractItemModel *model = loads()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->headerData(row, Qt::Vertical).toString() == QStringLiteral("自重"))
                return model->index(row, 3).data().toString();
        }
        return {};
    }
    double shownI() const
    {
        return analysisBox(QStringLiteral("断面二次モーメント I"))->text().toDouble();
    }

private slots:
    void applyAndUndo()
    {
        openBeamFile(SimpleSpan());
        frmAnalysis *analysis = analysisWindow();
        QVERIFY(analysis);
        // 26.67 cm² × 0.785 × 9.8 / 1000 = 0.205 N/mm; Ix 1810 cm⁴
        QCOMPARE(selfWeightShown(), QStringLiteral("0.205"));
        QVERIFY(std::abs(shownI() - 1810e4) < 0.005 * 1810e4);

        auto *menu = analysis->findChild<QAction *>(QStringLiteral("MenuSelectSection"));
        QVERIFY(menu);
        QCOMPARE(menu->text(), QStringLiteral("断面を選定..."));
        QString shown;
        QCOMPARE(Modal::answer([menu] { menu->trigger(); }, {[&shown](QWidget *dialog) {
            auto *table = Control<QTableWidget>(dialog, "TableCandidates");
            QCOMPARE(table->accessibleName(), Messages::SelectionTable());
            // the beam's own table of sizes, the narrow one
            QVERIFY(Control<QCheckBox>(dialog, "CheckFamily_h-narrow")->isChecked());
            QVERIFY(!Control<QCheckBox>(dialog, "CheckFamily_h-wide")->isChecked());
            const QList<QTableWidgetItem *> chosen = table->selectedItems();
            QVERIFY(!chosen.isEmpty());
            const int row = chosen.first()->row();
            const auto text = [&](int r, int column) { return table->item(r, column)->text(); };
            QCOMPARE(text(row, 0), QStringLiteral("★"));
            QVERIFY(table->item(row, 1)->font().bold());
            QCOMPARE(text(row, 1), QStringLiteral("H-298×149×5.5×8"));
            QCOMPARE(text(row, 3), QStringLiteral("0.699"));
            QCOMPARE(text(row, 4), QStringLiteral("長期"));
            QCOMPARE(text(row, 5), QStringLiteral("OK"));
            // the size just lighter fails on its deflection, 1.069
            QCOMPARE(text(row - 1, 1), QStringLiteral("H-250×125×6×9"));
            QVERIFY2(std::abs(text(row - 1, 3).toDouble() - 1.069) < 0.005,
                qPrintable(text(row - 1, 3)));
            QCOMPARE(text(row - 1, 5), QStringLiteral("NG"));
            QVERIFY(!table->item(row - 1, 1)->font().bold());
            shown = Control<QLabel>(dialog, "LabelSelection")->text();
            QTest::mouseClick(Control<QPushButton>(dialog, "CommandApply"), Qt::LeftButton);
        }}),
            QString());
        QVERIFY2(shown.contains(QStringLiteral("H-298×149×5.5×8")), qPrintable(shown));

        // the size, its I and its own weight: 40.80 cm² × 0.785 × 9.8 / 1000 = 0.314 N/mm
        QCOMPARE(analysis->record()->section->designation, QStringLiteral("H-298×149×5.5×8"));
        QVERIFY(std::abs(shownI() - 6320e4) < 0.005 * 6320e4);
        QCOMPARE(selfWeightShown(), QStringLiteral("0.314"));

        // one step back gives the size before, its I and its weight
        analysis->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), analysis);
        QTest::keyClick(analysis, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(analysis->record()->section->designation, QStringLiteral("H-200×100×5.5×8"));
        QVERIFY(std::abs(shownI() - 1810e4) < 0.005 * 1810e4);
        QCOMPARE(selfWeightShown(), QStringLiteral("0.205"));
        // and redone, the step is the size's again
        QTest::keyClick(analysis, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(analysis->record()->section->designation, QStringLiteral("H-298×149×5.5×8"));
        QCOMPARE(selfWeightShown(), QStringLiteral("0.314"));

        // saved, the beam names its new size and carries that size's weight by the key
        QTest::keyClick(analysis, Qt::Key_S, Qt::ControlModifier);
        const DecodedBeamFile saved = LoadBeamFile(file(QStringLiteral("beam.sorvek")));
        QCOMPARE(saved.error, QString());
        QCOMPARE(saved.file.section, QStringLiteral("H-298×149×5.5×8"));
        QFile text(file(QStringLiteral("beam.sorvek")));
        QVERIFY(text.open(QIODevice::ReadOnly));
        QCOMPARE(
            QJsonDocument::fromJson(text.readAll()).object().value("selfWeight"), QJsonValue(true));
    }

    // Closed without 「適用」, the beam stays as it was and nothing is left to undo.
    void cancel()
    {
        openBeamFile(SimpleSpan());
        frmAnalysis *analysis = analysisWindow();
        QVERIFY(analysis);
        auto *menu = analysis->findChild<QAction *>(QStringLiteral("MenuSelectSection"));
        QCOMPARE(Modal::answer([menu] { menu->trigger(); }, {[](QWidget *dialog) {
            QTest::mouseClick(Control<QPushButton>(dialog, "CommandCancel"), Qt::LeftButton);
        }}),
            QString());
        QCOMPARE(analysis->record()->section->designation, QStringLiteral("H-200×100×5.5×8"));
        QVERIFY(!analysis->findChild<QAction *>(QStringLiteral("UndoEdit"))->isEnabled());
    }
};

QTEST_MAIN(TestSectionSelection)
#include "tst_sectionselection.moc"
