#include "assets/pictures.h"
#include "assets/sketch.h"

namespace {

constexpr double ArrowLength = 927;
constexpr double ArrowWidth = 309;
// Every exponent of the formulas stands on this baseline.
constexpr double ExponentY = 0.481;

void CentreLines(Sketch &s, double x, double fromX, double toX)
{
    const QPointF centre = s.at(x, 0.500);
    s.centreLine(s.at(x, 0.05), s.at(x, 0.95), centre);
    s.centreLine(s.at(fromX, 0.500), s.at(toX, 0.500), centre);
}

} // namespace

QPicture SolidRectanglePicture()
{
    Sketch s(BeamExtent, ArrowLength, ArrowWidth);
    s.hatchedArea(s.rectangle(0.356, 0.644, 0.10, 0.90));
    CentreLines(s, 0.500, 0.327, 0.673);

    s.horizontalDimension(0.356, 0.644, 0.963, 0.906, 0.975);
    s.label(s.at(0.492, 0.951), QStringLiteral("b"));
    s.verticalDimension(0.738, 0.10, 0.90, 0.648, 0.745);
    s.label(s.at(0.728, 0.515), QStringLiteral("h"), 90);

    s.label(s.at(0.152, 0.515), QStringLiteral("I ="));
    s.fraction(QStringLiteral("1"), QStringLiteral("12"), 0.200, 0.195, 0.241);
    s.label(s.at(0.254, 0.515), QStringLiteral("b h^3"), 0, ExponentY);
    return s.finish();
}

QPicture HollowRectanglePicture()
{
    Sketch s(BeamExtent, ArrowLength, ArrowWidth);
    QPainterPath wall = s.rectangle(0.517, 0.806, 0.10, 0.90);
    wall.addPath(s.rectangle(0.575, 0.748, 0.20, 0.80));
    s.hatchedArea(wall);
    CentreLines(s, 0.662, 0.450, 0.797);

    s.horizontalDimension(0.517, 0.806, 0.963, 0.906, 0.975);
    s.label(s.at(0.650, 0.951), QStringLiteral("b_1"));
    s.horizontalDimension(0.575, 0.748, 0.873, 0.806, 0.886);
    s.label(s.at(0.649, 0.867), QStringLiteral("b_2"));
    s.verticalDimension(0.900, 0.10, 0.90, 0.810, 0.907);
    s.label(s.at(0.890, 0.521), QStringLiteral("h_1"), 90);
    s.verticalDimension(0.857, 0.20, 0.80, 0.752, 0.864);
    s.label(s.at(0.853, 0.523), QStringLiteral("h_2"), 90);

    // Wall thickness: arrows from outside onto both faces of the left wall.
    s.extensionLine(s.at(0.517, 0.206), s.at(0.517, 0.281));
    s.extensionLine(s.at(0.575, 0.206), s.at(0.575, 0.281));
    s.arrowLine(Ink::Dimension, s.at(0.460, 0.268), s.at(0.517, 0.268));
    s.arrowLine(Ink::Dimension, s.at(0.633, 0.268), s.at(0.575, 0.268));
    s.line(Ink::Dimension, s.at(0.517, 0.268), s.at(0.575, 0.268));
    s.leader({s.at(0.546, 0.268), s.at(0.600, 0.399), s.at(0.636, 0.399)});
    s.label(s.at(0.612, 0.393), QStringLiteral("t"));

    s.label(s.at(0.114, 0.515), QStringLiteral("I ="));
    s.fraction(QStringLiteral("1"), QStringLiteral("12"), 0.162, 0.156, 0.202);
    s.label(s.at(0.216, 0.520), QStringLiteral("(b_1・h_1^3- b_2・h_2^3)"), 0, ExponentY);
    return s.finish();
}

QPicture SolidRoundPicture()
{
    Sketch s(BeamExtent, ArrowLength, ArrowWidth);
    s.hatchedArea(s.ellipse(0.322, 0.677, 0.25, 0.75));
    CentreLines(s, 0.500, 0.298, 0.702);

    const QPointF from = s.at(0.314, 0.714);
    const QPointF to = s.at(0.753, 0.208);
    s.diameter(from, to, s.at(0.362, 0.658), s.at(0.637, 0.342));
    s.label(s.at(0.721, 0.238), QStringLiteral("d"), Sketch::angle(from, to));

    s.label(s.at(0.152, 0.515), QStringLiteral("I ="));
    s.fraction(QStringLiteral("π"), QStringLiteral("64"), 0.200, 0.195, 0.240);
    s.label(s.at(0.254, 0.515), QStringLiteral("d^4"), 0, ExponentY);
    return s.finish();
}

QPicture HollowRoundPicture()
{
    Sketch s(BeamExtent, ArrowLength, ArrowWidth);
    QPainterPath ring = s.ellipse(0.466, 0.821, 0.25, 0.75);
    ring.addPath(s.ellipse(0.524, 0.764, 0.35, 0.65));
    s.hatchedArea(ring);
    CentreLines(s, 0.644, 0.442, 0.846);

    const QPointF outerFrom = s.at(0.458, 0.714);
    const QPointF outerTo = s.at(0.897, 0.208);
    s.diameter(outerFrom, outerTo, s.at(0.506, 0.658), s.at(0.781, 0.342));
    s.label(s.at(0.862, 0.241), QStringLiteral("d_1"), Sketch::angle(outerFrom, outerTo));

    const QPointF innerFrom = s.at(0.560, 0.282);
    const QPointF innerTo = s.at(0.773, 0.835);
    s.diameter(innerFrom, innerTo, s.at(0.592, 0.365), s.at(0.696, 0.635));
    s.label(s.at(0.753, 0.773), QStringLiteral("d_2"), Sketch::angle(innerFrom, innerTo));

    s.label(s.at(0.152, 0.515), QStringLiteral("I ="));
    s.fraction(QStringLiteral("π"), QStringLiteral("64"), 0.200, 0.195, 0.240);
    s.label(s.at(0.255, 0.520), QStringLiteral("(d_1^4- d_2^4)"), 0, ExponentY);
    return s.finish();
}
