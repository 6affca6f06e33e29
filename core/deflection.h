#pragma once

#include <QString>
#include <QtGlobal>

class AngleConverter;
struct LoadCaseInfo;

// Whether the self-weight deflection is added: 0 while "有" is selected, 1 after "無".
enum SelfWeightMode : qint16 { SelfWeightAdded = 0, SelfWeightIgnored = 1 };

// What the calculation reads: the texts of the main window's boxes and the shared values.
struct DeflectionInput {
    QString loadCase; // Combo1: the load case's key or its label
    QString load; // Text1: W in kg, or w in kg/mm for the distributed cases
    QString span; // Text2: L in mm
    QString modulus; // Text3: E in N/mm²
    QString selfWeight; // Text6 as typed: S in kg; empty when it is to be worked out
    SelfWeightMode selfWeightMode = SelfWeightAdded;
    double sectionI = 0; // mm⁴
    double sectionArea = 0; // mm², for working out the self weight; 0 while unknown
    double density = 0; // kg/mm³, for working out the self weight; 0 while unknown
    qint16 digits = 0; // decimals of the shown results
};

// What the calculation writes back.
struct DeflectionOutput {
    QString message; // why nothing could be computed; empty on success
    QString deflection; // Text4: Ymax in mm, rounded
    QString angle; // Text5: θmax in degrees, rounded; empty for a zero angle
    QString selfWeight; // Text6, rounded when worked out
    bool selfWeightWorkedOut = false; // Text6 was filled: it is enabled and SelfWeightMode is 0
    SelfWeightMode selfWeightMode = SelfWeightAdded;
    // The numbers behind the texts, in full precision: the shown texts are rounded to the digits,
    // and a rounded self weight used again would change the next result.
    double selfWeightValue = 0; // S in kg, as typed or worked out, whether it was added or not
    double deflectionValue = 0; // Ymax in mm
};

// Click of "実行": Ymax = k·P·L³/(E·I) plus the self-weight term, θmax = arctan(Ymax / a).
DeflectionOutput CalculateDeflection(const DeflectionInput &input, const AngleConverter &converter);

// Ymax = k·P·L³/(E·I) + c·S·g·L³/(E·I), full precision: P the load W in N (W·L for a distributed
// case), S the self weight in kg, 0 while it is not added.
double MaximumDeflection(
    const LoadCaseInfo &loadCase, double W, double L, double E, double I, double S);

// S = A·L·ρ in kg, full precision.
double SelfWeight(double span, double area, double density);

// Click of "有": S = A·L·ρ rounded to digits decimals, or empty when the span is not a number or
// the area or the density is unknown (0).
QString ComputeSelfWeight(const QString &spanText, double area, double density, qint16 digits);

// Whether a self-weight text is what the program works out for that span, area and density, to
// the decimals of one of the digits choices; a file holds the text, not who wrote it.
bool IsWorkedOutSelfWeight(
    const QString &selfWeight, const QString &spanText, double area, double density);
