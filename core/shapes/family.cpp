#include "core/shapes/family.h"

#include "core/numbertext.h"

namespace Shapes {

namespace {

// JIS G 3192's unit mass: 0.785 kg/m for each cm² of section, steel of 7.85 g/cm³.
constexpr double MassPerSquareMillimetre = 0.785 / 100;

} // namespace

QString Size::designation() const
{
    QStringList named;
    for (int i = 0; i < family->designationCount(); ++i)
        named << NumberText::fromDouble(dimensions[i]);
    return family->prefix() + QLatin1Char('-') + named.join(QChar(u'×'));
}

std::optional<SizeProperties> PropertiesOfSize(const Size &size)
{
    const std::optional<Contour> contour = size.family->contour(size.dimensions);
    if (!contour)
        return std::nullopt;
    const std::optional<Properties> section = PropertiesOf(*contour);
    if (!section)
        return std::nullopt;
    SizeProperties p;
    p.section = *section;
    p.Cx = size.family->symmetricInY() ? 0.0 : section->centroid.y;
    p.Cy = size.family->symmetricInX() ? 0.0 : section->centroid.x;
    p.massPerMetre = MassPerMetre(section->area);
    return p;
}

double MassPerMetre(double area)
{
    return MassPerSquareMillimetre * area;
}

QString NormalisedDesignation(const QString &text)
{
    // NFKC makes full-width digits, letters and signs half-width; the tables' letters are
    // capitals, and their × may be typed as a letter x in either case.
    QString normal = text.normalized(QString::NormalizationForm_KC).trimmed().toUpper();
    normal.replace(QLatin1Char('X'), QChar(u'×'));
    return normal;
}

} // namespace Shapes
