#pragma once

// The factor from kilograms to newtons.
inline constexpr double Gravity = 9.8;

// π as the section formulas and their stored results have always used it; the exact value
// would change every I and area shown for a round section.
inline constexpr double DesignPi = 3.141592;
