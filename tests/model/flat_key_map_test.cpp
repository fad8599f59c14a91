// The flat map against std::unordered_map under random inserts and erases,
// with keys crowded into a few home slots so that probe runs wrap around the
// table and erasing has to shift later entries back.
#include "model/flat_key_map.h"

#include <gtest/gtest.h>

#include <random>
#include <unordered_map>

namespace {

TEST(FlatKeyMap, AgreesWithAStandardMapThroughInsertsAndErases)
{
    for (const std::uint64_t spread : {std::uint64_t(40), std::uint64_t(5000), ~std::uint64_t(0)}) {
        std::mt19937_64 random(spread);
        FlatKeyMap map;
        std::unordered_map<std::uint64_t, std::uint32_t> reference;
        for (std::uint32_t step = 0; step < 20000; ++step) {
            const std::uint64_t key = random() % spread;
            if (random() % 3 == 0) {
                map.Erase(key);
                reference.erase(key);
            } else {
                const auto [it, added] = reference.emplace(key, step);
                ASSERT_EQ(map.Insert(key, step), it->second);
            }
            ASSERT_EQ(map.size(), reference.size());
            const std::uint64_t probe = random() % spread;
            const auto expected = reference.find(probe);
            ASSERT_EQ(map.Find(probe), expected == reference.end() ? FlatKeyMap::kNone : expected->second);
        }
        for (const auto& [key, value] : reference) ASSERT_EQ(map.Find(key), value);
        map.Clear();
        EXPECT_EQ(map.size(), 0u);
        EXPECT_EQ(map.Find(0), FlatKeyMap::kNone);
    }
}

}  // namespace
