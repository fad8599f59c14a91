// The floor of a repaint: the picture the painters draw (as a recording
// device context takes their primitives down, in device units), drawn by
// Qt on one thread with one plain painter in the very calls the view's
// context makes of Qt, with all that can be made beforehand made beforehand:
// one-pixel segments as Qt's lines in their pens, runs of one pen in one
// call (turned and parted as the context parts them, since Qt gives a line
// that runs back along the one before it a pixel more); other polylines,
// arcs and flattened curves as polylines; closed figures as polygons and
// rectangles with their pen and brush; stroked paths as paths, as the
// filled outline of a mitred ring or as the polyline of a one-pixel ring;
// fills as polygons and rectangles of their brush; texts as glyph runs laid
// out once, each drawn in its place (moved or turned as the context moves
// or turns it) and colour; images as pictures already scaled to their
// place; pixels as points. Nothing that misses the picture is drawn. The
// painter is clipped to the picture, as Qt writes one-pixel lines straight
// to the pixels under a clip rectangle.
//
// What the repaint takes beyond this floor is what the walks, the painters
// and the device context add; a repaint in bands has as its floor this one
// shared among its cores.
//
// Where the pictures may still differ: a recording keeps no image's pixels,
// so images are grey here; figures reaching beyond the context's guard
// margin (far past the picture, seen close up) are cut by the context and
// handed whole to Qt here, which may start their dashes elsewhere; raster
// operations other than the copy and the painters' own clips are not kept.
// A hatched fill is drawn by Qt's textured brush, in the pixels the context
// sets itself.
#pragma once

#include "platform/cp932.h"
#include "platform/curve_flattening.h"
#include "platform/qt/qt_gdi_objects.h"
#include "platform/qt/qt_mitred_ring.h"
#include "platform/qt/qt_text_frame.h"
#include "platform/recording_device_context.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QLine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

class RepaintFloor {
public:
    // The primitives of one picture of `size` pixels.
    RepaintFloor(std::span<const RecordedPrimitive> primitives, QSize size) : area_(QPoint(0, 0), size)
    {
        for (const RecordedPrimitive& p : primitives) Add(p);
    }

    std::size_t Segments() const { return lines_.size(); }
    std::size_t Polylines() const { return polylines_; }
    std::size_t Texts() const { return texts_.size(); }
    std::size_t Fills() const { return fills_; }
    std::size_t Images() const { return images_.size(); }

    // The whole picture on `image` (of the floor's size), background first.
    void Draw(QImage& image) const { DrawOnBackground(image, false); }
    // Its texts alone, on the background.
    void DrawTexts(QImage& image) const { DrawOnBackground(image, true); }
    // The picture over what a painter's surface shows (a part of a picture
    // drawn over a window's), clipped by the caller.
    void DrawOver(QPainter& painter) const { DrawSteps(painter, false); }

private:
    enum class StepKind : std::uint8_t {
        Lines,
        Polyline,
        Polygon,
        Outline,
        Rectangle,
        Path,
        FillRect,
        Text,
        Image,
        Pixel
    };
    struct Step {
        StepKind kind;
        bool winding = false;     // polygons: their fill rule
        std::uint32_t style = 0;  // figures: into styles_
        std::uint32_t index = 0;  // into the kind's own list; lines: the first
        std::uint32_t count = 0;  // lines: how many
    };
    // What the painter is set to for a figure.
    struct Style {
        QPen pen;
        QBrush brush;
        Qt::BGMode mode = Qt::TransparentMode;
        QColor background;
    };
    struct Font {
        QtFont font;
        int ascent = 0, descent = 0;
    };
    struct Text {
        const QList<QGlyphRun>* runs = nullptr;
        QTransform frame;  // none when level
        QPointF origin;    // the layout's top left, in the frame when turned
        QColor colour;
        QRect cell;  // the background when opaque
        QColor background;
        bool opaque = false;
        bool turned = false;
    };
    struct Image {
        QRect at;
        QImage picture;
    };
    struct Pixel {
        QPoint at;
        QColor colour;
    };

    void DrawOnBackground(QImage& image, bool textsAlone) const
    {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.setClipRect(area_);
        DrawSteps(painter, textsAlone);
    }

