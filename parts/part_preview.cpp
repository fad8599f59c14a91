/*
 * Draws a scaled-down picture of a part into a rectangle of a device context and words its size as
 * a caption. MapPreview works out the scale and margins from the part's extent, and the
 * PreviewMapping it returns turns drawing coordinates, y upwards, into pixels, y downwards.
 * DrawPartPreview walks the list in order and draws each element by its kind, so later elements
 * cover earlier ones where they overlap. The drawing helpers share the one device context and put
 * back the pen, brush, font and text settings they change.
 */
#include "parts/part_preview.h"

#include "model/circle_figure.h"
#include "model/fill_boundary.h"
#include "model/hatch_lines.h"
#include "model/snap/snap_crossings.h"
#include "view/painters/entity_pen.h"
#include "view/state/view_coordinates.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// The larger side of the part fills this share of the preview.
constexpr double kFill = 0.8;
constexpr std::uint8_t kFixedPitch = 1;
// A text turned by less than this many degrees is drawn upright.
constexpr double kLeastTurn = 0.1;

// The line type of a pen code in the screen's styles.
PenStyle LineTypeStyle(std::int16_t penCode)
{
    // The integer division drops the last decimal digit: pen code 23 asks for style 2.
    return ScreenLineStyle(penCode / 10);
}

// The entity's pen and a hollow brush while it is drawn.
class EntityPen {
public:
    // Keeps what each select returns, and the destructor selects it again, so a drawing function
    // may return early and still leave the context as it found it.
    EntityPen(DeviceContext& dc, const EntityRecord& e, PenStyle style, BrushSpec brush = {BrushStyle::Null})
        : dc_(dc), pen_(dc.SelectPen(MakePen(style, 1, e.colour))), brush_(dc.SelectBrush(brush))
    {
    }
    ~EntityPen()
    {
        dc_.SelectBrush(brush_);
        dc_.SelectPen(pen_);
    }
    // A copy would put the old pen and brush back a second time, perhaps in the middle of another
    // element.
    EntityPen(const EntityPen&) = delete;
    EntityPen& operator=(const EntityPen&) = delete;

private:
    DeviceContext& dc_;
    PenSpec pen_;
    BrushSpec brush_;
};

std::vector<IntPoint> MapAll(const std::vector<Point2>& points, const PreviewMapping& m)
{
    std::vector<IntPoint> mapped;
    mapped.reserve(points.size());
    for (const Point2 p : points) mapped.push_back(m.Map(p));
    return mapped;
}

Point2 OnCircle(const CircleFigure& c, double degrees)
{
    const double a = degrees * std::numbers::pi / 180.0;
    return {c.centreX + c.radius * std::cos(a), c.centreY + c.radius * std::sin(a)};
}

