// A hash map from 64-bit keys to 32-bit values held in one array (open
// addressing with linear probing). The spatial indexes of snapping look cells
// and records up several times for every element registered; a node-based
// map spends that time in the allocator and in cache misses.
#pragma once

#include "platform/fetch_hint.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class FlatKeyMap {
public:
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;

    // The value stored under `key`, or kNone.
    std::uint32_t Find(std::uint64_t key) const;
    // Starts fetching the memory where a search for `key` begins.
    void FetchHome(std::uint64_t key) const
    {
        if (!slots_.empty()) FetchToRead(&slots_[Home(key)]);
    }
    // Stores `value` (not kNone) under `key` unless the key is there already;
    // returns the value the key has afterwards.
    std::uint32_t Insert(std::uint64_t key, std::uint32_t value);
    void Erase(std::uint64_t key);
    void Clear();
    // Room for `count` keys without growing again.
    void Reserve(std::size_t count);
    std::size_t size() const { return size_; }

private:
    struct Slot {
        std::uint64_t key = 0;
        std::uint32_t value = kNone;  // kNone marks a free slot
    };

    std::size_t Home(std::uint64_t key) const
    {
        // Fibonacci hashing: the top bits of the product depend on every bit of
        // the key, so aligned pointers and neighbouring cells spread well.
        return std::size_t((key * 0x9E3779B97F4A7C15ull) >> shift_);
    }
    void Grow();
    void Rehash(std::size_t slotCount);

    std::vector<Slot> slots_;  // a power of two in size, at most three quarters full
    std::size_t size_ = 0;
    int shift_ = 64;
};
