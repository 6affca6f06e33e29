#include "core/language.h"
#include "core/messages.h"
#include "core/numbertext.h"
#include "core/shapes/jistables.h"
#include "tests/common/poppler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <cstring>
#include <functional>
#include <numbers>

// `sorvek --section` and `--sections`, run as the built program with no display at all.
class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void section_data();
    void section();
    void fullPrecision();
    void sections();
    void unknownDesignation_data();
    void unknownDesignation();
    void helpAndVersion_data();
    void helpAndVersion();
    void unknownOption();
    void helpInJapanese_data();
    void helpInJapanese();
    void inEnglish();
    void solve();
    void solveChecks();
    void solveSpansAndSigns();
    void solveCombinations();
    void solveAxialForce_data();
    void solveAxialForce();
    void solveEffectiveSection();
    void solveAxialForceOfCombinations();
    void solveRefused_data();
    void solveRefused();
    void sheet();
    void sheetRefused_data();
    void sheetRefused();
    void sheetKeepsWhatItMayNotReplace_data();
    void sheetKeepsWhatItMayNotReplace();
    void select_data();
    void select();
    void selectRefused_data();
    void selectRefused();
};

namespace {

struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Run Sorvek(const QStringList &arguments, const QString &language = QStringLiteral("ja"))
{
    QProcess process;
    // No display of any kind, nor a session's runtime folder: the command line needs neither,
    // and says nothing of their lack.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"})
        environment.remove(QString::fromLatin1(name));
    // the language and the units pinned, so that a developer's settings never change what is
    // printed
    environment.insert(QStringLiteral("SORVEK_LANGUAGE"), language);
    environment.insert(QStringLiteral("SORVEK_UNITS"), QStringLiteral("kN-m"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(SORVEK_PROGRAM), arguments);
    if (!process.waitForFinished(30000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
        process.readAllStandardOutput(), process.readAllStandardError()};
}

QJsonObject SectionOf(const QString &designation)
{
    const Run run = Sorvek({"--section", designation});
    return run.exitCode == 0 ? QJsonDocument::fromJson(run.out).object() : QJsonObject();
}

// A beam file of length 1000 mm, E = 200000, I = 1e6, with the supports and loads given as JSON.
QByteArray BeamFileText(const char *supports, const char *loads)
{
    return QByteArray(R"({"format": "sorvek-beam", "version": 1, "length": 1000,
        "E": 200000, "I": 1000000, "supports": )")
        + supports + R"(, "loads": )" + loads + "}";
}

QString Written(const QTemporaryDir &folder, const QByteArray &text)
{
    const QString path = folder.filePath(QStringLiteral("beam.sorvek"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// Kana, kanji and the full-width forms: none is in an English text.
bool HasJapanese(const QByteArray &text)
{
    static const QRegularExpression japanese(
        QStringLiteral("[\\x{3000}-\\x{30FF}\\x{3400}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]"));
    return QString::fromUtf8(text).contains(japanese);
}

// A message in English, as the translation built into the program gives it; nothing when the
// translation does not hold it. The test's own language is Japanese again after.
std::optional<QString> EnglishOf(const std::function<QString()> &message)
{
    const QString japanese = message();
    UseLanguage(Language::English);
    const QString english = message();
    UseLanguage(Language::Japanese);
    return english == japanese ? std::nullopt : std::optional(english);
}

bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

void TestCommandLine::section_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("designation");
    QTest::addColumn<QString>("standard");
    QTest::addColumn<QStringList>("dimensions");
    QTest::addColumn<double>("Cx");
    QTest::addColumn<double>("Cy");

    // The centroid as the tables give it (JIS G 3192's channel table: Cy 1.54 cm from the back
    // of the web; its angle tables: 1.44 cm from the heel each way, and for L-125×75×7 Cx 4.10 cm
    // from the back of the short leg, Cy 1.64 cm from the back of the long one), 0 on an axis of
    // symmetry.
    QTest::newRow("H, typed with x")
        << "H-200x100x5.5x8"
        << "H-200×100×5.5×8"
        << "JIS G 3192" << QStringList {"H", "B", "t1", "t2", "r"} << 0.0 << 0.0;
    QTest::newRow("channel") << "[-100×50×5×7.5"
                             << "[-100×50×5×7.5"
                             << "JIS G 3192" << QStringList {"H", "B", "t1", "t2", "r1", "r2"}
                             << 0.0 << 15.4;
    QTest::newRow("angle") << "L-50X50X6"
                           << "L-50×50×6"
                           << "JIS G 3192" << QStringList {"A", "B", "t", "r1", "r2"} << 14.4
                           << 14.4;
    QTest::newRow("unequal angle")
        << "L-125x75x7"
        << "L-125×75×7"
        << "JIS G 3192" << QStringList {"A", "B", "t", "r1", "r2"} << 41.0 << 16.4;
    QTest::newRow("square tube") << "□-100x100x3.2"
                                 << "□-100×100×3.2"
                                 << "JIS G 3466" << QStringList {"A", "B", "t"} << 0.0 << 0.0;
    QTest::newRow("round tube") << "○-48.6×2.3"
                                << "○-48.6×2.3"
                                << "JIS G 3444" << QStringList {"D", "t"} << 0.0 << 0.0;
    QTest::newRow("lipped channel")
        << "C-100x50x20x2.3"
        << "C-100×50×20×2.3"
        << "JIS G 3350" << QStringList {"H", "A", "C", "t"} << 0.0 << 18.6;
}

void TestCommandLine::section()
{
    QFETCH(QString, typed);
    QFETCH(QString, designation);
    QFETCH(QString, standard);
    QFETCH(QStringList, dimensions);
    QFETCH(double, Cx);
    QFETCH(double, Cy);
    const Run run = Sorvek({"--section", typed});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QByteArray());
    const QJsonObject json = QJsonDocument::fromJson(run.out).object();
    QCOMPARE(json["designation"].toString(), designation);
    QCOMPARE(json["standard"].toString(), standard);
    for (const QString &symbol : dimensions)
        QVERIFY2(json[symbol + "_mm"].toDouble() > 0, qPrintable(symbol));
    for (const char *key : {"A_mm2", "mass_kg_per_m", "Ix_mm4", "Iy_mm4", "Iu_mm4", "Iv_mm4",
             "ix_mm", "iy_mm", "iu_mm", "iv_mm", "Zx_mm3", "Zy_mm3"})
        QVERIFY2(json[key].toDouble() > 0, key);
    // Cx and Cy to the tables' three figures, in mm.
    QVERIFY(std::abs(json["Cx_mm"].toDouble() - Cx) < 0.05);
    QVERIFY(std::abs(json["Cy_mm"].toDouble() - Cy) < 0.05);
    QCOMPARE(json["Iu_mm4"].toDouble() >= json["Iv_mm4"].toDouble(), true);
}

void TestCommandLine::fullPrecision()
{
    // What the program prints reads back as the very doubles the calculation gives, bit for
    // bit, for every size; and x for × prints the same bytes.
    const Run typedWithX = Sorvek({"--section", "H-200x100x5.5x8"});
    QCOMPARE(typedWithX.out, Sorvek({"--section", "H-200×100×5.5×8"}).out);
    for (const Shapes::Size &size : Shapes::JisCatalogue().sizes) {
        const QJsonObject json = SectionOf(size.designation());
        const Shapes::SizeProperties p = *Shapes::PropertiesOfSize(size);
        const std::pair<const char *, double> values[] {{"A_mm2", p.section.area},
            {"mass_kg_per_m", p.massPerMetre}, {"Cx_mm", p.Cx}, {"Cy_mm", p.Cy},
            {"Ix_mm4", p.section.Ix}, {"Iy_mm4", p.section.Iy}, {"Iu_mm4", p.section.Iu},
            {"Iv_mm4", p.section.Iv}, {"ix_mm", p.section.ix}, {"iy_mm", p.section.iy},
            {"iu_mm", p.section.iu}, {"iv_mm", p.section.iv}, {"Zx_mm3", p.section.Zx},
            {"Zy_mm3", p.section.Zy}};
        for (const auto &[key, value] : values) {
            QVERIFY2(
                SameBits(json[key].toDouble(), value), qPrintable(size.designation() + ' ' + key));
        }
    }
}

void TestCommandLine::sections()
{
    const Run run = Sorvek({"--sections"});
    QCOMPARE(run.exitCode, 0);
    QStringList expected;
    for (const Shapes::Size &size : Shapes::JisCatalogue().sizes)
        expected << size.designation();
    QCOMPARE(QString::fromUtf8(run.out), expected.join('\n') + '\n');
    QVERIFY(expected.contains("H-200×100×5.5×8"));
}

void TestCommandLine::unknownDesignation_data()
{
    QTest::addColumn<QString>("designation");

    QTest::newRow("no such size") << "H-200×100×6×8";
    QTest::newRow("no family") << "Z-100×50";
    QTest::newRow("empty") << "";
}

void TestCommandLine::unknownDesignation()
{
    QFETCH(QString, designation);
    const Run run = Sorvek({"--section", designation});
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(QString::fromUtf8(run.err).trimmed(), Messages::UnknownDesignation().arg(designation));
}

void TestCommandLine::helpAndVersion_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("shows");

    QTest::newRow("help") << "--help"
                          << "--sections";
    QTest::newRow("version") << "--version"
                             << "SORVEK";
}

void TestCommandLine::helpAndVersion()
{
    QFETCH(QString, option);
    QFETCH(QString, shows);
    const Run run = Sorvek({option});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.contains(shows.toUtf8()), run.out.constData());
}

void TestCommandLine::helpInJapanese_data()
{
    QTest::addColumn<QString>("option");

    QTest::newRow("long") << "--help";
    QTest::newRow("short") << "-h";
}

// The help is the session's language throughout: the program's own descriptions of help and
// version, none of the English ones Qt gives its options.
void TestCommandLine::helpInJapanese()
{
    QFETCH(QString, option);
    const Run run = Sorvek({option});
    QCOMPARE(run.exitCode, 0);
    const QString help = QString::fromUtf8(run.out);
    for (const QString &description : {Messages::CommandLineDescription(),
             Messages::SectionOption(), QStringLiteral("このヘルプを表示します。"),
             QStringLiteral("バージョン情報を表示します。")})
        QVERIFY2(help.contains(description), qPrintable(help));
    for (const char *english : {"Displays help on commandline options.",
             "Displays help, including generic Qt options.", "Displays version information."})
        QVERIFY2(!help.contains(QLatin1String(english)), qPrintable(help));
}

// SORVEK_LANGUAGE=en: the help and a refusal hold no Japanese at all.
void TestCommandLine::inEnglish()
{
    const std::optional<QString> description = EnglishOf(Messages::CommandLineDescription);
    const std::optional<QString> unknown
        = EnglishOf([] { return Messages::UnknownOption().arg("no-such-option"); });
    // i18n/sorvek_en.ts translates every text; one left out fails here rather than passing
    QVERIFY2(description && unknown, "the English translation lacks the command line's texts");
    const Run help = Sorvek({"--help"}, "en");
    QCOMPARE(help.exitCode, 0);
    QVERIFY2(!HasJapanese(help.out), help.out.constData());
    QVERIFY2(QString::fromUtf8(help.out).contains(*description), help.out.constData());
    QVERIFY(help.out.contains("--solve"));
    const Run refused = Sorvek({"--no-such-option"}, "en");
    QCOMPARE(refused.exitCode, 2);
    QCOMPARE(refused.out, QByteArray());
    QVERIFY2(!HasJapanese(refused.err), refused.err.constData());
    QCOMPARE(QString::fromUtf8(refused.err).trimmed(), *unknown);
}

// A simply supported beam of 1000 mm with P = 1000 N at mid-span, E·I = 2e11 N·mm²:
// R = P/2 = 500 N up at each pin; M = P·L/4 = 250000 N·mm at x = 500;
// y = P·L³/(48·E·I) = 1e12/9.6e12 = 0.1041666… mm there; θ = P·L²/(16·E·I) = 3.125e-4 rad at the
// ends, +θ at x = 0 where y grows downward and −θ at L; V = +500 from the left end, −500 right of
// the load.
// A wrong long option starts no window, which would need a display: it is refused with its
// name, and so is an option without its value.
void TestCommandLine::unknownOption()
{
    const Run unknown = Sorvek({"--no-such-option"});
    QCOMPARE(unknown.exitCode, 2);
    QCOMPARE(unknown.out, QByteArray());
    QCOMPARE(
        QString::fromUtf8(unknown.err).trimmed(), Messages::UnknownOption().arg("no-such-option"));
    const Run valueless = Sorvek({"--solve"});
    QCOMPARE(valueless.exitCode, 2);
    QVERIFY(valueless.err.contains("solve"));
}

void TestCommandLine::solve()
{
    QTemporaryDir folder;
    const QString path = Written(folder,
        BeamFileText(R"([{"x": 0, "vertical": "fixed", "rotation": "free"},
            {"x": 1000, "vertical": "fixed", "rotation": "free"}])",
            R"([{"type": "point", "x": 500, "force": 1000}])"));
    const Run run = Sorvek({"--solve", path, "--at", "500,1000"});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    const QJsonObject json = QJsonDocument::fromJson(run.out).object();
    const QJsonArray reactions = json["reactions"].toArray();
    QCOMPARE(reactions.size(), 2);
    for (const QJsonValue r : reactions) {
        QCOMPARE(r["force_N"].toDouble(), 500.0);
        QCOMPARE(r["moment_Nmm"].toDouble(), 0.0);
    }
    QCOMPARE(reactions[1]["x"].toDouble(), 1000.0);
    const QJsonObject e = json["extremes"].toObject();
    QCOMPARE(e["moment"]["x_mm"].toDouble(), 500.0);
    QCOMPARE(e["moment"]["value_Nmm"].toDouble(), 250000.0);
    QCOMPARE(e["deflection"]["x_mm"].toDouble(), 500.0);
    QCOMPARE(e["deflection"]["value_mm"].toDouble(), 1e12 / 9.6e12);
    QCOMPARE(e["shear"]["value_N"].toDouble(), 500.0);
    // ±θ at both ends alike: the larger by rounding is named, signed
    const double slope = e["slope"]["value_deg"].toDouble();
    QCOMPARE(std::abs(slope), 3.125e-4 * 180 / std::numbers::pi);
    QCOMPARE(e["slope"]["x_mm"].toDouble(), slope > 0 ? 0.0 : 1000.0);
    const QJsonArray at = json["at"].toArray();
    QCOMPARE(at.size(), 2);
    QCOMPARE(at[0]["shear_N"].toDouble(), -500.0); // the limit from the right
    QCOMPARE(at[0]["moment_Nmm"].toDouble(), 250000.0);
    QCOMPARE(at[1]["shear_N"].toDouble(), -500.0); // at L from the left
    QCOMPARE(at[1]["slope_deg"].toDouble(), -3.125e-4 * 180 / std::numbers::pi);
    // 17 significant digits: the deflection read back to the same bits
    QVERIFY(run.out.contains("0.10416666666666"));
}

