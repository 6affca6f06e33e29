#pragma once

#include "core/sections.h"
#include "core/shapes/family.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// The width-thickness ratios of a JIS size's plates against the limits of 鋼構造許容応力度設計規準
// 8 (板要素の幅厚比), and the effective section where a plate exceeds its limit: its excess width
// left out, where the 規準 leaves it out, and the section integrated again from its contour.

// k of a plate's limit b/t ≤ k·√(E/F), or of D/t ≤ k·E/F for a pipe wall.
//   OneEdge 0.53, AngleLeg 0.44, PipeWall 0.114;
//   TwoEdges 1.6 in compression, 2.4 as a web in bending: a plate in the plane of bending, or
//   across it on its neutral axis (an H's web bent about its weak axis), of a member that carries
//   no axial compression.
double PlateLimitCoefficient(Shapes::PlateSupport support, bool webInBending);

// The limit itself: k·√(E/F), or k·E/F for a pipe wall.
double PlateLimit(Shapes::PlateSupport support, double coefficient, double E, double F);

struct PlateRatio {
    Shapes::Plate plate;
    double ratio = 0; // b/t
    double coefficient = 0; // k
    double limit = 0;
    // The width left out at each of its places, mm: b − limit·t where it exceeds the limit, at the
    // free edge of a plate held at one edge, in the middle of a plate held at both.
    double removed = 0;
    bool fits() const { return ratio <= limit; }
};

struct PlateCheck {
    // Why there is no effective section though a plate exceeds its limit (a pipe wall, for which
    // the 規準 has none); empty otherwise.
    QString message;
    double F = 0; // N/mm²
    double E = 0; // N/mm²
    bool compressed = false; // the member carries an axial compression
    BendingAxis axis = BendingAxis::Strong;
    std::vector<PlateRatio> plates; // in the family's order
    // A light gauge section, checked as plates of the 規準 without 軽鋼構造's own rules.
    bool lightGauge = false;
    // Where a plate exceeds its limit: the section without the widths left out, and its A, I and Z
    // about the axes of the tables.
    std::optional<Shapes::Contour> effectiveContour;
    std::optional<Shapes::Properties> effective;
    bool fits() const;
};

// The plates of a size bent about axis, of steel of that F and E.
PlateCheck CheckPlates(
    const Shapes::Size &size, double F, double E, bool compressed, BendingAxis axis);

// How a working writes its numbers: a window's to its digits, a sheet's to its figures.
using NumberWriter = std::function<QString(double)>;

// The formula of a plate's limit in the 規準's symbols: "0.53√(E/F)", "0.114·E/F".
QString PlateLimitFormula(const PlateRatio &plate);

// One plate's line of the working: its ratio worked out against its limit and, beyond it, the
// width kept and the width left out.
QString PlateLine(const PlateRatio &plate, const NumberWriter &number);

// Its working: a line for each plate, and one for the effective section where there is one, the
// numbers rounded to so many decimals.
QStringList PlateWorking(const PlateCheck &check, qint16 digits);
