/*
 * Turns a category and an item number into a placed outline. Build empties the old entries, stores
 * the offsets and the y sign, picks a loader by category and finishes with Place. The loaders copy
 * scaled entries from the catalogue through LoadCatalogueItem, and Place then measures their
 * extent and shifts them by the chosen reference point. This order is needed because loading reads
 * ySign and placing reads the loaded entries. The arrays run in parallel, with count as their
 * shared length.
 */
#include "symbols/symbol_path.h"

#include "symbols/equipment/equipment_catalogue.h"

#include <algorithm>

namespace {

// Start values of the extent search; an empty outline keeps them, so its
// extent width is -99999 - 999999.
constexpr double kMinStart = 999999.0;
// The extent is right only for coordinates between -99999 and 999999; points beyond a start value
// cannot replace it.
constexpr double kMaxStart = -99999.0;

constexpr int kDirectionMarkCategory = 10;

// These entries hold sizes, not positions, so Place must not shift them: a shift would change the
// radius.
bool IsRadiusEntry(std::int16_t command)
{
    return command == SP_CMD_RADIUS || command == SP_CMD_ARC_RADIUS;
}

}  // namespace

void SymbolPath::Build(std::int16_t deviceOrientation, std::int16_t category, std::int16_t item,
                       std::int16_t referencePoint, float dx, float dy)
{
    Free();
    offsetX = dx;
    offsetY = dy;
    // Must be set before a loader runs: ySign starts at 0, which would flatten every y to 0.
    ySign = deviceOrientation != 0 ? 1 : -1;
    switch (category) {
        case 0:
            LoadKitchen(item);
            break;
        case 1:
            LoadWashbasin(item);
            break;
        case 2:
            LoadBathtub(item);
            break;
        case 3:
            LoadToilet(item);
            break;
        case 4:
            LoadBed(item);
            break;
        case 5:
            LoadTable(item);
            break;
        case 6:
            LoadReceptionSet(item);
            break;
        case 7:
            LoadGeneral(item);
            break;
        case 8:
            LoadTree(item);
            break;
        case 9:
            LoadCar(item);
            break;
        case 10:
            LoadDirectionMark(item);
            break;
        case 11:
            LoadElectrical(item);
            break;
        default:
            break;  // not in the catalogue: the outline stays empty
    }
    Place(referencePoint);
}

void SymbolPath::Place(std::int16_t referencePoint)
{
    double minX = kMinStart, maxX = kMaxStart, minY = kMinStart, maxY = kMaxStart;
    auto include = [&](double x, double y) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    };
    // Arc entries stay out of the extent; radius entries and mark points count
    // as points, as they always have.
    for (std::int32_t i = 0; i < count; ++i) {
        if (commands[i] >= SP_CMD_ARC) {
            continue;
        }
        include(xs[i], ys[i]);
        // A circle centre in the last entry has no radius to read.
        if (commands[i] == SP_CMD_CIRCLE && i + 1 < count) {
            // Both opposite corners go in, so a radius y made negative by ySign yields the same
            // box.
            include(xs[i] + xs[i + 1], ys[i] + ys[i + 1]);
            include(xs[i] - xs[i + 1], ys[i] - ys[i + 1]);
        }
    }
    const double w = maxX - minX;
    const double h = maxY - minY;
    // Stored before the switch, so an unknown reference point still gets its width although
    // nothing is moved.
    extentWidth = static_cast<float>(w);

    // The shifts use w and h but not the minima, so they count on an outline whose top left corner
    // is at the origin. With y upwards, an outline over x 0..800 and y -600..0 placed bottom right
    // with offsets 50 and 0 moves by -850 and 600, to x -850..-50 and y 0..600.
    double shiftX = 0.0, shiftY = 0.0;
    switch (referencePoint) {
        case SP_REF_TOP_LEFT:
            shiftX = offsetX;
            shiftY = offsetY;
            break;
        case SP_REF_TOP_RIGHT:
            shiftX = -(w + offsetX);
            shiftY = offsetY;
            break;
        case SP_REF_BOTTOM_LEFT:
            shiftX = offsetX;
            shiftY = h - offsetY;
            break;
        case SP_REF_BOTTOM_RIGHT:
            shiftX = -(w + offsetX);
            shiftY = h - offsetY;
            break;
        case SP_REF_CENTRE:  // the offsets do not apply to the centre
            shiftX = -w / 2.0;
            shiftY = h / 2.0;
            break;
        default:
            return;
    }
    // Arc centres, start points and end points move here too, although they were left out of the
    // extent.
    for (std::int32_t i = 0; i < count; ++i) {
        if (IsRadiusEntry(commands[i])) {
            continue;
        }
        xs[i] = static_cast<float>(xs[i] + shiftX);
        ys[i] = static_cast<float>(ys[i] + shiftY);
    }
}

