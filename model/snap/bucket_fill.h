// Fills the lists of an IdBuckets whose numbers a FlatKeyMap keeps by key,
// from entries in no useful order (the cells of a spatial grid, met in the
// order the file lists the elements): each entry's key is looked up, its
// list's range read and the place it goes written in steps FetchAhead items
// apart, so that the cache misses of tables larger than the cache overlap
// instead of following one another. Every key must be in the map. A list
// should have room for its entries (IdBuckets::EnsureRoom): one that moves
// leaves a place fetched in vain behind.
#pragma once

#include "model/flat_key_map.h"
#include "model/snap/fetch_ahead.h"
#include "model/snap/id_buckets.h"

#include <cstdint>

template <typename Entry>
class BucketFill {
public:
    BucketFill(const FlatKeyMap& map, IdBuckets<Entry>& buckets) : map_(map), buckets_(buckets) {}

    void Push(std::uint64_t key, const Entry& entry)
    {
        map_.FetchHome(key);
        keyed_.Push({key, entry}, [&](const Keyed& k) { Find(k); });
    }
    // Adds the entries still queued.
    void Finish()
    {
        keyed_.Drain([&](const Keyed& k) { Find(k); });
        ranged_.Drain([&](const InList& e) { Range(e); });
        placed_.Drain([&](const InList& e) { Place(e); });
    }

private:
    struct Keyed {
        std::uint64_t key;
        Entry entry;
    };
    struct InList {
        std::uint32_t list;
        Entry entry;
    };

    void Find(const Keyed& k)
    {
        const std::uint32_t list = map_.Find(k.key);
        buckets_.FetchRange(list);
        ranged_.Push({list, k.entry}, [&](const InList& e) { Range(e); });
    }
    void Range(const InList& e)
    {
        buckets_.FetchEnd(e.list);
        placed_.Push(e, [&](const InList& p) { Place(p); });
    }
    void Place(const InList& e) { buckets_.Push(e.list, e.entry); }

    const FlatKeyMap& map_;
    IdBuckets<Entry>& buckets_;
    FetchAhead<Keyed> keyed_;
    FetchAhead<InList> ranged_;
    FetchAhead<InList> placed_;
};
