#include "assets/pictures.h"
#include "assets/sketch.h"

namespace {

constexpr double ArrowLength = 1881;
constexpr double ArrowWidth = 642;

constexpr double TopY = 0.253;
constexpr double GroundY = 0.846;

// Ground, column, axial load and the unlabelled length dimension at dimensionX.
void Column(Sketch &s, double dimensionX)
{
    s.ground(GroundY, 0.149, 0.617, 0.178, 0.0585, Facing::Down);
    s.column(TopY, GroundY);
    s.arrowLine(Ink::Dimension, s.at(0.383, 0.045), s.at(0.383, TopY));
    s.verticalDimension(dimensionX, TopY, GroundY, 0.375, dimensionX - 0.007);
}

void Ceiling(Sketch &s)
{
    s.ground(TopY, 0.149, 0.617, 0.178, 0.0585, Facing::Up);
}

void UpperRotation(Sketch &s)
{
    s.rotationSymbol(0.325, 0.447, 0.278, 0.326, Facing::Up);
}

} // namespace

QPicture FixedFreePicture()
{
    Sketch s(ColumnExtent, ArrowLength, ArrowWidth);
    Column(s, 0.317);
    s.line(Ink::Outline, s.at(0.377, TopY), s.at(0.389, TopY));
    return s.finish();
}

QPicture FixedFixedPicture()
{
    Sketch s(ColumnExtent, ArrowLength, ArrowWidth);
    Ceiling(s);
    Column(s, 0.319);
    return s.finish();
}

QPicture PinnedPinnedPicture()
{
    Sketch s(ColumnExtent, ArrowLength, ArrowWidth);
    Ceiling(s);
    Column(s, 0.284);
    s.hinge(0.263, true);
    s.hinge(0.836, true);
    UpperRotation(s);
    s.rotationSymbol(0.325, 0.447, 0.761, 0.809, Facing::Down);
    return s.finish();
}

QPicture PinnedFixedPicture()
{
    Sketch s(ColumnExtent, ArrowLength, ArrowWidth);
    Ceiling(s);
    Column(s, 0.284);
    s.hinge(0.263, false);
    UpperRotation(s);
    return s.finish();
}