// A file naming its section and material gets the allowable-stress check. H-200×100×5.5×8 in
// SS400 (F 235), simply supported over 3000 mm with 30 kN at mid-span, lb 3000, C 1:
// ft = 235/1.5 = 156.67; fb = 89000/(lb·h/Af) = 89000/(3000·200/800) = 118.67 (the larger form);
// fs = 235/(1.5·√3) = 90.45; M = P·L/4 = 22.5e6 N·mm; σb = M/Zx with Zx ≈ 181 cm³ → 124.6, so
// σb/fb ≈ 1.05; τ = 15000/((200 − 16)·5.5) = 14.82; the limit 1/300; D/L = 1/15 ≤ 1/15, so
// 告示1459 applies.
void TestCommandLine::solveChecks()
{
    QTemporaryDir folder;
    const QByteArray text = R"({"format": "sorvek-beam", "version": 1, "length": 3000,
        "E": 205000, "I": 18056554.032244027,
        "supports": [{"x": 0, "vertical": "fixed", "rotation": "free"},
                     {"x": 3000, "vertical": "fixed", "rotation": "free"}],
        "loads": [{"type": "point", "x": 1500, "force": 30000}],
        "section": "H-200×100×5.5×8", "material": "一般構造用鋼SS400"})";
    const Run run = Sorvek({"--solve", Written(folder, text)});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject check = QJsonDocument::fromJson(run.out).object()["check"].toObject();
    QCOMPARE(check["F_Nmm2"].toDouble(), 235.0);
    QCOMPARE(check["ft_Nmm2"].toDouble(), 235 / 1.5);
    QCOMPARE(check["fb_Nmm2"].toDouble(), 89000.0 / (3000.0 * 200 / 800));
    QVERIFY(qAbs(check["fs_Nmm2"].toDouble() - 90.4515) < 1e-3);
    QVERIFY(qAbs(check["sigma_b_Nmm2"].toDouble() - 124.6) < 0.2);
    QVERIFY(qAbs(check["tau_Nmm2"].toDouble() - 15000 / (184 * 5.5)) < 1e-9);
    QVERIFY(qAbs(check["ratio_bending"].toDouble() - 1.05) < 0.005);
    QCOMPARE(check["limit_ratio"].toDouble(), 1.0 / 300);
    QCOMPARE(check["article1459_applies"].toBool(), true);
    QVERIFY2(check["verdict"].toString().startsWith(QStringLiteral("NG")),
        qPrintable(check["verdict"].toString()));

    // a material the list does not know gives no check, and says so
    QByteArray unknown = text;
    unknown.replace("一般構造用鋼SS400", "SS400");
    const Run named = Sorvek({"--solve", Written(folder, unknown)});
    QCOMPARE(named.exitCode, 0);
    const QString why
        = QStringLiteral("「SS400」は材質の一覧にありません（例: 一般構造用鋼SS400）");
    QCOMPARE(
        QJsonDocument::fromJson(named.out).object()["check"].toObject()["error"].toString(), why);
    QCOMPARE(QString::fromUtf8(named.err).trimmed(), "check: " + why);

    // without a material there is no check
    QByteArray bare = text;
    bare.replace(R"(, "material": "一般構造用鋼SS400")", "");
    QVERIFY(!QJsonDocument::fromJson(Sorvek({"--solve", Written(folder, bare)}).out)
                 .object()
                 .contains("check"));
}

