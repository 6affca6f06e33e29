#pragma once

#include <QtGlobal>

// The values that outlive a single window or event. Each starts at zero and is never reset:
// neither "オールクリア" nor reading a result file touches them. Only the main window writes them;
// the calculations take them as arguments.
namespace Module1 {

inline float SectionI = 0.0f; // mm⁴, from the section dialogs
inline float SectionArea = 0.0f; // mm², from the four shape dialogs
inline float SectionIMin = 0.0f; // mm⁴, the weaker axis's I, from the section dialogs
inline float MaterialDensity = 0.0f; // kg/mm³, from the material list
inline qint16 DigitCount = 0; // decimals of displayed results
inline double EndCoefficient = 0.0; // buckling end-condition coefficient n

} // namespace Module1
