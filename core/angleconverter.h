#pragma once

#include <QString>

#include <optional>

// Turns the deflection angle from radians into degrees, as the spreadsheet service did
// (cell a1 = θ, a2 = "=degrees(a1)"). A converter that is unavailable gives nothing.
class AngleConverter {
public:
    virtual ~AngleConverter() = default;

    // θ × 180 / π as the general 15-digit text.
    virtual std::optional<QString> toDegrees(double radians) const;
};

// Stands for a machine on which the service cannot be created.
class UnavailableAngleConverter : public AngleConverter {
public:
    std::optional<QString> toDegrees(double radians) const override;
};
