#include "ui/analysis/checkgroup.h"

#include "core/choices.h"
#include "core/messages.h"
#include "tests/common/driving.h"
#include "tests/common/widgettest.h"
#include "ui/common/preferences.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The check group on its own, driven through its boxes as a user types into them, with the beam
// checked again after each edit as the analysis window does.
namespace {

constexpr double Span = 3000;

const QString H200 = QStringLiteral("H-200×100×5.5×8");

// H-200×100×5.5×8 with A and Zx as the JIS table lists them (26.67 cm², 181 cm³).
SectionResult H200Section(BendingAxis axis = BendingAxis::Strong)
{
    SectionResult h = JisSteelSection(H200, axis).section;
    if (axis == BendingAxis::Strong) {
        h.A = 2667;
        h.Z = 181000;
    }
    return h;
}

// A run of the beam with that section and material, shown to that many digits; Ix 1810 cm⁴ of the
// JIS table.
CalculationRecord Record(const Beam &beam, const std::optional<SectionResult> &section,
    const char *material, qint16 digits)
{
    CalculationRecord r;
    r.input.digits = digits;
    r.beam = beam;
    r.section = section;
    r.material = *FindByText(Materials(), QString::fromUtf8(material));
    r.materialText = r.material->text;
    return r;
}

// Simply supported over 3000 mm with 10 N/mm.
Beam UniformlyLoaded(double I = 1.81e7)
{
    return {Span, 205000, I, SupportsOf(Support::SimplySupported, Span),
        {DistributedLoad {0, Span, 10, 10}}};
}

CalculationRecord WorkedH(qint16 digits)
{
    return Record(UniformlyLoaded(), H200Section(), "一般構造用鋼SS400", digits);
}

} // namespace

Q_DECLARE_METATYPE(CalculationRecord)
Q_DECLARE_METATYPE(CheckSettings)

class TestCheckGroup : public WidgetTest {
    Q_OBJECT

    std::unique_ptr<CheckGroup> m_group;
    CalculationRecord m_record;
    AnalysisSettings m_settings; // the window's other boxes
    BeamAnalysis m_analysis;

    // The beam analysed with the group's settings, as the window's "実行" does.
    void show(const CalculationRecord &record, const AnalysisSettings &settings = {})
    {
        m_record = record;
        m_settings = settings;
        m_settings.check = m_group->settings();
        m_analysis = AnalyseBeam(m_record, m_settings);
        m_group->showCheck(m_analysis);
    }

    void checkAgain()
    {
        m_settings.check = m_group->settings();
        CheckBeam(m_analysis, m_record, m_settings);
        m_group->showCheck(m_analysis);
    }

    QLineEdit *box(const QString &name) const
    {
        for (QLineEdit *box : m_group->findChildren<QLineEdit *>()) {
            if (box->accessibleName() == name)
                return box;
        }
        QTest::qFail(qPrintable(QStringLiteral("no box ") + name), __FILE__, __LINE__);
        return nullptr;
    }
    QString shown(const QString &name) const
    {
        const QLineEdit *found = box(name);
        return found ? found->text() : QStringLiteral("(no box)");
    }
    bool visible(const QString &name) const
    {
        const QLineEdit *found = box(name);
        return found && found->isVisible();
    }
    // Whether a box of that part of the beam is shown.
    bool shows(const QString &part) const
    {
        const QList<QLineEdit *> boxes = m_group->findChildren<QLineEdit *>();
        return std::any_of(boxes.begin(), boxes.end(), [&](const QLineEdit *box) {
            return box->isVisible() && box->accessibleName().startsWith(part + u' ');
        });
    }
    QString note() const { return Control<QLabel>(m_group.get(), "LabelCheckNote")->text(); }
    QString message() const { return Control<QLabel>(m_group.get(), "LabelCheckMessage")->text(); }
    void type(const QString &name, const QString &text)
    {
        if (QLineEdit *found = box(name))
            Drive::type(found, text);
    }

    // Each "name=text" in turn, the shown text of each against its expected one; a name may hold
    // "=" itself.
    void verifyShown(const QStringList &expected)
    {
        for (const QString &entry : expected) {
            const QString name = entry.section(u'=', 0, -2);
            const QLineEdit *shown = box(name);
            QVERIFY(shown);
            QVERIFY2(shown->text() == entry.section(u'=', -1),
                qPrintable(name + QStringLiteral(": ") + shown->text()));
        }
    }

private slots:
    void init()
    {
        WidgetTest::init();
        showNew(m_group);
        connect(m_group.get(), &CheckGroup::settingsEdited, this, &TestCheckGroup::checkAgain);
    }

