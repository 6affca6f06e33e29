#pragma once

#include "core/loading.h"

#include <algorithm>

// count loads spread along a 6 m beam, each at a place of its own: each third one a trapezoid
// over 600 mm, the others point loads of about 100 N; in G, or with live too each third one in
// G and the others in P.
inline CaseLoads ManyLoads(int count, bool live = false)
{
    CaseLoads loading;
    for (int i = 0; i < count; ++i) {
        const double x = 6000.0 * (i + 0.5) / count;
        if (i % 3 == 2)
            loading.loads.push_back(
                {DistributedLoad {x, std::min(6000.0, x + 600), 0.5, 1.5}, "G"});
        else
            loading.loads.push_back({PointLoad {98.0 + i % 7, x}, live && i % 3 ? "P" : "G"});
    }
    return loading;
}
