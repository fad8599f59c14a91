// Helpers of the figure-generator tests: the children that follow an owner,
// and comparison of their line segments within a tolerance.
#pragma once

#include "model/entity_list.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <sstream>
#include <vector>

using Segment = std::array<double, 4>;

// The run of records after `owner` whose parent is `owner`.
inline std::vector<const EntityRecord*> ChildrenOf(const EntityRecord& owner)
{
    std::vector<const EntityRecord*> children;
    for (const EntityRecord* r = owner.next; r && r->parent == &owner; r = r->next) children.push_back(r);
    return children;
}

inline std::vector<Segment> LinesOf(const std::vector<const EntityRecord*>& children)
{
    std::vector<Segment> lines;
    for (const EntityRecord* r : children) {
        if (r->kind == EK_LINE) lines.push_back({r->values[0], r->values[1], r->values[2], r->values[3]});
    }
    return lines;
}

inline std::string Describe(const std::vector<Segment>& lines)
{
    std::ostringstream out;
    for (const Segment& s : lines)
        out << "  (" << s[0] << ", " << s[1] << ")-(" << s[2] << ", " << s[3] << ")\n";
    return out.str();
}

inline ::testing::AssertionResult SameSegments(const std::vector<Segment>& actual,
                                               const std::vector<Segment>& expected, double tolerance = 0.01)
{
    bool same = actual.size() == expected.size();
    for (std::size_t i = 0; same && i < actual.size(); ++i) {
        for (int k = 0; k < 4; ++k) same = same && std::fabs(actual[i][k] - expected[i][k]) <= tolerance;
    }
    if (same) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "actual:\n"
                                         << Describe(actual) << "expected:\n"
                                         << Describe(expected);
}

// Appends an owner element and returns it; it is the list's last record. An
// owner that may not lie in a drawing (a value that is not a number, or one
// outside the drawing area), which the list refuses, is appended as it is:
// the generators must survive it all the same.
inline EntityRecord& AddOwner(EntityList& list, const EntityInput& input, const std::vector<float>& values,
                              COLORREF colour = 0)
{
    if (LiesInDrawingArea(ElementValues{input.kind, input.subkind, CategoryOfKind(input.kind), {}, values})) {
        EXPECT_EQ(list.AddEntity(input, {}, colour, values), 0);
        return *list.last();
    }
    auto owner = std::make_unique<EntityRecord>();
    owner->kind = input.kind;
    owner->subkind = input.subkind;
    owner->attr = input.attr;
    owner->valueCount = input.valueCount;
    owner->category = CategoryOfKind(input.kind);
    owner->colour = colour;
    owner->values = values;
    return list.AppendRecord(std::move(owner));
}