    void DrawSteps(QPainter& painter, bool textsAlone) const
    {
        // The style the painter is set to: one of the styles, a text's pen
        // (in textColour) or none (after a pixel).
        constexpr std::uint32_t kNone = UINT32_MAX, kText = UINT32_MAX - 1;
        std::uint32_t style = kNone;
        QColor textColour;
        const auto setStyle = [&](std::uint32_t wanted) {
            if (wanted == style) return;
            const Style& s = styles_[style = wanted];
            painter.setPen(s.pen);
            painter.setBrush(s.brush);
            if (painter.backgroundMode() != s.mode) painter.setBackgroundMode(s.mode);
            if (s.mode == Qt::OpaqueMode) painter.setBackground(s.background);
        };
        for (const Step& step : steps_) {
            if (textsAlone && step.kind != StepKind::Text) continue;
            switch (step.kind) {
                case StepKind::Lines:
                    setStyle(step.style);
                    painter.drawLines(lines_.data() + step.index, int(step.count));
                    break;
                case StepKind::Polyline:
                    setStyle(step.style);
                    painter.drawPolyline(polygons_[step.index]);
                    break;
                case StepKind::Polygon:
                    setStyle(step.style);
                    painter.drawPolygon(polygons_[step.index],
                                        step.winding ? Qt::WindingFill : Qt::OddEvenFill);
                    break;
                case StepKind::Outline:
                    setStyle(step.style);
                    painter.drawPolygon(outlines_[step.index], Qt::OddEvenFill);
                    break;
                case StepKind::Rectangle:
                    setStyle(step.style);
                    painter.drawRect(rects_[step.index]);
                    break;
                case StepKind::Path:
                    setStyle(step.style);
                    painter.drawPath(paths_[step.index]);
                    break;
                case StepKind::FillRect:
                    painter.fillRect(rects_[step.index], styles_[step.style].brush);
                    break;
                case StepKind::Text: {
                    const Text& text = texts_[step.index];
                    if (text.turned) painter.setTransform(text.frame);
                    if (text.opaque) painter.fillRect(text.cell, text.background);
                    if (painter.backgroundMode() != Qt::TransparentMode)
                        painter.setBackgroundMode(Qt::TransparentMode);
                    if (style != kText || text.colour != textColour) painter.setPen(textColour = text.colour);
                    style = kText;
                    for (const QGlyphRun& run : *text.runs) painter.drawGlyphRun(text.origin, run);
                    if (text.turned) painter.resetTransform();
                    break;
                }
                case StepKind::Image: {
                    const Image& picture = images_[step.index];
                    painter.drawImage(picture.at.topLeft(), picture.picture);
                    break;
                }
                case StepKind::Pixel: {
                    const Pixel& pixel = pixels_[step.index];
                    painter.setPen(QPen(pixel.colour, 0));
                    style = kNone;
                    painter.drawPoint(pixel.at);
                    break;
                }
            }
        }
    }

    // How far a pen reaches beyond a figure's points: mitred joins of wide
    // pens up to the mitre limit.
    static int Reach(const PenSpec& pen) { return pen.width > 1 ? pen.width * 12 + 2 : 2; }
    bool Meets(std::span<const IntPoint> points, int reach) const
    {
        if (points.empty()) return false;
        const auto [minX, maxX] = std::minmax_element(points.begin(), points.end(),
                                                      [](IntPoint a, IntPoint b) { return a.x < b.x; });
        const auto [minY, maxY] = std::minmax_element(points.begin(), points.end(),
                                                      [](IntPoint a, IntPoint b) { return a.y < b.y; });
        return QRect(QPoint(minX->x - reach, minY->y - reach), QPoint(maxX->x + reach, maxY->y + reach))
            .intersects(area_);
    }

