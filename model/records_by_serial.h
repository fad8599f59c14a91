// The records of one entity list by serial number (EntityRecord::serial), so
// that an EntityHandle finds its record without a walk of the list.
//
// Serials are handed out in order, so that the records made together (a
// drawing read in one go, the parts of one element) have consecutive
// serials: the look-up is a table of pages of 16 record pointers, each page
// found by its serials' common prefix (a FlatKeyMap). Filling it in serial
// order writes the pages one after another; a look-up reads the map and one
// page, never a record. A drawing read in one go costs about 10 bytes a
// record; a record whose neighbours in serial order are elsewhere (made among
// previews, or left after deleting most of a drawing) at most a page.
#pragma once

#include "model/flat_key_map.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

struct EntityRecord;

class RecordsBySerial {
public:
    // The record held with `serial`, or null.
    EntityRecord* Find(std::uint64_t serial) const;
    // Holds `record` under its serial.
    void Insert(EntityRecord* record);
    // Lets go of `record`; nothing when it is not held.
    void Erase(const EntityRecord* record);
    // Lets go of every record, and of the memory.
    void Clear();

private:
    static constexpr std::uint64_t kPageSize = 16;
    static constexpr std::uint32_t kPagesPerSlab = 64;
    using Page = std::array<EntityRecord*, kPageSize>;

    Page& PageAt(std::uint32_t page) const { return slabs_[page / kPagesPerSlab][page % kPagesPerSlab]; }
    std::uint32_t NewPage();

    FlatKeyMap pageBySerial_;  // serial / kPageSize -> page number
    // Pages are allocated 64 at a time and never move; an emptied page is
    // kept, all null, for the next new one.
    std::vector<std::unique_ptr<Page[]>> slabs_;
    std::uint32_t pageCount_ = 0;
    std::vector<std::uint32_t> freePages_;
};
