#include "core/beamdraft.h"
#include "core/buckling.h"
#include "core/checks/allowable.h"
#include "core/choices.h"
#include "core/language.h"
#include "core/loadcase.h"
#include "core/loading.h"
#include "core/materials.h"
#include "core/record.h"
#include "core/sections.h"
#include "core/shapes/jisfamilies.h"
#include "core/titleblock.h"
#include "core/units.h"

#include <QSet>
#include <QTest>

#include <functional>

namespace {

// What a table gives in the language in use: each entry's label, and the entries a round trip
// through its label or its key did not give back.
struct TableTrips {
    QStringList keys;
    QStringList labels;
    QStringList lost; // "label → other entry" or "key → other entry"
};
using TripsOfTable = std::function<TableTrips()>;

// table: the function that hands out the table, as a reference to it or a span over it.
template<class Table> TripsOfTable TripsOf(Table table)
{
    return [table] {
        const auto &entries = table();
        TableTrips trips;
        for (const auto &entry : entries) {
            trips.keys << entry.text;
            trips.labels << LabelOf(entry);
            if (FindByLabel(entries, LabelOf(entry)) != &entry)
                trips.lost << QStringLiteral("label ") + LabelOf(entry);
            if (FindByText(entries, entry.text) != &entry)
                trips.lost << QStringLiteral("key ") + entry.text;
        }
        return trips;
    };
}

// Whether a text holds a character of the Unicode blocks Japanese is written in: CJK Symbols and
// Punctuation, Hiragana and Katakana (U+3000–30FF, 「・」 among them), CJK Unified Ideographs
// Extension A (U+3400–4DBF), CJK Unified Ideographs (U+4E00–9FFF), CJK Compatibility Ideographs
// (U+F900–FAFF) and Halfwidth and Fullwidth Forms (U+FF00–FFEF: 「（」, 「ｶﾞ」).
bool HasJapanese(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 0x3000 && u <= 0x30FF) || (u >= 0x3400 && u <= 0x4DBF)
            || (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF)
            || (u >= 0xFF00 && u <= 0xFFEF);
    });
}

// Switches to English for one test and back to Japanese, the source language, at its end.
class InEnglish {
public:
    InEnglish() { m_loaded = UseLanguage(Language::English); }
    ~InEnglish() { UseLanguage(Language::Japanese); }
    bool loaded() const { return m_loaded; }

private:
    bool m_loaded = false;
};

} // namespace

Q_DECLARE_METATYPE(TripsOfTable)

// Every choice of the core is a key that files store and a label people read: each table round
// trips through both in either language, and English has a label of its own for each.
class TestChoices : public QObject {
    Q_OBJECT

private slots:
    void roundTrips_data();
    void roundTrips();
    void captions_data();
    void captions();
    void pickedLabelsGiveKeys();
    void workingNamesLabels();
};

void TestChoices::roundTrips_data()
{
    QTest::addColumn<TripsOfTable>("trips");
    QTest::addColumn<int>("count");
    // one entry's English, as engineers name it; none for a table of another part
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("english");
    const auto row = [](const char *tag, TripsOfTable trips, int count, const char *key = "",
                         const char *english = "") {
        QTest::newRow(tag) << trips << count << QString::fromUtf8(key)
                           << QString::fromUtf8(english);
    };
    row("sections", TripsOf(&SectionChoices), 6, "中空丸棒", "Hollow round");
    row("materials", TripsOf(&Materials), 14, "一般構造用鋼SS400", "Rolled steel SS400");
    row("load cases", TripsOf(&LoadCases), 6, "両端支持梁等分布荷重",
        "Simply supported, uniform load");
    row("end conditions", TripsOf(&EndConditions), 4, "回転+回転", "Pinned-pinned");
    // 固定 is a held support here and a dead load among the case kinds
    row("support holds", TripsOf(&HoldChoices), 3, "固定", "Fixed");
    row("load kinds", TripsOf(&LoadKindChoices), 5, "集中荷重", "Point load");
    row("distributions", TripsOf(&DistributionChoices), 2, "亀甲", "Trapezoidal");
    row("load terms", TripsOf(&LoadTermChoices), 2, "長期", "Long-term");
    row("case kinds", TripsOf(&CaseKindChoices), 6, "固定", "Dead");
    row("snow regions", TripsOf(&SnowRegionChoices), 2, "多雪区域", "Heavy-snow region");
    row("room uses", TripsOf(&RoomUseChoices), 9, "住宅の居室等", "Residential rooms");
    row("loaded members", TripsOf(&LoadedMemberChoices), 3, "(ろ) 大梁・柱・基礎",
        "(b) Girders, columns, foundations");
    row("unit systems", TripsOf(&UnitSystemChoices), 4);
}