// As the circle painter reads it: a full circle, or an arc counter-clockwise
// from its first angle to its second.
void DrawCircleOrArc(DeviceContext& dc, const EntityRecord& e, const PreviewMapping& m)
{
    const std::optional<CircleFigure> c = ReadCircleFigure(e);
    if (!c) return;
    // The top of the box is the centre plus the radius, because y grows upwards in the drawing;
    // Map turns it over.
    const IntPoint topLeft = m.Map({c->centreX - c->radius, c->centreY + c->radius});
    const IntPoint bottomRight = m.Map({c->centreX + c->radius, c->centreY - c->radius});
    const IntRect box{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    EntityPen pen(dc, e, LineTypeStyle(e.penCode));
    if (c->fullCircle) {
        // Equal start and end points make the arc run all the way round.
        const IntPoint right = m.Map(OnCircle(*c, 0.0));
        dc.Arc(box, right, right);
        return;
    }
    dc.Arc(box, m.Map(OnCircle(*c, c->fromDegrees)), m.Map(OnCircle(*c, c->toDegrees)));
}

// A text's face: its height and half that width in pixels, turned by its
// angle; fixed-pitch Shift-JIS in the entity's face.
void DrawText(DeviceContext& dc, const EntityRecord& e, const PreviewMapping& m, COLORREF extraPass)
{
    const auto& v = e.values;
    if (v.size() < 5) return;
    const double height = v[2], angle = v[4];
    const int pixels = m.Pixels(height);
    if (pixels < 1) return;  // a height of 0 would ask for the face's own size
    Point2 corner{v[0], v[1] + height};
    if (std::abs(angle) > kLeastTurn) {
        const double a = angle * std::numbers::pi / 180.0;
        // The corner turns with the text about (v[0], v[1]): at 90 degrees with a height of 10 it
        // lies 10 to the left of that point, at the same y.
        corner = {v[0] - height * std::sin(a), v[1] + height * std::cos(a)};
    }
    // The cell is half as wide as it is high, rounded down: 13 pixels give 6. The turn is in
    // tenths of a degree, so 45 degrees become 450.
    const FontSpec font{pixels,    pixels / 2,        SaturatingTrunc(float(angle * 10.0)),
                        0,         kFontWeightNormal, false,
                        false,     kShiftJisCharset,  kFixedPitch,
                        e.fontName};
    const FontSpec oldFont = dc.SelectFont(font);
    // An opaque background would let the second pass of a room label wipe out parts of the first.
    const BackgroundMode oldMode = dc.SetBkMode(BackgroundMode::Transparent);
    const unsigned oldAlign = dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
    const IntPoint at = m.Map(corner);
    // Category 1 texts (room labels) are written twice, the first pass one
    // pixel right and down.
    if (e.category == CATEGORY_ROOM) {
        // The caller chooses this colour: plain texts pass their own, which thickens the strokes,
        // and leader texts pass white, which leaves a light edge beside them.
        const COLORREF old = dc.SetTextColour(extraPass);
        dc.TextOut({at.x + 1, at.y + 1}, e.text);
        dc.SetTextColour(old);
    }
    const COLORREF oldColour = dc.SetTextColour(e.colour);
    dc.TextOut(at, e.text);
    dc.SetTextColour(oldColour);
    dc.SetTextAlign(oldAlign);
    dc.SetBkMode(oldMode);
    dc.SelectFont(oldFont);
}

void DrawLeaderText(DeviceContext& dc, const EntityRecord& e, const PreviewMapping& m)
{
    DrawText(dc, e, m, RGB(255, 255, 255));
    const auto& v = e.values;
    // The leader needs four values beyond the text's five. A shorter record still shows its text,
    // and a text too small to draw still shows its leader.
    if (v.size() < 9) return;
    EntityPen pen(dc, e, LineTypeStyle(e.penCode));
    dc.MoveTo(m.Map({v[5], v[6]}));
    dc.LineTo(m.Map({v[7], v[8]}));
}

void DrawFill(DeviceContext& dc, const EntityRecord& e, const PreviewMapping& m)
{
    // A negative count would become a huge one when converted to std::size_t, so it is held at 0
    // first.
    const std::size_t figures = std::size_t(std::max<std::int16_t>(e.subkind, 0));
    const BoundaryWalk walk = ReadBoundaryFigures(e.codes, e.values, 0, figures);
    if (walk.figures.empty()) return;
    EntityPen pen(dc, e, PenStyle::Solid, {BrushStyle::Solid, e.colour});
    const BoundaryFigure& first = walk.figures.front();
    // Only the first figure decides: when it is a circle, that circle alone is drawn and the
    // remaining figures are passed over.
    if (first.kind == BoundaryFigure::Kind::Circle) {
        const IntPoint a = m.Map({first.point.x - first.radius, first.point.y + first.radius});
        const IntPoint b = m.Map({first.point.x + first.radius, first.point.y - first.radius});
        dc.Ellipse({a.x, a.y, b.x, b.y});
        return;
    }
    const std::vector<IntPoint> points = MapAll(SolidFillOutline(walk), m);
    if (!points.empty()) dc.Polygon(points);
}

void DrawHatching(DeviceContext& dc, const EntityRecord& e, const PreviewMapping& m)
{
    const StoredHatch hatch = ReadStoredHatch(e);
    const std::vector<HatchSegment> segments =
        HatchSegments(hatch.boundary.figures, hatch.parameters, e.subkind);
    // Hatching draws nothing but lines, so the pen alone is changed and put back, without
    // EntityPen's brush.
    const PenSpec old = dc.SelectPen(MakePen(PenStyle::Solid, 0, e.colour));
    for (const HatchSegment& s : segments) {
        dc.MoveTo(m.Map(s.from));
        dc.LineTo(m.Map(s.to));
    }
    dc.SelectPen(old);
}

void DrawEntity(DeviceContext& dc, const EntityRecord& e, const PreviewMapping& m)
{
    const auto& v = e.values;
    switch (e.kind) {
        case EK_POINT: {
            if (v.size() < 2) return;
            EntityPen pen(dc, e, LineTypeStyle(e.penCode));
            const IntPoint p = m.Map({v[0], v[1]});
            dc.Rectangle({p.x - 1, p.y - 1, p.x + 1, p.y + 1});
            return;
        }
        case EK_LINE: {
            if (v.size() < 4) return;
            EntityPen pen(dc, e, LineTypeStyle(e.penCode));
            dc.MoveTo(m.Map({v[0], v[1]}));
            dc.LineTo(m.Map({v[2], v[3]}));
            return;
        }
        case EK_SPLINE:
        case EK_POLYGON: {
            const std::vector<IntPoint> points =
                MapAll(e.kind == EK_SPLINE ? SplinePolyline(e) : StoredPoints(e), m);
            EntityPen pen(dc, e, LineTypeStyle(e.penCode));
            // One point makes no line. The last point is not joined to the first here, so a
            // polygon looks closed only if its points end where they began.
            if (points.size() >= 2) dc.Polyline(points);
            return;
        }
        case EK_CIRCLE:
        case EK_ARC:
            DrawCircleOrArc(dc, e, m);
            return;
        case EK_TEXT:
            DrawText(dc, e, m, e.colour);
            return;
        case EK_LEADER_TEXT:
            DrawLeaderText(dc, e, m);
            return;
        case EK_SOLID_FILL:
            DrawFill(dc, e, m);
            return;
        case EK_HATCH:
            DrawHatching(dc, e, m);
            return;
        default:
            return;
    }
}

std::string WholeNumber(double value)
{
    char text[64];
    const auto [end, error] =
        std::to_chars(std::begin(text), std::end(text), value, std::chars_format::fixed, 0);
    // The conversion rounds, so 1234.6 gives "1235". A number with more digits than the buffer
    // holds, such as 1e70, gives "0".
    return error == std::errc() ? std::string(text, end) : std::string("0");
}

}  // namespace

