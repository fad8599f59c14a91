// Entities of every kind that picking and window selection look at, added to
// an entity list with their value layouts and group codes, on the floor and
// layer the builder is set to.
#pragma once

#include "model/entity_list.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

// One figure of a fill or hatching boundary: its group code and values.
struct BoundaryFigureSpec {
    std::int16_t code;
    std::vector<float> values;
};
inline BoundaryFigureSpec VertexFigure(float x, float y)
{
    return {10, {x, y}};
}
// Code 0 counter-clockwise, 1 clockwise.
inline BoundaryFigureSpec ArcFigure(std::int16_t code, float cx, float cy, float r, float startX,
                                    float startY)
{
    return {code, {cx, cy, r, startX, startY}};
}
inline BoundaryFigureSpec CircleFigure(float cx, float cy, float r)
{
    return {50, {cx, cy, r}};
}

class DrawingBuilder {
public:
    explicit DrawingBuilder(EntityList& list) : list_(list) {}

    std::int16_t floor = 0;
    std::int16_t layer = 0;
    // The face of the texts it adds (CP932); empty for the default face.
    std::string_view fontName;

    EntityRecord* Add(std::int16_t kind, std::int16_t subkind, std::vector<float> values,
                      std::vector<std::int16_t> codes = {}, std::string_view text = {})
    {
        if (codes.empty()) codes.assign(values.size(), 10);
        const EntityInput input{kind, subkind, 0, 1, floor, layer, std::int16_t(values.size())};
        EXPECT_EQ(list_.AddEntity(input, codes, 0, values, text, fontName), 0) << kind;
        return list_.last();
    }
    // The same as a drawing read back holds it: one that may not lie in a
    // drawing any more (far past the drawing area) is kept all the same.
    EntityRecord* AddStored(std::int16_t kind, std::int16_t subkind, std::vector<float> values,
                            std::vector<std::int16_t> codes = {})
    {
        if (codes.empty()) codes.assign(values.size(), 10);
        const StoredEntityHeader header{
            kind, subkind, 0, 1, floor, layer, std::int16_t(values.size()), CategoryOfKind(kind), 0};
        EXPECT_EQ(list_.AddStoredEntity(header, codes, 0, values, {}, {}, 0, 0, 0), 0) << kind;
        return list_.last();
    }
    EntityRecord* Child(EntityRecord* parent, std::int16_t category, std::int16_t kind,
                        std::vector<float> values, std::string_view text = {})
    {
        const std::vector<std::int16_t> codes(values.size(), 10);
        const EntityInput input{kind, 0, 0, 1, floor, layer, std::int16_t(values.size())};
        EXPECT_EQ(list_.AddChildEntity(category, input, codes, 0, values, text, {}, parent), 0) << kind;
        return list_.last();
    }

    EntityRecord* Module(float module = 910.0f) { return Add(EK_MODULE, 0, {0, 0, module}, {10, 20, 30}); }
    EntityRecord* Point(float x, float y) { return Add(EK_POINT, 0, {x, y}, {10, 20}); }
    EntityRecord* Line(float x1, float y1, float x2, float y2, std::int16_t kind = EK_LINE)
    {
        return Add(kind, 0, {x1, y1, x2, y2}, {10, 20, 11, 22});
    }
    EntityRecord* Circle(float cx, float cy, float r) { return Add(EK_CIRCLE, 0, {cx, cy, r}, {10, 20, 40}); }
    // direction +1 counter-clockwise, -1 clockwise.
    EntityRecord* Arc(float cx, float cy, float r, float start, float end, std::int16_t direction = 1)
    {
        return Add(EK_ARC, direction, {cx, cy, r, start, end}, {10, 20, 40, 50, 51});
    }
    EntityRecord* Text(float x, float y, float height, float width, float angle, std::string_view text)
    {
        return Add(EK_TEXT, 0, {x, y, height, width, angle}, {10, 20, 30, 40, 50}, text);
    }
    EntityRecord* LeaderText(float x, float y, float height, float width, float angle, std::string_view text,
                             std::pair<float, float> leader1, std::pair<float, float> leader2)
    {
        return Add(EK_LEADER_TEXT, 0,
                   {x, y, height, width, angle, leader1.first, leader1.second, leader2.first, leader2.second},
                   {10, 20, 30, 40, 50, 60, 61, 70, 71}, text);
    }
    EntityRecord* Image(float x1, float y1, float x2, float y2)
    {
        return Add(EK_IMAGE, 0, {x1, y1, x2, y2}, {10, 20, 11, 22}, "picture.png");
    }
    // Splines (24), free curves (26), polygons (90), walls (160), rooms
    // (110, 111): x, y per point.
    EntityRecord* Points(std::int16_t kind, std::initializer_list<std::pair<float, float>> points)
    {
        std::vector<float> values;
        for (const auto& [x, y] : points) {
            values.push_back(x);
            values.push_back(y);
        }
        return Add(kind, 0, values);
    }
    // A solid fill: the figures from value 0, subkind = their number.
    EntityRecord* Fill(const std::vector<BoundaryFigureSpec>& figures)
    {
        std::vector<float> values;
        std::vector<std::int16_t> codes;
        AppendFigures(figures, values, codes);
        return Add(EK_SOLID_FILL, std::int16_t(figures.size()), values, codes);
    }
    // A hatching of pattern 0 with its box: code 0 holds the number of
    // figures, which follow from value 7.
    EntityRecord* Hatch(const std::vector<BoundaryFigureSpec>& figures, float minX, float minY, float maxX,
                        float maxY)
    {
        std::vector<float> values = {100, 100, 0, minX, minY, maxX, maxY};
        std::vector<std::int16_t> codes = {std::int16_t(figures.size()), 0, 0, 60, 61, 62, 63};
        AppendFigures(figures, values, codes);
        return Add(EK_HATCH, 0, values, codes);
    }

private:
    static void AppendFigures(const std::vector<BoundaryFigureSpec>& figures, std::vector<float>& values,
                              std::vector<std::int16_t>& codes)
    {
        for (const BoundaryFigureSpec& f : figures) {
            for (std::size_t i = 0; i < f.values.size(); ++i) {
                values.push_back(f.values[i]);
                codes.push_back(i == 0 ? f.code : std::int16_t(20));
            }
        }
    }

    EntityList& list_;
};
