#pragma once

#include "core/analysis.h"
#include "core/beamdraft.h"
#include "core/record.h"
#include "core/sections.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

// The lightest JIS size that carries a beam: every size of the tables chosen, checked with its
// own weight exactly as the analysis window checks the beam.

// One of the JIS tables the program carries, by the name of its file.
struct SectionFamilyChoice {
    QString key; // "h-wide": the table's file name without ".csv", as the command line takes it
    QString text; // "H形鋼（広幅）": a check box's key, shown by LabelOf
};
// In the order of the tables.
const std::array<SectionFamilyChoice, 9> &SectionFamilyChoices();

// The key of the table that lists a designation's size; nothing for a name of no JIS size.
std::optional<QString> FamilyKeyOf(const QString &designation);

struct SelectionLimits {
    QStringList families; // keys of SectionFamilyChoices; others give no size
    BendingAxis axis = BendingAxis::Strong;
    std::optional<double> largestDepth {}; // mm, in the plane of bending; deeper sizes are left out
    std::optional<double> largestRatio {}; // a size above it does not pass
};

struct SelectionCandidate {
    QString designation;
    QString family; // its table's key
    double mass = 0; // kg/m
    double depth = 0; // mm, in the plane of bending (DepthInPlane)
    double ratio = 0; // the largest of every check row over every combination
    QString governing; // the combination of that ratio
    QString governingRow; // the row of that ratio, "曲げ", "第1スパン"…
    bool ok = false; // every check passes, and ratio is within the largest ratio given
    QString reason; // why the size could not be checked; empty when it was
};

struct SectionSelection {
    // By mass per metre, then by depth; a size of both alike keeps its table order.
    std::vector<SelectionCandidate> candidates;
    int lightest = -1; // the first that is ok; -1 for none
};

// The record with the size in its place: its I, and its own weight in place of the beam's.
CalculationRecord WithSection(CalculationRecord record, const SectionResult &section);

// The analysis window's tables with the size in place: its I, and each self weight row its weight
// (one added after the loads when there is none), as WithSection puts them in a record.
BeamDraft WithSection(BeamDraft draft, const SectionResult &section);

// Every size of the families about the axis, each checked as AnalyseBeam(WithSection(record,
// size), settings) checks it: the record's supports, loads, cases, combinations and material,
// the settings' lb, C, limits and F.
SectionSelection SelectSection(const CalculationRecord &record, const AnalysisSettings &settings,
    const SelectionLimits &limits);