// Each span and overhang, and each sign of the moment, with the governing ones in the old names.
// H-200×100×5.5×8 (SS400) on pins at 0, 4000 and 12000 under 5 N/mm, with a 1000 mm overhang
// beyond: three moments over the pin at 4000 for the two spans alone give M_B = −w·(4000³ +
// 8000³)/(8·12000) = −3e7 N·mm; the overhang's own −w·1000²/2 = −2.5e6 at 12000 only lowers the
// sagging of the long span, whose δ/l near 1/200 still fails 1/300; the overhang's tip, turned
// by the long span's slope at 12000, fails its 1/250 worse and governs the old names.
void TestCommandLine::solveSpansAndSigns()
{
    QTemporaryDir folder;
    const QByteArray text = R"({"format": "sorvek-beam", "version": 1, "length": 13000,
        "E": 205000, "I": 18056554.032244027,
        "supports": [{"x": 0, "vertical": "fixed", "rotation": "free"},
                     {"x": 4000, "vertical": "fixed", "rotation": "free"},
                     {"x": 12000, "vertical": "fixed", "rotation": "free"}],
        "loads": [{"type": "distributed", "from": 0, "to": 13000, "start": 5, "end": 5}],
        "section": "H-200×100×5.5×8", "material": "一般構造用鋼SS400"})";
    const Run run = Sorvek({"--solve", Written(folder, text)});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject check = QJsonDocument::fromJson(run.out).object()["check"].toObject();
    const QJsonArray spans = check["spans"].toArray();
    QCOMPARE(spans.size(), 3);
    const QStringList kinds {"span", "span", "overhang"};
    const double ends[] {0, 4000, 12000, 13000};
    for (qsizetype i = 0; i < spans.size(); ++i) {
        QCOMPARE(spans[i]["kind"].toString(), kinds[i]);
        QCOMPARE(spans[i]["from_mm"].toDouble(), ends[i]);
        QCOMPARE(spans[i]["to_mm"].toDouble(), ends[i + 1]);
        QCOMPARE(spans[i]["length_mm"].toDouble(), ends[i + 1] - ends[i]);
    }
    QCOMPARE(spans[2]["limit_ratio"].toDouble(), 1.0 / 250);
    QCOMPARE(spans[1]["ok"].toBool(), false);
    QVERIFY(spans[1]["deflection_mm"].toDouble() > 0); // down
    QCOMPARE(check["deflection_ratio"].toDouble(), spans[2]["ratio"].toDouble());
    QCOMPARE(check["limit_ratio"].toDouble(), 1.0 / 250);
    const QJsonArray bending = check["bending"].toArray();
    QCOMPARE(bending.size(), 2);
    QCOMPARE(bending[0]["sign"].toString(), QStringLiteral("positive"));
    QCOMPARE(bending[1]["sign"].toString(), QStringLiteral("negative"));
    QCOMPARE(bending[1]["x_mm"].toDouble(), 4000.0);
    QVERIFY(bending[1]["moment_Nmm"].toDouble() < -2.9e7);
    QCOMPARE(check["ratio_bending"].toDouble(),
        std::max(bending[0]["ratio"].toDouble(), bending[1]["ratio"].toDouble()));
    QCOMPARE(check["verdict_ok"].toBool(), false);
}