    void cleanup()
    {
        m_group.reset();
        WidgetTest::cleanup();
    }

    // The H-200×100×5.5×8 of SS400 (t 8 ≤ 40: F 235), braced at its supports, lb 3000, C 1:
    //   the T of the compression flange and a sixth of the depth: A = 100·8 + 5.5·(200/6 − 8)
    //   = 939.33 mm², I = 8·100³/12 + 25.33·5.5³/12 = 667018 mm⁴, i = 26.65 mm, lb/i = 112.6;
    //   Λ = 1500/√(235/1.5) = 119.84; 235·{2/3 − (4/15)·112.6²/119.84²} = 101.4 and
    //   89000/(3000·200/(100·8)) = 118.67, which governs; short-term 1.5 times: 178.0.
    //   M = 10·3000²/8 = 11.25e6 N·mm, sagging only; σb = 11.25e6/181000 = 62.155, σb/fb = 0.524
    //   (0.349 short). V = 15000 N, Aw = (200 − 16)·5.5 = 1012, τ = 14.822; fs = 235/(1.5·√3) =
    //   90.45, τ/fs = 0.164 (0.109 short).
    //   δ = 5·10·3000⁴/(384·205000·1.81e7) = 2.8425 mm: δ/L = 1/1055, 300/1055 = 0.28; D/L = 1/15:
    //   告示1459, 250/1055 = 0.24.
    void showsTheWorkedCheck_data()
    {
        QTest::addColumn<QString>("term");
        QTest::addColumn<QStringList>("expected");

        const QStringList both {"基準強度 F=235", "正の曲げ M=11250000", "正の曲げ lb=3000",
            "正の曲げ C=1", "正の曲げ σb=62.2", "せん断 τ=14.8", "第1スパン δ=2.8",
            "第1スパン δ/L = 1/=1055", "第1スパン 制限 1/=300", "第1スパン 検定比=0.3",
            "第1スパン 告示1459の検定比=0.2", "たわみの制限 1/=300", "判定=OK"};
        QTest::newRow("long-term") << "長期"
                                   << both
                + QStringList {
                    "正の曲げ fb=118.7", "正の曲げ σb/fb=0.5", "せん断 fs=90.5", "せん断 τ/fs=0.2"};
        QTest::newRow("short-term") << "短期"
                                    << both
                + QStringList {
                    "正の曲げ fb=178", "正の曲げ σb/fb=0.3", "せん断 fs=135.7", "せん断 τ/fs=0.1"};
    }

    void showsTheWorkedCheck()
    {
        QFETCH(QString, term);
        QFETCH(QStringList, expected);

        show(WorkedH(1));
        QSignalSpy edited(m_group.get(), &CheckGroup::settingsEdited);
        Drive::pick(Control<QComboBox>(m_group.get(), "ComboTerm"), term);
        QCOMPARE(edited.count(), 1);
        QCOMPARE(m_group->settings().term, FindByText(LoadTermChoices(), term)->term);
        verifyShown(expected);
        QCOMPARE(m_group->verdict(), QStringLiteral("OK"));
        QVERIFY(!shows(QStringLiteral("負の曲げ"))); // no hogging moment
        QCOMPARE(note(), QString());
        QCOMPARE(message(), QString());
    }

    // The worked check in kgf-cm (1 kgf/cm² = 0.0980665 N/mm², 1 kgf·cm = 98.0665 N·mm):
    // F = 235 / 0.0980665 = 2396.33, M = 11.25e6 / 98.0665 = 114718.07, lb = 300 cm,
    // σb = 62.155 / 0.0980665 = 633.80, fb = 118.667 / 0.0980665 = 1210.06, δ = 0.284 cm; the
    // ratios stay. lb typed as 150 is 150 cm = 1500 mm, and reads 1500 back in N-mm.
    void inTheUnitsInUse()
    {
        show(WorkedH(1));
        Preferences::instance().setUnitSystem(UnitSystem::KilogramForceCentimetre);
        verifyShown({"基準強度 F=2396.3", "正の曲げ M=114718.1", "正の曲げ lb=300",
            "正の曲げ σb=633.8", "正の曲げ fb=1210.1", "第1スパン δ=0.3", "第1スパン 検定比=0.3"});
        const QList<QLabel *> labels = m_group->findChildren<QLabel *>();
        const auto labelled = [&](const QString &text) {
            return std::ranges::any_of(labels, [&](const QLabel *l) { return l->text() == text; });
        };
        QVERIFY(labelled(QStringLiteral("M\nkgf·cm")));
        QVERIFY(labelled(QStringLiteral("kgf/cm²")));
        type(QStringLiteral("横補剛間隔 lb"), QStringLiteral("150"));
        const std::optional<double> lb = m_group->settings().lb;
        Preferences::instance().setUnitSystem(UnitSystem::NewtonMillimetre);
        QCOMPARE(lb, std::optional(1500.0));
        QCOMPARE(shown(QStringLiteral("横補剛間隔 lb")), QStringLiteral("1500"));
        QCOMPARE(m_group->settings().lb, std::optional(1500.0));
    }

