// The floor of a repaint: the picture the painters draw (as a recording
// device context takes their primitives down, in device units), drawn by
// Qt in its quickest plain way on one thread, with all that can be made
// beforehand made beforehand. Segments as Qt's lines in their pens, runs of
// one pen in one call; texts as glyph runs laid out once, each drawn in its
// place and colour; fills as solid polygons and rectangles of their colour
// (a hatched brush's pixels are a part of the same polygon); images as
// pictures already scaled to their place; pixels as points. Nothing that
// misses the picture is drawn. The painter is clipped to the picture, as Qt
// writes one-pixel lines straight to the pixels under a clip rectangle.
//
// What the repaint takes beyond this floor is what the walks, the painters
// and the device context add; a repaint in bands has as its floor this one
// shared among its cores.
#pragma once

#include "platform/cp932.h"
#include "platform/curve_flattening.h"
#include "platform/qt/qt_gdi_objects.h"
#include "platform/qt/qt_text_frame.h"
#include "platform/recording_device_context.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QLine>
#include <QPainter>
#include <QPolygon>
#include <QTextLayout>

#include <algorithm>
#include <cstdint>
#include <map>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

class RepaintFloor {
public:
    // The primitives of one picture of `size` pixels.
    RepaintFloor(std::span<const RecordedPrimitive> primitives, QSize size) : area_(QPoint(0, 0), size)
    {
        QImage device(1, 1, QImage::Format_RGB32);  // texts are laid out for an image's resolution
        for (const RecordedPrimitive& p : primitives) Add(p, device);
    }

    std::size_t Segments() const { return lines_.size(); }
    std::size_t Texts() const { return texts_.size(); }
    std::size_t Fills() const { return fills_.size(); }
    std::size_t Images() const { return images_.size(); }

    // The whole picture on `image` (of the floor's size), background first.
    void Draw(QImage& image) const { DrawOnBackground(image, false); }
    // Its texts alone, on the background.
    void DrawTexts(QImage& image) const { DrawOnBackground(image, true); }
    // The picture over what a painter's surface shows (a part of a picture
    // drawn over a window's), clipped by the caller.
    void DrawOver(QPainter& painter) const { DrawSteps(painter, false); }

private:
    enum class StepKind : std::uint8_t { Lines, Fill, Text, Image, Pixel };
    struct Step {
        StepKind kind;
        std::uint32_t index;  // into the step kind's own list
    };
    struct LineRun {
        std::size_t pen;
        std::size_t first = 0, count = 0;
    };
    struct Fill {
        QPolygon polygon;  // a rectangle when empty
        QRect rect;
        QColor colour;
        Qt::FillRule rule = Qt::OddEvenFill;
    };
    struct Text {
        QList<QGlyphRun> runs;
        QTransform frame;  // none when the text is level and unstretched
        QPointF origin;    // the layout's top left, in the frame
        QColor colour;
        QRect cell;  // the background when opaque
        QColor background;
        bool opaque = false;
        bool turned = false;
    };
    struct Image {
        QPoint at;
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
        painter.setClipRect(area_);
        DrawSteps(painter, textsAlone);
    }

    void DrawSteps(QPainter& painter, bool textsAlone) const
    {
        // The pen in the painter: one of the pens, the text colour's
        // (kTextPen) or another (kOtherPen).
        constexpr std::size_t kTextPen = SIZE_MAX, kOtherPen = SIZE_MAX - 1;
        std::size_t pen = kOtherPen;
        QColor textColour;
        for (const Step& step : steps_) {
            if (textsAlone && step.kind != StepKind::Text) continue;
            switch (step.kind) {
                case StepKind::Lines: {
                    const LineRun& run = runs_[step.index];
                    if (run.pen != pen) painter.setPen(pens_[pen = run.pen]);
                    painter.drawLines(lines_.data() + run.first, int(run.count));
                    break;
                }
                case StepKind::Fill: {
                    const Fill& fill = fills_[step.index];
                    if (fill.polygon.isEmpty()) {
                        painter.fillRect(fill.rect, fill.colour);
                        break;
                    }
                    painter.setPen(Qt::NoPen);
                    pen = kOtherPen;
                    painter.setBrush(fill.colour);
                    painter.drawPolygon(fill.polygon, fill.rule);
                    painter.setBrush(Qt::NoBrush);
                    break;
                }
                case StepKind::Text: {
                    const Text& text = texts_[step.index];
                    if (text.turned) painter.setTransform(text.frame);
                    if (text.opaque) painter.fillRect(text.cell, text.background);
                    if (pen != kTextPen || text.colour != textColour) {
                        painter.setPen(textColour = text.colour);
                        pen = kTextPen;
                    }
                    for (const QGlyphRun& run : text.runs) painter.drawGlyphRun(text.origin, run);
                    if (text.turned) painter.resetTransform();
                    break;
                }
                case StepKind::Image: {
                    const Image& picture = images_[step.index];
                    painter.drawImage(picture.at, picture.picture);
                    break;
                }
                case StepKind::Pixel: {
                    const Pixel& pixel = pixels_[step.index];
                    painter.setPen(pixel.colour);
                    pen = kOtherPen;
                    painter.drawPoint(pixel.at);
                    break;
                }
            }
        }
    }

