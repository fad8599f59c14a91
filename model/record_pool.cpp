#include "model/record_pool.h"

#include "model/entity_record.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kBlockSize = std::size_t(1) << 20;
constexpr std::size_t kHeader = 64;
constexpr std::size_t kCell = sizeof(EntityRecord);
constexpr std::size_t kCellsPerBlock = (kBlockSize - kHeader) / kCell;
// Emptied blocks kept for the next records rather than given back.
constexpr std::size_t kKeptEmptyBlocks = 4;
static_assert(kCell % alignof(EntityRecord) == 0 && kHeader % alignof(EntityRecord) == 0);

struct FreeCell {
    FreeCell* next;
};

struct Block {
    std::uint32_t used = 0;    // cells in use
    std::uint32_t handed = 0;  // cells handed out from the start since the block was last empty
    FreeCell* freeCells = nullptr;
    bool listed = false;  // in the list of blocks with room

    unsigned char* Cell(std::size_t i)
    {
        return reinterpret_cast<unsigned char*>(this) + kHeader + i * kCell;
    }
    bool HasRoom() const { return freeCells || handed < kCellsPerBlock; }
};
static_assert(sizeof(Block) <= kHeader);

class SpinLock {
public:
    explicit SpinLock(std::atomic_flag& flag) : flag_(flag)
    {
        while (flag_.test_and_set(std::memory_order_acquire)) {
        }
    }
    ~SpinLock() { flag_.clear(std::memory_order_release); }
    SpinLock(const SpinLock&) = delete;
    SpinLock& operator=(const SpinLock&) = delete;

private:
    std::atomic_flag& flag_;
};

class Pool {
public:
    void* Allocate()
    {
        SpinLock lock(flag_);
        Block* block = current_ && current_->HasRoom() ? current_ : NextBlock();
        void* cell = nullptr;
        if (block->freeCells) {
            cell = block->freeCells;
            block->freeCells = block->freeCells->next;
        } else {
            cell = block->Cell(block->handed++);
        }
        if (block->used++ == 0) --emptyBlocks_;
        return cell;
    }

    void Free(void* record)
    {
        SpinLock lock(flag_);
        auto* block = reinterpret_cast<Block*>(reinterpret_cast<std::uintptr_t>(record) & ~(kBlockSize - 1));
        auto* cell = static_cast<FreeCell*>(record);
        cell->next = block->freeCells;
        block->freeCells = cell;
        if (--block->used == 0) {
            Emptied(block);
        } else if (!block->listed && block != current_) {
            block->listed = true;
            withRoom_.push_back(block);
        }
    }

private:
    // The block the next records go to: one with room, the latest first, else
    // a new one.
    Block* NextBlock()
    {
        while (!withRoom_.empty()) {
            Block* block = withRoom_.back();
            withRoom_.pop_back();
            block->listed = false;
            if (block->HasRoom()) return current_ = block;
        }
        void* memory = std::aligned_alloc(kBlockSize, kBlockSize);
        if (!memory) throw std::bad_alloc();
        ++emptyBlocks_;
        return current_ = new (memory) Block;
    }

    // A block whose records are all freed starts again from its first cell,
    // so that records allocated together lie together; beyond the few kept,
    // it goes back to the system.
    void Emptied(Block* block)
    {
        block->freeCells = nullptr;
        block->handed = 0;
        if (block == current_ || emptyBlocks_ < kKeptEmptyBlocks) {
            ++emptyBlocks_;
            if (block != current_ && !block->listed) {
                block->listed = true;
                withRoom_.push_back(block);
            }
            return;
        }
        if (block->listed) withRoom_.erase(std::find(withRoom_.begin(), withRoom_.end(), block));
        block->~Block();
        std::free(block);
    }

    std::atomic_flag flag_;
    Block* current_ = nullptr;
    std::vector<Block*> withRoom_;
    std::size_t emptyBlocks_ = 0;
};

// Never destroyed: records may be freed by destructors that run at exit.
Pool& ThePool()
{
    static Pool* pool = new Pool;
    return *pool;
}

}  // namespace

namespace record_pool {

void* Allocate(std::size_t size)
{
    if (!kPooled || size != kCell) return ::operator new(size);
    return ThePool().Allocate();
}

void Free(void* record, std::size_t size) noexcept
{
    if (!record) return;
    if (!kPooled || size != kCell) {
        ::operator delete(record);
        return;
    }
    ThePool().Free(record);
}

}  // namespace record_pool

void* EntityRecord::operator new(std::size_t size)
{
    return record_pool::Allocate(size);
}

void* EntityRecord::operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return record_pool::Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void EntityRecord::operator delete(void* record, std::size_t size) noexcept
{
    record_pool::Free(record, size);
}

void EntityRecord::operator delete(void* record, std::size_t size, const std::nothrow_t&) noexcept
{
    record_pool::Free(record, size);
}
