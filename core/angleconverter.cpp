#include "core/angleconverter.h"

#include "core/numbertext.h"

#include <numbers>

std::optional<QString> AngleConverter::toDegrees(double radians) const
{
    return NumberText::fromDouble(radians * 180.0 / std::numbers::pi);
}

std::optional<QString> UnavailableAngleConverter::toDegrees(double) const
{
    return std::nullopt;
}