    void Add(const RecordedPrimitive& p)
    {
        using Kind = RecordedPrimitive::Kind;
        switch (p.kind) {
            case Kind::Polyline:
                AddPolyline(p, p.points);
                break;
            case Kind::Bezier:
                if (Meets(p.points, Reach(p.pen))) AddPolyline(p, FlattenBeziers(p.points));
                break;
            case Kind::Arc:
            case Kind::Pie:
            case Kind::Chord: {
                if (p.points.size() != 2) break;
                std::vector<IntPoint> points = FlattenEllipseArc(p.box, p.points[0], p.points[1]);
                if (p.kind == Kind::Arc) {
                    AddPolyline(p, points);
                    break;
                }
                if (p.kind == Kind::Pie) points.insert(points.begin(), EllipseCentre(p.box));
                AddPolygon(p, points);
                break;
            }
            case Kind::Ellipse: {
                const IntPoint corner{p.box.left, p.box.top};
                AddPolygon(p, FlattenEllipseArc(p.box, corner, corner));
                break;
            }
            case Kind::Rectangle: {
                const IntRect& b = p.box;
                const IntPoint corners[] = {{b.left, b.top}, {b.right, b.bottom}};
                if (!Meets(corners, Reach(p.pen))) break;
                rects_.push_back(QRect(b.left, b.top, b.Width() - 1, b.Height() - 1));
                steps_.push_back({StepKind::Rectangle, false, StyleOf(p, true, true), Last(rects_)});
                break;
            }
            case Kind::Polygon:
                AddPolygon(p, p.points);
                break;
            case Kind::StrokePath:
                AddPath(p);
                break;
            case Kind::FillPolygon: {
                if (p.brush.style == BrushStyle::Null || !Meets(p.points, 1)) break;
                polygons_.push_back(PolygonOf(p.points));
                steps_.push_back({StepKind::Polygon, p.fillMode == PolyFillMode::Winding,
                                  StyleOf(p, false, true), Last(polygons_)});
                ++fills_;
                break;
            }
            case Kind::FillRect: {
                const QRect rect = QRect(p.box.left, p.box.top, p.box.Width(), p.box.Height()) & area_;
                if (p.brush.style == BrushStyle::Null || rect.isEmpty()) break;
                rects_.push_back(rect);
                steps_.push_back({StepKind::FillRect, false, StyleOf(p, false, true), Last(rects_)});
                ++fills_;
                break;
            }
            case Kind::Text:
                AddText(p);
                break;
            case Kind::Image: {
                const QRect dest = QRect(p.box.left, p.box.top, p.box.Width(), p.box.Height()).normalized();
                if (!dest.intersects(area_)) break;
                QImage picture(dest.size(), QImage::Format_RGB32);
                picture.fill(Qt::gray);
                images_.push_back({dest, std::move(picture)});
                steps_.push_back({StepKind::Image, false, 0, Last(images_)});
                break;
            }
            case Kind::SetPixel:
                if (p.points.empty() || !area_.contains(QPoint(p.points[0].x, p.points[0].y))) break;
                pixels_.push_back({{p.points[0].x, p.points[0].y}, ToQColor(p.pixelColour)});
                steps_.push_back({StepKind::Pixel, false, 0, Last(pixels_)});
                break;
        }
    }

    template <typename T>
    static std::uint32_t Last(const std::vector<T>& list)
    {
        return std::uint32_t(list.size() - 1);
    }
    static QPolygon PolygonOf(std::span<const IntPoint> points)
    {
        QPolygon polygon(qsizetype(points.size()));
        for (std::size_t i = 0; i < points.size(); ++i)
            polygon[qsizetype(i)] = QPoint(points[i].x, points[i].y);
        return polygon;
    }

    // A line or polyline: a one-pixel segment within the picture joins the
    // run of segments before it in its pen, as the context gathers them.
    void AddPolyline(const RecordedPrimitive& p, std::span<const IntPoint> points)
    {
        if (p.pen.style == PenStyle::Null || !Meets(points, Reach(p.pen))) return;
        const std::uint32_t style = StyleOf(p, true, false);
        const bool segment = points.size() == 2 && points[0] != points[1];
        if (!segment) {
            polygons_.push_back(PolygonOf(points));
            steps_.push_back({StepKind::Polyline, false, style, Last(polygons_)});
            ++polylines_;
            return;
        }
        QPoint from(points[0].x, points[0].y), to(points[1].x, points[1].y);
        const QPen& pen = styles_[style].pen;
        const bool together = pen.widthF() <= 1.0 && area_.contains(from) && area_.contains(to);
        const bool vertical = std::abs(to.x() - from.x()) < std::abs(to.y() - from.y());
        const bool back = vertical ? from.y() > to.y() : from.x() > to.x();
        const bool solid = pen.style() == Qt::SolidLine;
        // A solid line is turned to run right or down (the same pixels); a
        // dashed one that runs back after one that ran forth along the same
        // axis, or forth after back, starts a call of its own.
        const int way = (vertical ? 2 : 0) | (back && !solid ? 1 : 0);
        if (back && solid && together) std::swap(from, to);
        const bool joins = together && gathering_ && steps_.back().kind == StepKind::Lines &&
                           steps_.back().style == style && lastWay_ != (way ^ 1);
        if (!joins) steps_.push_back({StepKind::Lines, false, style, std::uint32_t(lines_.size()), 0});
        lines_.emplace_back(from, to);
        ++steps_.back().count;
        gathering_ = together;
        lastWay_ = way;
    }

