#pragma once

#include <optional>
#include <vector>

// Plane regions bounded by straight edges and circular arcs, and their exact section properties.
namespace Shapes {

struct Point {
    double x = 0.0;
    double y = 0.0;
};

// A straight edge from `from` to `to`, or, when sweep is not 0, a circular arc about `centre`
// that starts at `from` and turns through `sweep` radians (counter-clockwise when positive).
struct Segment {
    Point from;
    Point to;
    Point centre;
    double sweep = 0.0;

    bool isArc() const { return sweep != 0.0; }
    double radius() const;
};

// A closed loop of segments, each starting where the one before it ends; a straight edge back to
// the start closes it. Material lies on the left: an outline runs counter-clockwise, a hole
// clockwise.
class Loop {
public:
    explicit Loop(Point start);

    Loop &lineTo(Point to);
    // An arc about `centre` from the current point, through `sweep` radians.
    Loop &arcAround(Point centre, double sweep);
    // A full circle, counter-clockwise for an outline and clockwise for a hole.
    static Loop circle(Point centre, double radius, bool hole = false);

    // The same loop run the other way, which turns an outline into a hole.
    Loop reversed() const;
    Loop translated(Point by) const;

    // Every edge, the closing one included.
    std::vector<Segment> segments() const;
    Point current() const { return end; }

private:
    Point start;
    Point end;
    std::vector<Segment> edges;
};

// A polygon's corner rounded by a circular arc tangent to both of its edges; 0 keeps it sharp.
struct Corner {
    Point at;
    double radius = 0.0;
};

// The closed loop through the corners in order, each rounded by its radius; nothing when a
// rounding does not fit between its neighbours or two corners coincide.
std::optional<Loop> RoundedPolygon(const std::vector<Corner> &corners);

// A region: its outline and its holes.
using Contour = std::vector<Loop>;

Contour Translated(const Contour &contour, Point by);

struct Extent {
    double minX, maxX, minY, maxY;
};
// The bounding box of the region, arcs' extreme points included.
Extent ExtentOf(const Contour &contour);

// The region with every box left out, as loops whose properties PropertiesOf integrates as it does
// any region's. Each loop is clipped to the four parts of the plane around a box (the Sutherland–
// Hodgman way, arcs split where they cross), so that a clipped loop may run back and forth along
// a cut line: such runs add nothing to an integral, and their corners lie between points of the
// region's boundary, which keeps ExtentOf and the farthest fibre true. A loop clear of a box is
// kept as it is.
Contour Without(const Contour &contour, const std::vector<Extent> &boxes);

// Properties of the region; second moments about axes through the centroid parallel to x and y.
struct Properties {
    double area = 0.0;
    Point centroid;
    double Ix = 0.0; // ∫(y − Cy)² dA
    double Iy = 0.0; // ∫(x − Cx)² dA
    double Ixy = 0.0; // ∫(x − Cx)(y − Cy) dA
    double Iu = 0.0; // the larger principal value
    double Iv = 0.0; // the smaller principal value
    double angle = 0.0; // from the x axis to the u axis, radians, in (−π/2, π/2]
    double ix = 0.0, iy = 0.0, iu = 0.0, iv = 0.0; // radii of gyration, √(I/A)
    double Zx = 0.0; // Ix over the farthest fibre's distance from the x axis
    double Zy = 0.0; // Iy over the farthest fibre's distance from the y axis
};

// Green's theorem over every segment, arcs integrated in closed form. Nothing for a region of
// zero or negative area (an outline run clockwise, or holes larger than it).
std::optional<Properties> PropertiesOf(const Contour &contour);

// The section modulus for a moment M about the centroidal x axis when x and y are not principal
// axes: the stress σ = M·(Iy·y − Ixy·x)/(Ix·Iy − Ixy²) (Timoshenko & Gere, Mechanics of
// Materials, bending of unsymmetric beams) peaks at M over it. Zx itself when Ixy is 0; nothing
// for a region PropertiesOf refuses.
std::optional<double> UnsymmetricBendingModulus(const Contour &contour);

// An axis through the centroid, parallel to x or to y.
enum class Axis { X, Y };

// What the shear stress τ = V·Q/(I·t) of bending about a centroidal axis needs at that axis.
struct ShearCut {
    // The first moment about the axis of the part beyond it (y > Cy for X, x > Cx for Y); the
    // part on the other side has as much.
    double Q = 0.0;
    // t, the length of the axis lying inside the region, holes excluded; where an edge runs
    // along the axis, the width just beyond it.
    double width = 0.0;
};
// Exact: the boundary clipped at the axis, arcs split where they cross it. Nothing for a region
// PropertiesOf refuses.
std::optional<ShearCut> ShearCutAt(const Contour &contour, Axis axis);

} // namespace Shapes
