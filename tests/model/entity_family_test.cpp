// An owner marked with its whole family: members of members too, wherever
// they lie, and nothing else.
#include "model/entity_family.h"

#include "entity_list_support.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

std::vector<float> MarkedTags(const EntityList& list)
{
    std::vector<float> tags;
    for (const EntityRecord* e = list.first(); e; e = e->next)
        if (e->state == ES_MARKED_FOR_REMOVAL) tags.push_back(e->values[0]);
    return tags;
}

TEST(EntityFamilyTest, APlacedPartGoesWithTheMembersOfItsDimension)
{
    EntityList list;
    AddLine(list, 1);
    EntityRecord* part = AddFamily(list, 2, 1, EK_PART_GROUP);
    // A dimension member of the part, with lines of its own, then a free
    // line, and a member of the part made again at the list's end.
    const std::array<float, 4> values = {3, 0, 0, 0};
    ASSERT_EQ(list.AddChildEntity(CATEGORY_PART, {EK_DIMENSION, 0, 0, 0, 0, 0, 4}, kLineCodes, 0, values, {},
                                  {}, part),
              0);
    EntityRecord* dimension = list.last();
    for (const float tag : {3.1f, 3.2f}) {
        const std::array<float, 4> line = {tag, 0, 0, 0};
        ASSERT_EQ(list.AddChildEntity(CATEGORY_SYMBOL, {EK_LINE, 0, 0, 0, 0, 0, 4}, kLineCodes, 0, line, {},
                                      {}, dimension),
                  0);
    }
    AddLine(list, 4);
    const std::array<float, 4> late = {5, 0, 0, 0};
    ASSERT_EQ(
        list.AddChildEntity(CATEGORY_PART, {EK_LINE, 0, 0, 0, 0, 0, 4}, kLineCodes, 0, late, {}, {}, part),
        0);

    MarkFamily(list, *part);
    EXPECT_EQ(MarkedTags(list), (std::vector<float>{2, 2.1f, 3, 3.1f, 3.2f, 5}));
}

TEST(EntityFamilyTest, AnElementWithoutMembersIsMarkedAlone)
{
    EntityList list;
    EntityRecord* line = AddLine(list, 1);
    AddFamily(list, 2, 2);
    MarkFamily(list, *line);
    EXPECT_EQ(MarkedTags(list), std::vector<float>{1});
}

}  // namespace
