// Helpers of the entity-list tests: records tagged by their first value, and
// a check that the links of the list agree with each other.
#pragma once

#include "model/entity_list.h"
#include "model/entity_list_observer.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

inline constexpr std::array<std::int16_t, 4> kLineCodes = {10, 20, 11, 22};

// Appends a line whose first value is `tag` and returns it.
inline EntityRecord* AddLine(EntityList& list, float tag)
{
    const EntityInput input{EK_LINE, 0, 0, 1, 0, 0, 4};
    const std::array<float, 4> values = {tag, 0.0f, tag + 100.0f, 0.0f};
    EXPECT_EQ(list.AddEntity(input, kLineCodes, 0, values), 0);
    return list.last();
}

// Appends an owner of `kind` (tagged) and `children` line children of category 2.
inline EntityRecord* AddFamily(EntityList& list, float tag, int children, std::int16_t kind = EK_EQUIPMENT)
{
    const EntityInput input{kind, 0, 0, 0, 0, 0, 5};
    const std::array<float, 5> values = {tag, 0, 0, 0, 0};
    const std::array<std::int16_t, 5> codes = {10, 20, 10, 20, 10};
    EXPECT_EQ(list.AddEntity(input, codes, 0, values), 0);
    EntityRecord* owner = list.last();
    const EntityInput child{EK_LINE, 0, 0, 0, 0, 0, 4};
    for (int i = 0; i < children; ++i) {
        const std::array<float, 4> lv = {tag + 0.1f * float(i + 1), 0, 0, 0};
        EXPECT_EQ(list.AddChildEntity(CATEGORY_SYMBOL, child, kLineCodes, 0, lv, {}, {}, owner), 0);
    }
    return owner;
}

inline std::vector<float> TagsFrom(const EntityRecord* head)
{
    std::vector<float> tags;
    for (const EntityRecord* r = head; r; r = r->next)
        tags.push_back(r->values.empty() ? -1.0f : r->values[0]);
    return tags;
}

// The tags of the list in order, after checking that prev, next, first and
// last agree.
inline std::vector<float> Tags(const EntityList& list)
{
    const EntityRecord* prev = nullptr;
    for (const EntityRecord* r = list.first(); r; r = r->next) {
        EXPECT_EQ(r->prev, prev);
        prev = r;
    }
    EXPECT_EQ(list.last(), prev);
    return TagsFrom(list.first());
}

// Remembers what the list reported, as tags.
struct RecordingObserver : EntityListObserver {
    struct Event {
        bool attached;
        std::vector<EntityRecord*> records;
    };
    std::vector<Event> events;

    void RecordsDetached(std::span<EntityRecord* const> records) override
    {
        events.push_back({false, {records.begin(), records.end()}});
    }
    void RecordsAttached(std::span<EntityRecord* const> records) override
    {
        events.push_back({true, {records.begin(), records.end()}});
    }
};

#include "model/snap/snap_point_list.h"

// One snap point owned by the record.
inline void RegisterPoint(SnapPointList& snaps, EntityRecord* owner)
{
    snaps.Add(0, 0, SK_POSITION, owner);
}

// The owners of the points, in registration order (the sentinel has none).
inline std::vector<EntityRecord*> PointOwners(SnapPointList& snaps)
{
    std::vector<EntityRecord*> owners;
    for (const SnapPoint* p = snaps.first(); p; p = p->next) {
        if (p->owner) owners.push_back(p->owner);
    }
    return owners;
}
