/*
 * Puts a float array and a std::vector through the same edits and compares them along the way, so
 * the vector supplies the expected contents at each size.
 */
#include "model/record_array.h"

#include <gtest/gtest.h>

#include <numeric>
#include <span>
#include <vector>

namespace {

using Values = RecordArray<float, 4>;

// Values run 1 to n, all different, so a lost or misplaced element shows in a comparison.
std::vector<float> Counting(std::size_t n)
{
    std::vector<float> v(n);
    std::iota(v.begin(), v.end(), 1.0f);
    return v;
}

// Every operation, inside the array and past it on the heap, against the
// same operation on a vector.
TEST(RecordArray, BehavesAsAVectorInsideAndOnTheHeap)
{
    for (std::size_t n : {0u, 1u, 4u, 5u, 40u}) {
        SCOPED_TRACE(n);
        std::vector<float> expected = Counting(n);
        Values a;
        a.assign(expected.begin(), expected.end());
        EXPECT_EQ(a, expected);
        EXPECT_EQ(a.capacity() > Values::inline_capacity(), n > Values::inline_capacity());

        a.push_back(-1);
        expected.push_back(-1);
        // Position 1 exists even for n = 0, because the push before it left one element.
        a.insert(a.begin() + 1, {7, 8});
        expected.insert(expected.begin() + 1, {7, 8});
        a.insert(a.end(), a.begin(), a.end());  // from itself
        // A vector may not insert a range of its own elements, so the expected side doubles from a
        // copy.
        const std::vector<float> before = expected;
        expected.insert(expected.end(), before.begin(), before.end());
        EXPECT_EQ(a, expected);
        a.erase(a.begin());
        expected.erase(expected.begin());
        // This always shrinks: even n = 0 has grown to 1, 3, then 6 elements, less the one erased.
        a.resize(3);
        expected.resize(3);
        a.resize(9, 2.5f);
        expected.resize(9, 2.5f);
        EXPECT_EQ(a, expected);
        a.assign(a.begin() + 2, a.end());  // from itself
        expected.assign(expected.begin() + 2, expected.end());
        EXPECT_EQ(a, expected);

        const Values copy = a;
        Values moved = std::move(a);
        EXPECT_EQ(copy, expected);
        EXPECT_EQ(moved, expected);
        EXPECT_TRUE(a.empty());
        // The moved-from array is filled again, and must keep its values when the other is
        // reassigned.
        a = {1, 2};
        moved = std::vector<float>{3, 4, 5, 6, 7, 8};
        EXPECT_EQ(a, (std::vector<float>{1, 2}));
        EXPECT_EQ(static_cast<std::vector<float>>(moved), (std::vector<float>{3, 4, 5, 6, 7, 8}));
        const std::span<const float> view = moved;
        EXPECT_EQ(view.size(), 6u);
        EXPECT_EQ(view.data(), moved.data());
        EXPECT_THROW(moved.at(6), std::out_of_range);
    }
}

}  // namespace
