#pragma once

#include "core/analysis.h"
#include "core/beam.h"
#include "core/checks/settings.h"
#include "core/record.h"
#include "core/titleblock.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The beam file (".sorvek"): UTF-8 JSON, version 1. Units are fixed: mm, N, N/mm, N·mm, N/mm²,
// mm⁴, springs in N/mm and N·mm/rad.
//
//   {"format": "sorvek-beam", "version": 1, "length": L, "E": E, "I": I,
//    "supports": [{"x": x, "vertical": V, "rotation": R}, ...],
//    "loads": [{"type": "point", "x": x, "force": P},
//              {"type": "moment", "x": x, "moment": M},
//              {"type": "distributed", "from": x1, "to": x2, "start": w1, "end": w2},
//              {"type": "axial", "force": N}, ...]}
//
// V and R are "fixed", "free" or a spring's stiffness as a number. Optional: "title",
// "section" (a JIS size's designation, or {"designation", "axis"}), "Z" (mm³), "material" (its
// name; one the list does not have names no material, as beside a typed modulus), "strength"
// (N/mm²) and "limitRatio" (the n of the deflection limit L/n); "check":
// {"term": "long" | "short", "F", "lb", "lb_top", "lb_bottom", "C", "limit", "depth",
// "flangeArea", "teeRadius", "thickness", "lk_x", "lk_y", "role": "column" | "other",
// "restrained", "flangeBraced", "momentGradient"}, each optional, the allowable-stress check's
// settings (the last three true or false); "titleBlock":
// {"subject", "memberMark", "use", "designer", "checker", "approver", "date"}, texts, the sheet's
// title block. Loads by case (all optional): a load's "case" (a case's name, "G" when absent);
// "cases": [{"name", "kind": "dead" | "live" | "snow" | "wind" | "seismic" | "other", "title"}];
// "region": "general" | "heavySnow"; "combinations": [{"name", "term": "long" | "short",
// "factors": {"G": 1, ...}}], the region's defaults when absent; "pattern": true or false; and an
// area load, {"type": "area", "from", "to", "width", "pressure"} with "use" (a room of 令第85条,
// e.g. "事務室") and "member" ("floor" | "girder" | "seismic") or "snow": {"depth_cm", "density",
// "slope_deg"} in place of the pressure, and "distribution": "uniform" | "trapezoid" with "rise"
// (mm). An axial load (N, compression positive, in G unless it has a "case") stands apart from the
// bending loads, anywhere among them; it is written after them. Other fields are ignored. A file
// naming a JIS size takes I from it: "I" may be left out, and one given must be the section's
// within 0.1 %.

struct BeamFile {
    Beam beam;
    std::optional<QString> title;
    std::optional<QString> section;
    std::optional<double> sectionModulus; // Z
    std::optional<QString> material;
    std::optional<double> strength;
    std::optional<double> limitRatio;
    std::optional<CheckSettings> check;
    std::optional<TitleBlock> titleBlock;
    // The axis a JIS section is bent about, when the file says: "section" is then an object,
    // {"designation": "H-200×100×5.5×8", "axis": "strong" | "weak"}.
    std::optional<BendingAxis> axis;
    // The loads by case with the combinations, when the file gives any of them; beam.loads is
    // then their line loads. Nothing: a file of bare forces, every load in G.
    std::optional<CaseLoads> loading;

    friend bool operator==(const BeamFile &, const BeamFile &) = default;
};

struct DecodedBeamFile {
    BeamFile file;
    QString error; // the field and why ("loads[2].x: 梁の範囲外です"); empty on success
};

QByteArray EncodeBeamFile(const BeamFile &file);

// The file whole, or nothing and the first fault. The beam's parts must be valid (InvalidPart);
// a beam whose supports let it move is read, and solving it refuses it.
DecodedBeamFile DecodeBeamFile(const QByteArray &bytes);

// A fault of the beam as the file names it: "loads[2].x: 梁の範囲外です", "supports: ...".
QString BeamFaultText(const BeamFault &fault, const Beam &beam);

// The path a save writes: the chosen name, with ".sorvek" added unless it already ends so.
QString BeamFilePath(const QString &chosen);

// Replaces the file at path as a whole, or leaves the earlier file as it was. Returns the reason
// of a failure, or an empty text.
QString SaveBeamFile(const QString &path, const BeamFile &file);

// A regular file of at most LargestReadFile bytes, decoded.
DecodedBeamFile LoadBeamFile(const QString &path);

// The decimals of a beam opened before any "実行": those the main window starts with.
inline constexpr qint16 DigitsWithoutRun = 3;

// The calculation a beam file is analysed as: main's, the last "実行" (its digits among the
// rest), or with none an empty one shown to DigitsWithoutRun; the file's beam, its JIS section
// (about its axis, or the one whose I the beam has) and its material's name.
CalculationRecord RecordOfBeamFile(
    const BeamFile &file, const std::optional<CalculationRecord> &main);

// Whether the section gives that I: the same to the 7 significant figures a result file keeps
// (the main window's single-precision I among them). A beam whose I was edited has left its
// section behind.
bool SectionGivesI(const SectionResult &section, double I);

// The file of a beam solved from record (the record's own or the edited one): its JIS section
// named while the section gives the beam's I, the record's material text and its loads by case
// (whose line loads the beam must be). The rest is the caller's.
BeamFile BeamFileOf(const Beam &beam, const CalculationRecord &record);

// The file's Z, strength and L/n as the analysis window's boxes take them.
AnalysisSettings SettingsOfBeamFile(const BeamFile &file);