    // Each edit is checked at once (worked as above with i 26.65, Λ 119.84, fb2 = 89000/(lb·H/Af)):
    //   lb 1500: fb1 = 235·{2/3 − (4/15)·56.29²/119.84²} = 142.8, fb2 = 237.3, capped at ft 156.67;
    //   C 2 at lb 3000: fb1 = 235·{2/3 − (4/15)·112.58²/(2·119.84²)} = 129.01 over fb2 118.67;
    //   F typed 325 at lb 1500: Λ = 1500/√(325/1.5) = 101.9, fb2 237.3 capped at ft = 216.67;
    //   a limit of 1/2000 fails the deflection: δ = 5·10·3000⁴/(384·205000·1.81e7) = 2.84245 mm,
    //   (2.84245/3000)·2000 = 1.89497.
    void followsEveryEdit_data()
    {
        QTest::addColumn<QStringList>("typed"); // name=text, in order
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");

        QTest::newRow("lb") << QStringList {"横補剛間隔 lb=1500"} << "正の曲げ fb"
                            << "156.67"
                            << "";
        QTest::newRow("C") << QStringList {"補正係数 C=2"} << "正の曲げ fb"
                           << "129.01"
                           << "";
        QTest::newRow("F") << QStringList {"横補剛間隔 lb=1500", "基準強度 F=325"} << "正の曲げ fb"
                           << "216.67"
                           << "";
        QTest::newRow("limit") << QStringList {"たわみの制限 1/=2000"} << "判定"
                               << "NG（たわみ 1.89）"
                               << "";
        QTest::newRow("C out of range") << QStringList {"補正係数 C=2.5"} << "正の曲げ fb"
                                        << "" << Messages::MomentGradientOutOfRange();
    }