// The nominal size, the extent width, the offsets and ySign keep their values, so Build can call
// this first and a loader can call it again without losing the sign.
int SymbolPath::Free()
{
    fillCodes.clear();
    commands.clear();
    xs.clear();
    ys.clear();
    count = 0;
    dotted = 0;
    return 0;
}

void SymbolPath::LoadCatalogueItem(int category, std::int16_t item)
{
    const auto items = EquipmentCatalogueItems(category);
    // Item 0 is then read without a further check, so a category needs at least one item.
    if (item < 0 || static_cast<std::size_t>(item) >= items.size()) {
        item = 0;
    }
    const EquipmentCatalogueItem& source = items[static_cast<std::size_t>(item)];

    Free();
    count = static_cast<std::int32_t>(source.commands.size());
    fillCodes.assign(source.fillCodes.begin(), source.fillCodes.end());
    commands.assign(source.commands.begin(), source.commands.end());
    xs.resize(static_cast<std::size_t>(count));
    ys.resize(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < xs.size(); ++i) {
        xs[i] = source.xs[i] * source.xScale;
        // The shift comes off before scaling and the sign: a y of 50 with shift 100, scale 2 and
        // ySign -1 becomes 100.
        ys[i] = static_cast<float>(ySign) * (source.ys[i] - source.yShift) * source.yScale;
    }
    nominalWidth = source.nominalWidth;
    nominalDepth = source.nominalDepth;
    dotted = source.dotted ? 1 : 0;
}

// This loader and the ones below pass on the category number that Build switches on; the two must
// stay in step.
void SymbolPath::LoadKitchen(std::int16_t item)
{
    LoadCatalogueItem(0, item);
}
void SymbolPath::LoadWashbasin(std::int16_t item)
{
    LoadCatalogueItem(1, item);
}
void SymbolPath::LoadBathtub(std::int16_t item)
{
    LoadCatalogueItem(2, item);
}
void SymbolPath::LoadToilet(std::int16_t item)
{
    LoadCatalogueItem(3, item);
}
void SymbolPath::LoadBed(std::int16_t item)
{
    LoadCatalogueItem(4, item);
}
void SymbolPath::LoadTable(std::int16_t item)
{
    LoadCatalogueItem(5, item);
}
void SymbolPath::LoadReceptionSet(std::int16_t item)
{
    LoadCatalogueItem(6, item);
}
void SymbolPath::LoadGeneral(std::int16_t item)
{
    LoadCatalogueItem(7, item);
}
void SymbolPath::LoadTree(std::int16_t item)
{
    LoadCatalogueItem(8, item);
}
void SymbolPath::LoadCar(std::int16_t item)
{
    LoadCatalogueItem(9, item);
}
void SymbolPath::LoadElectrical(std::int16_t item)
{
    LoadCatalogueItem(11, item);
}

void SymbolPath::LoadDirectionMark(std::int16_t item)
{
    // Item 3 is an empty outline; the nominal size stays as it was.
    if (item == 3) {
        // Place still runs afterwards on zero entries, which leaves extentWidth at -1099998.
        Free();
        return;
    }
    LoadCatalogueItem(kDirectionMarkCategory, item);
}
