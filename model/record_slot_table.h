// Finds the slot that holds a record by the record's address: an
// open-addressing table of slot numbers (four bytes each) whose keys are the
// records the slots hold, read from the slots themselves (`kRecordOf`). A
// holder of many records in an array of its own (the snap points' owners,
// the place index's entries) finds one of them without a map of nodes.
//
// The slots must hold the records they held when they were inserted for as
// long as they are in the table: a slot is erased before its record changes.
#pragma once

#include "model/entity_record.h"
#include "platform/fetch_hint.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

template <typename Slot, const EntityRecord* (*kRecordOf)(const Slot&)>
class RecordSlotTable {
public:
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;

    explicit RecordSlotTable(const std::vector<Slot>& held) : slots_(held) {}

    // The slot that holds `record`, or kNone.
    std::uint32_t Find(const EntityRecord* record) const
    {
        if (table_.empty()) return kNone;
        const std::size_t mask = table_.size() - 1;
        for (std::size_t i = Home(record);; i = (i + 1) & mask) {
            const std::uint32_t slot = table_[i];
            if (slot == kNone || kRecordOf(slots_[slot]) == record) return slot;
        }
    }

    // The record must not be there.
    void Insert(const EntityRecord* record, std::uint32_t slot)
    {
        if ((count_ + 1) * 4 > table_.size() * 3) Rehash(table_.empty() ? 16 : table_.size() * 2);
        const std::size_t mask = table_.size() - 1;
        std::size_t i = Home(record);
        while (table_[i] != kNone) i = (i + 1) & mask;
        table_[i] = slot;
        ++count_;
    }

    void Erase(const EntityRecord* record)
    {
        if (table_.empty()) return;
        const std::size_t mask = table_.size() - 1;
        std::size_t hole = Home(record);
        while (table_[hole] != kNone && kRecordOf(slots_[table_[hole]]) != record) hole = (hole + 1) & mask;
        if (table_[hole] == kNone) return;
        // Backward-shift deletion: later entries of the probe run move into
        // the hole unless their home lies after it, so that no search stops
        // early.
        for (std::size_t next = (hole + 1) & mask; table_[next] != kNone; next = (next + 1) & mask) {
            const std::size_t home = Home(kRecordOf(slots_[table_[next]]));
            const bool homeAfterHole =
                hole <= next ? (hole < home && home <= next) : (hole < home || home <= next);
            if (homeAfterHole) continue;
            table_[hole] = table_[next];
            hole = next;
        }
        table_[hole] = kNone;
        --count_;
    }

    // Room for `count` records without growing again.
    void Reserve(std::size_t count)
    {
        std::size_t size = table_.empty() ? 16 : table_.size();
        while (count * 4 > size * 3) size *= 2;
        if (size > table_.size()) Rehash(size);
    }

    // Lets go of every record, and of the memory.
    void Clear()
    {
        std::vector<std::uint32_t>().swap(table_);
        count_ = 0;
    }

    bool empty() const { return count_ == 0; }

    // Starts fetching the memory where a search for `record` begins.
    void FetchHome(const EntityRecord* record) const
    {
        if (!table_.empty()) FetchToRead(&table_[Home(record)]);
    }

private:
    std::size_t Home(const EntityRecord* record) const
    {
        // Records lie one after the other in the record pool, so their
        // addresses are nearly sequential: taken as they are, runs of homes
        // overlap and a search probes ever longer runs. Multiplying by the
        // golden ratio and keeping the top bits spreads them evenly over the
        // table.
        const auto address = std::uint64_t(reinterpret_cast<std::uintptr_t>(record));
        const int bits = std::countr_zero(table_.size());
        return bits == 0 ? 0 : std::size_t((address * 0x9E3779B97F4A7C15ull) >> (64 - bits));
    }

    void Rehash(std::size_t size)
    {
        std::vector<std::uint32_t> old = std::exchange(table_, std::vector<std::uint32_t>(size, kNone));
        count_ = 0;
        for (const std::uint32_t slot : old) {
            if (slot != kNone) Insert(kRecordOf(slots_[slot]), slot);
        }
    }

    const std::vector<Slot>& slots_;
    std::vector<std::uint32_t> table_;  // a power of two in size, at most three quarters full
    std::size_t count_ = 0;
};
