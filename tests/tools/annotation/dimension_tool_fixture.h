// The dimension tool driven through the view as the drafting fixture drives
// every drafting tool: pen 3 of line style 2 (a dimension takes the pen
// number 3 alone), the dimension box at text size 200, leaders 300 above and
// 100 below, no decimals and no end mark unless a row sets them.
#pragma once

#include "tools/framework/drafting_tool_fixture.h"

#include "model/dimension_values.h"
#include "tools/annotation/dimension_tool.h"
#include "view/state/tool_ids.h"

#include <string>
#include <vector>

inline constexpr COLORREF kDimensionPenColour = 0x00664422;
inline constexpr std::int16_t kDimensionPen = 3;
inline constexpr int kDimensionToolKind = kToolDimension - kToolPoint;

// A circle and an arc of the drawing, about a user point.
inline Existing UserCircle(float x, float y, float r)
{
    return {EK_CIRCLE, {X(x), Y(y), r}};
}
// A closed polygon through the user points.
inline Existing UserPolygon(std::vector<float> xy)
{
    Existing polygon{EK_POLYGON, {}};
    for (std::size_t i = 0; i + 1 < xy.size(); i += 2) {
        polygon.values.push_back(X(xy[i]));
        polygon.values.push_back(Y(xy[i + 1]));
    }
    polygon.values.push_back(polygon.values[0]);
    polygon.values.push_back(polygon.values[1]);
    return polygon;
}

// A dimension the tool adds, with its codes and values (world).
inline ExpectedElement AddedDimension(std::int16_t subkind, std::vector<std::int16_t> codes,
                                      std::vector<float> values)
{
    return {EK_DIMENSION, std::move(values), std::move(codes), kDimensionPen, kDimensionPenColour, 0, 0,
            subkind};
}

class DimensionToolFixture : public DraftingToolFixture {
protected:
    void SetUp() override
    {
        DraftingToolFixture::SetUp();
        ChoosePen(kDimensionPen, 2);
        GeneralToolPicking::TakePenColour(kDimensionPenColour);
        g_dimTextSize = 200.0f;
        g_dimLeaderAbove = 300.0f;
        g_dimLeaderBelow = 100.0f;
        g_dimDecimals = 0;
        g_endMarkKind = 0;
    }

    // The drawing's elements: circles and arcs with their codes (an arc's
    // fifth value counter-clockwise from its fourth), the others as the
    // drafting fixture adds them.
    void Draw(const std::vector<Existing>& drawing)
    {
        for (const Existing& e : drawing) {
            if (e.kind == EK_CIRCLE) {
                AddElement(e.kind, e.values, {10, 20, 40});
            } else if (e.kind == EK_ARC) {
                AddElement(e.kind, e.values, {10, 20, 40, 50, 51}, 1);
            } else {
                AddElement(e.kind, e.values);
            }
        }
    }

    // The texts among the children of the dimension.
    std::vector<std::string> ValueTexts(const EntityRecord& dimension) const
    {
        std::vector<std::string> texts;
        for (const EntityRecord* e : Elements())
            if (e->parent == &dimension && e->kind == EK_TEXT) texts.push_back(e->text);
        return texts;
    }
};
