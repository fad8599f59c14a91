/*
 * Drawing an item means building its symbol path, looking up its placement in fixed tables and
 * handing both to DrawSymbolPath. That routine walks the path's parallel arrays twice, first by
 * fill codes and then by outline commands, with Placer turning symbol points into pixels for both
 * passes. The fills must come first, since they would otherwise cover the outline. Callers with a
 * placement of their own can use DrawSymbolPath directly and bypass the tables.
 */
#include "dialogs/panels/equipment_preview.h"

#include "dialogs/preview_box.h"
#include "model/global_settings.h"
#include "platform/default_palette.h"
#include "symbols/equipment/equipment_catalogue.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

namespace {

constexpr int kWhite = 19;  // palette entries
constexpr int kBlack = 0;

// Per category, the placements of its items in item order.
constexpr PreviewPlacement kKitchen[] = {{0.04, 15, 32}, {0.04, 8, 32},   {0.035, 5, 32},
                                         {0.05, 20, 32}, {0.038, 20, 10}, {0.038, 20, 10}};
constexpr PreviewPlacement kWashbasin[] = {{0.1, 20, 20}, {0.1, 20, 20}, {0.07, 8, 30}};
constexpr PreviewPlacement kBathtub[] = {{0.06, 24, 30}, {0.06, 10, 25}, {0.05, 7, 22}};
constexpr PreviewPlacement kToilet[] = {{0.08, 34, 18}, {0.08, 37, 18}, {0.08, 27, 20},
                                        {0.08, 37, 25}, {0.1, 35, 40},  {0.1, 40, 40}};
constexpr PreviewPlacement kBed[] = {{0.04, 32, 8}, {0.04, 28, 8}, {0.04, 20, 8}};
constexpr PreviewPlacement kTable[] = {{0.05, 30, 30}, {0.05, 20, 18}, {0.04, 14, 20}};
constexpr PreviewPlacement kReceptionSet[] = {{0.04, 13, 25}, {0.04, 15, 25}};
constexpr PreviewPlacement kGeneral[] = {{0.05, 25, 25}, {0.05, 25, 25}, {0.05, 25, 25}, {0.05, 25, 25}};
constexpr PreviewPlacement kTree[] = {{0.05, 12, 11}, {0.06, 20, 16}, {0.07, 31, 30},
                                      {0.05, 11, 11}, {0.06, 19, 16}, {0.07, 31, 30},
                                      {0.05, 12, 11}, {0.06, 20, 16}, {0.07, 31, 30}};
constexpr PreviewPlacement kCar[] = {{0.016, 34, 11}, {0.018, 34, 17}};
constexpr PreviewPlacement kDirectionMark[] = {{0.055, 23, 12}, {0.045, 15, 17}, {0.042, 34, 10}};
constexpr PreviewPlacement kElectrical[] = {{0.16, 19, 17}, {0.16, 23, 21}, {0.16, 23, 21}, {0.16, 23, 21},
                                            {0.11, 14, 32}, {0.11, 14, 12}, {0.16, 23, 21}, {0.16, 23, 21},
                                            {0.18, 40, 40}, {0.1, 15, 32},  {0.1, 15, 32},  {0.1, 15, 32},
                                            {0.09, 10, 32}};

// The position in this array is the category number, and the position within a span is the item
// number. Reordering either gives symbols the wrong placement without any error.
constexpr std::array<std::span<const PreviewPlacement>, 12> kPlacements = {
    kKitchen,      kWashbasin, kBathtub, kToilet, kBed,           kTable,
    kReceptionSet, kGeneral,   kTree,    kCar,    kDirectionMark, kElectrical};

// Clamping comes before the conversion because a double outside the range of int has no defined
// result there. Truncation pulls both signs toward zero: 39.4 gives 39 and -3.7 gives -3.
int Pixel(double value)
{
    // Cut toward zero; a point far outside the preview stays far outside.
    return int(std::clamp(std::trunc(value), -1.0e6, 1.0e6));
}

// Refers to the path rather than copying it, so it must not outlive the path. At placement {0.04,
// 15, 32} the point (610, -310) becomes (24.4 + 15, -12.4 + 32), cut to (39, 19). A radius is
// scaled without the offset, as it is a length.
struct Placer {
    const SymbolPath& path;
    PreviewPlacement placement;

