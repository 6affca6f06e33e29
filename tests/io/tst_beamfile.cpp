#include "core/language.h"
#include "core/messages.h"
#include "core/numbertext.h"
#include "io/beamfile.h"
#include "io/wholefile.h"
#include "tools/workedcalculation.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// The example of the format as a user would write it: pins at 0 and 4000, a spring of
// 800 N/mm at the tip, and one load of each kind.
const QByteArray Example = R"({
  "format": "sorvek-beam",
  "version": 1,
  "length": 5500,
  "E": 205000,
  "I": 23500000,
  "supports": [
    {"x": 0, "vertical": "fixed", "rotation": "free"},
    {"x": 4000, "vertical": "fixed", "rotation": "free"},
    {"x": 5500, "vertical": 800, "rotation": "free"}
  ],
  "loads": [
    {"type": "point", "x": 5500, "force": 8000},
    {"type": "moment", "x": 2000, "moment": 1500000},
    {"type": "distributed", "from": 0, "to": 4000, "start": 2, "end": 2}
  ]
})";

Beam ExampleBeam()
{
    return {5500, 205000, 23500000, {Pin(0), Pin(4000), {5500, {Hold::Spring, 800}, {Hold::Free}}},
        {PointLoad {8000, 5500}, MomentLoad {1500000, 2000}, DistributedLoad {0, 4000, 2, 2}}};
}

using Edit = std::function<void(QJsonObject &)>;

// The example with one edit, as bytes.
QByteArray Edited(const Edit &edit)
{
    QJsonObject root = QJsonDocument::fromJson(Example).object();
    edit(root);
    return QJsonDocument(root).toJson();
}

// An edit of one field of one item of a list; an undefined value removes the field.
Edit ItemField(const QString &list, int index, const QString &key, const QJsonValue &value)
{
    return [=](QJsonObject &root) {
        QJsonArray items = root.value(list).toArray();
        QJsonObject item = items.at(index).toObject();
        if (value.isUndefined())
            item.remove(key);
        else
            item.insert(key, value);
        items.replace(index, item);
        root.insert(list, items);
    };
}

// An item put into a list at index.
Edit InsertItem(const QString &list, int index, const QJsonObject &item)
{
    return [=](QJsonObject &root) {
        QJsonArray items = root.value(list).toArray();
        items.insert(index, item);
        root.insert(list, items);
    };
}

Edit Field(const QString &key, const QJsonValue &value)
{
    return [=](QJsonObject &root) {
        if (value.isUndefined())
            root.remove(key);
        else
            root.insert(key, value);
    };
}

// H-300×150×6.5×9, whose table (JIS G 3192; JFE Steel's "5-1. H形鋼の断面性能表") gives
// Ix 7210 cm⁴ and Iy 508 cm⁴: its contour gives both within 0.1 %.
const QString H300 = QStringLiteral("H-300×150×6.5×9");
constexpr double TableIx = 7210e4; // mm⁴
constexpr double TableIy = 508e4;

double SectionI(BendingAxis axis)
{
    return JisSteelSection(H300, axis).section.I;
}

QJsonObject Designation(const QString &designation, const QString &axis)
{
    return {{"designation", designation}, {"axis", axis}};
}

// The example naming a section, with an I or none.
QByteArray Named(const QJsonValue &section, const QJsonValue &I)
{
    return Edited([=](QJsonObject &root) {
        Field("section", section)(root);
        Field("I", I)(root);
    });
}

void WriteAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

Q_DECLARE_METATYPE(BeamFile)
Q_DECLARE_METATYPE(BendingAxis)

// The beam file read, written and refused, each refusal naming the field and why.
class TestBeamFile : public QObject {
    Q_OBJECT

private slots:
    void readsTheExample();
    void roundTrip_data();
    void roundTrip();
    void keepsTheBytesOfAnEarlierFile();
    void takesIFromTheJisSection_data();
    void takesIFromTheJisSection();
    void readsWhatTheProgramSaves_data();
    void readsWhatTheProgramSaves();
    void readsAxialLoadsAmongTheOthers();
    void refusals_data();
    void refusals();
    void refusesWhatIsNotJson();
    void readsABeamThatCannotStand();
    void savesAndLoads();
    void refusesOtherThanSmallRegularFiles_data();
    void refusesOtherThanSmallRegularFiles();
};

