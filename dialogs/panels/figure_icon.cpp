/*
 * Pictures are made from the entities themselves: AddElementWithFigure puts an element and its
 * generated geometry into a scratch list, and DrawFigureIcon turns that list into world-coordinate
 * paths, fits them and paints them. Bands are filled first and the figure is stroked over them.
 * Both count toward the bounds, so a band wider than the figure shrinks the figure.
 */
#include "dialogs/panels/figure_icon.h"

#include "model/global_settings.h"
#include "symbols/symbol_generation.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr int kMargin = 2;
constexpr int kArcSteps = 24;
const QColor kWallColour(0xA0, 0xA0, 0xA0);

double Radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

// An arc as points in world coordinates: counter-clockwise from start to end
// for direction 1, clockwise otherwise, as the arc painter draws it.
std::vector<Point2> ArcPoints(const EntityRecord& arc)
{
    // The values are centre x, centre y, radius, start angle and end angle, in degrees.
    // FigurePaths checks that all five exist before calling.
    const double cx = arc.values[0], cy = arc.values[1], r = arc.values[2];
    double sweep = arc.values[4] - arc.values[3];
    // The sweep's sign must match the direction, so a full turn is added or taken off where it
    // does not. From 350 to 10 the difference is -340: direction 1 turns it into 20, any other
    // keeps -340. Equal angles give a full circle either way.
    if (arc.subkind == 1) {
        if (sweep <= 0.0) sweep += 360.0;
    } else {
        if (sweep >= 0.0) sweep -= 360.0;
    }
    std::vector<Point2> points;
    // The inclusive bound yields 25 points for 24 steps, so the end point is reached.
    for (int i = 0; i <= kArcSteps; ++i) {
        const double a = Radians(arc.values[3] + sweep * i / kArcSteps);
        points.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return points;
}

// The figure as world paths: one per line, arc and circle.
std::vector<std::pair<QPainterPath, bool>> FigurePaths(const EntityList& list)
{
    std::vector<std::pair<QPainterPath, bool>> paths;
    for (const EntityRecord* e = list.first(); e != nullptr; e = e->next) {
        const std::vector<float>& v = e->values;
        // The tens of the pen code hold the line style: 4 is solid, 14 is dotted.
        const bool dotted = e->penCode / 10 != 0;
        QPainterPath path;
        if (e->kind == EK_LINE && v.size() >= 4) {
            path.moveTo(v[0], v[1]);
            path.lineTo(v[2], v[3]);
        } else if (e->kind == EK_ARC && v.size() >= 5) {
            const std::vector<Point2> points = ArcPoints(*e);
            path.moveTo(points.front().x, points.front().y);
            for (const Point2& p : points) path.lineTo(p.x, p.y);
        } else if (e->kind == EK_CIRCLE && v.size() >= 3) {
            path.addEllipse(QPointF(v[0], v[1]), v[2], v[2]);
        } else {
            // Other kinds are passed over, including the element that the figure was generated
            // for, and so are records with too few values.
            continue;
        }
        paths.emplace_back(path, dotted);
    }
    return paths;
}

// The centre line is widened by half the width along its normal. From (0, 0) to (910, 0) with
// width 150 the normal offset is (0, 75), giving corners at y 75 and -75.
QPainterPath BandPath(const IconBand& band)
{
    const double dx = band.to.x - band.from.x, dy = band.to.y - band.from.y;
    const double length = std::hypot(dx, dy);
    QPainterPath path;
    // A band without length has no direction to derive a normal from; its empty path keeps the
    // path list in step with the bands.
    if (length <= 0.0) return path;
    const double nx = -dy / length * band.width / 2.0, ny = dx / length * band.width / 2.0;
    path.moveTo(band.from.x + nx, band.from.y + ny);
    path.lineTo(band.to.x + nx, band.to.y + ny);
    path.lineTo(band.to.x - nx, band.to.y - ny);
    path.lineTo(band.from.x - nx, band.from.y - ny);
    path.closeSubpath();
    return path;
}

}  // namespace

void AddElementWithFigure(EntityList& list, const EntityInput& input, float width,
                          std::span<const float> values)
{
    // After a failed add, last() would not be the new element, so nothing is generated.
    if (list.AddEntity(input, {}, 0, values) != 0) return;
    EntityRecord* element = list.last();
    element->widthValue = width;
    GenerateSymbolGeometry(list, *element, input, width, 0.0f, values, 0.0f);
}

QPixmap DrawFigureIcon(const EntityList& list, std::span<const IconBand> bands, QSize size, qreal pixelRatio)
{
    QPixmap picture(size * pixelRatio);
    picture.setDevicePixelRatio(pixelRatio);
    picture.fill(Qt::transparent);

    const auto figure = FigurePaths(list);
    std::vector<QPainterPath> bandPaths;
    for (const IconBand& band : bands) bandPaths.push_back(BandPath(band));
    QRectF bounds;
    for (const auto& [path, dotted] : figure) bounds = bounds.united(path.boundingRect());
    for (const QPainterPath& path : bandPaths) bounds = bounds.united(path.boundingRect());
    if (figure.empty() && bandPaths.empty()) return picture;

    // The tighter direction sets the scale for both, which keeps proportions. The tiny floor lets
    // a flat figure, such as one horizontal line, be fitted by its other side instead of dividing
    // by zero.
    const double scale = std::min((size.width() - 2.0 * kMargin) / std::max(bounds.width(), 1e-9),
                                  (size.height() - 2.0 * kMargin) / std::max(bounds.height(), 1e-9));
    // World y runs up, the picture's down.
    QTransform toPicture;
    // The steps apply to a point in reverse order: the bounds' centre goes to the origin, then
    // comes scaling with the y flip, then the shift to the middle of the picture.
    toPicture.translate(size.width() / 2.0, size.height() / 2.0);
    toPicture.scale(scale, -scale);
    toPicture.translate(-bounds.center().x(), -bounds.center().y());

    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // List order matters: an opening has to follow the wall it cuts, or the grey would cover it.
    for (std::size_t i = 0; i < bands.size(); ++i)
        painter.fillPath(toPicture.map(bandPaths[i]), bands[i].opening ? QColor(Qt::white) : kWallColour);
    for (const auto& [path, dotted] : figure) {
        QPen pen(Qt::black, 1.0);
        if (dotted) pen.setStyle(Qt::DotLine);
        // The path is mapped before stroking, so the pen stays one unit wide whatever the scale.
        painter.strokePath(toPicture.map(path), pen);
    }
    return picture;
}

QPixmap StairsShapeIcon(int position, qreal pixelRatio)
{
    // Position 3, for example, splits into 3 / 2 = 1 for the second kind and 3 % 2 = 1 for the
    // subkind.
    const auto kind = std::int16_t(position / 2 == 0 ? EK_STAIRS_A : EK_STAIRS_B);
    const auto arrow = std::int16_t(position % 2);
    const float run = 2.0f * g_moduleSize;
    const float path[] = {0.0f, 0.0f, run, 0.0f};
    EntityList figure;
    AddElementWithFigure(figure, {kind, arrow, 0, 0, 0, 0, 4}, g_moduleSize, path);
    return DrawFigureIcon(figure, {}, kStairsShapeIconSize, pixelRatio);
}