    IntPoint Point(std::size_t i) const
    {
        return {Pixel(placement.scale * path.xs[i] + placement.dx),
                Pixel(placement.scale * path.ys[i] + placement.dy)};
    }
    // A radius entry's x as a length in pixels.
    int Radius(std::size_t i) const { return Pixel(placement.scale * path.xs[i]); }
};

IntRect Square(IntPoint centre, int radius)
{
    return {centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius};
}

// Vertices gather in `polygon` until a close code arrives; a run that is never closed is not
// drawn. The caller must pass a count that no array falls short of, as the entries are read
// unchecked.
void DrawFills(DeviceContext& dc, const Placer& at, std::size_t count, COLORREF first, COLORREF second)
{
    const SymbolPath& path = at.path;
    std::vector<IntPoint> polygon;
    for (std::size_t i = 0; i < count; ++i) {
        switch (path.fillCodes[i]) {
            case SP_FILL_PAINT1:
            case SP_FILL_PAINT2:
                polygon.push_back(at.Point(i));
                break;
            case SP_FILL_CLOSE: {
                // The closing entry is itself a vertex, so codes 1, 1, 1, -1 fill a polygon of
                // four points.
                polygon.push_back(at.Point(i));
                // The entry just before the close decides the colour: 1, 1, -1 takes the first and
                // 2, 2, -1 the second. A close at index 0 has no predecessor and takes the second.
                const COLORREF colour = i > 0 && path.fillCodes[i - 1] == SP_FILL_PAINT1 ? first : second;
                // The pen matches the brush so that the polygon's edge shows in the fill colour.
                dc.SelectPen(MakePen(PenStyle::Solid, 1, colour));
                dc.SelectBrush({BrushStyle::Solid, colour});
                dc.Polygon(polygon);
                // Without this the next polygon would also contain the vertices of this one.
                polygon.clear();
                break;
            }
            case SP_FILL_DERIVED_DISC:
                // The radius sits in the following entry, so a disc code on the last entry draws
                // nothing.
                if (i + 1 < count) {
                    dc.SelectPen(MakePen(PenStyle::Solid, 1, first));
                    dc.SelectBrush({BrushStyle::Solid, first});
                    dc.Ellipse(Square(at.Point(i), at.Radius(i + 1)));
                }
                break;
            default:
                break;
        }
    }
}

void DrawOutline(DeviceContext& dc, const Placer& at, std::size_t count)
{
    const SymbolPath& path = at.path;
    dc.SelectPen(MakePen(path.dotted != 0 ? PenStyle::Dot : PenStyle::Solid, 1, PaletteIndexColour(kBlack)));
    // The white brush makes circles cover whatever fills lie beneath them; lines and arcs are
    // unaffected.
    dc.SelectBrush({BrushStyle::Solid, PaletteIndexColour(kWhite)});
    for (std::size_t i = 0; i < count; ++i) {
        switch (path.commands[i]) {
            case SP_CMD_MOVE_TO:
                dc.MoveTo(at.Point(i));
                break;
            case SP_CMD_LINE_TO:
                dc.LineTo(at.Point(i));
                break;
            case SP_CMD_CIRCLE:
                if (i + 1 < count) dc.Ellipse(Square(at.Point(i), at.Radius(i + 1)));
                // Steps over the radius entry, even when the circle was not drawn.
                ++i;
                break;
            // An arc takes four entries: centre, radius, start and end. One at index 4 reads up to
            // index 7, and the loop goes on at 8.
            case SP_CMD_ARC:
                // The arc children of a placed symbol run clockwise in the
                // drawing, whose y runs up; the table's y runs down like the
                // device's, so the same arc runs clockwise here too, which is
                // the device's counter-clockwise arc from the end to the start.
                if (i + 3 < count)
                    dc.Arc(Square(at.Point(i), at.Radius(i + 1)), at.Point(i + 3), at.Point(i + 2));
                i += 3;
                break;
            default:
                break;
        }
    }
}

}  // namespace

PreviewPlacement EquipmentPreviewPlacement(int category, int item)
{
    // Both indexes are checked before the tables are read. Category 1 has items 0 to 2, so its
    // item 3 gets the default placement.
    if (category < 0 || category >= int(kPlacements.size())) return {};
    const std::span<const PreviewPlacement> items = kPlacements[std::size_t(category)];
    if (item < 0 || std::size_t(item) >= items.size()) return {};
    return items[std::size_t(item)];
}

void DrawSymbolPath(DeviceContext& dc, const SymbolPath& path, int category, PreviewPlacement placement)
{
    // The arrays are read only as far as all of them hold entries.
    const std::size_t count = std::min({std::size_t(std::max(path.count, 0)), path.fillCodes.size(),
                                        path.commands.size(), path.xs.size(), path.ys.size()});
    const Placer at{path, placement};
    // The range check protects the two colour tables. A category outside them loses its fills but
    // still gets its outline.
    if (category >= 0 && std::size_t(category) < kEquipCategoryCount)
        DrawFills(dc, at, count, g_equipPaintColour1[std::size_t(category)],
                  g_equipPaintColour2[std::size_t(category)]);
    DrawOutline(dc, at, count);
}

void DrawEquipmentSample(DeviceContext& dc, std::int16_t category, std::int16_t item)
{
    SymbolPath path;
    // Built at the origin with no offset, so the placement alone decides where the symbol lands in
    // the preview.
    path.Build(1, category, item, SP_REF_TOP_LEFT, 0.0f, 0.0f);
    DrawSymbolPath(dc, path, category, EquipmentPreviewPlacement(category, item));
    path.Free();
}

void DrawEquipmentPreview(DeviceContext& dc, IntSize client, std::int16_t category, std::int16_t item)
{
    // The lambda's own `dc` hides the outer one: the sample goes through the context that
    // DrawPreviewBox passes in, and the rectangle it offers is not used.
    DrawPreviewBox(dc, client,
                   [&](DeviceContext& dc, const IntRect&) { DrawEquipmentSample(dc, category, item); });
}