void TestBeamFile::readsTheExample()
{
    const DecodedBeamFile decoded = DecodeBeamFile(Example);
    QCOMPARE(decoded.error, QString());
    QVERIFY(decoded.file.beam == ExampleBeam());
    QVERIFY(!decoded.file.title && !decoded.file.section && !decoded.file.sectionModulus
        && !decoded.file.material && !decoded.file.strength && !decoded.file.limitRatio);

    // Fields the format does not know are passed over, at every level.
    const QByteArray extra = Edited([](QJsonObject &root) {
        root.insert("colour", "red");
        ItemField("supports", 1, "note", QJsonArray {1, 2})(root);
        ItemField("loads", 0, "colour", "snow")(root);
    });
    QVERIFY(DecodeBeamFile(extra).file.beam == ExampleBeam());
}

void TestBeamFile::roundTrip_data()
{
    QTest::addColumn<BeamFile>("file");

    QTest::newRow("the example") << BeamFile {
        ExampleBeam(), {}, {}, {}, {}, {}, {}, {}, {}, {}, {}};
    // Every optional field, texts beyond ASCII, and numbers that only the shortest exact
    // form gives back: a third, a tenth, the extremes of double range.
    QTest::newRow("every field, awkward numbers") << BeamFile {
        {1000.0 / 3, 0.1 + 0.2, JisSteelSection("H-200×100×5.5×8", BendingAxis::Weak).section.I,
            {FixedEnd(0), {1000.0 / 3, {Hold::Spring, 1e-300}, {Hold::Spring, 1e300}},
                {100, {Hold::Free}, {Hold::Fixed}}},
            {DistributedLoad {0.1, 200.0 / 3, -1.0 / 7, 5e-324}, MomentLoad {-2.5e17, 1000.0 / 3},
                PointLoad {-0.0, 0}}},
        QStringLiteral("二階床梁 B-1 ✓ 𠮷"), QStringLiteral("H-200×100×5.5×8"), 181000.5,
        QStringLiteral("一般構造用鋼SS400"), 245, 360,
        CheckSettings {.term = LoadTerm::Short,
            .F = 215,
            .lb = 1000.0 / 3,
            .lbTop = 1500,
            .lbBottom = 0.1,
            .C = 2.3,
            .momentGradient = true,
            .limitRatio = 250,
            .restrained = true,
            .flangeBraced = true,
            .depth = 200,
            .flangeArea = 800,
            .teeRadius = 26.1,
            .thickness = 1.0 / 3},
        TitleBlock {QStringLiteral("倉庫棟"), QStringLiteral("G1"), QStringLiteral("倉庫"),
            QStringLiteral("設計 太郎"), {}, QStringLiteral("承認 花子"),
            QStringLiteral("2026/12/20")},
        BendingAxis::Weak, {}};
    // the check's settings left to their defaults but the term
    QTest::newRow("check with its defaults")
        << BeamFile {ExampleBeam(), {}, {}, {}, {}, {}, {}, CheckSettings {}, {}, {}, {}};
    // each switch alone, so that one written under another's key is caught
    for (const auto &[key, member] : {std::pair {"restrained", &CheckSettings::restrained},
             std::pair {"flangeBraced", &CheckSettings::flangeBraced},
             std::pair {"momentGradient", &CheckSettings::momentGradient}}) {
        BeamFile file {ExampleBeam(), {}, {}, {}, {}, {}, {}, CheckSettings {}, {}, {}, {}};
        (*file.check).*member = true;
        QTest::addRow("check %s alone", key) << file;
    }
    // loads by case: a floor load by the table as a trapezoid, snow, a typed pressure, the
    // region, combinations of the designer's own with a negative factor, and pattern loading
    {
        CaseLoads loading;
        loading.cases.push_back({"S", CaseKind::Snow, QStringLiteral("屋根の積雪")});
        loading.cases.push_back(NewCase(CaseKind::Wind, loading.cases));
        AreaLoad office {0, 2000, 3000, 0, std::pair {RoomUse::Office, LoadedMember::Girder},
            std::nullopt, AreaDistribution::Trapezoid, 1000.0 / 3};
        AreaLoad snow {500, 1500, 1500, 0, std::nullopt, SnowInput {45, 30, 22.5}, {}, 0};
        AreaLoad typed {0, 1000, 2500, 1234.5, std::nullopt, std::nullopt};
        loading.loads = {{PointLoad {-0.0, 0}}, {office, "P"}, {snow, "S"}, {typed, "P"},
            {DistributedLoad {0, 2000, -0.5, -0.25}, "W"}};
        loading.region = SnowRegion::HeavySnow;
        loading.combinations = {{"長期", LoadTerm::Long, {{"G", 1}, {"P", 1}}},
            {"短期（吹上げ）", LoadTerm::Short, {{"G", 1}, {"W", -1.5}}}};
        loading.pattern = true;
        const Beam frame {2000, 205000, 1e7, {Pin(0), Pin(1000), Pin(2000)}, {}};
        BeamFile file {LoadedBeam(frame, loading), {}, {}, {}, {}, {}, {}, {}, {}, {}, loading};
        QTest::newRow("load cases") << file;
    }
    QTest::newRow("no loads") << BeamFile {
        {2000, 1, 1, {Pin(0), Pin(2000)}, {}}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}};
    // axial loads in two cases, a tension among them, with a column's buckling lengths; and a
    // beam of G loads alone whose one axial force makes it a beam of cases
    {
        CaseLoads loading;
        loading.loads = {{PointLoad {1000, 1500}}, {DistributedLoad {0, 3000, 2, 2}, "P"}};
        loading.axialLoads = {{50000, "G"}, {-1.0 / 3, "P"}, {0.1, "G"}};
        const Beam frame {3000, 205000, 1e7, {Pin(0), Pin(3000)}, {}};
        CheckSettings column;
        column.role = MemberRole::Column;
        column.lkx = 3000;
        column.lky = 1000.0 / 3;
        QTest::newRow("axial loads, a column's lk") << BeamFile {
            LoadedBeam(frame, loading), {}, {}, {}, {}, {}, {}, column, {}, {}, loading};
        CaseLoads dead;
        dead.loads = {{PointLoad {1000, 1500}}};
        dead.axialLoads = {{-20000, "G"}};
        CheckSettings other;
        other.lky = 1500;
        QTest::newRow("one axial load in G, lk_y alone")
            << BeamFile {LoadedBeam(frame, dead), {}, {}, {}, {}, {}, {}, other, {}, {}, dead};
    }
}

