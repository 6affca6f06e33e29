#include "core/record.h"

#include "core/choices.h"
#include "core/numbertext.h"

std::optional<CalculationRecord> RecordOf(const DeflectionInput &input,
    const DeflectionOutput &output, const QString &materialText,
    const std::optional<SectionResult> &section)
{
    const LoadCaseInfo *loadCase = FindByLabel(LoadCases(), input.loadCase);
    if (!output.message.isEmpty() || !loadCase)
        return std::nullopt;
    const auto number
        = [](const QString &text) { return NumberText::toNumber(text).value_or(0.0); };
    CalculationRecord record {input, output, *loadCase, number(input.load), number(input.span),
        number(input.modulus), output.selfWeightValue, output.selfWeightMode == SelfWeightAdded,
        materialText, std::nullopt, section, {}, std::nullopt};
    // the keys, whichever the texts were, so that files read the same in every language
    record.input.loadCase = loadCase->text;
    if (const Material *material = FindByLabel(Materials(), materialText)) {
        record.material = *material;
        record.materialText = material->text;
    }
    record.beam = CalculatedBeam(record);
    return record;
}

Beam CalculatedBeam(const CalculationRecord &record)
{
    const double selfWeight = record.selfWeightIncluded ? record.selfWeight : 0;
    return DesignBeam(record.loadCase,
        {record.load, record.span, record.modulus, record.input.sectionI, selfWeight});
}

bool SelfWeightLoaded(const CalculationRecord &record)
{
    return record.selfWeightIncluded && record.selfWeight != 0;
}

CaseLoads LoadingOfRecord(const CalculationRecord &record)
{
    if (record.loading)
        return *record.loading;
    CaseLoads loading = LoadingOf(record.beam.loads);
    // "実行" adds the self weight as the beam's last load (DesignBeam)
    if (SelfWeightLoaded(record) && !loading.loads.empty() && record.beam == CalculatedBeam(record))
        loading.loads.back().selfWeight = true;
    return loading;
}