// Two spans of 1000 mm on three pins under G 1, P 0.5 and S 0.4 N/mm over the whole length.
// A uniform w on two equal spans gives 3wL/8 at each end and 10wL/8 at the middle support:
// 長期 G+P (w 1.5) 562.5 and 1875 N, 短期（積雪）G+P+S (w 1.9) 712.5 and 2375 N; the moment
// over the middle support −wL²/8: −187500 and −237500 N·mm. Checked in SS400 (F 235) with the
// flange braced, fb = ft: 235/1.5 = 156.67 long-term and 235 short-term, so the bending ratios
// are (187500/Z)/156.67 and (237500/Z)/235, the long-term one 1.184 times the other.
void TestCommandLine::solveCombinations()
{
    const QByteArray text = R"({"format": "sorvek-beam", "version": 1, "length": 2000,
        "E": 205000, "section": "H-100×100×6×8", "material": "一般構造用鋼SS400",
        "check": {"flangeBraced": true},
        "supports": [{"x": 0, "vertical": "fixed", "rotation": "free"},
            {"x": 1000, "vertical": "fixed", "rotation": "free"},
            {"x": 2000, "vertical": "fixed", "rotation": "free"}],
        "cases": [{"name": "G", "kind": "dead"}, {"name": "P", "kind": "live"},
            {"name": "S", "kind": "snow"}],
        "loads": [{"type": "distributed", "from": 0, "to": 2000, "start": 1, "end": 1},
            {"type": "distributed", "case": "P", "from": 0, "to": 2000, "start": 0.5, "end": 0.5},
            {"type": "distributed", "case": "S", "from": 0, "to": 2000, "start": 0.4,
             "end": 0.4}]})";
    QTemporaryDir folder;
    const QString path = Written(folder, text);
    const Run run = Sorvek({"--solve", path});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    const QJsonObject json = QJsonDocument::fromJson(run.out).object();
    const QJsonArray combinations = json["combinations"].toArray();
    QCOMPARE(combinations.size(), 2);
    const auto near = [](double a, double b) { return std::abs(a - b) <= 1e-9 * std::abs(b); };
    const QJsonObject longTerm = combinations[0].toObject();
    const QJsonObject snow = combinations[1].toObject();
    QCOMPARE(longTerm["name"].toString(), QStringLiteral("長期"));
    QCOMPARE(longTerm["term"].toString(), QStringLiteral("long"));
    QCOMPARE(longTerm["factors"].toObject(), (QJsonObject {{"G", 1}, {"P", 1}}));
    QCOMPARE(snow["name"].toString(), QStringLiteral("短期（積雪）"));
    QCOMPARE(snow["term"].toString(), QStringLiteral("short"));
    QVERIFY(near(longTerm["reactions"][0]["force_N"].toDouble(), 562.5));
    QVERIFY(near(longTerm["reactions"][1]["force_N"].toDouble(), 1875));
    QVERIFY(near(snow["reactions"][1]["force_N"].toDouble(), 2375));
    QVERIFY(near(longTerm["extremes"]["moment"]["value_Nmm"].toDouble(), -187500));
    QVERIFY(near(snow["extremes"]["moment"]["value_Nmm"].toDouble(), -237500));
    const double longRatio = longTerm["check"]["ratio_bending"].toDouble();
    const double snowRatio = snow["check"]["ratio_bending"].toDouble();
    QVERIFY(near(longRatio / snowRatio, (187500 / (235 / 1.5)) / (237500 / 235.0)));
    // the governing one in the top-level fields, named with its ratio
    QCOMPARE(json["governing"]["name"].toString(), QStringLiteral("長期"));
    QCOMPARE(json["governing"]["ratio"].toDouble(),
        std::max(longRatio, longTerm["check"]["ratio_shear"].toDouble()));
    QCOMPARE(json["reactions"].toArray(), longTerm["reactions"].toArray());
    // the short-term combination judges no deflection
    QVERIFY(!snow["check"]["article1459_applies"].toBool());

    // another combination asked for
    const Run asked = Sorvek({"--solve", path, "--combination", "短期（積雪）"});
    QCOMPARE(asked.exitCode, 0);
    const QJsonObject shown = QJsonDocument::fromJson(asked.out).object();
    QCOMPARE(shown["reactions"].toArray(), snow["reactions"].toArray());
    QCOMPARE(shown["check"]["ratio_bending"].toDouble(), snowRatio);
    QCOMPARE(shown["governing"]["name"].toString(), QStringLiteral("長期"));

    const Run unknown = Sorvek({"--solve", path, "--combination", "短期（地震）"});
    QCOMPARE(unknown.exitCode, 2);
    QCOMPARE(unknown.out, QByteArray());
    QCOMPARE(QString::fromUtf8(unknown.err).trimmed(),
        Messages::NoSuchCombination().arg("短期（地震）", "長期、短期（積雪）"));
    const Run alone = Sorvek({"--combination", "長期"});
    QCOMPARE(alone.exitCode, 2);
    QCOMPARE(QString::fromUtf8(alone.err).trimmed(), Messages::CombinationWithoutSolve());

    // a file of bare forces is one combination, 長期, the top-level fields its own
    const Run plain = Sorvek({"--solve",
        Written(folder,
            BeamFileText(R"([{"x": 0, "vertical": "fixed", "rotation": "free"},
                {"x": 1000, "vertical": "fixed", "rotation": "free"}])",
                R"([{"type": "point", "x": 500, "force": 1000}])"))});
    const QJsonObject one = QJsonDocument::fromJson(plain.out).object();
    QCOMPARE(one["combinations"].toArray().size(), 1);
    QCOMPARE(one["combinations"][0]["name"].toString(), QStringLiteral("長期"));
    QCOMPARE(one["combinations"][0]["reactions"].toArray(), one["reactions"].toArray());
    QCOMPARE(one["governing"]["name"].toString(), QStringLiteral("長期"));
}