void TestBeamFile::roundTrip()
{
    QFETCH(BeamFile, file);
    const QByteArray bytes = EncodeBeamFile(file);
    const DecodedBeamFile decoded = DecodeBeamFile(bytes);
    QCOMPARE(decoded.error, QString());
    QVERIFY(decoded.file == file);
    QCOMPARE(EncodeBeamFile(decoded.file), bytes);
    // UTF-8 as it stands, not escaped.
    if (file.title)
        QVERIFY(bytes.contains(file.title->toUtf8()));
    // The file holds keys, never labels: saved and read in English, the same bytes and beam.
    QByteArray english;
    DecodedBeamFile readInEnglish;
    {
        UseLanguage(Language::English);
        const auto japanese = qScopeGuard([] { UseLanguage(Language::Japanese); });
        english = EncodeBeamFile(file);
        readInEnglish = DecodeBeamFile(bytes);
    }
    QCOMPARE(english, bytes);
    QCOMPARE(readInEnglish.error, QString());
    QVERIFY(readInEnglish.file == file);
}

// A file saved before the check had more settings is written again byte for byte: nothing is
// added for the settings it leaves to their defaults.
void TestBeamFile::keepsTheBytesOfAnEarlierFile()
{
    const QByteArray earlier = R"({
    "E": 205000,
    "I": 18100000,
    "Z": 181000,
    "check": {
        "C": 1.75,
        "F": 235,
        "lb": 1500,
        "limit": 250,
        "term": "short"
    },
    "format": "sorvek-beam",
    "length": 3000,
    "loads": [
        {
            "force": 1000,
            "type": "point",
            "x": 1500
        }
    ],
    "material": "一般構造用鋼SS400",
    "supports": [
        {
            "rotation": "free",
            "vertical": "fixed",
            "x": 0
        },
        {
            "rotation": "free",
            "vertical": "fixed",
            "x": 3000
        }
    ],
    "version": 1
}
)";
    const DecodedBeamFile decoded = DecodeBeamFile(earlier);
    QCOMPARE(decoded.error, QString());
    QCOMPARE(EncodeBeamFile(decoded.file), earlier);
}

