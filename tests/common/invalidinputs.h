#pragma once

#include "core/messages.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QTest>

// The texts of the main window that "実行" refuses, and the message for each; every other text
// is the worked cantilever's. The calculation is checked against all of them, the window
// against the first of each message.
struct InvalidInput {
    const char *tag = "";
    QString loadCase;
    QString load;
    QString span;
    QString modulus;
    QString selfWeight;
    float sectionI = 0;
    QString message;
    float area = 600; // mm², of the 30 × 20 bar
    float density = 7.9e-6f; // kg/mm³, of SS400
};

inline const QList<InvalidInput> &InvalidInputs()
{
    static const QString c = QStringLiteral("片持梁集中荷重");
    // clang-format off
    static const QList<InvalidInput> rows {
        {"no load case", "", "10", "1000", "210000", "", 20000.0f, Messages::LoadCase()},
        {"typed load case", "片持梁", "10", "1000", "210000", "", 20000.0f, Messages::LoadCase()},
        {"load not a number", c, "10kg", "1000", "210000", "", 20000.0f, Messages::Load()},
        {"span empty", c, "10", "", "210000", "", 20000.0f, Messages::Span()},
        {"span zero", c, "10", "0", "210000", "", 20000.0f, Messages::Span()},
        {"span negative", c, "10", "-5", "210000", "", 20000.0f, Messages::Span()},
        {"modulus empty", c, "10", "1000", "", "", 20000.0f, Messages::Modulus()},
        {"modulus zero", c, "10", "1000", "0", "", 20000.0f, Messages::Modulus()},
        {"no section", c, "10", "1000", "210000", "", 0.0f, Messages::SectionI()},
        {"self weight not a number", c, "10", "1000", "210000", "x", 20000.0f, Messages::SelfWeight()},
        // A self weight to be worked out needs this section's area and this material's density.
        {"self weight without an area", c, "10", "1000", "210000", "", 20000.0f, Messages::SelfWeightNeedsArea(), 0.0f},
        {"self weight without a density", c, "10", "1000", "210000", "", 20000.0f, Messages::SelfWeightNeedsDensity(), 600.0f, 0.0f},
        {"load checked before span", c, "abc", "", "", "", 0.0f, Messages::Load()},
        {"result out of range", c, "1e300", "1e200", "210000", "0", 20000.0f, Messages::OutOfRange()},
        // Ymax is just below the largest double; its 15-digit text lies beyond it.
        {"result just below the largest double", c, "3.0612244897959184e298", "1", "5.5626846462680048e-10", "0", 1.0f, Messages::OutOfRange()},
        {"near the largest double with self weight", c, "3.0612244897959184e298", "1", "5.5626846462680048e-10", "1", 1.0f, Messages::OutOfRange()},
    };
    // clang-format on
    return rows;
}

Q_DECLARE_METATYPE(InvalidInput)

// A table of one "input" column: every invalid input, or only the first of each message.
inline void AddInvalidInputRows(bool firstOfEachMessage)
{
    QTest::addColumn<InvalidInput>("input");
    QStringList messages;
    for (const InvalidInput &input : InvalidInputs()) {
        if (firstOfEachMessage && messages.contains(input.message))
            continue;
        messages << input.message;
        QTest::newRow(input.tag) << input;
    }
}