namespace {

// H-200×100×5.5×8 in SS400 over pins 6000 mm apart under w = 2 N/mm, its compression flange
// braced along its length, with an axial force and the check's settings given.
QByteArray AxialBeam(double force, const QByteArray &check)
{
    return R"({"format": "sorvek-beam", "version": 1, "length": 6000, "E": 205000,
        "section": "H-200×100×5.5×8", "material": "一般構造用鋼SS400",
        "supports": [{"x": 0, "vertical": "fixed", "rotation": "free"},
                     {"x": 6000, "vertical": "fixed", "rotation": "free"}],
        "loads": [{"type": "distributed", "from": 0, "to": 6000, "start": 2, "end": 2},
                  {"type": "axial", "force": )"
        + QByteArray::number(force, 'g', 17) + R"(}], "check": )" + check + "}";
}

bool Near(double value, double expected, double relative = 1e-6)
{
    return std::abs(value - expected) <= relative * std::abs(expected);
}

} // namespace

// The axial force of the braced H, checked by 平13国交告第1024号 and 鋼構造許容応力度設計規準
// 6.1, 6.2. The section from its contour with the four fillets of r 8 (JIS G 3192): A = 2·100·8
// + 184·5.5 + 4·(1 − π/4)·8² = 2666.938 mm², Ix = 1.8056554e7, Iy = 1337139 mm⁴, ix = 82.283,
// iy = 22.3914 mm, Zx = Ix/100 = 180565.5 mm³. M = w·L²/8 = 9e6 N·mm, σb = 49.8434; braced, fb =
// ft = 235/1.5 = 156.667. Λ = 1500/√(235/1.5) = 119.840.
//   compression 50 kN, lky 2000: λ = max(6000/82.283, 2000/22.3914) = max(72.92, 89.320) =
//     89.320 ≤ Λ; (λ/Λ)² = 0.555508, ν = 3/2 + (2/3)·0.555508 = 1.870339, fc = 235·(1 −
//     0.4·0.555508)/1.870339 = 97.7268; σc = 50000/2666.938 = 18.74809; σc/fc + σb/fb = 0.191842
//     + 0.318149 = 0.509991, (σb − σc)/ft = 0.198481; λ ≤ 250, the limit of 令第65条 for a member
//     other than a column;
//   a column of lk 6000 both ways: λ = 6000/22.3914 = 267.960 > Λ, fc = 0.277·235/(267.960/
//     119.840)² = 0.277·235/4.999574 = 13.02011, σc/fc + σb/fb = 1.439934 + 0.318149 = 1.758083;
//     λ beyond 200, the limit for a column;
//   tension 50 kN: σt = 18.74809 against ft, (σt + σb)/ft = 0.437818, (σb − σt)/fb = 0.198481, no
//     slenderness.
// The plates under compression: the flange (B/2)/t2 = 6.25 against 0.53·√(205000/235) = 15.6538,
// the web (H − 2t2)/t1 = 184/5.5 = 33.4545 against 1.6·√(205000/235) = 47.2567.
void TestCommandLine::solveAxialForce_data()
{
    QTest::addColumn<double>("force");
    QTest::addColumn<QByteArray>("check");
    QTest::addColumn<QString>("allowableKey");
    QTest::addColumn<double>("allowable");
    QTest::addColumn<double>("combined");
    QTest::addColumn<double>("other");
    QTest::addColumn<double>("slenderness"); // 0: none printed
    QTest::addColumn<double>("slendernessLimit");

    QTest::newRow("compression, lky 2000")
        << 50000.0 << QByteArray(R"({"flangeBraced": true, "lk_y": 2000})") << "fc_Nmm2" << 97.7268
        << 0.509991 << 0.198481 << 89.3199 << 250.0;
    QTest::newRow("a column beyond Λ")
        << 50000.0 << QByteArray(R"({"flangeBraced": true, "role": "column"})") << "fc_Nmm2"
        << 13.02011 << 1.758083 << 0.198481 << 267.9597 << 200.0;
    QTest::newRow("tension") << -50000.0 << QByteArray(R"({"flangeBraced": true})") << "ft_Nmm2"
                             << 235 / 1.5 << 0.437818 << 0.198481 << 0.0 << 0.0;
}

void TestCommandLine::solveAxialForce()
{
    QFETCH(double, force);
    QFETCH(QByteArray, check);
    QFETCH(QString, allowableKey);
    QFETCH(double, allowable);
    QFETCH(double, combined);
    QFETCH(double, other);
    QFETCH(double, slenderness);
    QFETCH(double, slendernessLimit);

    QTemporaryDir folder;
    const Run run = Sorvek({"--solve", Written(folder, AxialBeam(force, check))});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject c = QJsonDocument::fromJson(run.out).object()["check"].toObject();
    const QJsonObject axial = c["axial"].toObject();
    QCOMPARE(axial["N_N"].toDouble(), force);
    QVERIFY(Near(axial["sigma_Nmm2"].toDouble(), 18.74809));
    QVERIFY2(Near(axial[allowableKey].toDouble(), allowable), qPrintable(allowableKey));
    QCOMPARE(axial.contains(QStringLiteral("fc_Nmm2")), force > 0);
    QCOMPARE(axial.contains(QStringLiteral("ft_Nmm2")), force < 0);
    QVERIFY(Near(axial["ratio_combined"].toDouble(), combined));
    QVERIFY(Near(axial["ratio_other"].toDouble(), other, 1e-5));
    QCOMPARE(c.contains(QStringLiteral("slenderness")), slenderness > 0);
    if (slenderness > 0) {
        const QJsonObject lambda = c["slenderness"].toObject();
        QVERIFY(Near(lambda["lambda"].toDouble(), slenderness));
        QCOMPARE(lambda["limit"].toDouble(), slendernessLimit);
        QCOMPARE(lambda["ok"].toBool(), slenderness <= slendernessLimit);
    }
    QCOMPARE(c["verdict_ok"].toBool(), combined <= 1 && slenderness <= slendernessLimit);
    // a JIS size's plates, each within its limit: no effective section
    QJsonObject plates;
    for (const QJsonValue &plate : c["width_thickness"].toArray())
        plates.insert(plate["plate"].toString(), plate);
    QCOMPARE(plates.size(), 2);
    const auto plate = [&plates](const char *name, const char *key) {
        return plates.value(QString::fromUtf8(name)).toObject().value(QLatin1String(key));
    };
    QCOMPARE(plate("フランジ", "ratio").toDouble(), 6.25);
    QVERIFY(Near(plate("フランジ", "limit").toDouble(), 15.6538, 1e-5));
    QVERIFY(Near(plate("ウェブ", "ratio").toDouble(), 184 / 5.5));
    if (force > 0)
        QVERIFY(Near(plate("ウェブ", "limit").toDouble(), 47.2567, 1e-5));
    QVERIFY(plate("ウェブ", "ok").toBool());
    QVERIFY(!c.contains(QStringLiteral("effective")));

    // the earlier fields as they were, the new ones after them all
    const QByteArray text = run.out.mid(run.out.indexOf("\"check\""));
    const qsizetype first = text.indexOf("\"width_thickness\"");
    QVERIFY(first > 0);
    for (const char *key : {"F_Nmm2", "ft_Nmm2", "fb_Nmm2", "spans", "bending", "verdict_ok"})
        QVERIFY2(text.indexOf('"' + QByteArray(key) + '"') < first, key);
    QVERIFY(text.indexOf("\"axial\"") > first);
}

// A web beyond its limit under compression: H-600×200×11×17 (r 13), A = 2·200·17 + 566·11 +
// 4·(1 − π/4)·13² = 13171.07 mm²; the web 566/11 = 51.4545 against 1.6·√(205000/235) = 47.2567,
// so 566 − 47.2567·11 = 46.1768 mm of it is left out at its middle, on the axis of bending: A =
// 13171.07 − 46.1768·11 = 12663.13 mm², I = Ix − 11·46.1768³/12 = Ix − 90257.4, Z = I/300.
void TestCommandLine::solveEffectiveSection()
{
    QTemporaryDir folder;
    QByteArray text = AxialBeam(50000, R"({"flangeBraced": true})");
    text.replace("H-200×100×5.5×8", "H-600×200×11×17");
    const Run run = Sorvek({"--solve", Written(folder, text)});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject c = QJsonDocument::fromJson(run.out).object()["check"].toObject();
    const QJsonArray plates = c["width_thickness"].toArray();
    const auto web = std::ranges::find_if(
        plates, [](const QJsonValue &p) { return p["plate"].toString() == "ウェブ"; });
    QVERIFY(web != plates.end());
    QVERIFY(Near(web->toObject().value("ratio").toDouble(), 566 / 11.0));
    QVERIFY(!web->toObject().value("ok").toBool());
    const double Ix = SectionOf("H-600×200×11×17")["Ix_mm4"].toDouble();
    const QJsonObject effective = c["effective"].toObject();
    QVERIFY(Near(effective["A_mm2"].toDouble(), 12663.13));
    QVERIFY(Near(effective["I_mm4"].toDouble(), Ix - 90257.4, 1e-9));
    QVERIFY(Near(effective["Z_mm3"].toDouble(), (Ix - 90257.4) / 300, 1e-9));
    // σc on the effective area
    QVERIFY(Near(c["axial"]["sigma_Nmm2"].toDouble(), 50000 / 12663.13));
}

// Axial loads of two cases, each in a combination by its factor: G 30 kN and P 20 kN, 長期
// G + P = 50 kN and the designer's 1.2·G + 1.6·P = 36 + 32 = 68 kN; a combination without P
// takes G alone.
void TestCommandLine::solveAxialForceOfCombinations()
{
    QTemporaryDir folder;
    QByteArray text = AxialBeam(30000, R"({"flangeBraced": true, "lk_y": 2000},
        "cases": [{"name": "G", "kind": "dead"}, {"name": "P", "kind": "live"}],
        "combinations": [{"name": "長期", "term": "long", "factors": {"G": 1, "P": 1}},
            {"name": "係数", "term": "short", "factors": {"G": 1.2, "P": 1.6}},
            {"name": "固定のみ", "term": "long", "factors": {"G": 1}}])");
    text.replace(R"("force": 30000})", R"("force": 30000},
        {"type": "axial", "force": 20000, "case": "P"})");
    const Run run = Sorvek({"--solve", Written(folder, text)});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    const QJsonArray combinations
        = QJsonDocument::fromJson(run.out).object()["combinations"].toArray();
    QCOMPARE(combinations.size(), 3);
    const double forces[] {50000, 68000, 30000};
    for (qsizetype i = 0; i < combinations.size(); ++i)
        QVERIFY2(Near(combinations[i]["check"]["axial"]["N_N"].toDouble(), forces[i], 1e-12),
            qPrintable(combinations[i]["name"].toString()));
    // 長期 is the compression of the first worked case
    QVERIFY(Near(combinations[0]["check"]["axial"]["fc_Nmm2"].toDouble(), 97.7268));
}

void TestCommandLine::solveRefused_data()
{
    QTest::addColumn<QByteArray>("file"); // empty: no file at all
    QTest::addColumn<QString>("at");
    QTest::addColumn<QString>("error");

    const char *pins = R"([{"x": 0, "vertical": "fixed", "rotation": "free"},
        {"x": 1000, "vertical": "fixed", "rotation": "free"}])";
    const char *load = R"([{"type": "point", "x": 500, "force": 1000}])";
    QTest::newRow("no file") << QByteArray() << QString()
                             << Messages::LoadFailed().section('\n', 0, 0);
    QTest::newRow("load off the beam")
        << BeamFileText(pins, R"([{"type": "point", "x": 1200, "force": 1000}])") << QString()
        << "loads[0].x: " + Messages::OutsideBeam();
    QTest::newRow("single pin") << BeamFileText(
        R"([{"x": 0, "vertical": "fixed", "rotation": "free"}])",
        load) << QString() << "supports: " + Messages::Pivot().arg(QStringLiteral("0"));
    QTest::newRow("position off the span")
        << BeamFileText(pins, load) << "0,1001" << Messages::BadPosition().arg("1001", "1000");
    QTest::newRow("position not a number")
        << BeamFileText(pins, load) << "abc" << Messages::BadPosition().arg("abc", "1000");
    // E·I positive but so small that the deflection overflows to inf, which JSON cannot hold
    QByteArray tiny = BeamFileText(pins, load);
    tiny.replace("\"E\": 200000", "\"E\": 1e-320");
    QTest::newRow("deflection beyond range") << tiny << QString() << Messages::OutOfRange();
    // clamps 0.001 mm apart beside lengths of 500 mm
    QTest::newRow("load of no case")
        << BeamFileText(pins, R"([{"type": "point", "x": 500, "force": 1000, "case": "Q"}])")
        << QString() << "loads[0].case: " + Messages::UnknownCase().arg("Q");
    QByteArray factor = BeamFileText(pins, load);
    factor.replace("\"loads\"",
        R"("combinations": [{"name": "長期", "term": "long", "factors": {"G": 1, "W": 1}}], "loads")");
    QTest::newRow("factor of no case")
        << factor << QString() << "combinations[0].factors.W: " + Messages::UnknownCase().arg("W");
    QByteArray kind = BeamFileText(pins, load);
    kind.replace("\"loads\"", R"("cases": [{"name": "G", "kind": "permanent"}], "loads")");
    QTest::newRow("unknown kind") << kind << QString()
                                  << "cases[0].kind: " + Messages::NotCaseKind();
    QTest::newRow("area load of no use") << BeamFileText(pins,
        R"([{"type": "area", "case": "P", "from": 0, "to": 1000, "width": 3000, "use": "工場", "member": "floor"}])")
                                         << QString() << "loads[0].use: " + Messages::NotRoomUse();
    QTest::newRow("supports too close")
        << BeamFileText(
               R"([{"x": 500, "vertical": "fixed", "rotation": "fixed"},
            {"x": 500.001, "vertical": "fixed", "rotation": "fixed"}])",
               load)
        << QString() << "supports[1].x: " + Messages::SupportsTooClose().arg("500", "500.001");
}