    void followsEveryEdit()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, message);

        show(WorkedH(2));
        QCOMPARE(shown("正の曲げ fb"), "118.67");
        QSignalSpy edited(m_group.get(), &CheckGroup::settingsEdited);
        for (const QString &entry : typed)
            type(entry.section(u'=', 0, 0), entry.section(u'=', 1));
        QVERIFY(edited.count() > 0);
        QCOMPARE(shown(name), text);
        QCOMPARE(this->message(), message);
        // no check, no verdict: the window's strength check gives it
        QCOMPARE(m_group->verdict().isEmpty(), !message.isEmpty());

        // typed settings stay through a new analysis of the same beam
        show(m_record);
        QCOMPARE(shown(name), text);
    }

    // Each flange on its own braced lengths (two spans of 6000 under w = 2 N/mm, Zx 181 cm³): the
    // sagging peak 9·w·l²/128 = 5.0625e6 N·mm puts the top flange in compression, the hogging
    // w·l²/8 = 9e6 N·mm over the middle support the bottom one.
    //   top flange braced every 2000: lb/i = 2000/26.65 = 75.05, fb1 = 235·{2/3 − (4/15)·75.05²/
    //   119.84²} = 132.1, fb2 = 89000·800/(2000·200) = 178, capped at ft 156.67; σb = 27.97: 0.18;
    //   bottom flange braced at the supports, lb 6000: fb2 = 89000·800/(6000·200) = 59.33 over
    //   fb1 < 0; σb = 9e6/181000 = 49.72: 0.84; braced every 3000 instead: fb2 = 118.67, 0.42.
    //   Each span a propped cantilever: δ = 0.0054165·w·l⁴/(E·I) = 3.784 mm, 1/1586 (Roark),
    //   300/1586 = 0.19 and, D/l = 1/30, 告示1459 250/1586 = 0.16.
    void eachFlangeOnItsOwnLengths()
    {
        const double l = 6000;
        const Beam beam {2 * l, 205000, 1.81e7, {Pin(0), Pin(l), Pin(2 * l)},
            {DistributedLoad {0, 2 * l, 2, 2}}};
        show(Record(beam, H200Section(), "一般構造用鋼SS400", 2));
        type("上フランジの横補剛間隔 lb", "2000");
        QCOMPARE(m_group->settings().lbTop, std::optional(2000.0));
        QCOMPARE(m_group->settings().lbBottom, std::nullopt);
        verifyShown({"正の曲げ M=5062500", "正の曲げ lb=2000", "正の曲げ fb=156.67",
            "正の曲げ σb=27.97", "正の曲げ σb/fb=0.18", "負の曲げ M=9000000", "負の曲げ lb=6000",
            "負の曲げ fb=59.33", "負の曲げ σb=49.72", "負の曲げ σb/fb=0.84", "第1スパン δ=3.78",
            "第1スパン δ/L = 1/=1586", "第1スパン 検定比=0.19", "第1スパン 告示1459の検定比=0.16",
            "第2スパン δ/L = 1/=1586", "第2スパン 検定比=0.19", "判定=OK"});
        type("下フランジの横補剛間隔 lb", "3000");
        verifyShown(
            {"正の曲げ lb=2000", "負の曲げ lb=3000", "負の曲げ fb=118.67", "負の曲げ σb/fb=0.42"});
    }

    // lb 1500 over the uniformly loaded span: each length, 0…1500 and 1500…3000, has M1 = w·L²/8
    // at its inner end, M2 = 0 at the support and no larger moment between: M2/M1 = 0,
    // C = 1.75 + 0 + 0 = 1.75. A C typed afterwards stands in its place.
    void worksOutCFromTheMoments()
    {
        show(WorkedH(2));
        type("補正係数 C", "2.2");
        type("横補剛間隔 lb", "1500");
        Drive::click(Control<QPushButton>(m_group.get(), "CommandMomentGradient"));
        QVERIFY(m_group->settings().momentGradient);
        QCOMPARE(shown("正の曲げ C"), "1.75");
        QCOMPARE(shown("補正係数 C"), QString());
        type("補正係数 C", "1.2");
        QVERIFY(!m_group->settings().momentGradient);
        QCOMPARE(m_group->settings().C, 1.2);
        QCOMPARE(shown("正の曲げ C"), "1.2");
    }

    // fb = ft where no lateral buckling is worked out, and why (ft = 235/1.5 = 156.67), with no
    // lb or C to type; a material without F is checked against its strength, says so and gives
    // no verdict of its own (A2017: 195 N/mm², σb 62.155 over it: 0.32).
    void saysWhyFbIsFt_data()
    {
        QTest::addColumn<CalculationRecord>("record");
        QTest::addColumn<QString>("limitName");
        QTest::addColumn<QString>("limit");
        QTest::addColumn<QString>("ratio");
        QTest::addColumn<QString>("note");

        QTest::newRow("weak axis")
            << Record(UniformlyLoaded(), H200Section(BendingAxis::Weak), "一般構造用鋼SS400", 2)
            << "正の曲げ fb"
            << "156.67"
            << "" << Messages::FbWeakAxis();
        QTest::newRow("no F") << Record(UniformlyLoaded(), H200Section(), "ジュラルミンA2017", 2)
                              << "正の曲げ（材料強度） 材料の強さ"
                              << "195"
                              << "0.32" << Messages::StrengthCheck();
    }

    void saysWhyFbIsFt()
    {
        QFETCH(CalculationRecord, record);
        QFETCH(QString, limitName);
        QFETCH(QString, limit);
        QFETCH(QString, ratio);
        QFETCH(QString, note);

        show(record);
        QVERIFY2(this->note().startsWith(note), qPrintable(this->note()));
        QCOMPARE(shown(limitName), limit);
        if (!ratio.isEmpty())
            QCOMPARE(
                shown(limitName.section(u' ', 0, 0) + QStringLiteral(" σb/材料の強さ")), ratio);
        QCOMPARE(m_group->verdict().isEmpty(), !ratio.isEmpty());
        for (const char *name : {"横補剛間隔 lb", "上フランジの横補剛間隔 lb", "補正係数 C"})
            QVERIFY2(!visible(QString::fromUtf8(name)), name);
        QVERIFY(!Control<QPushButton>(m_group.get(), "CommandMomentGradient")->isVisible());
    }

    // A typed I has no flange the check could read: it asks for one, then checks with it, at the
    // F of the plate thickness typed (SS400: 235 up to 40 mm, 215 over 40 up to 100), or has the
    // flange held along its length (fb = ft = 235/1.5 = 156.67). With h 200, Af 800 and i 26.65 of
    // the H above: fb = 118.67, σb = 11.25e6/181000 = 62.16, 0.52.
    void typedSectionTakesItsFlange()
    {
        AnalysisSettings typedZ;
        typedZ.sectionModulus = QStringLiteral("181000");
        show(
            Record(UniformlyLoaded(), DirectInputSection("1.81e7").section, "一般構造用鋼SS400", 2),
            typedZ);
        QCOMPARE(message(), Messages::TypedSectionNeedsFlange());
        QVERIFY(m_group->verdict().isEmpty());
        for (const char *name :
            {"梁せい h", "圧縮フランジの断面積 Af", "T形断面の断面二次半径 i", "板厚 t"})
            QVERIFY2(visible(QString::fromUtf8(name)), name);

        type("梁せい h", "200");
        type("圧縮フランジの断面積 Af", "800");
        type("T形断面の断面二次半径 i", "26.65");
        QCOMPARE(message(), QString());
        verifyShown({"基準強度 F=235", "正の曲げ fb=118.67", "正の曲げ σb/fb=0.52", "判定=OK"});
        QVERIFY2(note().contains(Messages::TypedSectionThickness()), qPrintable(note()));
        type("板厚 t", "50");
        QCOMPARE(shown("基準強度 F"), "215");
        QVERIFY(!note().contains(Messages::TypedSectionThickness()));

        auto *braced = Control<QCheckBox>(m_group.get(), "CheckFlangeBraced");
        QVERIFY(braced->isVisible());
        Drive::click(braced);
        QVERIFY(m_group->settings().flangeBraced);
        verifyShown({"基準強度 F=215", "正の曲げ fb=143.33"}); // ft = 215/1.5
        QVERIFY(!visible("横補剛間隔 lb"));
    }

    // The sideways hold of a single angle is asked of an angle only, and checks it about its
    // geometric axis instead of its principal ones.
    void restrainedAngle()
    {
        show(WorkedH(2));
        auto *restrained = Control<QCheckBox>(m_group.get(), "CheckRestrained");
        QVERIFY(!restrained->isVisible());

        const SectionResult angle = JisSteelSection("L-65×65×6", BendingAxis::Strong).section;
        show(Record(UniformlyLoaded(angle.I), angle, "一般構造用鋼SS400", 2));
        QVERIFY(restrained->isVisible());
        QVERIFY(restrained->isEnabled());
        QVERIFY2(note().contains(Messages::AnglePrincipalAxes()), qPrintable(note()));
        Drive::click(restrained);
        QVERIFY(m_group->settings().restrained);
        QVERIFY2(note().contains(Messages::AngleRestrained()), qPrintable(note()));
    }

    // What a beam file keeps goes into the boxes and comes back out as it was, without an edit.
    void settingsGoInAndOut_data()
    {
        QTest::addColumn<CheckSettings>("settings");

        QTest::newRow("defaults") << CheckSettings {};
        CheckSettings all;
        all.term = LoadTerm::Short;
        all.F = 325;
        all.lb = 1500;
        all.lbTop = 1000;
        all.lbBottom = 2500.5;
        all.C = 1.3;
        all.limitRatio = 250;
        all.restrained = true;
        all.flangeBraced = true;
        all.depth = 200;
        all.flangeArea = 800;
        all.teeRadius = 26.65;
        all.thickness = 12;
        QTest::newRow("every one typed") << all;
        CheckSettings fromMoments;
        fromMoments.momentGradient = true;
        QTest::newRow("C from the moments") << fromMoments;
    }

    void settingsGoInAndOut()
    {
        QFETCH(CheckSettings, settings);

        show(WorkedH(2));
        type("補正係数 C", "2"); // replaced by what is put in
        QSignalSpy edited(m_group.get(), &CheckGroup::settingsEdited);
        m_group->setSettings(settings);
        QCOMPARE(edited.count(), 0);
        QVERIFY(m_group->settings() == settings);
    }
};

QTEST_MAIN(TestCheckGroup)
#include "tst_checkgroup.moc"