void TestBeamFile::takesIFromTheJisSection_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<BendingAxis>("axis"); // the section's, as the record takes it
    QTest::addColumn<double>("table"); // the table's I of that axis, mm⁴

    const QJsonValue none = QJsonValue::Undefined;
    const auto strong = BendingAxis::Strong;
    const auto weak = BendingAxis::Weak;
    QTest::newRow("no I, strong axis")
        << Named(Designation(H300, "strong"), none) << strong << TableIx;
    QTest::newRow("no I, weak axis") << Named(Designation(H300, "weak"), none) << weak << TableIy;
    QTest::newRow("no I, no axis: the strong one") << Named(H300, none) << strong << TableIx;
    QTest::newRow("the table's Ix, strong axis")
        << Named(Designation(H300, "strong"), TableIx) << strong << TableIx;
    // 508 cm⁴ against the contour's 507.53: 0.093 %
    QTest::newRow("the table's Iy names the weak axis") << Named(H300, TableIy) << weak << TableIy;
    QTest::newRow("the table's Ix, designation typed with x")
        << Named("H-300x150x6.5x9", TableIx) << strong << TableIx;
    QTest::newRow("0.099 % above the section's")
        << Named(Designation(H300, "strong"), SectionI(strong) * 1.00099) << strong << TableIx;
    QTest::newRow("0.099 % below the section's")
        << Named(H300, SectionI(weak) * 0.99901) << weak << TableIy;
}

// A file naming a JIS size bends with the section's own I about the axis it states, or about
// the axis its I names: the beam's I and the record's section are that one.
void TestBeamFile::takesIFromTheJisSection()
{
    QFETCH(QByteArray, bytes);
    QFETCH(BendingAxis, axis);
    QFETCH(double, table);
    const DecodedBeamFile decoded = DecodeBeamFile(bytes);
    QCOMPARE(decoded.error, QString());
    const CalculationRecord record = RecordOfBeamFile(decoded.file, std::nullopt);
    QVERIFY(record.section);
    QCOMPARE(record.section->designation, H300);
    QCOMPARE(record.section->axis, axis);
    QCOMPARE(decoded.file.beam.I, record.section->I);
    QCOMPARE(record.beam.I, record.section->I);
    QVERIFY2(qAbs(record.section->I - table) <= 1e-3 * table,
        qPrintable(QString::number(record.section->I)));
}

void TestBeamFile::readsWhatTheProgramSaves_data()
{
    QTest::addColumn<BeamFile>("file");
    QTest::addColumn<QString>("section"); // the JIS size read back; empty: none
    QTest::addColumn<double>("I"); // the beam's, read back

    // A run of 角材 30 × 20 (I = 30·20³/12 = 20000 mm⁴) names no section.
    const CalculationRecord bar = *CalculateWorkedCase().record;
    QTest::newRow("角材") << BeamFileOf(bar.beam, bar) << QString() << 20000.0;
    // A run of a JIS size: the main window's single-precision I, read back as the section's.
    const CalculationRecord rolled = *CalculateRolledBeam().record;
    QTest::newRow("JIS size") << BeamFileOf(rolled.beam, rolled)
                              << QStringLiteral("H-200×100×5.5×8") << rolled.section->I;
    // An I typed over the section's in the analysis window leaves the section behind.
    Beam edited = rolled.beam;
    edited.I = 80000;
    QTest::newRow("JIS size, I edited") << BeamFileOf(edited, rolled) << QString() << 80000.0;
    // The main window's material box takes any text beside a typed modulus.
    CalculationRecord typed = bar;
    typed.materialText = QStringLiteral("木材");
    typed.material.reset();
    QTest::newRow("typed material") << BeamFileOf(typed.beam, typed) << QString() << 20000.0;
}

