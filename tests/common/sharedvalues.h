#pragma once

#include "core/module1.h"

// Every test starts as the program does: with all shared values at zero.
inline void ResetSharedValues()
{
    Module1::SectionI = 0.0f;
    Module1::SectionArea = 0.0f;
    Module1::SectionIMin = 0.0f;
    Module1::MaterialDensity = 0.0f;
    Module1::DigitCount = 0;
    Module1::EndCoefficient = 0.0;
}
