// Many small lists of 32-bit ids (the cells of the snapping grids) kept in one
// pooled array: each list is a range of the pool that moves to the pool's end,
// twice as large, when it fills, and the pool is packed again once more than
// half of it is left behind. A grid of a million cells then costs a few large
// blocks instead of a million small ones, and freeing it costs nothing per
// cell.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class IdBuckets {
public:
    // A new empty list with room for `capacity` ids; returns its number.
    std::uint32_t Add(std::uint32_t capacity = 0);
    void Push(std::uint32_t bucket, std::uint32_t id);
    // Room for `extra` more ids in the list, so that as many pushes move nothing.
    void EnsureRoom(std::uint32_t bucket, std::uint32_t extra);
    // Room for extra[b] more ids in each list b (the lists past the end of
    // `extra` need none), the pool growing at most once: filling a grid in
    // bulk then leaves no outgrown pools behind.
    void EnsureRoom(std::span<const std::uint32_t> extra);
    // Removes one occurrence of `id` (the last id takes its place); false
    // when the list does not hold it.
    bool Erase(std::uint32_t bucket, std::uint32_t id);
    std::span<const std::uint32_t> Ids(std::uint32_t bucket) const
    {
        const Range& r = buckets_[bucket];
        return {pool_.data() + r.begin, r.size};
    }
    std::size_t size() const { return buckets_.size(); }
    void Reserve(std::size_t buckets, std::size_t ids);
    void Clear();

private:
    struct Range {
        std::uint32_t begin = 0;
        std::uint32_t size = 0;
        std::uint32_t capacity = 0;
    };
    void Pack();
    void Move(std::uint32_t bucket, std::uint32_t capacity);

    std::vector<Range> buckets_;
    std::vector<std::uint32_t> pool_;
    std::size_t leftBehind_ = 0;
};
