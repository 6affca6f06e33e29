#pragma once

#include "core/beam.h"
#include "core/deflection.h"
#include "core/loadcase.h"
#include "core/loading.h"
#include "core/materials.h"
#include "core/sections.h"

#include <optional>

// A successful "実行" as the main window ran it: the texts it read and showed, and the numbers
// behind them. The beam analysis and the calculation sheet start from it, so that they show the
// beam the main window calculated.
struct CalculationRecord {
    DeflectionInput input; // the texts and shared values it read, the load case by its key
    DeflectionOutput output; // what it showed
    LoadCaseInfo loadCase;
    double load = 0; // W in kg, or w in kg/mm
    double span = 0; // L, mm
    double modulus = 0; // E, N/mm²
    double selfWeight = 0; // S in kg, full precision, whether it was added or not
    bool selfWeightIncluded = true; // S was added to the load ("有")
    // The material list's text: a listed material's key, whichever label was picked; otherwise as
    // typed.
    QString materialText;
    std::optional<Material> material; // the material of that text, none for a typed modulus
    std::optional<SectionResult> section; // the section the last dialog gave, with its dimensions
    // The beam solved: CalculatedBeam of the numbers above. The analysis, the sheet and the beam
    // file read it rather than building it again.
    Beam beam;
    // The beam's loads by case, as a beam file or the analysis window gives them; beam.loads is
    // then their line loads. Nothing: every load of beam is in G, as "実行" makes them.
    std::optional<CaseLoads> loading;
};

// The loads of the record by case: its loading, or every load of its beam in G, the self weight
// "実行" added known as such.
CaseLoads LoadingOfRecord(const CalculationRecord &record);

// DesignBeam of the record's numbers: the self weight as a uniform load, the last one, only while
// it was added, E and the stored I the calculation used.
Beam CalculatedBeam(const CalculationRecord &record);

// Whether the beam's last load is the self weight CalculatedBeam added.
bool SelfWeightLoaded(const CalculationRecord &record);

// The record of a run; nothing when the run failed. The load case and the material may be given
// by key or by label.
std::optional<CalculationRecord> RecordOf(const DeflectionInput &input,
    const DeflectionOutput &output, const QString &materialText,
    const std::optional<SectionResult> &section);