// Every file the analysis window saves is read again, with the record's material text.
void TestBeamFile::readsWhatTheProgramSaves()
{
    QFETCH(BeamFile, file);
    QFETCH(QString, section);
    QFETCH(double, I);
    QVERIFY(file.material);
    const DecodedBeamFile decoded = DecodeBeamFile(EncodeBeamFile(file));
    QCOMPARE(decoded.error, QString());
    QCOMPARE(decoded.file.section.value_or(QString()), section);
    QCOMPARE(decoded.file.beam.I, I);
    QCOMPARE(decoded.file.material, file.material);
    const CalculationRecord record = RecordOfBeamFile(decoded.file, std::nullopt);
    QCOMPARE(record.section ? record.section->designation : QString(), section);
    QCOMPARE(record.materialText, *file.material);
}

// An axial load stands anywhere among the loads: it is taken apart from the bending loads, in G
// unless it names its case, and a fault of any load names its place in the file.
void TestBeamFile::readsAxialLoadsAmongTheOthers()
{
    const QByteArray bytes = Edited([](QJsonObject &root) {
        InsertItem("loads", 0, {{"type", "axial"}, {"force", 50000}})(root);
        InsertItem("loads", 2, {{"type", "axial"}, {"force", -2000}, {"case", "P"}})(root);
    });
    const DecodedBeamFile decoded = DecodeBeamFile(bytes);
    QCOMPARE(decoded.error, QString());
    QVERIFY(decoded.file.loading);
    QVERIFY(
        (decoded.file.loading->axialLoads == std::vector<AxialLoad> {{50000, "G"}, {-2000, "P"}}));
    QCOMPARE(decoded.file.loading->loads.size(), 3u);
    // the bending loads are the example's, untouched by the axial ones
    QVERIFY(decoded.file.beam.loads == ExampleBeam().loads);
    QVERIFY(!decoded.file.check);
    // written after the others, and read back the same
    const QByteArray written = EncodeBeamFile(decoded.file);
    const QJsonArray loads = QJsonDocument::fromJson(written).object().value("loads").toArray();
    QCOMPARE(loads.size(), 5);
    QCOMPARE(loads.at(3).toObject().value("type").toString(), QStringLiteral("axial"));
    QCOMPARE(loads.at(4).toObject().value("case").toString(), QStringLiteral("P"));
    QVERIFY(DecodeBeamFile(written).file == decoded.file);

    // faults behind an axial load name their own place: the couple is loads[2] here
    const QByteArray behind = Edited([](QJsonObject &root) {
        InsertItem("loads", 0, {{"type", "axial"}, {"force", 1}})(root);
        ItemField("loads", 2, "x", -1)(root);
    });
    QCOMPARE(DecodeBeamFile(behind).error,
        Messages::FieldFault().arg("loads[2].x", Messages::OutsideBeam()));
}

