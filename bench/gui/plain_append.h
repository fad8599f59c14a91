// The floor of the benchmarks that replace or copy a selection: the same
// copies appended with EntityList::AddEntity and registered with
// SnapPointList::RegisterEntity in a plain loop, timed, then freed again.
#pragma once

#include "bench/elapsed.h"
#include "model/entity_list.h"
#include "model/snap/snap_point_list.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

struct PlainCopy {
    EntityInput input;
    std::vector<std::int16_t> codes;
    COLORREF colour = 0;
    std::vector<float> values;
    std::string text;
    std::string fontName;
};

// The fastest of `rounds` plain loops appending the copies, in seconds.
inline double AppendInPlainLoop(EntityList& list, SnapPointList& snaps, const std::vector<PlainCopy>& copies,
                                int rounds = 3)
{
    double fastest = 1e300;
    for (int round = 0; round < rounds; ++round) {
        EntityRecord* before = list.last();
        const auto start = std::chrono::steady_clock::now();
        for (const PlainCopy& c : copies) {
            list.AddEntity(c.input, c.codes, c.colour, c.values, c.text, c.fontName);
            snaps.RegisterEntity(*list.last());
        }
        fastest = std::min(fastest, SecondsSince(start));
        for (EntityRecord* e = before->next; e; e = e->next) e->state = ES_MARKED_FOR_REMOVAL;
        list.PurgeMarked(snaps);
    }
    return fastest;
}