    // A closed figure with its pen and brush.
    void AddPolygon(const RecordedPrimitive& p, std::span<const IntPoint> points)
    {
        if (points.empty() || !Meets(points, Reach(p.pen))) return;
        polygons_.push_back(PolygonOf(points));
        steps_.push_back({StepKind::Polygon, p.fillMode == PolyFillMode::Winding, StyleOf(p, true, true),
                          Last(polygons_)});
    }

    // A lone mitred ring of a wide solid pen as the outline it fills, and a
    // lone closed ring of a one-pixel solid pen as its polyline, as the
    // context draws them; any other path stroked whole.
    void AddPath(const RecordedPrimitive& p)
    {
        if (p.pen.style == PenStyle::Null) return;
        bool meets = false;
        for (const std::vector<IntPoint>& figure : p.figures) meets |= Meets(figure, Reach(p.pen));
        if (!meets) return;
        const QPen pen = ToQPen(p.pen);
        if (p.figures.size() == 1 && pen.style() == Qt::SolidLine && pen.joinStyle() == Qt::MiterJoin &&
            !pen.isCosmetic() && pen.width() >= 2) {
            if (const std::optional<QPolygonF> outline = MitredRingOutline(p.figures.front(), pen.width())) {
                outlines_.push_back(*outline);
                steps_.push_back(
                    {StepKind::Outline, false, StyleOf(p, false, false, pen.brush()), Last(outlines_)});
                return;
            }
        }
        const std::vector<IntPoint>& ring = p.figures.front();
        if (p.figures.size() == 1 && ring.size() > 2 && ring.front() == ring.back() &&
            pen.style() == Qt::SolidLine && pen.widthF() <= 1.0) {
            polygons_.push_back(PolygonOf(ring));
            steps_.push_back({StepKind::Polyline, false, StyleOf(p, true, false), Last(polygons_)});
            ++polylines_;
            return;
        }
        QPainterPath path;
        for (const std::vector<IntPoint>& figure : p.figures) {
            if (figure.empty()) continue;
            path.moveTo(figure.front().x, figure.front().y);
            for (std::size_t i = 1; i < figure.size(); ++i) path.lineTo(figure[i].x, figure[i].y);
            if (figure.size() > 2 && figure.front() == figure.back()) path.closeSubpath();
        }
        if (path.isEmpty()) return;
        paths_.push_back(std::move(path));
        steps_.push_back({StepKind::Path, false, StyleOf(p, true, false), Last(paths_)});
    }

    // The style of a primitive: its pen or none, its brush (or `brush`) or
    // none, and its background, made once for each such set.
    std::uint32_t StyleOf(const RecordedPrimitive& p, bool withPen, bool withBrush,
                          std::optional<QBrush> brush = std::nullopt)
    {
        std::vector<int> key = {withPen, withBrush, brush.has_value(), int(p.bkMode), int(p.bkColour)};
        if (withPen) {
            const PenSpec& s = p.pen;
            key.insert(key.end(),
                       {int(s.style), s.width, int(s.colour), s.geometric, int(s.cap), int(s.join)});
            key.insert(key.end(), s.userDashes.begin(), s.userDashes.end());
        }
        if (withBrush) key.insert(key.end(), {int(p.brush.style), int(p.brush.colour), int(p.brush.hatch)});
        if (brush) key.push_back(int(brush->color().rgb()));
        const auto [found, added] = styleIndex_.try_emplace(std::move(key), std::uint32_t(styles_.size()));
        if (added) {
            styles_.push_back({withPen ? ToQPen(p.pen) : QPen(Qt::NoPen),
                               brush       ? *brush
                               : withBrush ? ToQBrush(p.brush, p.bkMode, p.bkColour)
                                           : QBrush(Qt::NoBrush),
                               p.bkMode == BackgroundMode::Opaque ? Qt::OpaqueMode : Qt::TransparentMode,
                               ToQColor(p.bkColour)});
        }
        return found->second;
    }