void TestBeamFile::refusals_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");

    const QJsonValue none = QJsonValue::Undefined;
    const auto row = [](const char *tag, const QByteArray &bytes, const QString &field,
                         const QString &reason) {
        QTest::newRow(tag) << bytes << Messages::FieldFault().arg(field, reason);
    };
    QTest::newRow("an array") << QByteArray("[1, 2]") << Messages::NotJsonObject();
    row("no format", Edited(Field("format", none)), "format", Messages::NotBeamFile());
    row("another format", Edited(Field("format", "sorvek-section")), "format",
        Messages::NotBeamFile());
    row("no version", Edited(Field("version", none)), "version", Messages::Missing());
    row("version as text", Edited(Field("version", "1")), "version", Messages::NotNumber());
    row("version 1.5", Edited(Field("version", 1.5)), "version", Messages::NotVersion());
    row("version 0", Edited(Field("version", 0)), "version", Messages::NotVersion());
    row("a higher version", Edited(Field("version", 2)), "version",
        Messages::NewerVersion().arg(2).arg(1));
    row("no length", Edited(Field("length", none)), "length", Messages::Missing());
    row("length as text", Edited(Field("length", "5500")), "length", Messages::NotNumber());
    row("length 0", Edited(Field("length", 0)), "length", Messages::NotPositive());
    row("E negative", Edited(Field("E", -205000)), "E", Messages::NotPositive());
    row("no I", Edited(Field("I", none)), "I", Messages::Missing());
    row("no supports", Edited(Field("supports", none)), "supports", Messages::Missing());
    row("supports not a list", Edited(Field("supports", QJsonObject())), "supports",
        Messages::NotList());
    row("a support not an object", Edited([](QJsonObject &root) {
        root.insert("supports", QJsonArray {root.value("supports").toArray().at(0), 4000});
    }),
        "supports[1]", Messages::NotObject());
    row("support x beyond the beam", Edited(ItemField("supports", 1, "x", 6000)), "supports[1].x",
        Messages::OutsideBeam());
    row("support without x", Edited(ItemField("supports", 0, "x", none)), "supports[0].x",
        Messages::Missing());
    row("two supports at one x", Edited(ItemField("supports", 2, "x", 4000)), "supports[2].x",
        Messages::SupportsAtOneX());
    row("vertical neither held nor a spring",
        Edited(ItemField("supports", 2, "vertical", "pinned")), "supports[2].vertical",
        Messages::NotHold());
    row("vertical spring of 0", Edited(ItemField("supports", 2, "vertical", 0)),
        "supports[2].vertical", Messages::NotPositive());
    row("no rotation", Edited(ItemField("supports", 0, "rotation", none)), "supports[0].rotation",
        Messages::Missing());
    row("rotation spring negative", Edited(ItemField("supports", 1, "rotation", -5)),
        "supports[1].rotation", Messages::NotPositive());
    row("no loads", Edited(Field("loads", none)), "loads", Messages::Missing());
    row("load x beyond the beam", Edited(ItemField("loads", 0, "x", 5500.5)), "loads[0].x",
        Messages::OutsideBeam());
    row("force as a truth value", Edited(ItemField("loads", 0, "force", true)), "loads[0].force",
        Messages::NotNumber());
    row("unknown load type", Edited(ItemField("loads", 1, "type", "torque")), "loads[1].type",
        Messages::NotLoadType());
    row("no load type", Edited(ItemField("loads", 1, "type", none)), "loads[1].type",
        Messages::Missing());
    row("couple without its moment", Edited(ItemField("loads", 1, "moment", none)),
        "loads[1].moment", Messages::Missing());
    row("couple before the beam", Edited(ItemField("loads", 1, "x", -1)), "loads[1].x",
        Messages::OutsideBeam());
    row("distributed ending at its start", Edited(ItemField("loads", 2, "to", 0)), "loads[2].to",
        Messages::LoadEndNotRight());
    row("distributed from beyond the beam", Edited(ItemField("loads", 2, "from", -10)),
        "loads[2].from", Messages::OutsideBeam());
    row("distributed start as text", Edited(ItemField("loads", 2, "start", "2")), "loads[2].start",
        Messages::NotNumber());
    row("distributed without its end", Edited(ItemField("loads", 2, "end", none)), "loads[2].end",
        Messages::Missing());
    row("title a number", Edited(Field("title", 5)), "title", Messages::NotText());
    row("section a list", Edited(Field("section", QJsonArray())), "section", Messages::NotText());
    row("Z negative", Edited(Field("Z", -1)), "Z", Messages::NotPositive());
    row("strength as text", Edited(Field("strength", "245")), "strength", Messages::NotNumber());
    row("limit ratio 0", Edited(Field("limitRatio", 0)), "limitRatio", Messages::NotPositive());
    row("material a number", Edited(Field("material", 400)), "material", Messages::NotText());
    row("check a number", Edited(Field("check", 1)), "check", Messages::NotObject());
    row("section without its designation", Edited(Field("section", QJsonObject {{"axis", "weak"}})),
        "section.designation", Messages::Missing());
    row("section axis unknown",
        Edited(Field("section", QJsonObject {{"designation", "H-200×100×5.5×8"}, {"axis", "x"}})),
        "section.axis", Messages::NotAxis());
    row("check term unknown", Edited(Field("check", QJsonObject {{"term", "medium"}})),
        "check.term", Messages::NotLoadTerm());
    row("check lb 0", Edited(Field("check", QJsonObject {{"lb", 0}})), "check.lb",
        Messages::NotPositive());
    row("check F as text", Edited(Field("check", QJsonObject {{"F", "235"}})), "check.F",
        Messages::NotNumber());
    const auto check = [](const char *key, const QJsonValue &value) {
        return Edited(Field("check", QJsonObject {{key, value}}));
    };
    row("check restrained a number", check("restrained", 1), "check.restrained",
        Messages::NotBoolean());
    row("check flange braced as text", check("flangeBraced", "true"), "check.flangeBraced",
        Messages::NotBoolean());
    row("check moment gradient null", check("momentGradient", QJsonValue::Null),
        "check.momentGradient", Messages::NotBoolean());
    row("check lb_top 0", check("lb_top", 0), "check.lb_top", Messages::NotPositive());
    row("check lb_bottom as text", check("lb_bottom", "1500"), "check.lb_bottom",
        Messages::NotNumber());
    row("check depth negative", check("depth", -200), "check.depth", Messages::NotPositive());
    row("check flange area 0", check("flangeArea", 0), "check.flangeArea", Messages::NotPositive());
    row("check tee radius a truth value", check("teeRadius", true), "check.teeRadius",
        Messages::NotNumber());
    row("check thickness negative", check("thickness", -9), "check.thickness",
        Messages::NotPositive());
    row("check role unknown", check("role", "beam"), "check.role", Messages::NotMemberRole());
    row("check role a number", check("role", 1), "check.role", Messages::NotText());
    row("check role by its label", check("role", "柱"), "check.role", Messages::NotMemberRole());
    row("check lk_x 0", check("lk_x", 0), "check.lk_x", Messages::NotPositive());
    row("check lk_y as text", check("lk_y", "3000"), "check.lk_y", Messages::NotNumber());
    const auto axial = [](QJsonObject item) {
        item.insert("type", "axial");
        return Edited(InsertItem("loads", 3, item));
    };
    row("axial load without its force", axial({}), "loads[3].force", Messages::Missing());
    row("axial force as text", axial({{"force", "50000"}}), "loads[3].force",
        Messages::NotNumber());
    row("axial load of a case not listed", axial({{"force", 50000}, {"case", "Q"}}),
        "loads[3].case", Messages::UnknownCase().arg("Q"));
    row("axial case a number", axial({{"force", 50000}, {"case", 1}}), "loads[3].case",
        Messages::NotText());

    // A name the program does not know, as a designation of no JIS size; the program names no
    // other section.
    QTest::newRow("section of no size") << Named("H-300x150",
        TableIx) << QStringLiteral("section: 「H-300x150」に一致するJIS形鋼がありません");
    QTest::newRow("section 角材") << Named(
        "角材", 20000) << QStringLiteral("section: 「角材」に一致するJIS形鋼がありません");
    QTest::newRow("designation of no size") << Named(Designation("H-300×150", "strong"),
        none) << QStringLiteral("section.designation: 「H-300×150」に一致するJIS形鋼がありません");
    // An I that is not the section's about the stated axis, or about either.
    const auto otherAxis = [](double I, const QString &axis, double sectionI) {
        return Messages::FieldFault().arg("I",
            Messages::IOfOtherAxis().arg(
                NumberText::fromDouble(I), H300, axis, NumberText::fromDouble(sectionI)));
    };
    const double Ix = SectionI(BendingAxis::Strong), Iy = SectionI(BendingAxis::Weak);
    QTest::newRow("I of another section") << Named(Designation("H-300x150x6.5x9", "strong"), 2e8)
                                          << otherAxis(2e8, Messages::StrongAxis(), Ix);
    QTest::newRow("I 0.101 % above the section's") << Named(Designation(H300, "strong"),
        Ix * 1.00101) << otherAxis(Ix * 1.00101, Messages::StrongAxis(), Ix);
    QTest::newRow("the table's Ix about the weak axis") << Named(
        Designation(H300, "weak"), TableIx) << otherAxis(TableIx, Messages::WeakAxis(), Iy);
    QTest::newRow("I of neither axis")
        << Named(H300, 2e8)
        << Messages::FieldFault().arg("I",
               Messages::IOfNeitherAxis().arg(
                   "200000000", H300, NumberText::fromDouble(Ix), NumberText::fromDouble(Iy)));
    row("I as text beside a section", Named(H300, "72100000"), "I", Messages::NotNumber());

    row("title block a list", Edited(Field("titleBlock", QJsonArray())), "titleBlock",
        Messages::NotObject());
    row("title block subject a number", Edited(Field("titleBlock", QJsonObject {{"subject", 1}})),
        "titleBlock.subject", Messages::NotText());
}

