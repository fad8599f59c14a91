// A text is measured by the frame its face lays it out in: its cells, or
// the face's widest advances where they run past them.
#include "model/drawing_area.h"
#include "model/entity_list.h"
#include "platform/text_face_advance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// Faces by name, as a painting layer would tell them.
class FakeFaces final : public TextFaceAdvances {
public:
    FaceAdvance AdvanceOf(std::string_view faceName) const override
    {
        const auto found = faces.find(std::string(faceName));
        return found == faces.end() ? kCellAdvance : found->second;
    }
    std::map<std::string, FaceAdvance> faces{
        {"Wide", {2.0, 0.9}},
        {"Narrow", {0.8, 0.4}},  // held to the cells
        {"Broken", {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()}},
    };
};

class TextLayoutFrame : public testing::Test {
protected:
    TextLayoutFrame() { InstallTextFaceAdvances(&faces_); }
    ~TextLayoutFrame() override { InstallTextFaceAdvances(nullptr); }
    FakeFaces faces_;
};

constexpr std::int16_t kTextCodes[] = {10, 20, 30, 40, 50, 10, 20, 11, 21};

DrawnBox BoxOf(std::int16_t kind, std::int16_t style, std::vector<float> values, std::string_view text,
               std::string_view face)
{
    const std::optional<DrawnBox> box = DrawnBoxOf(
        {kind, style, CATEGORY_PLAIN, std::span(kTextCodes).first(values.size()), values, text, face});
    EXPECT_TRUE(box);
    return box.value_or(DrawnBox{});
}

void ExpectNear(const DrawnBox& box, const DrawnBox& expected)
{
    EXPECT_NEAR(box.minX, expected.minX, 1e-3);
    EXPECT_NEAR(box.minY, expected.minY, 1e-3);
    EXPECT_NEAR(box.maxX, expected.maxX, 1e-3);
    EXPECT_NEAR(box.maxY, expected.maxY, 1e-3);
}

// "WWWW" 300 high at (1000, 2000): four bytes along the baseline from its
// top-left corner (1000, 2300).
TEST_F(TextLayoutFrame, AFaceRunsItsBytesByItsWidestAdvanceAndNeverShortOfItsCells)
{
    const struct {
        const char* what;
        std::int16_t style;
        float width;
        float angle;
        const char* face;
        DrawnBox box;
    } cases[] = {
        // Style 0: cells of half the width.
        {"the default face: its cells", 0, 300, 0, "", {1000, 2000, 1600, 2300}},
        {"a face the faces do not know: its cells", 0, 300, 0, "Unknown", {1000, 2000, 1600, 2300}},
        {"a face whose glyphs stay in their cells: the cells", 0, 300, 0, "Narrow", {1000, 2000, 1600, 2300}},
        {"an advance that is no number: the cells", 0, 300, 0, "Broken", {1000, 2000, 1600, 2300}},
        {"a wide face: two cells a byte", 0, 300, 0, "Wide", {1000, 2000, 2200, 2300}},
        // No width: the face's own proportions, 0.9 of the height a byte.
        {"a wide face without a width", 0, 0, 0, "Wide", {1000, 2000, 2080, 2300}},
        {"the default face without a width: half its height", 0, 0, 0, "", {1000, 2000, 1600, 2300}},
        // Style 1: a font twice the width high (600), cells of the width.
        {"style 1, a wide face", 1, 300, 0, "Wide", {1000, 1700, 3400, 2300}},
        // Turned a quarter: along y from the top-left corner (700, 2000).
        {"a wide face turned a quarter", 0, 300, 90, "Wide", {700, 2000, 1000, 3200}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectNear(BoxOf(EK_TEXT, c.style, {1000, 2000, 300, c.width, c.angle}, "WWWW", c.face), c.box);
    }
    SCOPED_TRACE("a leader text: its text in its face, and its leader");
    ExpectNear(BoxOf(EK_LEADER_TEXT, 0, {1000, 2000, 300, 300, 0, 900, 1900, 0, -400}, "WWWW", "Wide"),
               {0, -400, 2200, 2300});
}

TEST_F(TextLayoutFrame, WithoutFacesATextIsItsCells)
{
    InstallTextFaceAdvances(nullptr);
    EXPECT_EQ(FaceAdvanceOf("Wide"), kCellAdvance);
    ExpectNear(BoxOf(EK_TEXT, 0, {1000, 2000, 300, 300, 0}, "WWWW", "Wide"), {1000, 2000, 1600, 2300});
}

// The list keeps the measure of a text by its face, and the rule asks it:
// a wide face's text that would run past the drawing area is refused, the
// same text in the default face taken.
TEST_F(TextLayoutFrame, TheListKeepsAndTheRuleTakesTheFacesMeasure)
{
    EntityList list;
    const std::vector<float> values{99990000, 0, 300, 300, 0};
    const EntityInput input{EK_TEXT, 0, 0, 1, 0, 0, 5};
    const std::string text(40, 'W');  // 6,000 in cells; 12,000 in the wide face
    ASSERT_EQ(list.AddEntity(input, kTextCodes, 0, values, text, "Wide"), 1);
    ASSERT_EQ(list.AddEntity(input, kTextCodes, 0, values, text, ""), 0);
    const std::vector<float> inside{99980000, 0, 300, 300, 0};
    ASSERT_EQ(list.AddEntity(input, kTextCodes, 0, inside, text, "Wide"), 0);
    const std::optional<DrawnBox> box = DrawnBoxInDrawingArea(list);
    ASSERT_TRUE(box);
    EXPECT_NEAR(box->maxX, 99996000, 8);
    EXPECT_NEAR(list.last()->measure.maxX, 99980000 + 12000, 8);
}

}  // namespace