    void Add(const RecordedPrimitive& p, const QImage& device)
    {
        using Kind = RecordedPrimitive::Kind;
        const bool filled = p.brush.style != BrushStyle::Null;
        switch (p.kind) {
            case Kind::Polyline:
                Outline(p, p.points, false);
                break;
            case Kind::Bezier:
                Outline(p, FlattenBeziers(p.points), false);
                break;
            case Kind::Arc:
            case Kind::Pie:
            case Kind::Chord: {
                if (p.points.size() != 2) break;
                std::vector<IntPoint> points = FlattenEllipseArc(p.box, p.points[0], p.points[1]);
                if (p.kind == Kind::Arc) {
                    Outline(p, points, false);
                    break;
                }
                if (p.kind == Kind::Pie) points.insert(points.begin(), EllipseCentre(p.box));
                if (filled) AddFill(points, p.brush.colour, p.fillMode);
                Outline(p, points, true);
                break;
            }
            case Kind::Ellipse: {
                const IntPoint corner{p.box.left, p.box.top};
                const std::vector<IntPoint> points = FlattenEllipseArc(p.box, corner, corner);
                if (filled) AddFill(points, p.brush.colour, p.fillMode);
                Outline(p, points, true);
                break;
            }
            case Kind::Rectangle: {
                const IntRect& b = p.box;
                const IntPoint corners[] = {{b.left, b.top},
                                            {b.right - 1, b.top},
                                            {b.right - 1, b.bottom - 1},
                                            {b.left, b.bottom - 1}};
                if (filled) AddFill(corners, p.brush.colour, p.fillMode);
                Outline(p, corners, true);
                break;
            }
            case Kind::Polygon:
                if (filled) AddFill(p.points, p.brush.colour, p.fillMode);
                Outline(p, p.points, true);
                break;
            case Kind::StrokePath:
                for (const std::vector<IntPoint>& figure : p.figures) Outline(p, figure, false);
                break;
            case Kind::FillPolygon:
                if (filled) AddFill(p.points, p.brush.colour, p.fillMode);
                break;
            case Kind::FillRect: {
                const QRect rect = QRect(p.box.left, p.box.top, p.box.Width(), p.box.Height()) & area_;
                if (filled && !rect.isEmpty())
                    Push(StepKind::Fill, fills_, {{}, rect, ToQColor(p.brush.colour)});
                break;
            }
            case Kind::Text:
                AddText(p, device);
                break;
            case Kind::Image: {
                const QRect dest = QRect(p.box.left, p.box.top, p.box.Width(), p.box.Height()).normalized();
                if (!dest.intersects(area_)) break;
                QImage picture(dest.size(), QImage::Format_RGB32);
                picture.fill(Qt::gray);
                Push(StepKind::Image, images_, {dest.topLeft(), std::move(picture)});
                break;
            }
            case Kind::SetPixel:
                if (area_.contains(p.points.empty() ? QPoint() : QPoint(p.points[0].x, p.points[0].y)))
                    Push(StepKind::Pixel, pixels_, {{p.points[0].x, p.points[0].y}, ToQColor(p.pixelColour)});
                break;
        }
    }

    template <typename T>
    void Push(StepKind kind, std::vector<T>& list, T item)
    {
        steps_.push_back({kind, std::uint32_t(list.size())});
        list.push_back(std::move(item));
    }

    void AddFill(std::span<const IntPoint> points, COLORREF colour, PolyFillMode mode)
    {
        QPolygon polygon;
        for (const IntPoint& q : points) polygon.append(QPoint(q.x, q.y));
        if (polygon.size() < 3 || !polygon.boundingRect().intersects(area_)) return;
        Push(StepKind::Fill, fills_,
             {polygon,
              {},
              ToQColor(colour),
              mode == PolyFillMode::Winding ? Qt::WindingFill : Qt::OddEvenFill});
    }

