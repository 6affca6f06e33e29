#include "assets/pictures.h"
#include "assets/sketch.h"

#include <algorithm>

namespace {

constexpr double ArrowLength = 927;
constexpr double ArrowWidth = 309;

// Elastic deflection curves scaled to 1 at the largest deflection. For the cantilever t runs
// from the free end (t = 0) to the wall, for the spans from one support to the other.
double CantileverPointShape(double t)
{
    const double fromWall = 1 - t;
    return fromWall * fromWall * (3 - fromWall) / 2;
}

double CantileverUniformShape(double t)
{
    const double fromWall = 1 - t;
    return fromWall * fromWall * (6 - 4 * fromWall + fromWall * fromWall) / 3;
}

double PinnedPointShape(double t)
{
    const double half = std::min(t, 1 - t);
    return 3 * half - 4 * half * half * half;
}

double PinnedUniformShape(double t)
{
    return 16.0 / 5 * (t - 2 * t * t * t + t * t * t * t);
}

double FixedPointShape(double t)
{
    const double half = std::min(t, 1 - t);
    return 4 * (3 * half * half - 4 * half * half * half);
}

double FixedUniformShape(double t)
{
    return 16 * t * t * (1 - t) * (1 - t);
}

} // namespace

QPicture CantileverDiagram(Loading loading)
{
    Sketch s(BeamExtent, ArrowLength, ArrowWidth);
    s.beam(0.182, 0.702);
    s.deflectedBeam(0.182, 0.185, 0.702, 0.05,
        loading == Loading::Point ? CantileverPointShape : CantileverUniformShape, true);
    s.fixedWall(0.702, Side::Right);

    if (loading == Loading::Point) {
        s.pointLoad(0.182);
        s.label(s.at(0.170, 0.294), QStringLiteral("W"));
    } else {
        s.pointLoads(0.182, 0.702, 10);
        s.brace(0.164, 0.195, 0.691, 0.720, 0.277, 0.319, s.at(0.442, 0.263));
        s.label(s.at(0.432, 0.251), QStringLiteral("w"));
    }

    s.horizontalDimension(0.182, 0.702, 0.702, 0.556, 0.714);
    s.label(s.at(0.432, 0.678), QStringLiteral("L"));

    s.ymaxMarker(0.179, 0.147, 0.45, 0.50, 0.154);
    s.leader({s.at(0.154, 0.475), s.at(0.115, 0.389), s.at(0.115, 0.295)});
    s.label(s.at(0.109, 0.392), QStringLiteral("Y_{max.}"), 90);

    s.thetaMaxMarker(
        s.at(0.337, 0.350), s.at(0.332, 0.450), s.at(0.333, 0.485), s.at(0.341, 0.585));
    if (loading == Loading::Point) {
        s.leader({s.at(0.333, 0.468), s.at(0.407, 0.298), s.at(0.475, 0.298)});
        s.label(s.at(0.405, 0.288), QStringLiteral("θ_{max.}"));
    } else {
        s.leader({s.at(0.333, 0.468), s.at(0.508, 0.656), s.at(0.576, 0.656)});
        s.label(s.at(0.506, 0.645), QStringLiteral("θ_{max.}"));
    }
    return s.finish();
}

QPicture SpanDiagram(BeamEnds ends, Loading loading)
{
    const bool point = loading == Loading::Point;
    const bool fixed = ends == BeamEnds::Fixed;

    Sketch s(BeamExtent, ArrowLength, ArrowWidth);
    s.beam(0.182, 0.818);
    const DeflectionShape shape = fixed ? (point ? FixedPointShape : FixedUniformShape)
                                        : (point ? PinnedPointShape : PinnedUniformShape);
    s.deflectedBeam(0.182, 0.182, 0.818, 0.035, shape, false);
    if (fixed) {
        s.fixedWall(0.182, Side::Left);
        s.fixedWall(0.818, Side::Right);
    } else {
        s.pinSupport(0.182);
        s.pinSupport(0.818);
    }

    if (point) {
        s.pointLoad(0.5);
        s.label(s.at(0.488, 0.294), QStringLiteral("W"));
    } else {
        s.pointLoads(0.182, 0.818, 11);
        s.brace(0.164, 0.195, 0.805, 0.836, 0.288, 0.330, s.at(0.500, 0.274));
        s.label(s.at(0.489, 0.262), QStringLiteral("w"));
    }

    // Half spans share the middle extension line, which reaches up to the beam.
    s.extensionLine(s.at(0.182, 0.556), s.at(0.182, 0.659));
    s.extensionLine(s.at(0.500, 0.456), s.at(0.500, 0.659));
    s.extensionLine(s.at(0.818, 0.556), s.at(0.818, 0.659));
    s.dimensionLine(s.at(0.182, 0.646), s.at(0.500, 0.646));
    s.dimensionLine(s.at(0.500, 0.646), s.at(0.818, 0.646));
    s.label(s.at(0.297, 0.638), QStringLiteral("L/2"));
    s.label(s.at(0.614, 0.638), QStringLiteral("L/2"));

    s.horizontalDimension(0.182, 0.818, 0.752, 0.556, 0.764);
    s.label(s.at(0.490, 0.728), QStringLiteral("L"));

    // The concentrated load between two walls leaves the marker room further out.
    const bool outward = fixed && point;
    const double arrowX = outward ? 0.893 : 0.865;
    s.ymaxMarker(0.504, outward ? 0.901 : 0.872, 0.450, 0.485, arrowX);
    if (point) {
        s.leader({s.at(arrowX, 0.468), s.at(0.762, 0.356), s.at(0.762, 0.253)});
        s.label(s.at(0.751, 0.351), QStringLiteral("Y_{max.}"), 90);
    } else {
        s.leader({s.at(arrowX, 0.468), s.at(0.718, 0.225), s.at(0.718, 0.122)});
        s.label(s.at(0.708, 0.220), QStringLiteral("Y_{max.}"), 90);
    }

    s.thetaMaxMarker(
        s.at(0.388, 0.350), s.at(0.386, 0.450), s.at(0.386, 0.481), s.at(0.389, 0.581));
    if (point) {
        s.leader({s.at(0.386, 0.461), s.at(0.328, 0.354), s.at(0.270, 0.354)});
        s.label(s.at(0.260, 0.341), QStringLiteral("θ_{max.}"));
    } else {
        s.leader({s.at(0.386, 0.461), s.at(0.291, 0.239), s.at(0.233, 0.239)});
        s.label(s.at(0.222, 0.225), QStringLiteral("θ_{max.}"));
    }
    return s.finish();
}
