// Storage for entity records: blocks of 1 MiB cut into record-sized cells,
// each block counting the cells in use. A drawing read in one go lies in
// consecutive cells, so that walking its list reads memory in order; freeing
// it costs no search of the allocator's bins; a block whose records are all
// freed goes back to the system (but for a few kept for the next drawing).
//
// Any thread may allocate and free. Under AddressSanitizer the pool is left
// out, so that every record stays checked on its own.
#pragma once

#include <cstddef>

namespace record_pool {

// `size` bytes for one record; sizes other than the pool's cell go to the
// global allocator. Throws std::bad_alloc when memory runs out.
void* Allocate(std::size_t size);
void Free(void* record, std::size_t size) noexcept;

}  // namespace record_pool