// Refused: exit code 2, the reason on standard error and nothing on standard output.
void TestCommandLine::solveRefused()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, at);
    QFETCH(QString, error);
    QTemporaryDir folder;
    const QString path
        = file.isEmpty() ? folder.filePath(QStringLiteral("none.sorvek")) : Written(folder, file);
    QStringList arguments {"--solve", path};
    if (!at.isEmpty())
        arguments << "--at" << at;
    const Run run = Sorvek(arguments);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QByteArray());
    QVERIFY2(QString::fromUtf8(run.err).contains(error), run.err.constData());
}

// An overhang: a pin at 0 and a roller at 800 mm, P = 1000 N at the free end x = 1000 mm.
// ΣM about x = 0: R2 × 800 = 1000 × 1000, so R2 = 1250 N and R1 = 1000 − 1250 = −250 N.
// M is largest over the inner support: −P × 200 = −200000 N·mm. The tip deflects
// y = P a² (l + a) / (3 E I) = 1000 × 200² × 1000 / (3 × 200000 × 10⁶) = 0.06667 mm, more than
// the span's largest upward P a l² / (9√3 E I) = 0.041 mm. The sheet writes kN and kN·m, what it
// works out to 4 figures.
void TestCommandLine::sheet()
{
    QVERIFY2(Poppler::available(), Poppler::Missing);
    QTemporaryDir folder;
    const QString path = Written(folder,
        BeamFileText(R"([{"x": 0, "vertical": "fixed", "rotation": "free"},
            {"x": 800, "vertical": "fixed", "rotation": "free"}])",
            R"([{"type": "point", "x": 1000, "force": 1000}])"));
    const QString pdf = folder.filePath(QStringLiteral("sheet.pdf"));
    const Run run = Sorvek({"--sheet", path, pdf});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.err, QByteArray());
    const QStringList lines = Poppler::lines(pdf);
    const auto has = [&lines](const QString &start, const QString &end) {
        return std::any_of(lines.begin(), lines.end(), [&](const QString &line) {
            return line.startsWith(Poppler::squeezed(start)) && line.endsWith(end);
        });
    };
    const std::pair<QString, QString> rows[] {
        {QStringLiteral("支点2 位置 x ローラー"), QStringLiteral("800mm")},
        {QStringLiteral("荷重1 集中荷重 P x = 1000 mm"), QStringLiteral("1kN")},
        {QStringLiteral("支点1 反力 R（上向き正） x = 0 mm"), QStringLiteral("-0.25kN")},
        {QStringLiteral("支点2 反力 R（上向き正） x = 800 mm"), QStringLiteral("1.25kN")},
        {QStringLiteral("最大たわみ Ymax x = 1000 mm"), QStringLiteral("0.06667mm")},
        {QStringLiteral("最大曲げモーメント Mmax x = 800 mm"), QStringLiteral("-0.2kN·m")},
        {QStringLiteral("図1 梁図"), QString()}, {Messages::SheetExactSolution(), QString()}};
    for (const auto &[start, end] : rows)
        QVERIFY2(has(start, end), qPrintable(start + u' ' + end));
}

