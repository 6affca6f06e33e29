#pragma once

#include "core/shapes/contour.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace Shapes {

// A dimension line of the section picture: the length between its ends is the dimension named.
struct DimensionMark {
    QString symbol;
    Point from;
    Point to;
};

// How a plate of a section is held along its edges, which sets its limit of width over thickness
// (鋼構造許容応力度設計規準 8 板要素の幅厚比).
enum class PlateSupport {
    OneEdge, // held along one edge, the other free: an H's or a channel's flange outstand, a lip
    AngleLeg, // a leg of an angle, free at its toe
    TwoEdges, // held along both edges: a web, a wall of a box, a lip channel's flange
    PipeWall, // the wall of a round tube: D over t
};

// Where a plate lies: the line through the middle of its thickness from root, its held edge (either
// edge of a plate held at both), to end, along x or along y.
struct PlatePlace {
    Point root;
    Point end;
};

// A plate as the width-thickness ratio reads it: its width b (d, D) and thickness t as the 規準
// measures them, and every place the section has it.
struct Plate {
    // "フランジ", "ウェブ", "辺", "リップ": a key (QT_TRANSLATE_NOOP "Choices"), shown through
    // ChoiceLabel
    QString name;
    PlateSupport support = PlateSupport::OneEdge;
    // The ratio in the dimensions' symbols, "(B/2)/t2", "(H − 2t2)/t1": never translated.
    QString measure;
    double width = 0; // b, mm
    double thickness = 0; // t, mm
    std::vector<PlatePlace> places;
};

// One family of sections: what its sizes are made of and the shape they describe. Adding a
// family is one more of these. Z needs nothing of its own: it comes from the contour's
// farthest fibre, which the integrator finds for any shape.
class Family {
public:
    virtual ~Family() = default;

    // The designation's prefix, "H" in "H-200×100×5.5×8": part of the designation files store,
    // so never translated.
    virtual QString prefix() const = 0;
    // "H形鋼": a key, as the command line states it; ChoiceLabel gives what people read
    virtual QString name() const = 0;
    virtual QString standard() const = 0; // "JIS G 3192"
    // The dimension symbols in table order; the first designationCount() of them name a size.
    virtual QStringList symbols() const = 0;
    virtual int designationCount() const = 0;
    // The section in mm, its reference point at the origin: the tables measure the centroid's
    // distances Cx and Cy from there (the back of a channel's web, the heel of an angle, the
    // centre of a symmetric section). Nothing for dimensions that make no such shape.
    virtual std::optional<Contour> contour(const std::vector<double> &dimensions) const = 0;
    virtual std::vector<DimensionMark> marks(const std::vector<double> &dimensions) const = 0;
    // Its plates, each once with every place the section has it.
    virtual std::vector<Plate> plates(const std::vector<double> &dimensions) const = 0;
    // A light gauge section (JIS G 3350), for which 軽鋼構造 has rules of its own.
    virtual bool lightGauge() const { return false; }
    // Whether mirroring y (or x) maps the section onto itself, which puts the centroid on that
    // axis exactly.
    virtual bool symmetricInY() const = 0;
    virtual bool symmetricInX() const = 0;
};

// One size of a family, as its table gives it.
struct Size {
    const Family *family = nullptr;
    std::vector<double> dimensions; // mm, in the family's symbol order

    QString designation() const;
};

// What the tables list for a size, computed from its contour.
struct SizeProperties {
    Properties section;
    // The centroid's distance from the reference point along y (to the x axis) and along x (to
    // the y axis), named as the tables name them; 0 on an axis of symmetry.
    double Cx = 0.0;
    double Cy = 0.0;
    double massPerMetre = 0.0; // kg/m
};

std::optional<SizeProperties> PropertiesOfSize(const Size &size);

// The mass per metre of a steel section of that area (mm²), kg/m, as the tables list it.
double MassPerMetre(double area);

// A typed designation in the form the tables use: full-width characters half-width, blanks
// trimmed, letters in capitals, the letter x for ×.
QString NormalisedDesignation(const QString &text);

} // namespace Shapes
