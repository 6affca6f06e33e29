#pragma once

#include "core/sections.h"
#include "io/beamfile.h"

// H-200×100×5.5×8 of SS400 on two spans of 3000 mm, pinned at 0, 3000 and 6000 mm, under a
// uniform 10 N/mm over both, as a beam file: the fixture whose values the window tests work out
// by hand beside their checks.
inline BeamFile TwoSpanH()
{
    const QString designation = QStringLiteral("H-200×100×5.5×8");
    BeamFile f;
    f.beam = {6000, 205000, JisSteelSection(designation, BendingAxis::Strong).section.I,
        {Pin(0), Pin(3000), Pin(6000)}, {DistributedLoad {0, 6000, 10, 10}}};
    f.section = designation;
    f.material = QStringLiteral("一般構造用鋼SS400");
    return f;
}