void TestCommandLine::sheetRefused_data()
{
    QTest::addColumn<QByteArray>("file"); // empty: no file at all
    QTest::addColumn<QStringList>("outputs"); // in the folder; an empty name stays empty
    QTest::addColumn<QString>("error");

    const QByteArray beam
        = BeamFileText(R"([{"x": 0, "vertical": "fixed", "rotation": "fixed"}])", "[]");
    QTest::newRow("no file") << QByteArray() << QStringList {"sheet.pdf"}
                             << Messages::LoadFailed().section('\n', 0, 0);
    QTest::newRow("mechanism") << BeamFileText(
        R"([{"x": 0, "vertical": "fixed", "rotation": "free"}])", "[]")
                               << QStringList {"sheet.pdf"}
                               << "supports: " + Messages::Pivot().arg(QStringLiteral("0"));
    QTest::newRow("no output") << beam << QStringList {} << Messages::SheetWithoutOutput();
    QTest::newRow("two outputs") << beam << QStringList {"a.pdf", "b.pdf"}
                                 << Messages::SheetWithoutOutput();
    QTest::newRow("output in no folder") << beam << QStringList {"none/sheet.pdf"}
                                         << Messages::SheetSaveFailed().section('\n', 0, 0);
    QTest::newRow("empty output name") << beam << QStringList {""} << Messages::NoFileName();
}

// Refused: exit code 2, the reason on standard error, nothing on standard output and no PDF.
void TestCommandLine::sheetRefused()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, outputs);
    QFETCH(QString, error);
    QTemporaryDir folder;
    const QString path
        = file.isEmpty() ? folder.filePath(QStringLiteral("none.sorvek")) : Written(folder, file);
    QStringList arguments {"--sheet", path};
    for (const QString &output : outputs)
        arguments << (output.isEmpty() ? output : folder.filePath(output));
    const Run run = Sorvek(arguments);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QByteArray());
    QVERIFY2(QString::fromUtf8(run.err).contains(error), run.err.constData());
    QVERIFY(QDir(folder.path()).entryList({"*.pdf"}, QDir::Files).isEmpty());
}

void TestCommandLine::sheetKeepsWhatItMayNotReplace_data()
{
    QTest::addColumn<bool>("loop"); // of two links; otherwise a read-only file
    QTest::addColumn<QString>("reason");

    QTest::newRow("read-only file") << false << Messages::ReadOnlyNotReplaced();
    QTest::newRow("loop of links") << true << Messages::NotRegularFile();
}

