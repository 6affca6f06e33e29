#pragma once

#include <QString>

#include <array>
#include <optional>

struct Material {
    QString text; // the list entry
    qint32 modulus; // Young's modulus E, N/mm², written to the modulus box as plain integer text
    double density; // kg/mm³, narrowed to single precision when stored
};

// The seven built-in materials, in list order.
const std::array<Material, 7> &Materials();

// The first material whose text equals the given one, character for character.
std::optional<Material> MaterialFor(const QString &text);
