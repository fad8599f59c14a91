// A short queue that hands each item on a fixed number of items after it came
// in: whoever pushes an item starts fetching the memory it will need, and
// by the time the item is used that memory has arrived. Building a large
// table from items in no useful order (the cells of a spatial grid, filled in
// the order the file lists the elements), the waits of several items then
// overlap instead of following one another.
#pragma once

#include <array>
#include <cstddef>

template <typename Item, std::size_t kDistance = 16>
class FetchAhead {
    static_assert((kDistance & (kDistance - 1)) == 0, "a power of two");

public:
    // Queues `item` and passes the one pushed kDistance items before it, if
    // any, to use(item).
    template <typename Use>
    void Push(const Item& item, Use&& use)
    {
        Item& place = items_[count_ & (kDistance - 1)];
        if (count_ >= kDistance) use(place);
        place = item;
        ++count_;
    }
    // Passes every item still queued to use(item), in the order pushed.
    template <typename Use>
    void Drain(Use&& use)
    {
        for (std::size_t i = count_ > kDistance ? count_ - kDistance : 0; i < count_; ++i)
            use(items_[i & (kDistance - 1)]);
        count_ = 0;
    }

private:
    std::array<Item, kDistance> items_{};
    std::size_t count_ = 0;
};