    std::uint32_t FontOf(const FontSpec& spec)
    {
        const auto key =
            std::tuple(spec.faceName, spec.height, spec.width, spec.escapement, spec.orientation, spec.weight,
                       spec.italic, spec.underline, spec.charSet, spec.pitchAndFamily);
        const auto [found, added] = fontIndex_.try_emplace(key, std::uint32_t(fonts_.size()));
        if (added) {
            Font font{ToQtFont(spec)};
            const QFontMetrics metrics(font.font.font, &device_);
            font.ascent = metrics.ascent();
            font.descent = metrics.descent();
            fonts_.push_back(std::move(font));
        }
        return found->second;
    }

    void AddText(const RecordedPrimitive& p)
    {
        if (p.points.empty() || p.text.empty()) return;
        const std::uint32_t fontIndex = FontOf(p.font);
        const Font& font = fonts_[fontIndex];
        // Laid out once for each text in each font.
        auto [laid, added] = laid_.try_emplace({fontIndex, p.text});
        const QString string = QString::fromStdU16String(Cp932ToUtf16(p.text));
        if (added) {
            QTextLayout shaping(string, font.font.font, &device_);
            shaping.beginLayout();
            const QTextLine line = shaping.createLine();
            shaping.endLayout();
            laid->second = {shaping.glyphRuns(), line.ascent()};
        }
        const QFontMetrics metrics(font.font.font, &device_);
        const QtTextFrame placed =
            TextFrameOf(p.points[0], p.textAlign, p.font.escapement, font.font.horizontalScale, font.ascent,
                        font.descent, metrics.horizontalAdvance(string));
        const int slack = font.ascent + font.descent;
        if (!placed.frame.mapRect(QRectF(placed.cell.adjusted(-slack, -slack, slack, slack)))
                 .intersects(area_))
            return;
        Text text;
        text.runs = &laid->second.first;
        text.colour = ToQColor(p.textColour);
        text.cell = placed.cell;
        text.opaque = p.bkMode == BackgroundMode::Opaque;
        text.background = ToQColor(p.bkColour);
        QPoint baseline = placed.baseline;
        const QTransform& frame = placed.frame;
        // A level text moved by whole pixels is drawn moved, as the context
        // draws it.
        text.turned = !(frame.type() <= QTransform::TxTranslate && frame.dx() == std::trunc(frame.dx()) &&
                        frame.dy() == std::trunc(frame.dy()));
        if (text.turned) {
            text.frame = frame;
        } else {
            const QPoint move(int(frame.dx()), int(frame.dy()));
            baseline += move;
            text.cell.translate(move);
        }
        text.origin = QPointF(baseline.x(), baseline.y() - laid->second.second);
        texts_.push_back(std::move(text));
        steps_.push_back({StepKind::Text, false, 0, Last(texts_)});
    }

    QRect area_;
    QImage device_{1, 1, QImage::Format_RGB32};  // texts are laid out for an image's resolution
    std::vector<Step> steps_;
    std::vector<Style> styles_;
    std::map<std::vector<int>, std::uint32_t> styleIndex_;
    std::vector<QLine> lines_;
    std::vector<QPolygon> polygons_;
    std::vector<QRect> rects_;
    std::vector<QPolygonF> outlines_;
    std::vector<QPainterPath> paths_;
    std::vector<Text> texts_;
    std::vector<Image> images_;
    std::vector<Pixel> pixels_;
    std::vector<Font> fonts_;
    std::map<std::tuple<std::string, int, int, int, int, int, bool, bool, std::uint8_t, std::uint8_t>,
             std::uint32_t>
        fontIndex_;
    // The glyph runs of each text in each font, and the ascent of its line.
    std::map<std::pair<std::uint32_t, std::string>, std::pair<QList<QGlyphRun>, qreal>> laid_;
    std::size_t polylines_ = 0, fills_ = 0;
    // The last segment joined a run (within the picture, one pixel wide),
    // and the way it ran.
    bool gathering_ = false;
    int lastWay_ = 0;
};
