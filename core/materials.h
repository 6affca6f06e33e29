#pragma once

#include <QString>

#include <array>

struct Material {
    QString text; // the list entry
    qint32 modulus; // Young's modulus E, N/mm², written to the modulus box as plain integer text
    double density; // kg/mm³, narrowed to single precision when stored
    // N/mm²: the yield or 0.2 % proof strength of the material's standard grade. It stands for the
    // proportional limit in the buckling check and for the strength in the stress check.
    double strength;
};

// The seven built-in materials, in list order; looked up by text with FindByText.
const std::array<Material, 7> &Materials();
