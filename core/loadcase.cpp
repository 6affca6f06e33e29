#include "core/loadcase.h"

#include <array>

const std::array<LoadCaseInfo, 6> &LoadCases()
{
    // the captions of a point and of a distributed load, each written once
    static const QString point = QStringLiteral(QT_TRANSLATE_NOOP("Choices", "荷重 W"));
    static const QString uniform
        = QStringLiteral(QT_TRANSLATE_NOOP("Choices", "単位長さ当たりの荷重 w"));
    static const QString W = QStringLiteral(QT_TRANSLATE_NOOP("Choices", "W ="));
    static const QString w = QStringLiteral(QT_TRANSLATE_NOOP("Choices", "w ="));
    static const QString kg = QStringLiteral(QT_TRANSLATE_NOOP("Choices", "kg"));
    static const QString kgPerMm = QStringLiteral(QT_TRANSLATE_NOOP("Choices", "kg/mm"));
    static const std::array<LoadCaseInfo, 6> cases {{
        {QStringLiteral(QT_TRANSLATE_NOOP("Choices", "片持梁集中荷重")), Support::Cantilever,
            1.0 / 3, 1.0, 1.0 / 8, false, point, W, kg},
        {QStringLiteral(QT_TRANSLATE_NOOP("Choices", "片持梁等分布荷重")), Support::Cantilever,
            1.0 / 8, 1.0, 1.0 / 8, true, uniform, w, kgPerMm},
        {QStringLiteral(QT_TRANSLATE_NOOP("Choices", "両端支持梁集中荷重")),
            Support::SimplySupported, 1.0 / 48, 0.5, 5.0 / 384, false, point, W, kg},
        {QStringLiteral(QT_TRANSLATE_NOOP("Choices", "両端支持梁等分布荷重")),
            Support::SimplySupported, 5.0 / 384, 0.5, 5.0 / 384, true, uniform, w, kgPerMm},
        {QStringLiteral(QT_TRANSLATE_NOOP("Choices", "両端固定梁集中荷重")), Support::FixedFixed,
            1.0 / 192, 0.5, 1.0 / 384, false, point, W, kg},
        {QStringLiteral(QT_TRANSLATE_NOOP("Choices", "両端固定梁等分布荷重")), Support::FixedFixed,
            1.0 / 384, 0.5, 1.0 / 384, true, uniform, w, kgPerMm},
    }};
    return cases;
}
