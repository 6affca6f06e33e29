#pragma once

#include <QString>
#include <QtGlobal>

class AngleConverter;

// Whether the self-weight deflection is added: 0 while "有" is selected, 1 after "無".
enum SelfWeightMode : qint16 { SelfWeightAdded = 0, SelfWeightIgnored = 1 };

// The texts of the main window's boxes that the calculation reads.
struct DeflectionInput {
    QString loadCase; // Combo1
    QString load; // Text1: W in kg, or w in kg/mm for the distributed cases
    QString span; // Text2: L in mm
    QString modulus; // Text3: E in N/mm²
    QString selfWeight; // Text6: S in kg, empty when it is to be worked out
    QString digits; // Combo4
    qint16 selfWeightMode = SelfWeightAdded;
};

// What the calculation writes back.
struct DeflectionOutput {
    QString message; // why nothing could be computed; empty on success
    QString deflection; // Text4: Ymax in mm, rounded
    QString angle; // Text5: θmax in degrees, rounded; empty for a zero angle
    QString selfWeight; // Text6
    bool selfWeightWorkedOut = false; // Text6 was filled: it is enabled and SelfWeightMode is 0
    qint16 selfWeightMode = SelfWeightAdded;
};

// Click of "実行": Ymax = k·P·L³/(E·I) plus the self-weight term, θmax = arctan(Ymax / a).
// Sets DigitCount from the digits text first, as the digits box's Change handler would.
DeflectionOutput CalculateDeflection(const DeflectionInput &input, const AngleConverter &converter);

// Click of "有": S = A·L·ρ rounded, or empty when the span is not a number.
// Sets DigitCount from the digits text first.
QString ComputeSelfWeight(const QString &spanText, const QString &digitsText);
