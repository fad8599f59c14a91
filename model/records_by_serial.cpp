/*
 * Finds a record's slot in two steps: serial 35 is slot 3 of the page mapped from key 2. Insert
 * adds pages on demand and Erase recycles emptied ones. A held record's serial must not change,
 * since Erase computes the slot from it again.
 */
#include "model/records_by_serial.h"

#include "model/entity_record.h"

#include <algorithm>

EntityRecord* RecordsBySerial::Find(std::uint64_t serial) const
{
    const std::uint32_t page = pageBySerial_.Find(serial / kPageSize);
    return page == FlatKeyMap::kNone ? nullptr : PageAt(page)[serial % kPageSize];
}

void RecordsBySerial::Insert(EntityRecord* record)
{
    const std::uint64_t key = record->serial / kPageSize;
    std::uint32_t page = pageBySerial_.Find(key);
    if (page == FlatKeyMap::kNone) {
        page = NewPage();
        pageBySerial_.Insert(key, page);
    }
    PageAt(page)[record->serial % kPageSize] = record;
}

void RecordsBySerial::Erase(const EntityRecord* record)
{
    const std::uint64_t key = record->serial / kPageSize;
    const std::uint32_t page = pageBySerial_.Find(key);
    if (page == FlatKeyMap::kNone) return;
    Page& entries = PageAt(page);
    EntityRecord*& entry = entries[record->serial % kPageSize];
    // Insert overwrites, so the slot may hold another record by now, which must stay.
    if (entry != record) return;
    entry = nullptr;
    if (std::all_of(entries.begin(), entries.end(), [](const EntityRecord* r) { return !r; })) {
        pageBySerial_.Erase(key);
        freePages_.push_back(page);
    }
}

void RecordsBySerial::Clear()
{
    pageBySerial_.Clear();
    std::vector<std::unique_ptr<Page[]>>().swap(slabs_);
    std::vector<std::uint32_t>().swap(freePages_);
    pageCount_ = 0;
}

std::uint32_t RecordsBySerial::NewPage()
{
    if (!freePages_.empty()) {
        const std::uint32_t page = freePages_.back();
        freePages_.pop_back();
        return page;
    }
    // Page 64 starts the second slab; make_unique nulls its pointers, so unused slots read as not
    // held.
    if (pageCount_ % kPagesPerSlab == 0) slabs_.push_back(std::make_unique<Page[]>(kPagesPerSlab));
    return pageCount_++;
}
