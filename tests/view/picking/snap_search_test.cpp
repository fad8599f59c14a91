// The snap-point searches of the view at a close zoom (1 mm a pixel) and a
// far one (20 mm a pixel).
#include "view/picking/snap_search.h"

#include "model/snap/snap_point_list.h"
#include "support/drawing_builder.h"
#include "view/state/view_state.h"

#include <gtest/gtest.h>

namespace {

class SnapSearchTest : public ::testing::TestWithParam<float> {
protected:
    void SetUp() override
    {
        mm_ = GetParam();
        view_.m_scale = 100.0f / mm_;
        view_.m_zoom = 100.0f;
        view_.m_extentY = 10000;
        view_.m_drawing = &list_;
        view_.m_snapPoints = &snaps_;
        cursorX_ = int(5000.0f / mm_);
        cursorY_ = 10000 - int(5000.0f / mm_);
    }
    void TearDown() override { snaps_.RemoveAll(); }

    template <typename Make>
    EntityRecord* Registered(Make make)
    {
        EntityRecord* e = make(add_);
        snaps_.RegisterEntity(*e);
        return e;
    }

    float mm_ = 1.0f;
    int cursorX_ = 0, cursorY_ = 0;  // the world point (5000, 5000)
    EntityList list_;
    SnapPointList snaps_;
    DrawingBuilder add_{list_};
    ViewState view_;
};

INSTANTIATE_TEST_SUITE_P(Zooms, SnapSearchTest, ::testing::Values(1.0f, 20.0f),
                         [](const auto& info) { return info.param == 1.0f ? "Close" : "FitAll"; });

TEST_P(SnapSearchTest, TheNearestPointCountsWithin10PixelsAndIsLookedForWithin100Millimetres)
{
    float x = -1, y = -1;
    EXPECT_EQ(view_.FindNearestSnapPoint(cursorX_, cursorY_, x, y), -1);
    Registered([](DrawingBuilder& b) { return b.Point(5150, 5000); });
    EXPECT_EQ(view_.FindNearestSnapPoint(cursorX_, cursorY_, x, y), -1);
    // 50 mm: 50 pixels close up, 2.5 pixels far away.
    EntityRecord* point = Registered([](DrawingBuilder& b) { return b.Point(5000, 5050); });
    if (mm_ == 1.0f) {
        EXPECT_EQ(view_.FindNearestSnapPoint(cursorX_, cursorY_, x, y), 0);
    } else {
        EXPECT_EQ(view_.FindNearestSnapPoint(cursorX_, cursorY_, x, y), SK_POSITION);
        EXPECT_EQ(x, 5000.0f);
        EXPECT_EQ(y, 5050.0f);
    }
    // A hidden point is passed over.
    snaps_.SetOwnerFlags(point, SNAP_DISABLED);
    EXPECT_EQ(view_.FindNearestSnapPoint(cursorX_, cursorY_, x, y), -1);
    // 3 pixels away on both axes.
    Registered([this](DrawingBuilder& b) { return b.Point(5000 + 3 * mm_, 5000 - 3 * mm_); });
    EXPECT_EQ(view_.FindNearestSnapPoint(cursorX_, cursorY_, x, y), SK_POSITION);
}

TEST_P(SnapSearchTest, AGripIsAnEndOrVertexOfASelectedEntityWithin200Millimetres)
{
    // A line of 160 mm centred on the cursor: its ends are 4 pixels away far
    // out, 80 close up; its middle, on the cursor, is no grip.
    EntityRecord* line = Registered([](DrawingBuilder& b) { return b.Line(4920, 5000, 5080, 5000); });
    float x = 0, y = 0;
    std::int16_t kind = 0;
    EXPECT_EQ(view_.FindSelectedSnapPoint(cursorX_, cursorY_, x, y, kind), nullptr);
    line->state = ES_SELECTED;
    if (mm_ == 1.0f) {
        EXPECT_EQ(view_.FindSelectedSnapPoint(cursorX_, cursorY_, x, y, kind), nullptr);
    } else {
        EXPECT_EQ(view_.FindSelectedSnapPoint(cursorX_, cursorY_, x, y, kind), line);
        EXPECT_EQ(kind, SK_FIRST_END);
        EXPECT_EQ(x, 4920.0f);
    }
    // A member of a door is reshaped through the door, never by its own grip.
    line->state = ES_NORMAL;
    EntityRecord* door = add_.Add(EK_FITTING_SWING, 0, {0, 0, 100, 0});
    EntityRecord* member = add_.Child(door, CATEGORY_SYMBOL, EK_LINE, {5000, 4990, 5000, 5010});
    snaps_.RegisterEntity(*member);
    member->state = ES_SELECTED;
    EXPECT_EQ(view_.FindSelectedSnapPoint(cursorX_, cursorY_, x, y, kind), nullptr);
}

TEST_P(SnapSearchTest, TheNearestPointOfAnotherEntityWithinTheDistanceGiven)
{
    EntityRecord* own = Registered([](DrawingBuilder& b) { return b.Point(5000, 5000); });
    EntityRecord* other = Registered([](DrawingBuilder& b) { return b.Point(5030, 5040); });
    float x = 0, y = 0;
    double distance = 60.0;
    EXPECT_EQ(FindNearestSnapPointExcept(view_, 5000, 5000, x, y, distance, own), SK_POSITION);
    EXPECT_EQ(distance, 50.0);
    EXPECT_EQ(x, 5030.0f);
    // Strictly nearer than the distance given.
    EXPECT_EQ(FindNearestSnapPointExcept(view_, 5000, 5000, x, y, distance, own), -1);
    distance = 50.0;
    EXPECT_EQ(FindNearestSnapPointExcept(view_, 5000, 5000, x, y, distance, other), SK_POSITION);
    EXPECT_EQ(distance, 0.0);
    EXPECT_EQ(x, 5000.0f);
    distance = 50.0;
    x = y = -1;
    EXPECT_EQ(FindNearestSnapPointExcept(view_, 5000, 5000, x, y, distance, nullptr), SK_POSITION);
    distance = 0.0;
    EXPECT_EQ(FindNearestSnapPointExcept(view_, 5000, 5000, x, y, distance, other), -1);
}

}  // namespace