// Nothing of a refused file is taken.
void TestBeamFile::refusals()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    const DecodedBeamFile decoded = DecodeBeamFile(bytes);
    QCOMPARE(decoded.error, error);
    QVERIFY(decoded.file == BeamFile());
}

void TestBeamFile::refusesWhatIsNotJson()
{
    const DecodedBeamFile cut = DecodeBeamFile(Example.left(100));
    QVERIFY2(cut.error.startsWith(QStringLiteral("JSONとして読めません（")), qPrintable(cut.error));
    QVERIFY(cut.file == BeamFile());
    QVERIFY(DecodeBeamFile(QByteArray("{\"format\": \"sorvek-beam\",,}"))
                .error.startsWith(QStringLiteral("JSONとして読めません（26バイト目付近")));
}

// A beam whose supports let it move is read; solving it refuses it, naming the supports.
void TestBeamFile::readsABeamThatCannotStand()
{
    const DecodedBeamFile decoded = DecodeBeamFile(Edited(Field("supports", QJsonArray {})));
    QCOMPARE(decoded.error, QString());
    const std::optional<BeamFault> fault = FaultOf(decoded.file.beam);
    QVERIFY(fault);
    QCOMPARE(BeamFaultText(*fault, decoded.file.beam),
        QStringLiteral("supports: ") + Messages::NoSupport());
}

