/*
 * Keeps lists of ids as ranges of one shared vector, so a list's number stays valid while its
 * place in the pool changes. Adding ids goes through a capacity check that may copy the list to
 * the pool's end and count its old range as left behind. Once enough is left behind, the same move
 * rebuilds the whole pool, so any call that adds ids can void spans taken earlier from Ids.
 */
#include "model/id_buckets.h"

#include <algorithm>

std::uint32_t IdBuckets::Add(std::uint32_t capacity)
{
    Range r;
    r.begin = static_cast<std::uint32_t>(pool_.size());
    r.capacity = capacity;
    pool_.resize(pool_.size() + capacity);
    buckets_.push_back(r);
    return static_cast<std::uint32_t>(buckets_.size() - 1);
}

// Moves the list to a fresh range: a full list of 4 at the start of a pool of 10, moved with
// capacity 8, gets begin 10, the pool grows to 18 and leftBehind_ rises by 4. The new capacity
// must not be below r.size.
void IdBuckets::Move(std::uint32_t bucket, std::uint32_t capacity)
{
    Range& r = buckets_[bucket];
    const auto begin = static_cast<std::uint32_t>(pool_.size());
    pool_.resize(pool_.size() + capacity);
    std::copy_n(pool_.begin() + r.begin, r.size, pool_.begin() + begin);
    leftBehind_ += r.capacity;
    r.begin = begin;
    r.capacity = capacity;
    // Comes last because Pack reads the updated range. In a pool of 2000 it runs once 1001 entries
    // are left behind.
    if (leftBehind_ > pool_.size() / 2 && pool_.size() > 1024) Pack();
}

// A list without room grows to 4, then 8, then 16. The begin is read only after a possible Move,
// which changes it.
void IdBuckets::Push(std::uint32_t bucket, std::uint32_t id)
{
    const Range& r = buckets_[bucket];
    // The list moves to the end of the pool, twice as large.
    if (r.size == r.capacity) Move(bucket, std::max<std::uint32_t>(4, 2 * r.capacity));
    Range& grown = buckets_[bucket];
    pool_[grown.begin + grown.size++] = id;
}

void IdBuckets::EnsureRoom(std::uint32_t bucket, std::uint32_t extra)
{
    const Range& r = buckets_[bucket];
    if (r.size + extra > r.capacity) Move(bucket, r.size + extra);
}

void IdBuckets::EnsureRoom(std::span<const std::uint32_t> extra)
{
    std::size_t moved = 0;
    for (std::size_t bucket = 0; bucket < extra.size(); ++bucket) {
        const Range& r = buckets_[bucket];
        if (r.size + extra[bucket] > r.capacity) moved += r.size + extra[bucket];
    }
    // EnsureRoom moves a list to exactly its size plus the extra, so that is what gets counted: 3
    // ids with capacity 4 and 5 more need 8 new entries.
    pool_.reserve(pool_.size() + moved);
    for (std::size_t bucket = 0; bucket < extra.size(); ++bucket) {
        if (extra[bucket] > 0) EnsureRoom(static_cast<std::uint32_t>(bucket), extra[bucket]);
    }
}

bool IdBuckets::Erase(std::uint32_t bucket, std::uint32_t id)
{
    Range& r = buckets_[bucket];
    std::uint32_t* first = pool_.data() + r.begin;
    std::uint32_t* last = first + r.size;
    std::uint32_t* found = std::find(first, last, id);
    if (found == last) return false;
    *found = *(last - 1);
    --r.size;
    return true;
}

void IdBuckets::Reserve(std::size_t buckets, std::size_t ids)
{
    buckets_.reserve(buckets);
    pool_.reserve(ids);
}

void IdBuckets::Clear()
{
    // Swapping with an empty vector releases the memory, which clear() would keep.
    std::vector<Range>().swap(buckets_);
    std::vector<std::uint32_t>().swap(pool_);
    leftBehind_ = 0;
}

void IdBuckets::Pack()
{
    std::size_t needed = 0;
    for (const Range& r : buckets_) needed += r.capacity;
    std::vector<std::uint32_t> packed;
    packed.reserve(needed + needed / 4);
    for (Range& r : buckets_) {
        const auto begin = static_cast<std::uint32_t>(packed.size());
        packed.insert(packed.end(), pool_.begin() + r.begin, pool_.begin() + r.begin + r.size);
        // The unused room is carried over too, so each list keeps its capacity and later pushes
        // stay inside its own range.
        packed.resize(packed.size() + (r.capacity - r.size));
        r.begin = begin;
    }
    pool_ = std::move(packed);
    leftBehind_ = 0;
}
