// The outline of one equipment symbol: a list of entries (command, fill code,
// point) loaded from the equipment catalogue and placed at one of five
// reference points. The equipment tool previews it, the document turns it
// into the line, circle, arc and fill children of an equipment element, and
// the picker and the attribute dialog draw small previews of it. It knows
// nothing of the view or the document.
#pragma once

#include <cstdint>
#include <vector>

// Entry commands.
constexpr std::int16_t SP_CMD_MARK = -1;       // a point that draws nothing (tree 2's centre)
constexpr std::int16_t SP_CMD_LINE_TO = 0;     // line from the previous point
constexpr std::int16_t SP_CMD_MOVE_TO = 1;     // start of a polyline
constexpr std::int16_t SP_CMD_CIRCLE = 2;      // centre; the next entry is its radius
constexpr std::int16_t SP_CMD_RADIUS = 3;      // radius in x and y, not a point
constexpr std::int16_t SP_CMD_ARC = 4;         // centre; then radius, start point, end point
constexpr std::int16_t SP_CMD_ARC_RADIUS = 5;  // radius in x and y, not a point
constexpr std::int16_t SP_CMD_ARC_START = 6;
constexpr std::int16_t SP_CMD_ARC_END = 7;

// Fill codes.
constexpr std::int16_t SP_FILL_NONE = 0;
constexpr std::int16_t SP_FILL_PAINT1 = 1;  // vertex of a polygon in the category's first paint colour
constexpr std::int16_t SP_FILL_PAINT2 = 2;  // ... in its second paint colour
constexpr std::int16_t SP_FILL_CLOSE = -1;  // last vertex of such a polygon
// On a mark point: a filled disc whose radius comes from the next entry's x.
constexpr std::int16_t SP_FILL_DERIVED_DISC = 10;
constexpr std::int16_t SP_FILL_CIRCLE = 20;  // on a circle centre: the circle is filled

// Reference points: the corner (or the centre) of the outline's extent that
// lands on the placement point.
constexpr std::int16_t SP_REF_TOP_LEFT = 0;
constexpr std::int16_t SP_REF_TOP_RIGHT = 1;
constexpr std::int16_t SP_REF_BOTTOM_LEFT = 2;
constexpr std::int16_t SP_REF_BOTTOM_RIGHT = 3;
constexpr std::int16_t SP_REF_CENTRE = 4;

struct SymbolPath {
    float nominalWidth = 0.0f;  // catalogue size of the loaded item; placement uses the extent
    float nominalDepth = 0.0f;
    std::int32_t count = 0;   // entries in each of the four arrays
    std::int16_t dotted = 0;  // 1: draw the outline with dotted lines
    std::vector<std::int16_t> fillCodes;
    std::vector<std::int16_t> commands;
    std::vector<float> xs;
    std::vector<float> ys;
    float extentWidth = 0.0f;  // set by Build
    std::int32_t ySign = 0;    // +1 keeps the tables' y-down orientation, -1 turns it y-up
    float offsetX = 0.0f;
    float offsetY = 0.0f;

    // Replaces the content by the outline of the catalogue item, placed by the
    // reference point (SP_REF_*) with the offsets. deviceOrientation non-zero
    // keeps the tables' y downwards (window previews); 0 gives the drawing's
    // y upwards. A category outside 0..11 gives an empty outline; an item
    // outside its category gives item 0.
    void Build(std::int16_t deviceOrientation, std::int16_t category, std::int16_t item,
               std::int16_t referencePoint, float dx, float dy);
    // Empties the four arrays and clears the count and the dotted flag; safe to
    // repeat. Returns 0.
    int Free();

private:
    void LoadKitchen(std::int16_t item);
    void LoadWashbasin(std::int16_t item);
    void LoadBathtub(std::int16_t item);
    void LoadToilet(std::int16_t item);
    void LoadBed(std::int16_t item);
    void LoadTable(std::int16_t item);
    void LoadReceptionSet(std::int16_t item);
    void LoadGeneral(std::int16_t item);
    void LoadTree(std::int16_t item);
    void LoadCar(std::int16_t item);
    void LoadDirectionMark(std::int16_t item);
    void LoadElectrical(std::int16_t item);
    void LoadCatalogueItem(int category, std::int16_t item);
    void Place(std::int16_t referencePoint);
};
