#include "model/entity_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

// Records of the pool fill blocks, are freed in any order, come back from
// emptied and half-emptied blocks and from other threads: no two live records
// ever share memory, and each keeps what was written into it.
TEST(RecordPool, LiveRecordsNeverShareMemoryWhateverTheOrderOfFreeing)
{
    std::mt19937 random(5);
    std::vector<std::unique_ptr<EntityRecord>> live;
    std::uint32_t stamp = 0;
    const auto add = [&] {
        auto record = std::make_unique<EntityRecord>();
        record->colour = ++stamp;
        record->values.assign(std::size_t(stamp % 9), float(stamp));
        record->text = std::to_string(stamp) + " of the pool, long enough to live on the heap";
        live.push_back(std::move(record));
    };
    const auto check = [&] {
        std::set<const EntityRecord*> addresses;
        for (const auto& r : live) {
            ASSERT_TRUE(addresses.insert(r.get()).second);
            ASSERT_EQ(r->text, std::to_string(r->colour) + " of the pool, long enough to live on the heap");
            ASSERT_EQ(r->values.size(), std::size_t(r->colour % 9));
            for (float v : r->values) ASSERT_EQ(v, float(r->colour));
        }
    };
    // Several blocks full, then every other record freed, then refilled.
    for (int i = 0; i < 30000; ++i) add();
    for (std::size_t i = 0; i < live.size(); i += 2) live[i].reset();
    std::erase(live, nullptr);
    for (int i = 0; i < 20000; ++i) add();
    check();
    // Freed at random, down to nothing, and grown again from the kept blocks.
    for (int round = 0; round < 3; ++round) {
        std::shuffle(live.begin(), live.end(), random);
        live.resize(live.size() / 4);
        for (int i = 0; i < 10000; ++i) add();
        check();
    }
    live.clear();
    for (int i = 0; i < 12000; ++i) add();
    check();
    // Threads making and freeing records of their own beside the main one's.
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t] {
            std::vector<std::unique_ptr<EntityRecord>> own;
            for (int i = 0; i < 20000; ++i) {
                own.push_back(std::make_unique<EntityRecord>());
                own.back()->colour = COLORREF(t * 100000 + i);
                if (i % 3 == 0) own[std::size_t(i) / 2].reset();
            }
            for (std::size_t i = 0; i < own.size(); ++i) {
                if (own[i] && own[i]->colour != COLORREF(t * 100000 + int(i))) std::abort();
            }
        });
    }
    for (auto& thread : threads) thread.join();
    check();
}

}  // namespace