void TestChoices::roundTrips()
{
    QFETCH(TripsOfTable, trips);
    QFETCH(int, count);
    QFETCH(QString, key);
    QFETCH(QString, english);

    // Japanese is the source language: every label is its key
    const TableTrips japanese = trips();
    QCOMPARE(japanese.keys.size(), count);
    QCOMPARE(japanese.labels, japanese.keys);
    QVERIFY2(japanese.lost.isEmpty(), qPrintable(japanese.lost.join(u", ")));
    QCOMPARE(QSet<QString>(japanese.keys.begin(), japanese.keys.end()).size(), count);

    const InEnglish inEnglish;
    QVERIFY(inEnglish.loaded());
    const TableTrips translated = trips();
    QCOMPARE(translated.keys, japanese.keys); // the keys never change with the language
    QVERIFY2(translated.lost.isEmpty(), qPrintable(translated.lost.join(u", ")));
    QCOMPARE(QSet<QString>(translated.labels.begin(), translated.labels.end()).size(), count);
    for (const QString &label : translated.labels)
        QVERIFY2(!label.isEmpty() && !HasJapanese(label), qPrintable(label));
    if (!key.isEmpty())
        QCOMPARE(translated.labels.value(translated.keys.indexOf(key)), english);
}

void TestChoices::captions_data()
{
    // the texts a table carries beside its keys, which windows and sheets show via ChoiceLabel;
    // one row per kind of caption, its texts in table order
    QTest::addColumn<QStringList>("texts");
    QStringList headings, prefixes, units;
    for (const LoadCaseInfo &c : LoadCases()) {
        headings << c.heading;
        prefixes << c.prefix;
        units << c.unit;
    }
    QTest::newRow("load case headings") << headings;
    QTest::newRow("load case prefixes") << prefixes;
    QTest::newRow("load case units") << units;
    QStringList titles;
    for (const CaseKindChoice &c : CaseKindChoices())
        titles << c.title;
    QTest::newRow("case titles") << titles;
    QStringList members;
    for (const LoadedMemberChoice &m : LoadedMemberChoices())
        members << m.shortText;
    QTest::newRow("loaded members in a working") << members;
    QStringList fields;
    for (const TitleBlockField &f : TitleBlockFields)
        fields << f.caption;
    QTest::newRow("title block") << fields;
    QStringList families;
    for (const Shapes::Family *f :
        {&Shapes::HSection(), &Shapes::Channel(), &Shapes::EqualAngle(), &Shapes::UnequalAngle(),
            &Shapes::SquareTube(), &Shapes::RoundTube(), &Shapes::LipChannel()})
        families << f->name();
    QTest::newRow("section families") << families;
    QTest::newRow("self weight") << QStringList {SelfWeightName};
}

void TestChoices::captions()
{
    QFETCH(QStringList, texts);
    const auto labels = [&texts] {
        QStringList shown;
        for (const QString &text : texts)
            shown << ChoiceLabel(text);
        return shown;
    };
    QCOMPARE(labels(), texts);

    const InEnglish english;
    QVERIFY(english.loaded());
    const QStringList translated = labels();
    for (const QString &label : translated)
        QVERIFY2(!label.isEmpty() && !HasJapanese(label), qPrintable(label));
    // captions that differ in Japanese differ in English too
    QCOMPARE(QSet<QString>(translated.begin(), translated.end()).size(),
        QSet<QString>(texts.begin(), texts.end()).size());
}

void TestChoices::pickedLabelsGiveKeys()
{
    const InEnglish english;
    QVERIFY(english.loaded());
    // a window's list shows the labels; what it hands the core may be one, and the record keeps
    // the keys that files store
    QCOMPARE(SectionKindFor(QStringLiteral("Hollow round")), SectionKind::HollowRound);
    DeflectionInput input;
    input.loadCase = QStringLiteral("Simply supported, uniform load");
    const std::optional<CalculationRecord> record
        = RecordOf(input, {}, QStringLiteral("Rolled steel SS400"), std::nullopt);
    QVERIFY(record);
    QCOMPARE(record->input.loadCase, QStringLiteral("両端支持梁等分布荷重"));
    QCOMPARE(record->loadCase.support, Support::SimplySupported);
    QCOMPARE(record->materialText, QStringLiteral("一般構造用鋼SS400"));
    QVERIFY(record->material);
    QCOMPARE(record->material->strength, 245.0); // JIS G 3101: SS400 yields at 245 N/mm²
    // a text no material is has the one its label holds suggested
    QCOMPARE(MaterialLike(QStringLiteral("Stainless")).text, QStringLiteral("ステンレス鋼"));
}

void TestChoices::workingNamesLabels()
{
    // 事務室 for a floor: 2900 N/m² (令第85条第1項), over 3 m: 2900 × 3.000 × 10⁻³ = 8.70 kN/m
    AreaLoad load;
    load.to = 6000;
    load.width = 3000;
    load.use = std::pair {RoomUse::Office, LoadedMember::Floor};
    const QString title = ChoiceOf(CaseKind::Live).title;
    QVERIFY(AreaWorking(load, title).startsWith(QStringLiteral("積載荷重 事務室（床）2900")));

    const InEnglish english;
    QVERIFY(english.loaded());
    const QString working = AreaWorking(load, title);
    QVERIFY2(working.startsWith(QStringLiteral("Live load Offices")), qPrintable(working));
    QVERIFY2(working.contains(QStringLiteral("Floor")) && working.contains(QStringLiteral("8.70")),
        qPrintable(working));
    // a typed title stays as typed
    QVERIFY(AreaWorking(load, QStringLiteral("倉庫の荷")).startsWith(QStringLiteral("倉庫の荷 ")));
}

QTEST_GUILESS_MAIN(TestChoices)
#include "tst_choices.moc"
