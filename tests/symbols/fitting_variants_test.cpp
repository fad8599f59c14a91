// How each of the picker's door and window variants is placed.
#include "symbols/fitting_variants.h"

#include "fitting_fixture.h"

#include "model/entity_record.h"

#include <gtest/gtest.h>

namespace {

TEST(FittingVariantsTest, EachVariantIsPlacedByItsClicks)
{
    using P = FittingPlacement;
    // Entries follow kind and subkind order, 4 + 4 + 5 + 1 + 2 + 8 = 24. If kFittingVariantCount
    // shrinks, the surplus initialisers stop the build; if it grows, the missing entries are
    // value-initialised and the loop compares against those.
    constexpr P kByIndex[kFittingVariantCount] = {
        P::ThreeClicks, P::ThreeClicks, P::ThreeClicks, P::ThreeClicks,                  // 120/0-3
        P::TwoClicks,   P::TwoClicks,   P::TwoClicks,   P::TwoClicks,                    // 121/0-3
        P::ThreeClicks, P::ThreeClicks, P::ThreeClicks, P::ThreeClicks, P::ThreeClicks,  // 122/0-4
        P::Polyline,                                                                     // 123
        P::ThreeClicks, P::ThreeClicks,                                                  // 124/0-1
        P::TwoClicks,   P::TwoClicks,   P::ThreeClicks, P::ThreeClicks,                  // 125/0-3
        P::TwoClicks,   P::TwoClicks,   P::TwoClicks,   P::TwoClicks,                    // 125/4-7
    };
    for (std::uint16_t i = 0; i < kFittingVariantCount; ++i)
        EXPECT_EQ(PlacementOf(FittingVariantOf(i)), kByIndex[i]) << "index " << i;
    // Index 24 is one past the last entry and 125/8 one past 125/7, so both limits must give None
    // instead of a neighbour's placement.
    EXPECT_EQ(PlacementOf(FittingVariantOf(24)), P::None);
    EXPECT_EQ(PlacementOf({EK_FITTING_STRIP, 8}), P::None);
}

}  // namespace

TEST(FittingVariantsTest, TheFigureTestsWalkThePickersVariantsInOrder)
{
    for (int index = 0; index < kFittingVariantCount; ++index) {
        const FittingCase& c = kFittingCases[index];
        // Compared position by position, since an index has to mean the same variant in both
        // tables.
        EXPECT_EQ(TateguKindTable[std::size_t(index)], (FittingVariant{c.kind, c.subkind})) << index;
    }
}
