// Filling pooled lists through the fetch-ahead queues: every entry reaches
// the list its key names, once, in the order pushed, whether fewer entries
// than the queues hold were pushed or many more; a list without room grows.
#include "model/snap/bucket_fill.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(BucketFill, EveryEntryReachesItsListOnceInOrder)
{
    for (const std::uint32_t entries : {0u, 1u, 15u, 16u, 17u, 33u, 48u, 1000u}) {
        constexpr std::uint32_t kLists = 7;
        FlatKeyMap listByKey;
        IdBuckets<std::uint32_t> lists;
        for (std::uint32_t list = 0; list < kLists; ++list) listByKey.Insert(1000 + 3 * list, lists.Add());
        // Room for the first lists' entries only: the others grow as they fill.
        std::vector<std::uint32_t> room(kLists / 2, entries);
        lists.EnsureRoom(room);
        std::vector<std::vector<std::uint32_t>> expected(kLists);
        BucketFill<std::uint32_t> fill(listByKey, lists);
        for (std::uint32_t i = 0; i < entries; ++i) {
            const std::uint32_t list = (i * 5 + i / 3) % kLists;
            fill.Push(1000 + 3 * list, i);
            expected[list].push_back(i);
        }
        fill.Finish();
        for (std::uint32_t list = 0; list < kLists; ++list) {
            const auto ids = lists.Ids(list);
            EXPECT_EQ(std::vector<std::uint32_t>(ids.begin(), ids.end()), expected[list])
                << entries << " entries, list " << list;
        }
    }
}

}  // namespace