IntPoint PreviewMapping::Map(Point2 p) const
{
    const double x = (p.x - extent.minX) / millimetresPerPixel + offsetX;
    // Subtracting from the height turns y over: the extent's lowest edge lands offsetY pixels
    // above the bottom of the rectangle.
    const double y = rect.Height() - ((p.y - extent.minY) / millimetresPerPixel + offsetY);
    return {rect.left + SaturatingTrunc(float(x)), rect.top + SaturatingTrunc(float(y))};
}

int PreviewMapping::Pixels(double millimetres) const
{
    return SaturatingTrunc(float(millimetres / millimetresPerPixel));
}

PreviewMapping MapPreview(const PartExtent& extent, const IntRect& rect)
{
    PreviewMapping m;
    m.extent = extent;
    m.rect = rect;
    // At least 1 each way, so that an empty rectangle does not divide by zero.
    const double width = std::max(rect.Width(), 1), height = std::max(rect.Height(), 1);
    // The tighter direction sets the scale for both, which keeps the part's proportions. An extent
    // of 160 by 80 in 100 by 100 pixels gives max(1.6, 0.8) / 0.8 = 2 millimetres per pixel.
    const double c = std::max(extent.Width() / width, extent.Height() / height) / kFill;
    // A part that is a single point has no width or height and gives 0, by which Map would divide;
    // it is drawn at 1 millimetre per pixel instead.
    m.millimetresPerPixel = std::isfinite(c) && c > 0.0 ? c : 1.0;
    // Half of the pixels left over go on each side. In the example above the part takes 80 by 40
    // pixels, so the offsets are 10 and 30.
    m.offsetX = (rect.Width() - std::trunc(extent.Width() / m.millimetresPerPixel)) * 0.5;
    m.offsetY = (rect.Height() - std::trunc(extent.Height() / m.millimetresPerPixel)) * 0.5;
    return m;
}

void DrawPartPreview(DeviceContext& dc, const EntityList& part, const PreviewMapping& mapping)
{
    // Map does not hold points inside the rectangle, so the clip cuts off whatever runs past the
    // preview.
    dc.IntersectClipRect(mapping.rect);
    for (const EntityRecord* e = part.first(); e; e = e->next) DrawEntity(dc, *e, mapping);
    dc.ResetClip();
}

std::optional<std::string> PartSizeCaption(const std::optional<PartExtent>& extent, double scale)
{
    if (!extent) return std::nullopt;
    // The scale is applied before rounding: a width of 25 at a scale of 0.1 is 2.5 when it is
    // rounded, not a rounded 25 scaled afterwards.
    return "作図サイズ： 横幅 " + WholeNumber(scale * extent->Width()) + " 　縦幅 " +
           WholeNumber(scale * extent->Height());
}