// Refused, as a window would refuse the loop: exit code 2, the file and the reason on standard
// error, and what was there stays. No one is there to ask about the read-only file.
void TestCommandLine::sheetKeepsWhatItMayNotReplace()
{
    QFETCH(bool, loop);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    const QString path = Written(
        folder, BeamFileText(R"([{"x": 0, "vertical": "fixed", "rotation": "fixed"}])", "[]"));
    const QString pdf = folder.filePath(QStringLiteral("sheet.pdf"));
    const QString other = folder.filePath(QStringLiteral("other.pdf"));
    if (loop) {
        QVERIFY(QFile::link(other, pdf));
        QVERIFY(QFile::link(pdf, other));
    } else {
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write("earlier"), 7);
        file.close();
        QVERIFY(QFile::setPermissions(pdf, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    }
    const Run run = Sorvek({"--sheet", path, pdf});
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(QString::fromUtf8(run.err), Messages::SheetSaveFailed().arg(pdf, reason) + u'\n');
    QCOMPARE(QFileInfo(pdf).isSymLink(), loop);
    const QStringList entries
        = QDir(folder.path())
              .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    QCOMPARE(entries,
        loop ? QStringList({"beam.sorvek", "other.pdf", "sheet.pdf"})
             : QStringList({"beam.sorvek", "sheet.pdf"}));
    if (!loop) {
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("earlier"));
    }
}

QTEST_GUILESS_MAIN(TestCommandLine)

// A simple span of 6000 mm of 建築構造用SN400B under G 10 N/mm, its compression flange braced
// (fb = ft = 235/1.5 = 156.67 N/mm²), its own weight the size's: the working of each size is in
// tests/core/tst_selection.cpp, from JIS G 3192's A, Ix and Zx and M = wL²/8, δ = 5wL⁴/(384EI)
// against L/300. Of the narrow H sections H-298×149×5.5×8 is the lightest to pass (bending,
// 0.699); at most 0.65 it is H-300×150×6.5×9 (0.619); at most 260 mm deep among the narrow and
// medium ones H-244×175×7×11 (deflection, 0.711); no narrow size of 150 mm or less passes.
QByteArray SimpleSpanFile(const char *section)
{
    return QByteArray(R"({"format": "sorvek-beam", "version": 1, "length": 6000, "E": 205000,
        "material": "建築構造用SN400B", "selfWeight": true, "check": {"flangeBraced": true},
        "supports": [{"x": 0, "vertical": "fixed", "rotation": "free"},
                     {"x": 6000, "vertical": "fixed", "rotation": "free"}],
        "loads": [{"type": "distributed", "from": 0, "to": 6000, "start": 10, "end": 10}], )")
        + section + "}";
}

void TestCommandLine::select_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("families");
    QTest::addColumn<QString>("lightest"); // empty: none passes
    QTest::addColumn<double>("ratio");
    const QStringList narrow {QStringLiteral("h-narrow")};
    QTest::newRow("the file's own family") << QStringList() << narrow << "H-298×149×5.5×8" << 0.699;
    QTest::newRow("largest ratio")
        << QStringList {"--max-ratio", "0.65"} << narrow << "H-300×150×6.5×9" << 0.619;
    QTest::newRow("largest depth")
        << QStringList {"--families", "h-narrow,h-medium", "--max-depth", "260"}
        << QStringList {"h-narrow", "h-medium"} << "H-244×175×7×11" << 0.711;
    QTest::newRow("none passes") << QStringList {"--max-depth", "150"} << narrow << QString()
                                 << 0.0;
}

void TestCommandLine::select()
{
    QFETCH(QStringList, options);
    QFETCH(QStringList, families);
    QFETCH(QString, lightest);
    QFETCH(double, ratio);
    QTemporaryDir folder;
    const QString path = Written(folder, SimpleSpanFile(R"("section": "H-200×100×5.5×8")"));
    const Run run = Sorvek(QStringList {"--select", path} + options);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QByteArray());
    const QJsonObject answer = QJsonDocument::fromJson(run.out).object();
    const QJsonArray candidates = answer.value("candidates").toArray();
    QVERIFY(!candidates.isEmpty());
    double mass = 0;
    for (const QJsonValue &value : candidates) {
        const QJsonObject c = value.toObject();
        QVERIFY(families.contains(c.value("family").toString()));
        QVERIFY(c.value("ok").isBool());
        QVERIFY(c.value("ratio").isDouble());
        QCOMPARE(c.value("governing").toString(), QStringLiteral("長期"));
        QVERIFY(c.value("mass_kg_per_m").toDouble() >= mass);
        mass = c.value("mass_kg_per_m").toDouble();
    }
    if (lightest.isEmpty()) {
        QVERIFY(answer.value("lightest").isNull());
        return;
    }
    const QJsonObject best = answer.value("lightest").toObject();
    QCOMPARE(best.value("designation").toString(), lightest);
    QVERIFY2(std::abs(best.value("ratio").toDouble() - ratio) < 0.01 * ratio, run.out.constData());
    QVERIFY(best.value("mass_kg_per_m").toDouble() > 0);
}

void TestCommandLine::selectRefused_data()
{
    QTest::addColumn<QByteArray>("file"); // empty: no file at all
    QTest::addColumn<QStringList>("arguments"); // FILE stands for the file's path
    QTest::addColumn<QString>("error");
    const QByteArray jis = SimpleSpanFile(R"("section": "H-200×100×5.5×8")");
    QTest::newRow("no file") << QByteArray() << QStringList {"--select", "FILE"}
                             << Messages::LoadFailed().section('\n', 0, 0);
    QTest::newRow("unknown family")
        << jis << QStringList {"--select", "FILE", "--families", "h-wide,h-giant"}
        << Messages::UnknownFamily().arg("h-giant",
               "h-wide,h-medium,h-narrow,channel,equal-angle,unequal-angle,stkr,stk,lip-channel");
    QTest::newRow("unknown axis") << jis << QStringList {"--select", "FILE", "--axis", "diagonal"}
                                  << Messages::NotAxisValue().arg("diagonal");
    QTest::newRow("depth not a number")
        << jis << QStringList {"--select", "FILE", "--max-depth", "abc"}
        << Messages::NotPositiveOption().arg("--max-depth", "abc");
    QTest::newRow("ratio of 0") << jis << QStringList {"--select", "FILE", "--max-ratio", "0"}
                                << Messages::NotPositiveOption().arg("--max-ratio", "0");
    // a typed I names no table to take sizes from
    QByteArray typed = SimpleSpanFile(R"("I": 18000000)");
    typed.replace(R"("selfWeight": true, )", "");
    QTest::newRow("no JIS section")
        << typed << QStringList {"--select", "FILE"} << Messages::SelectNeedsFamilies();
    QTest::newRow("options without --select")
        << jis << QStringList {"--max-ratio", "0.9"} << Messages::SelectOptionWithoutSelect();
}

void TestCommandLine::selectRefused()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    QTemporaryDir folder;
    const QString path
        = file.isEmpty() ? folder.filePath(QStringLiteral("none.sorvek")) : Written(folder, file);
    arguments.replaceInStrings(QStringLiteral("FILE"), path);
    const Run run = Sorvek(arguments);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QByteArray());
    QVERIFY2(QString::fromUtf8(run.err).contains(error), run.err.constData());
}

#include "tst_commandline.moc"