    // The segments of a figure that meet the picture, widened by the pen.
    void Outline(const RecordedPrimitive& p, std::span<const IntPoint> points, bool closed)
    {
        if (p.pen.style == PenStyle::Null || points.size() < 2) return;
        const int reach = std::max(p.pen.width, 1) + 1;
        const QRect widened = area_.adjusted(-reach, -reach, reach, reach);
        const std::size_t pen = PenIndex(p.pen);
        const auto add = [&](IntPoint a, IntPoint b) {
            const QRect bounds(QPoint(std::min(a.x, b.x), std::min(a.y, b.y)),
                               QPoint(std::max(a.x, b.x), std::max(a.y, b.y)));
            if (!bounds.intersects(widened)) return;
            if (steps_.empty() || steps_.back().kind != StepKind::Lines || runs_.back().pen != pen) {
                steps_.push_back({StepKind::Lines, std::uint32_t(runs_.size())});
                runs_.push_back({pen, lines_.size(), 0});
            }
            lines_.emplace_back(a.x, a.y, b.x, b.y);
            ++runs_.back().count;
        };
        for (std::size_t i = 1; i < points.size(); ++i) add(points[i - 1], points[i]);
        if (closed) add(points.back(), points.front());
    }

    std::size_t PenIndex(const PenSpec& spec)
    {
        const auto [found, added] = penIndex_.try_emplace(PenKey(spec), pens_.size());
        if (added) pens_.push_back(ToQPen(spec));
        return found->second;
    }
    static std::vector<int> PenKey(const PenSpec& spec)
    {
        std::vector<int> key = {int(spec.style), spec.width,    int(spec.colour),
                                spec.geometric,  int(spec.cap), int(spec.join)};
        key.insert(key.end(), spec.userDashes.begin(), spec.userDashes.end());
        return key;
    }

    void AddText(const RecordedPrimitive& p, const QImage& device)
    {
        if (p.points.empty() || p.text.empty()) return;
        const QtFont font = ToQtFont(p.font);
        const QFontMetrics metrics(font.font, &device);
        const QString string = QString::fromStdU16String(Cp932ToUtf16(p.text));
        const QtTextFrame placed =
            TextFrameOf(p.points[0], p.textAlign, p.font.escapement, font.horizontalScale, metrics.ascent(),
                        metrics.descent(), metrics.horizontalAdvance(string));
        const int slack = metrics.ascent() + metrics.descent();
        if (!placed.frame.mapRect(QRectF(placed.cell.adjusted(-slack, -slack, slack, slack)))
                 .intersects(area_))
            return;
        // Laid out once for each text in each font.
        auto [layout, added] = layouts_.try_emplace({p.font.faceName, p.font.height, p.font.width,
                                                     p.font.weight, p.font.italic, p.font.underline, string});
        if (added) {
            QTextLayout shaping(string, font.font, &device);
            shaping.beginLayout();
            const QTextLine line = shaping.createLine();
            shaping.endLayout();
            layout->second = {shaping.glyphRuns(), line.ascent()};
        }
        Text text;
        text.runs = layout->second.first;
        text.colour = ToQColor(p.textColour);
        text.cell = placed.cell;
        text.opaque = p.bkMode == BackgroundMode::Opaque;
        text.background = ToQColor(p.bkColour);
        text.origin = QPointF(placed.baseline.x(), placed.baseline.y() - layout->second.second);
        text.turned = placed.frame.type() > QTransform::TxTranslate;
        if (text.turned) {
            text.frame = placed.frame;
        } else {
            text.origin += QPointF(placed.frame.dx(), placed.frame.dy());
            text.cell.translate(int(placed.frame.dx()), int(placed.frame.dy()));
        }
        Push(StepKind::Text, texts_, std::move(text));
    }

    QRect area_;
    std::vector<Step> steps_;
    std::vector<QPen> pens_;
    std::map<std::vector<int>, std::size_t> penIndex_;
    std::vector<QLine> lines_;
    std::vector<LineRun> runs_;
    std::vector<Fill> fills_;
    std::vector<Text> texts_;
    std::vector<Image> images_;
    std::vector<Pixel> pixels_;
    // Face, height, width, weight, italic, underline and text: the glyph runs
    // and the line's ascent.
    std::map<std::tuple<std::string, int, int, int, bool, bool, QString>, std::pair<QList<QGlyphRun>, qreal>>
        layouts_;
};