void TestBeamFile::savesAndLoads()
{
    QTemporaryDir dir;
    const QString path = BeamFilePath(dir.filePath("beam"));
    QCOMPARE(path, dir.filePath("beam.sorvek"));
    QCOMPARE(BeamFilePath(dir.filePath("beam.SORVEK")), dir.filePath("beam.SORVEK"));

    const BeamFile file {
        ExampleBeam(), QStringLiteral("片持ち梁"), {}, 1000, {}, {}, 250, {}, {}, {}, {}};
    WriteAll(path, "earlier contents");
    QCOMPARE(SaveBeamFile(path, file), QString());
    const DecodedBeamFile loaded = LoadBeamFile(path);
    QCOMPARE(loaded.error, QString());
    QVERIFY(loaded.file == file);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList {"beam.sorvek"});

    QVERIFY(QDir(dir.path()).mkdir("folder.sorvek"));
    QCOMPARE(SaveBeamFile(dir.filePath("folder.sorvek"), file), Messages::NotRegularFile());
}

void TestBeamFile::refusesOtherThanSmallRegularFiles_data()
{
    QTest::addColumn<QByteArray>("contents"); // empty: a folder in its place
    QTest::addColumn<QString>("error");

    QTest::newRow("folder") << QByteArray() << Messages::NotRegularFile();
    // Blanks after the object are still JSON: the limit alone refuses it.
    QTest::newRow("one byte over the limit")
        << Example + QByteArray(LargestReadFile + 1 - Example.size(), ' ')
        << Messages::BeamFileTooLarge().arg(LargestReadFile);
}

void TestBeamFile::refusesOtherThanSmallRegularFiles()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, error);
    QTemporaryDir dir;
    const QString path = dir.filePath("beam.sorvek");
    if (contents.isEmpty())
        QVERIFY(QDir(dir.path()).mkdir("beam.sorvek"));
    else
        WriteAll(path, contents);
    const DecodedBeamFile loaded = LoadBeamFile(path);
    QCOMPARE(loaded.error, error);
    QVERIFY(loaded.file == BeamFile());

    // At the limit the file is read and judged by what it holds.
    if (!contents.isEmpty()) {
        WriteAll(path, contents.chopped(1));
        QCOMPARE(LoadBeamFile(path).error, QString());
    }
}

QTEST_GUILESS_MAIN(TestBeamFile)
#include "tst_beamfile.moc"
