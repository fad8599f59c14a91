// Many small lists of entries (the cells of the snapping grids) kept in one
// pooled array: each list is a range of the pool that moves to the pool's end,
// twice as large, when it fills, and the pool is packed again once more than
// half of it is left behind. A grid of a million cells then costs a few large
// blocks instead of a million small ones, and freeing it costs nothing per
// cell. An entry is a 32-bit id, or a struct whose Id() names it, with more
// beside the id.
#pragma once

#include "platform/fetch_hint.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>
#include <vector>

// An entry of a list: an id and what is kept beside it (bytes, so that the
// entry takes no more than the two: the id is kept unaligned).
template <typename Beside>
struct IdWith {
    static_assert(alignof(Beside) == 1, "kept beside an unaligned id");
    std::array<std::uint8_t, sizeof(std::uint32_t)> id;
    Beside beside;
    IdWith() = default;
    IdWith(std::uint32_t value, Beside with) : beside(with) { std::memcpy(id.data(), &value, sizeof value); }
    std::uint32_t Id() const
    {
        std::uint32_t value;
        std::memcpy(&value, id.data(), sizeof value);
        return value;
    }
};

template <typename Entry = std::uint32_t>
class IdBuckets {
public:
    // A new empty list with room for `capacity` entries; returns its number.
    std::uint32_t Add(std::uint32_t capacity = 0)
    {
        Range r;
        r.begin = static_cast<std::uint32_t>(pool_.size());
        r.capacity = capacity;
        pool_.resize(pool_.size() + capacity);
        buckets_.push_back(r);
        return static_cast<std::uint32_t>(buckets_.size() - 1);
    }
    void Push(std::uint32_t bucket, const Entry& entry)
    {
        const Range& r = buckets_[bucket];
        // The list moves to the end of the pool, twice as large.
        if (r.size == r.capacity) Move(bucket, std::max<std::uint32_t>(4, 2 * r.capacity));
        Range& grown = buckets_[bucket];
        pool_[grown.begin + grown.size++] = entry;
    }
    // Room for `extra` more entries in the list, so that as many pushes move nothing.
    void EnsureRoom(std::uint32_t bucket, std::uint32_t extra)
    {
        const Range& r = buckets_[bucket];
        if (r.size + extra > r.capacity) Move(bucket, r.size + extra);
    }
    // Room for extra[b] more entries in each list b (the lists past the end
    // of `extra` need none), the pool growing at most once: filling a grid in
    // bulk then leaves no outgrown pools behind.
    void EnsureRoom(std::span<const std::uint32_t> extra)
    {
        std::size_t moved = 0;
        for (std::size_t bucket = 0; bucket < extra.size(); ++bucket) {
            const Range& r = buckets_[bucket];
            if (r.size + extra[bucket] > r.capacity) moved += r.size + extra[bucket];
        }
        pool_.reserve(pool_.size() + moved);
        for (std::size_t bucket = 0; bucket < extra.size(); ++bucket) {
            if (extra[bucket] > 0) EnsureRoom(static_cast<std::uint32_t>(bucket), extra[bucket]);
        }
    }
    // Removes one entry with `id` (the last entry takes its place); false
    // when the list holds none. Looked for from the end: the entries pushed
    // last are the likeliest to go again (an element just added, or brought
    // back by Undo).
    bool Erase(std::uint32_t bucket, std::uint32_t id)
    {
        Range& r = buckets_[bucket];
        Entry* first = pool_.data() + r.begin;
        for (Entry* e = first + r.size; e != first;) {
            if (IdOf(*--e) != id) continue;
            *e = first[--r.size];
            return true;
        }
        return false;
    }
    // Starts fetching where the next entry of the list goes (its range, and
    // the pool after it once the range is there).
    void FetchRange(std::uint32_t bucket) const
    {
        if (bucket < buckets_.size()) FetchToRead(&buckets_[bucket]);
    }
    void FetchEnd(std::uint32_t bucket) const
    {
        const Range& r = buckets_[bucket];
        FetchToWrite(pool_.data() + r.begin + r.size);
    }
    std::span<const Entry> Ids(std::uint32_t bucket) const
    {
        const Range& r = buckets_[bucket];
        return {pool_.data() + r.begin, r.size};
    }
    std::size_t size() const { return buckets_.size(); }
    void Reserve(std::size_t buckets, std::size_t entries)
    {
        buckets_.reserve(buckets);
        pool_.reserve(entries);
    }
    void Clear()
    {
        std::vector<Range>().swap(buckets_);
        std::vector<Entry>().swap(pool_);
        leftBehind_ = 0;
    }

private:
    struct Range {
        std::uint32_t begin = 0;
        std::uint32_t size = 0;
        std::uint32_t capacity = 0;
    };

    static std::uint32_t IdOf(const Entry& e)
    {
        if constexpr (std::is_integral_v<Entry>) {
            return e;
        } else {
            return e.Id();
        }
    }
    void Move(std::uint32_t bucket, std::uint32_t capacity)
    {
        Range& r = buckets_[bucket];
        const auto begin = static_cast<std::uint32_t>(pool_.size());
        pool_.resize(pool_.size() + capacity);
        std::copy_n(pool_.begin() + r.begin, r.size, pool_.begin() + begin);
        leftBehind_ += r.capacity;
        r.begin = begin;
        r.capacity = capacity;
        if (leftBehind_ > pool_.size() / 2 && pool_.size() > 1024) Pack();
    }
    void Pack()
    {
        std::size_t needed = 0;
        for (const Range& r : buckets_) needed += r.capacity;
        std::vector<Entry> packed;
        packed.reserve(needed + needed / 4);
        for (Range& r : buckets_) {
            const auto begin = static_cast<std::uint32_t>(packed.size());
            packed.insert(packed.end(), pool_.begin() + r.begin, pool_.begin() + r.begin + r.size);
            packed.resize(packed.size() + (r.capacity - r.size));
            r.begin = begin;
        }
        pool_ = std::move(packed);
        leftBehind_ = 0;
    }

    std::vector<Range> buckets_;
    std::vector<Entry> pool_;
    std::size_t leftBehind_ = 0;
};
