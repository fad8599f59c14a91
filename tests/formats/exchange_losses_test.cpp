// What every export says it left out of a drawing for lying outside the
// drawing area: an element and the children it generated are one element
// to the user, and a child is counted on its own only when its parent is
// written.
#include "formats/exchange_losses.h"
#include "formats/dxf/dxf_file.h"
#include "formats/dxf_extents.h"
#include "formats/jww/jww_writer.h"
#include "formats/trl/trl_file.h"
#include "model/drawing_area.h"
#include "model/entity_list.h"
#include "model/value_axes.h"
#include "support/drawing_builder.h"
#include "symbols/symbol_generation.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// A distance dimension of 3640 between (0, 1000) and (3640, 1000), with the
// children the list generates for it.
EntityRecord* AddDimension(EntityList& list)
{
    const std::vector<std::int16_t> codes = {10, 11, 12, 13, 14, 15, 16, 18, 19, 21, 22, 40, 41, 50, 51};
    const std::vector<float> values = {3640, 200, 0, 1120, 0, 300, 300, 100, 100, 0, 0, 0, 1000, 3640, 1000};
    EXPECT_EQ(list.AddEntity({EK_DIMENSION, 0, 0, 3, 0, 0, std::int16_t(values.size())}, codes, 0, values),
              0);
    EntityRecord* dimension = list.last();
    while (dimension->kind != EK_DIMENSION) dimension = dimension->prev;
    return dimension;
}

// A hinged door of 1800 from (0, 0) along x, in a wall of 120, with the
// children the document generates for it.
EntityRecord* AddDoor(EntityList& list)
{
    const std::vector<float> values = {0, 0, 1800, 0};
    const EntityInput input{EK_FITTING_SWING, 0, 0, 1, 0, 0, std::int16_t(values.size())};
    EXPECT_EQ(list.AddEntity(input, {}, 0, values), 0);
    EntityRecord* door = list.last();
    GenerateSymbolGeometry(list, *door, input, 120.0f, 0.0f, values, 0.0f);
    return door;
}

// Moves an element and the children after it by (dx, dy), as a drawing that
// another build stored may hold them: the list itself takes no element
// outside the area. Each is rewritten in place, as the list is told.
void MoveFamily(EntityList& list, EntityRecord* first, double dx, double dy)
{
    for (EntityRecord* e = first; e; e = e->next) {
        if (IsFittingKind(e->kind)) {
            // A fitting keeps its opening's points.
            for (std::size_t i = 0; i < e->values.size(); ++i) e->values[i] += float(i % 2 == 0 ? dx : dy);
        } else {
            MoveValues(e->kind, e->codes, e->values, dx, dy);
        }
        list.NoteRewritten(*e);
    }
}

TEST(ExchangeLossesTest, EveryExportCountsAFamilyOutsideTheAreaAsOneElement)
{
    struct Case {
        const char* name;
        std::function<EntityRecord*(EntityList&)> add;
        double dx, dy;
        bool written;  // the element itself
        int outside;   // what every export says it left out
    };
    const Case cases[] = {
        {"a dimension 20 km left of the area", AddDimension, -20'000'000, 0, false, 1},
        {"a door 20 km left of the area", AddDoor, -20'000'000, 0, false, 1},
        // The door's opening lies on the area's lower edge, and the three
        // sides of its frame below the opening reach past it: the door is
        // written, and those three children are left out one by one.
        {"a door on the area's lower edge", AddDoor, 0, kMinStoredCoordinate, true, 3},
    };
    const struct {
        const char* name;
        ExchangeWriteResult (*write)(const EntityList&, const ExchangeWriteSettings&);
    } writers[] = {
        {"DXF", CDxfFile::WriteFile},
        {"TRL", CTrlFile::WriteFile},
        {"JWW", CJwwWriter::WriteFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EntityList list;
        DrawingBuilder(list).Line(0, 0, 3640, 0);
        EntityRecord* family = c.add(list);
        ASSERT_NE(family->next, nullptr) << "generates children";
        MoveFamily(list, family, c.dx, c.dy);
        ASSERT_EQ(LiesInDrawingArea(*family), c.written);
        for (const auto& w : writers) {
            SCOPED_TRACE(w.name);
            const ExchangeWriteResult written = w.write(list, {});
            EXPECT_TRUE(written.failure.empty());
            EXPECT_EQ(written.losses.outsideArea, c.outside);
        }
    }
}

}  // namespace
