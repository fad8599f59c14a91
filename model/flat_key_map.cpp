/*
 * Finds a key by stepping from its home slot until the key or a free slot turns up. These searches
 * end only because a free slot always remains, which Insert ensures by growing the array before it
 * adds a key. Home slots depend on the array's size through shift_, so Rehash inserts every key
 * anew.
 */
#include "model/flat_key_map.h"

#include <utility>

std::uint32_t FlatKeyMap::Find(std::uint64_t key) const
{
    if (slots_.empty()) return kNone;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = Home(key);; i = (i + 1) & mask) {
        const Slot& slot = slots_[i];
        if (slot.value == kNone || slot.key == key) return slot.value;
    }
}

std::uint32_t FlatKeyMap::Insert(std::uint64_t key, std::uint32_t value)
{
    // 16 slots hold 12 keys; with 12 stored, the next call grows to 32, even if its key is already
    // there.
    if ((size_ + 1) * 4 > slots_.size() * 3) Grow();
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = Home(key);; i = (i + 1) & mask) {
        Slot& slot = slots_[i];
        if (slot.value == kNone) {
            slot = {key, value};
            ++size_;
            return value;
        }
        if (slot.key == key) return slot.value;
    }
}

void FlatKeyMap::Erase(std::uint64_t key)
{
    if (slots_.empty()) return;
    const std::size_t mask = slots_.size() - 1;
    std::size_t hole = Home(key);
    while (slots_[hole].value != kNone && slots_[hole].key != key) hole = (hole + 1) & mask;
    if (slots_[hole].value == kNone) return;
    // Backward-shift deletion: later slots of the probe run move into the
    // hole unless their home lies after it, so that no search stops early.
    for (std::size_t next = (hole + 1) & mask; slots_[next].value != kNone; next = (next + 1) & mask) {
        const std::size_t home = Home(slots_[next].key);
        // The second form is for a run that wraps round the array's end: with the hole at 14 and
        // next at 1, a key with home 15 stays, one with home 14 moves.
        const bool homeAfterHole =
            hole <= next ? (hole < home && home <= next) : (hole < home || home <= next);
        if (homeAfterHole) continue;
        slots_[hole] = slots_[next];
        hole = next;
    }
    slots_[hole].value = kNone;
    --size_;
}

void FlatKeyMap::Clear()
{
    std::vector<Slot>().swap(slots_);
    size_ = 0;
    // Home must not be called in this state, since shifting a 64-bit value by 64 is undefined;
    // hence the tests for an empty array.
    shift_ = 64;
}

void FlatKeyMap::Reserve(std::size_t count)
{
    std::size_t slotCount = slots_.empty() ? 16 : slots_.size();
    while (count * 4 > slotCount * 3) slotCount *= 2;
    if (slotCount > slots_.size()) Rehash(slotCount);
}

void FlatKeyMap::Grow()
{
    Rehash(slots_.empty() ? 16 : slots_.size() * 2);
}

void FlatKeyMap::Rehash(std::size_t slotCount)
{
    std::vector<Slot> old = std::exchange(slots_, {});
    slots_.assign(slotCount, Slot{});
    shift_ = 64;
    // 16 slots give a shift of 60, which leaves the top 4 bits as an index from 0 to 15.
    for (std::size_t n = slots_.size(); n > 1; n >>= 1) --shift_;
    size_ = 0;
    for (const Slot& slot : old) {
        if (slot.value != kNone) Insert(slot.key, slot.value);
    }
}
