// The drawing as a list of records, each with its own snap points, to tell
// whether an Undo gave back exactly what was there: record by record the
// same serial, header, owner, values and codes, and the same points to snap
// to (found by a search where they lie). Records are taken in the order they
// were made: an Undo brings removed records back at the end of the list.
#pragma once

#include "model/entity_list.h"
#include "model/snap/snap_point_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

struct RecordSnapshot {
    std::uint64_t serial = 0;
    std::uint64_t parentSerial = 0;
    std::tuple<int, int, int, int, int, int, int, int, int> header;  // kind .. sequence
    std::vector<float> values;
    std::vector<std::int16_t> codes;
    std::string text;
    // The record's own points (crossings aside) that a search finds.
    std::vector<std::tuple<int, float, float>> snapPoints;

    bool operator==(const RecordSnapshot&) const = default;
};

inline std::vector<RecordSnapshot> SnapshotOf(const EntityList& list, SnapPointList& snapPoints)
{
    std::vector<RecordSnapshot> records;
    for (const EntityRecord* e = list.first(); e; e = e->next) {
        RecordSnapshot r;
        r.serial = e->serial;
        r.parentSerial = e->parent ? e->parent->serial : 0;
        r.header = {e->kind,  e->subkind, e->attr,     e->penCode, e->state,
                    e->floor, e->layer,   e->category, e->sequence};
        r.values.assign(e->values.begin(), e->values.end());
        r.codes.assign(e->codes.begin(), e->codes.end());
        r.text = e->text;
        for (const SnapPoint* p : snapPoints.PointsOf(e)) {
            if (p->kind == SK_INTERSECTION || p->flag != SNAP_SEARCHABLE) continue;
            // Found where it lies (another point may lie there first).
            if (!snapPoints.FindNearest(p->x, p->y, 0.01).point) continue;
            r.snapPoints.emplace_back(p->kind, p->x, p->y);
        }
        records.push_back(std::move(r));
    }
    std::sort(records.begin(), records.end(),
              [](const RecordSnapshot& a, const RecordSnapshot& b) { return a.serial < b.serial; });
    return records;
}

// The two drawings agree record by record; the first difference is told.
inline void ExpectSameRecords(const std::vector<RecordSnapshot>& got,
                              const std::vector<RecordSnapshot>& expected)
{
    ASSERT_EQ(got.size(), expected.size()) << "records";
    for (std::size_t i = 0; i < got.size(); ++i) {
        if (got[i] == expected[i]) continue;
        const RecordSnapshot& g = got[i];
        const RecordSnapshot& x = expected[i];
        ADD_FAILURE() << "record " << i << " (kind " << std::get<0>(x.header)
                      << ") differs:" << (g.serial != x.serial ? " serial" : "")
                      << (g.parentSerial != x.parentSerial ? " owner" : "")
                      << (g.header != x.header ? " header" : "") << (g.values != x.values ? " values" : "")
                      << (g.codes != x.codes ? " codes" : "") << (g.text != x.text ? " text" : "")
                      << (g.snapPoints != x.snapPoints
                              ? " snap points (" + std::to_string(g.snapPoints.size()) + " for " +
                                    std::to_string(x.snapPoints.size()) + ")"
                              : "");
        return;
    }
}
