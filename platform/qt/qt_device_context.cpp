#include "platform/qt/qt_device_context.h"

#include "platform/cp932.h"
#include "platform/curve_flattening.h"
#include "platform/hatch_pattern.h"
#include "platform/qt/qt_cosmetic_line.h"
#include "platform/qt/qt_mitred_ring.h"
#include "platform/qt/qt_raster_image.h"
#include "platform/qt/qt_shaped_text.h"
#include "platform/qt/qt_text_frame.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainterPath>
#include <QPolygon>
#include <QTransform>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <mutex>
#include <unordered_map>

namespace {

QRect ToQRect(const IntRect& r)
{
    return QRect(r.left, r.top, r.Width(), r.Height());
}

QRect PointsBounds(std::span<const IntPoint> points, int margin)
{
    if (points.empty()) return {};
    auto [minX, maxX] =
        std::minmax_element(points.begin(), points.end(), [](IntPoint a, IntPoint b) { return a.x < b.x; });
    auto [minY, maxY] =
        std::minmax_element(points.begin(), points.end(), [](IntPoint a, IntPoint b) { return a.y < b.y; });
    return QRect(QPoint(minX->x - margin, minY->y - margin), QPoint(maxX->x + margin, maxY->y + margin));
}

// Whether the pixel lies in the rectangle (as QRect::contains, inline).
bool Inside(const QRect& area, IntPoint p)
{
    return p.x >= area.left() && p.x <= area.right() && p.y >= area.top() && p.y <= area.bottom();
}

QRect BoxBounds(const IntRect& box, int margin)
{
    return QRect(QPoint(box.left - margin, box.top - margin),
                 QPoint(box.right + margin, box.bottom + margin));
}

// A figure box drawn by Qt, whose outlines include the right and bottom edge,
// so that it covers the GDI box with those edges excluded.
QRect FigureRect(const IntRect& box)
{
    return QRect(box.left, box.top, box.Width() - 1, box.Height() - 1);
}

// The pixels that cover a box.
QRect ToQRect(const ClipBox& box)
{
    return QRect(QPoint(int(std::floor(box.minX)), int(std::floor(box.minY))),
                 QPoint(int(std::ceil(box.maxX)), int(std::ceil(box.maxY))));
}

// The box of a rectangle's pixels; an empty one meets nothing.
ClipBox BoxOf(const QRect& area)
{
    if (area.isEmpty()) return {0.0, 0.0, -1.0, -1.0};
    return {double(area.left()), double(area.top()), double(area.right()), double(area.bottom())};
}

// The pixels of a box whose ends are whole numbers (a figure's points
// widened by a whole margin): the same as ToQRect, without rounding.
QRect WholeRect(const ClipBox& box)
{
    return QRect(QPoint(int(box.minX), int(box.minY)), QPoint(int(box.maxX), int(box.maxY)));
}

// Cut figures keep their exact ends: a line cut where it leaves the reach
// still runs through the same pixels.
QPolygonF ToQPolygonF(std::span<const PointF> points)
{
    QPolygonF polygon;
    polygon.reserve(qsizetype(points.size()));
    for (PointF p : points) polygon.append(QPointF(p.x, p.y));
    return polygon;
}

// The points of a curve flattened exactly, as Qt should rasterise them: it
// centres pixel i on i + 0.5, while FlattenEllipseArc puts a point on the
// pixel whose whole coordinate is nearest, so that a far curve and the same
// curve within reach show in the same pixels.
std::vector<PointF> AsWholePixelCurve(std::vector<PointF> points)
{
    for (PointF& p : points) p = {p.x + 0.5, p.y + 0.5};
    return points;
}

// The pen of one piece of a cut polyline. A wide dashed pen has its dashes
// shifted so that they fall where they would on the whole polyline. Qt starts
// the dashes of a one-pixel pen afresh where a line enters the surface, so a
// cut outside it changes nothing there and needs no shift.
QPen PenForPiece(QPen pen, const PolylinePiece& piece)
{
    if (pen.style() == Qt::SolidLine || pen.style() == Qt::NoPen || pen.isCosmetic() || pen.widthF() <= 1.0)
        return pen;
    double period = 0.0;
    for (qreal run : pen.dashPattern()) period += run;
    if (period <= 0.0) return pen;
    pen.setDashOffset(std::fmod(pen.dashOffset() + piece.lengthBefore / pen.widthF(), period));
    return pen;
}

IntRect Clamped(const IntRect& r, const ClipBox& box)
{
    return {std::max(r.left, int(std::floor(box.minX))), std::max(r.top, int(std::floor(box.minY))),
            std::min(r.right, int(std::ceil(box.maxX)) + 1),
            std::min(r.bottom, int(std::ceil(box.maxY)) + 1)};
}

// The pixels of `pixels` (physical pixels of an image of `ratio`) as the
// source stretched over target (device-independent pixels) shows them,
// nearest source pixel each: a piece of what scaling the whole source to the
// target would give, without making that image.
QImage StretchedPart(const QImage& source, const QRect& target, const QRect& pixels, qreal ratio)
{
    QImage part(pixels.size(), QImage::Format_ARGB32);
    // An opaque source reads as it is: its alpha is 0xFF throughout.
    const QImage from =
        source.format() == QImage::Format_RGB32 ? source : source.convertToFormat(QImage::Format_ARGB32);
    const double sx = double(from.width()) / (double(target.width()) * ratio);
    const double sy = double(from.height()) / (double(target.height()) * ratio);
    for (int y = 0; y < part.height(); ++y) {
        const double ty = (pixels.top() + y + 0.5) - target.top() * ratio;
        const int v = std::clamp(int(std::floor(ty * sy)), 0, from.height() - 1);
        const auto* src = reinterpret_cast<const QRgb*>(from.constScanLine(v));
        auto* dst = reinterpret_cast<QRgb*>(part.scanLine(y));
        for (int x = 0; x < part.width(); ++x) {
            const double tx = (pixels.left() + x + 0.5) - target.left() * ratio;
            dst[x] = src[std::clamp(int(std::floor(tx * sx)), 0, from.width() - 1)];
        }
    }
    return part;
}

bool IsDirect32Bit(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

// Replaces the colour bits of the target pixels under source (placed at `at`)
// by combine(source colour, target colour), keeping the target's alpha. With
// coveredOnly, transparent source pixels leave the target alone.
template <typename Combine>
void CombineInto(QImage& target, const QImage& source, QPoint at, bool coveredOnly, Combine combine)
{
    const QRect area = QRect(at, source.size()) & target.rect();
    const bool direct = IsDirect32Bit(target.format());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(source.constScanLine(y - at.y()));
        QRgb* dst = direct ? reinterpret_cast<QRgb*>(target.scanLine(y)) : nullptr;
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb s = src[x - at.x()];
            if (coveredOnly && qAlpha(s) == 0) continue;
            const QRgb d = direct ? dst[x] : target.pixel(x, y);
            const QRgb result = (d & 0xFF000000u) | (combine(s & 0xFFFFFFu, d & 0xFFFFFFu) & 0xFFFFFFu);
            if (direct) {
                dst[x] = result;
            } else {
                target.setPixel(x, y, result);
            }
        }
    }
}

std::uint32_t Blit(BlitOp op, std::uint32_t source, std::uint32_t destination)
{
    switch (op) {
        case BlitOp::SrcInvert:
            return source ^ destination;
        case BlitOp::SrcAnd:
            return source & destination;
        case BlitOp::SrcPaint:
            return source | destination;
        default:
            return source;
    }
}

QPainter::CompositionMode BlitCompositionMode(BlitOp op)
{
    switch (op) {
        case BlitOp::SrcInvert:
            return QPainter::RasterOp_SourceXorDestination;
        case BlitOp::SrcAnd:
            return QPainter::RasterOp_SourceAndDestination;
        case BlitOp::SrcPaint:
            return QPainter::RasterOp_SourceOrDestination;
        default:
            return QPainter::CompositionMode_SourceOver;
    }
}

// Runs draw with the painter's opacity and composition mode set, and puts
// them back.
template <typename Draw>
void DrawImageWith(QPainter& painter, double opacity, QPainter::CompositionMode mode, const Draw& draw)
{
    const double previousOpacity = painter.opacity();
    const QPainter::CompositionMode previousMode = painter.compositionMode();
    painter.setOpacity(opacity);
    painter.setCompositionMode(mode);
    draw();
    painter.setCompositionMode(previousMode);
    painter.setOpacity(previousOpacity);
}

}  // namespace

QtDeviceContext::~QtDeviceContext()
{
    DrawSegmentsTaken();
}

// The painter of an image context over a QImage of the image's pixels, and
// what it was last set up for, so that only changes are passed on.
struct QtDeviceContext::ImagePainter {
    QImage surface;
    QPainter painter;
    Qt::BGMode bkMode = Qt::TransparentMode;
    std::optional<COLORREF> bkColour;  // none before the first figure
    std::optional<QRect> clip;         // likewise
    QPainter::CompositionMode composition = QPainter::CompositionMode_SourceOver;
    // The font last given to the painter. Setting a font, even the same one,
    // makes the painter a fresh copy of it without its glyph engine, which
    // the next text then looks up in Qt's font database again.
    std::shared_ptr<const FontEntry> font;

    explicit ImagePainter(QImage& image)
        : surface(image.bits(), image.width(), image.height(), image.bytesPerLine(), image.format())
    {
        surface.setDevicePixelRatio(image.devicePixelRatio());
        surface.setDotsPerMeterX(image.dotsPerMeterX());
        surface.setDotsPerMeterY(image.dotsPerMeterY());
        if (image.colorCount() > 0) surface.setColorTable(image.colorTable());
        painter.begin(&surface);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        bkMode = painter.backgroundMode();
        composition = painter.compositionMode();
    }
    // Still on the image's pixels: the image was not replaced, resized or
    // detached from a copy since.
    bool Covers(const QImage& image, const uchar* bits) const
    {
        return bits == surface.constBits() && image.size() == surface.size() &&
               image.format() == surface.format() && image.bytesPerLine() == surface.bytesPerLine() &&
               image.devicePixelRatio() == surface.devicePixelRatio();
    }
};

// Each figure sets the painter up for its own context's state, and the
// painter records what it was set up for: contexts that share it may draw
// in any order.
class QtImagePainterSlot {
public:
    // Pixels of 32 bits, black (colour bits zero) wherever no segment is
    // being drawn.
    struct Stencil {
        QImage image;
        QPainter painter;
        // What the painter is set to (a window's feedback draws many
        // segments in one pen and clip): the pen's spec, in white, and the
        // clip rectangle.
        std::optional<PenSpec> pen;
        QRect clip;
        explicit Stencil(QSize size) : image(size, QImage::Format_RGB32)
        {
            image.fill(Qt::black);
            painter.begin(&image);
            painter.setRenderHint(QPainter::Antialiasing, false);
        }
    };
    std::unique_ptr<QtDeviceContext::ImagePainter> painter;
    QtDeviceContext::QtObjects objects;
    bool keepsStencil = false;
    std::unique_ptr<Stencil> stencil;  // made at the first segment it serves
};

QtDeviceContext::QtDeviceContext(QImage& image, IntPoint scrollPosition,
                                 std::shared_ptr<QtImagePainterSlot> painterSlot)
    : m_image(&image),
      m_imagePainter(painterSlot ? std::move(painterSlot) : std::make_shared<QtImagePainterSlot>()),
      m_qt(m_imagePainter->objects)
{
    SetViewportOrg({-scrollPosition.x, -scrollPosition.y});
}

QtDeviceContext::QtDeviceContext(QPaintDevice& device, bool printing)
    : m_imagePainter(std::make_shared<QtImagePainterSlot>()),
      m_qt(m_imagePainter->objects),
      m_painter(std::make_unique<QPainter>(&device)),
      m_device(&device),
      m_printing(printing)
{
}

std::shared_ptr<QtImagePainterSlot> QtDeviceContext::MakeImagePainterSlot()
{
    auto slot = std::make_shared<QtImagePainterSlot>();
    slot->keepsStencil = true;
    return slot;
}

// A font as drawn on one device, with its metrics there.
struct QtDeviceContext::FontEntry {
    // Never the same for two fonts, whatever becomes of them: the key of
    // the texts laid out in it.
    std::uint64_t id = 0;
    FontSpec spec;
    int dpi = 0;
    QtFont font;
    QFontMetrics metrics;
    // Read once: every text asks them.
    int ascent = metrics.ascent();
    int descent = metrics.descent();
    int maxWidth = metrics.maxWidth();
};

namespace {

struct FontKey {
    FontSpec spec;
    int dpi = 0;
    friend bool operator==(const FontKey&, const FontKey&) = default;
};

struct FontKeyHash {
    std::size_t operator()(const FontKey& key) const
    {
        const FontSpec& f = key.spec;
        std::size_t h = std::hash<std::string>()(f.faceName);
        for (const long long v :
             {(long long)f.height, (long long)f.width, (long long)f.escapement, (long long)f.orientation,
              (long long)f.weight, (long long)f.italic, (long long)f.underline, (long long)f.charSet,
              (long long)f.pitchAndFamily, (long long)key.dpi})
            h = h * 1000003u ^ std::hash<long long>()(v);
        return h;
    }
};

// A text (cp932 bytes) in one font (its FontEntry's id); looked up by the
// text's bytes where they are, kept with a copy.
struct ShapedTextKeyView {
    std::uint64_t font = 0;
    std::string_view text;
};

struct ShapedTextKey {
    std::uint64_t font = 0;
    std::string text;
    operator ShapedTextKeyView() const { return {font, text}; }
};

struct ShapedTextKeyHash {
    using is_transparent = void;
    std::size_t operator()(const ShapedTextKeyView& key) const
    {
        return std::hash<std::string_view>()(key.text) * 1000003u ^ std::hash<std::uint64_t>()(key.font);
    }
};

struct ShapedTextKeyEqual {
    using is_transparent = void;
    bool operator()(const ShapedTextKeyView& a, const ShapedTextKeyView& b) const
    {
        return a.font == b.font && a.text == b.text;
    }
};

// Set when a thread's cache is emptied.
std::atomic<bool> g_cacheEmptied{false};

// Qt objects that a repaint asks for again and again, kept for every context:
// fonts (texts of a drawing come in few fonts, but a repaint switches between
// them at every text, and making a font and its metrics asks Qt's font
// database) and shaped texts. Each thread keeps its own: Qt's fonts and text
// layouts are reentrant, not thread-safe (a QFont finds and keeps its glyph
// engine as it draws), and a picture may be painted in bands on several
// threads. A cache is emptied when it grows past its share of what all may
// hold together (a drawing seen at many zooms, a fit-all of thousands of
// dimension figures), and all of them when the application goes, before
// Qt's fonts go: the cache of the application's thread outlives main, and
// the threads that paint bands are idle by then.
template <typename Key, typename Mapped, typename Hash, typename Equal = std::equal_to<Key>>
class ThreadCache {
public:
    using Map = std::unordered_map<Key, Mapped, Hash, Equal>;

    // The entry this thread found last, for callers asked for the same one
    // in runs; forgotten whenever the cache is emptied.
    struct Last {
        Key key{};
        const Mapped* value = nullptr;
    };

    static Map& OfThisThread() { return OfThisThreadWhole().map_; }
    static Last& LastOfThisThread() { return OfThisThreadWhole().last_; }

    // Empties this thread's cache when it holds `most` entries.
    static void MakeRoom(Map& map, std::size_t most)
    {
        if (map.size() < most) return;
        map.clear();
        LastOfThisThread().value = nullptr;
        g_cacheEmptied.store(true, std::memory_order_relaxed);
    }

private:
    ThreadCache()
    {
        const std::lock_guard<std::mutex> lock(AllMutex());
        if (All().empty()) qAddPostRoutine(EmptyAll);
        All().push_back(this);
    }
    ~ThreadCache()
    {
        const std::lock_guard<std::mutex> lock(AllMutex());
        std::erase(All(), this);
    }
    static void EmptyAll()
    {
        const std::lock_guard<std::mutex> lock(AllMutex());
        for (ThreadCache* cache : All()) {
            cache->map_.clear();
            cache->last_.value = nullptr;
        }
    }
    static ThreadCache& OfThisThreadWhole()
    {
        thread_local ThreadCache cache;
        return cache;
    }
    // Never destroyed: caches of threads that end after main go on
    // unregistering themselves.
    static std::vector<ThreadCache*>& All()
    {
        static auto& all = *new std::vector<ThreadCache*>;
        return all;
    }
    static std::mutex& AllMutex()
    {
        static auto& mutex = *new std::mutex;
        return mutex;
    }

    Map map_;
    Last last_;
};

}  // namespace

std::shared_ptr<const QtDeviceContext::FontEntry> QtDeviceContext::FontOf(const FontSpec& spec,
                                                                          const QPaintDevice& device)
{
    using Cache = ThreadCache<FontKey, std::shared_ptr<const FontEntry>, FontKeyHash>;
    static std::atomic<std::uint64_t> lastId{0};
    auto& cache = Cache::OfThisThread();
    constexpr std::size_t kMostFonts = 512;
    FontKey key{spec, device.logicalDpiY()};
    auto found = cache.find(key);
    if (found == cache.end()) {
        Cache::MakeRoom(cache, kMostFonts);
        QtFont font = ToQtFont(spec);
        const QFontMetrics metrics(font.font, &device);
        auto entry = std::make_shared<const FontEntry>(FontEntry{++lastId, spec, key.dpi, font, metrics});
        found = cache.emplace(std::move(key), std::move(entry)).first;
    }
    return found->second;
}

const QtShapedText& QtDeviceContext::ShapedTextOf(std::string_view cp932)
{
    using Cache = ThreadCache<ShapedTextKey, QtShapedText, ShapedTextKeyHash, ShapedTextKeyEqual>;
    // Drawings write the same text many times in a row: two texts in five of
    // a fit-all come straight from the last one.
    Cache::Last& last = Cache::LastOfThisThread();
    if (last.value && last.key.font == m_qt.font->id && last.key.text == cp932) return *last.value;
    auto& cache = Cache::OfThisThread();
    // A few hundred bytes each, for each thread: a fit-all of a million
    // elements writes some forty thousand different texts, a band of it its
    // share.
    constexpr std::size_t kMostShapedTexts = 1 << 16;
    auto found = cache.find(ShapedTextKeyView{m_qt.font->id, cp932});
    if (found == cache.end()) {
        Cache::MakeRoom(cache, kMostShapedTexts);
        ShapedTextKey key{m_qt.font->id, std::string(cp932)};
        const QPaintDevice* device = m_image ? static_cast<const QPaintDevice*>(m_image) : m_device;
        found = cache
                    .emplace(std::piecewise_construct, std::forward_as_tuple(std::move(key)),
                             std::forward_as_tuple(cp932, m_qt.font->font.font, device,
                                                   QGuiApplication::layoutDirection()))
                    .first;
    }
    last.key.font = m_qt.font->id;
    last.key.text.assign(cp932);
    last.value = &found->second;
    return found->second;
}

bool QtDeviceContext::TakeCachesEmptied()
{
    return g_cacheEmptied.exchange(false, std::memory_order_relaxed);
}

const QtDeviceContext::FontEntry& QtDeviceContext::CurrentFontEntry()
{
    const QPaintDevice& device = m_image ? static_cast<QPaintDevice&>(*m_image) : *m_device;
    if (!m_qt.font || m_qt.font->dpi != device.logicalDpiY() || m_qt.font->spec != GetFont())
        m_qt.font = FontOf(GetFont(), device);
    return *m_qt.font;
}

IntSize QtDeviceContext::GetDeviceSize() const
{
    if (m_image) {
        const QRect area = ImageRect();
        return {area.width(), area.height()};
    }
    return {m_device->width(), m_device->height()};
}

int QtDeviceContext::GetLogPixelsX() const
{
    return m_image ? m_image->logicalDpiX() : m_device->logicalDpiX();
}

IntSize QtDeviceContext::ImagePixelsOf(const IntRect& dest) const
{
    const qreal ratio = m_image ? m_image->devicePixelRatio() : m_device->devicePixelRatio();
    const IntSize units = DeviceContext::ImagePixelsOf(dest);
    return {int(std::ceil(units.cx * ratio)), int(std::ceil(units.cy * ratio))};
}

QRect QtDeviceContext::DrawnRect() const
{
    if (m_drawn.isEmpty() && m_segments.lines.empty()) return {};
    const QRect drawn = m_drawn | m_segments.DrawnRect();
    return m_image ? drawn & ImageRect() : drawn & QRect(0, 0, m_device->width(), m_device->height());
}

void QtDeviceContext::NoteDrawn(QRect bounds)
{
    if (HasClip()) bounds &= ToQRect(DeviceClip());
    if (bounds.isEmpty()) return;
    // The union of two rectangles with pixels, worked out here: a feedback
    // line notes its pixels at each segment.
    m_drawn =
        m_drawn.isEmpty()
            ? bounds
            : QRect(QPoint(std::min(m_drawn.left(), bounds.left()), std::min(m_drawn.top(), bounds.top())),
                    QPoint(std::max(m_drawn.right(), bounds.right()),
                           std::max(m_drawn.bottom(), bounds.bottom())));
}

const QtDeviceContext::Surface& QtDeviceContext::CurrentSurface() const
{
    std::optional<Surface>& kept = m_qt.surface;
    // While segments are drawn together nothing else touches the image: its
    // size and pixel ratio stay as this context found them, and only the
    // clip may change.
    if (m_segmentsTogether && m_surfaceFound && kept->hasClip == HasClip() &&
        (!HasClip() || kept->clip == DeviceClip()))
        return *kept;
    const QSize pixels = m_image->size();
    const qreal ratio = m_image->devicePixelRatio();
    const IntRect clip = HasClip() ? DeviceClip() : IntRect{};
    m_surfaceFound = true;
    if (kept && kept->pixels == pixels && kept->ratio == ratio && kept->hasClip == HasClip() &&
        kept->clip == clip)
        return *kept;
    Surface& s = kept.emplace(Surface{pixels, ratio, HasClip(), clip, {}, {}, {}, {}});
    const QSizeF size = m_image->deviceIndependentSize();
    s.imageRect = QRect(0, 0, int(std::ceil(size.width())), int(std::ceil(size.height())));
    s.surface = BoxOf(s.imageRect);
    QRect area = s.imageRect;
    if (HasClip()) {
        s.clipRect = ToQRect(clip);
        area &= s.clipRect;
    }
    s.target = BoxOf(area);
    return s;
}

QRect QtDeviceContext::ImageRect() const
{
    return CurrentSurface().imageRect;
}

QRect QtDeviceContext::ToImagePixels(const QRect& area) const
{
    const qreal ratio = m_image->devicePixelRatio();
    return QRectF(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio)
               .toAlignedRect() &
           m_image->rect();
}

void QtDeviceContext::SetFont(QPainter& painter)
{
    ImagePainter* const image = m_imagePainter ? m_imagePainter->painter.get() : nullptr;
    const bool kept = image && &painter == &image->painter;
    if (kept && image->font == m_qt.font) return;
    painter.setFont(m_qt.font->font.font);
    if (kept) image->font = m_qt.font;
}

const QtFont& QtDeviceContext::CurrentQtFont()
{
    return CurrentFontEntry().font;
}

const QPen& QtDeviceContext::CurrentQPen()
{
    const PenSpec& spec = GetPen();
    if (m_qt.penIndex < m_qt.pens.size() && m_qt.pens[m_qt.penIndex].spec == spec)
        return m_qt.pens[m_qt.penIndex].pen;
    auto found = std::find_if(m_qt.pens.begin(), m_qt.pens.end(),
                              [&](const QtObjects::PenEntry& e) { return e.spec == spec; });
    if (found == m_qt.pens.end()) {
        if (m_qt.pens.size() >= QtObjects::kKeptPens) m_qt.pens.erase(m_qt.pens.begin());
        m_qt.pens.push_back({spec, ToQPen(spec)});
        found = std::prev(m_qt.pens.end());
    }
    m_qt.penIndex = std::size_t(found - m_qt.pens.begin());
    return found->pen;
}

const QBrush& QtDeviceContext::QBrushOf(const BrushSpec& brush)
{
    const QtObjects::BrushKey key{brush, GetBkMode(), GetBkColour()};
    if (!m_qt.brushKey || *m_qt.brushKey != key) {
        m_qt.brushKey = key;
        m_qt.brush = ToQBrush(brush, key.bkMode, key.bkColour);
    }
    return m_qt.brush;
}

const QPolygon& QtDeviceContext::QPolygonOf(std::span<const IntPoint> points)
{
    m_polygon.resize(qsizetype(points.size()));
    std::ranges::transform(points, m_polygon.begin(), [](IntPoint p) { return QPoint(p.x, p.y); });
    return m_polygon;
}

const QPen& QtDeviceContext::TextQPen()
{
    if (!m_qt.textPen || m_qt.textPen->first != GetTextColour())
        m_qt.textPen.emplace(GetTextColour(), QPen(ToQColor(GetTextColour())));
    return m_qt.textPen->second;
}

const QBrush& QtDeviceContext::CurrentQBrush()
{
    return QBrushOf(GetBrush());
}

// --- painting machinery ---

void QtDeviceContext::Prepare(QPainter& painter) const
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // The gaps of styled pens take the background colour in opaque mode.
    painter.setBackgroundMode(GetBkMode() == BackgroundMode::Opaque ? Qt::OpaqueMode : Qt::TransparentMode);
    painter.setBackground(ToQColor(GetBkColour()));
}

void QtDeviceContext::SelectOutlineAndFill(QPainter& painter)
{
    painter.setPen(CurrentQPen());
    painter.setBrush(CurrentQBrush());
}

int QtDeviceContext::PenMargin() const
{
    const PenSpec& pen = GetPen();
    // Mitred joins of wide pens reach up to the mitre limit, ten widths,
    // beyond the pen's edge half a width out as Qt draws them, and a narrow
    // pen's spike rounds further: twelve widths from the corner (held
    // within 2^28, far beyond any target, for absurd widths).
    constexpr long long kLargest = 1 << 28;
    return pen.width > 1 ? int(std::min(pen.width * 12LL + 2, kLargest)) : 2;
}

bool QtDeviceContext::IsSingleStrokePen() const
{
    const PenSpec& pen = GetPen();
    return !pen.geometric && pen.width <= 1 &&
           (pen.style == PenStyle::Solid || GetBkMode() == BackgroundMode::Transparent);
}

QtDeviceContext::PainterSetup QtDeviceContext::SetupFor(const Surface& surface, RasterOp op, bool whole) const
{
    // Unclipped, the painter is clipped to the whole image all the same:
    // under a clip rectangle Qt writes one-pixel lines straight to the pixels
    // (several times quicker), and without one it cuts them to the same.
    // The gaps of styled pens take the background colour in opaque mode.
    return {GetBkMode() == BackgroundMode::Opaque ? Qt::OpaqueMode : Qt::TransparentMode, GetBkColour(),
            HasClip() && !whole ? surface.clipRect : surface.imageRect, ToCompositionMode(op)};
}

QPainter* QtDeviceContext::ImagePainterWith(const PainterSetup& setup)
{
    std::unique_ptr<ImagePainter>& kept = m_imagePainter->painter;
    // While segments are drawn together nothing else touches the image: the
    // painter found on its pixels once stays on them.
    if (!m_segmentsTogether || !kept || kept.get() != m_painterOnImage) {
        // bits() detaches the image from a copy taken since the last figure,
        // so that the copy keeps what it saw.
        const uchar* bits = m_image->bits();
        if (!bits) return nullptr;
        if (!kept || !kept->Covers(*m_image, bits)) {
            kept.reset();
            kept = std::make_unique<ImagePainter>(*m_image);
        }
        m_painterOnImage = kept.get();
    }
    ImagePainter& p = *kept;
    if (p.bkMode != setup.bkMode) p.painter.setBackgroundMode(p.bkMode = setup.bkMode);
    if (p.bkColour != setup.bkColour) p.painter.setBackground(ToQColor(*(p.bkColour = setup.bkColour)));
    if (p.clip != setup.clip) p.painter.setClipRect(*(p.clip = setup.clip));
    if (p.composition != setup.composition) p.painter.setCompositionMode(p.composition = setup.composition);
    return &p.painter;
}

bool QtDeviceContext::TakeSegment(IntPoint a, IntPoint b, const Surface& surface)
{
    // Qt draws a pen of at most a pixel with its cosmetic stroker, which
    // starts every line of a call afresh but for one thing: a line running
    // back along the axis of the line before (down after up, left after
    // right) gets a pixel more at its start. Lines within the image keep
    // their ends, so their axis and sense are known: a solid one is turned
    // to run right or down (the same pixels either way), a dashed one, whose
    // dashes start at its first end, begins a call of its own after a line
    // that ran the other way. A line that crosses the image's edge is cut by
    // Qt and drawn alone. On an image of device-independent pixels Qt
    // scales the pen; other operations than the copy go through a mask or
    // the stencil.
    if (GetRop2() != RasterOp::CopyPen) return false;
    const QPoint from(a.x, a.y), to(b.x, b.y);
    if (surface.ratio != 1.0 || !Inside(surface.imageRect, a) || !Inside(surface.imageRect, b)) return false;
    const PenSpec& spec = GetPen();
    TakenSegments& taken = m_segments;
    const PainterSetup setup = SetupFor(surface, RasterOp::CopyPen, false);
    if (taken.lines.empty() || !(taken.spec == spec) || !(taken.setup == setup)) {
        const QPen& pen = CurrentQPen();
        if (pen.widthF() > 1.0) return false;
        DrawSegmentsTaken();
        taken.setup = setup;
        taken.spec = spec;
        taken.pen = pen;
        taken.solid = pen.style() == Qt::SolidLine;
    }
    const bool vertical = std::abs(b.x - a.x) < std::abs(b.y - a.y);
    const bool back = vertical ? a.y > b.y : a.x > b.x;
    const bool solid = taken.solid;
    const int axis = vertical ? 2 : 0;
    const int way = axis | (back && !solid ? 1 : 0);
    // The pen and setup stay for the next call. A call takes a few thousand
    // at most, which the cache holds: a drawing of one pen's lines alone
    // would gather them all.
    constexpr std::size_t kMostTaken = 4096;
    if (!taken.lines.empty() && (taken.lastWay == (way ^ 1) || taken.lines.size() >= kMostTaken))
        DrawSegmentsTaken();
    taken.lastWay = way;
    if (back && solid) {
        taken.lines.emplace_back(to, from);
    } else {
        taken.lines.emplace_back(from, to);
    }
    taken.Note(a, b);
    return true;
}

void QtDeviceContext::TakenSegments::Note(IntPoint a, IntPoint b)
{
    const auto [left, right] = std::minmax(a.x, b.x);
    const auto [top, bottom] = std::minmax(a.y, b.y);
    if (lines.size() == 1) {
        drawn = {left, top, right, bottom};
        return;
    }
    drawn.left = std::min(drawn.left, left);
    drawn.top = std::min(drawn.top, top);
    drawn.right = std::max(drawn.right, right);
    drawn.bottom = std::max(drawn.bottom, bottom);
}

QRect QtDeviceContext::TakenSegments::DrawnRect() const
{
    // The pixels of the lines, a pixel more about them, within the clip
    // they are drawn under.
    if (lines.empty()) return {};
    return QRect(QPoint(drawn.left - 1, drawn.top - 1), QPoint(drawn.right + 1, drawn.bottom + 1)) &
           setup.clip;
}

void QtDeviceContext::DrawSegmentsTaken()
{
    TakenSegments& taken = m_segments;
    if (taken.lines.empty()) return;
    m_drawn |= taken.DrawnRect();
    if (QPainter* painter = ImagePainterWith(taken.setup)) {
        painter->setPen(taken.pen);
        painter->drawLines(taken.lines.data(), int(taken.lines.size()));
    }
    taken.lines.clear();
}

template <typename Draw>
void QtDeviceContext::Paint(const QRect& bounds, RasterOp op, const Draw& draw, Figure figure)
{
    if (op == RasterOp::Nop) return;
    DrawSegmentsTaken();
    NoteDrawn(bounds);
    if (m_image) {
        // Qt's raster modes would change the alpha of a translucent image.
        const bool direct =
            op == RasterOp::CopyPen || (figure.singleStroke && m_image->format() == QImage::Format_RGB32);
        if (!direct) {
            PaintThroughMask(bounds, op, draw);
            return;
        }
        // A figure within the clip is drawn under it: the clip cuts nothing
        // (and the painter's clip changes less often, which costs).
        const bool whole = m_asIfUnclipped && figure.movedByCut &&
                           !(HasClip() && CurrentSurface().clipRect.contains(bounds));
        if (QPainter* painter = ImagePainterFor(op, whole)) draw(*painter);
        return;
    }
    if (!m_painter->isActive()) return;
    m_painter->save();
    Prepare(*m_painter);
    if (HasClip()) m_painter->setClipRect(ToQRect(DeviceClip()));
    m_painter->setCompositionMode(ToCompositionMode(op));
    draw(*m_painter);
    m_painter->restore();
}

template <typename Draw>
void QtDeviceContext::PaintThroughMask(const QRect& bounds, RasterOp op, const Draw& draw)
{
    // Qt may touch a pixel more than once within one figure (a fill under its
    // outline, overlapping glyphs), which an inverting operation would undo.
    // The mask collects the figure's final colour per pixel; the operation is
    // then applied exactly once to each covered pixel.
    const Surface& surface = CurrentSurface();
    QRect area = bounds & surface.imageRect;
    // Figures drawn whole are masked whole too: a mask cut by the clip cuts
    // the figure as a clip does.
    if (HasClip() && !m_asIfUnclipped) area &= surface.clipRect;
    const QRect pixels = ToImagePixels(area);
    if (area.isEmpty() || pixels.isEmpty()) return;
    const qreal ratio = m_image->devicePixelRatio();
    QImage mask(pixels.size(), QImage::Format_ARGB32);
    mask.setDevicePixelRatio(ratio);
    mask.fill(Qt::transparent);
    {
        QPainter painter(&mask);
        Prepare(painter);
        painter.translate(-QPointF(pixels.topLeft()) / ratio);
        draw(painter);
    }
    CombineInto(*m_image, mask, pixels.topLeft(), true, [op](std::uint32_t pen, std::uint32_t destination) {
        return ApplyRasterOp(op, pen, destination);
    });
}

QtDeviceContext::BitwiseRop::BitwiseRop(RasterOp op, COLORREF pen)
{
    const std::uint32_t colour = ToQColor(pen).rgb() & 0xFFFFFFu;
    // Each bit: the result for a clear bit, flipped where the result for a
    // set bit differs.
    const std::uint32_t ifSet = ApplyRasterOp(op, colour, 0xFFFFFFu) & 0xFFFFFFu;
    const std::uint32_t ifClear = ApplyRasterOp(op, colour, 0) & 0xFFFFFFu;
    keep_ = 0xFF000000u | (ifSet ^ ifClear);
    flip_ = ifClear;
}

const QtDeviceContext::BitwiseRop& QtDeviceContext::CurrentBitwiseRop()
{
    const RasterOp op = GetRop2();
    const COLORREF colour = GetPen().colour;
    auto& kept = m_qt.bitwiseRop;
    if (!kept || std::get<0>(*kept) != op || std::get<1>(*kept) != colour)
        kept.emplace(op, colour, BitwiseRop(op, colour));
    return std::get<2>(*kept);
}

bool QtDeviceContext::InvertsOnBackBuffer() const
{
    const RasterOp op = GetRop2();
    return m_image && m_imagePainter->keepsStencil && op != RasterOp::CopyPen && op != RasterOp::Nop &&
           IsSingleStrokePen() && m_image->format() == QImage::Format_RGB32 &&
           m_image->devicePixelRatio() == 1.0;
}

QRect QtDeviceContext::InvertedArea(const Surface& surface)
{
    // A clip rectangle, the whole image when there is none, is what lets Qt
    // write the pixels straight; it cuts the figure as the back buffer's
    // painter does.
    return surface.hasClip ? surface.clipRect & surface.imageRect : surface.imageRect;
}

std::optional<QtDeviceContext::StraightInversion> QtDeviceContext::StraightInversionOn(const Surface& surface)
{
    if (m_segmentsTogether || GetPen().style != PenStyle::Solid || !InvertsOnBackBuffer())
        return std::nullopt;
    return StraightInversion{m_image->bits(), m_image->bytesPerLine(), surface.imageRect,
                             InvertedArea(surface), CurrentBitwiseRop()};
}

bool QtDeviceContext::InvertStraight(const StraightInversion& on, IntPoint a, IntPoint b)
{
    const QRect& image = on.image;
    const auto within = [&](IntPoint p) {
        return p.x >= image.left() && p.x <= image.right() && p.y >= image.top() && p.y <= image.bottom();
    };
    if (!within(a) || !within(b)) return false;
    const QRect box(QPoint(std::min(a.x, b.x), std::min(a.y, b.y)),
                    QPoint(std::max(a.x, b.x), std::max(a.y, b.y)));
    InvertCosmeticLine(on, CosmeticLineOf(a, b), box);
    return true;
}

bool QtDeviceContext::InvertSegmentOnBackBuffer(IntPoint a, IntPoint b, const Surface& surface)
{
    if (!InvertsOnBackBuffer()) return false;
    return InvertThroughStencil(a, b, InvertedArea(surface), CurrentBitwiseRop());
}

namespace {

// Applies op to the pixels of a cosmetic line, all within the image, bits
// and stride the image's: a level or upright run walked straight, any
// other line a step along its axis at a time.
template <typename Op>
void ApplyAlongCosmeticLine(const CosmeticLine& line, uchar* bits, qsizetype stride, Op op)
{
    const std::int64_t step = line.step;
    std::int64_t across = line.across;
    if (!line.upright) {
        if (step == 0) {
            // Level, the commonest feedback line: one run of a row, which
            // the compiler turns into vector operations.
            QRgb* const row = reinterpret_cast<QRgb*>(bits + (across >> 16) * stride);
            for (int x = line.first; x < line.last; ++x) row[x] = op(row[x]);
            return;
        }
        for (int x = line.first; x < line.last; ++x, across += step) {
            QRgb& pixel = reinterpret_cast<QRgb*>(bits + (across >> 16) * stride)[x];
            pixel = op(pixel);
        }
        return;
    }
    uchar* row = bits + line.first * stride;
    if (step == 0) {
        QRgb* pixel = reinterpret_cast<QRgb*>(row) + (across >> 16);
        for (int y = line.first; y < line.last; ++y) {
            *pixel = op(*pixel);
            pixel = reinterpret_cast<QRgb*>(reinterpret_cast<uchar*>(pixel) + stride);
        }
        return;
    }
    for (int y = line.first; y < line.last; ++y, across += step, row += stride) {
        QRgb& pixel = reinterpret_cast<QRgb*>(row)[across >> 16];
        pixel = op(pixel);
    }
}

}  // namespace

void QtDeviceContext::InvertCosmeticLine(const StraightInversion& on, const CosmeticLine& line,
                                         const QRect& box)
{
    // The pixels lie within the box of the segment's ends.
    NoteDrawn(box);
    uchar* const bits = on.bits;
    const qsizetype stride = on.stride;
    const QRect& area = on.area;
    const BitwiseRop& rop = on.rop;
    if (!(box.left() >= area.left() && box.right() <= area.right() && box.top() >= area.top() &&
          box.bottom() <= area.bottom())) {
        ForEachCosmeticPixel(line, [&](int x, int y) {
            if (!area.contains(x, y)) return;
            QRgb& pixel = reinterpret_cast<QRgb*>(bits + y * stride)[x];
            pixel = rop(pixel);
        });
        return;
    }
    // The operation chosen once for the line: an inverting pen flips bits
    // alone.
    if (rop.Flips()) {
        const QRgb flip = rop.Flip();
        ApplyAlongCosmeticLine(line, bits, stride, [flip](QRgb was) { return was ^ flip; });
    } else {
        ApplyAlongCosmeticLine(line, bits, stride, [rop](QRgb was) { return rop(was); });
    }
}

bool QtDeviceContext::InvertRectangleOutlineOnBackBuffer(std::span<const IntPoint> points,
                                                         const Surface& surface)
{
    // Four corners and the first again, the sides level and upright in
    // turn: a rectangle.
    if (points.size() != 5 || points[0] != points[4] || GetPen().style != PenStyle::Solid) return false;
    const auto level = [&](std::size_t i) { return points[i].y == points[i + 1].y; };
    for (std::size_t i = 0; i < 4; ++i) {
        if (level(i) == (points[i].x == points[i + 1].x)) return false;
        if (i > 0 && level(i) == level(i - 1)) return false;
    }
    if (!InvertsOnBackBuffer()) return false;
    const IntPoint a = points[0], b = points[2];
    const QRect box(QPoint(std::min(a.x, b.x), std::min(a.y, b.y)),
                    QPoint(std::max(a.x, b.x), std::max(a.y, b.y)));
    // Qt leaves out a corner of some rectangles a pixel wide or high,
    // depending on the corner the polyline starts from.
    if (box.width() < 3 || box.height() < 3 || !surface.imageRect.contains(box)) return false;
    DrawSegmentsTaken();
    NoteDrawn(box);
    // Qt's stroker sets each pixel of the four sides once, corners
    // included.
    const QRect area = InvertedArea(surface) & box;
    if (area.isEmpty()) return true;
    const BitwiseRop& rop = CurrentBitwiseRop();
    uchar* const bits = m_image->bits();
    const qsizetype stride = m_image->bytesPerLine();
    const auto row = [&](int y) { return reinterpret_cast<QRgb*>(bits + y * stride); };
    for (const int y : {box.top(), box.bottom()}) {
        if (y < area.top() || y > area.bottom()) continue;
        QRgb* const pixels = row(y);
        for (int x = area.left(); x <= area.right(); ++x) pixels[x] = rop(pixels[x]);
    }
    for (int y = std::max(box.top() + 1, area.top()); y <= std::min(box.bottom() - 1, area.bottom()); ++y) {
        QRgb* const pixels = row(y);
        for (const int x : {box.left(), box.right()})
            if (x >= area.left() && x <= area.right()) pixels[x] = rop(pixels[x]);
    }
    return true;
}

bool QtDeviceContext::InvertThroughStencil(IntPoint a, IntPoint b, const QRect& area, const BitwiseRop& rop)
{
    // Qt's raster modes hand pixels over some hundred at a time, and only
    // batches of a hundred or so go to the thread pool: shorter segments are
    // quicker drawn by Qt itself.
    constexpr int kShortest = 64;
    const int length = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
    if (length < kShortest) return false;
    DrawSegmentsTaken();
    auto& stencil = m_imagePainter->stencil;
    if (!stencil || stencil->image.size() != m_image->size())
        stencil = std::make_unique<QtImagePainterSlot::Stencil>(m_image->size());
    QPainter& painter = stencil->painter;
    if (area.isEmpty()) return true;
    if (stencil->clip != area) painter.setClipRect(stencil->clip = area);
    PenSpec white = GetPen();
    white.colour = RGB(255, 255, 255);
    if (stencil->pen != white) {
        QPen pen = CurrentQPen();
        pen.setColor(Qt::white);
        painter.setPen(pen);
        stencil->pen = white;
    }
    painter.drawLine(a.x, a.y, b.x, b.y);

    // Qt puts a pixel of a row where the segment crosses the row's middle,
    // within a pixel, and its square ends reach half a pixel beyond: each
    // row within kRowReach of the segment is searched from where the segment
    // crosses kBand above the row's middle to kBand below it, widened by
    // kColumnReach, which holds those pixels with a pixel to spare.
    constexpr int kRowReach = 2;
    constexpr double kBand = 1.5;
    constexpr int kColumnReach = 2;
    constexpr int kBlock = 8;
    const int top = std::max(std::min(a.y, b.y) - kRowReach, area.top());
    const int bottom = std::min(std::max(a.y, b.y) + kRowReach, area.bottom());
    // Every pixel changed lies within the rows and columns searched.
    NoteDrawn(QRect(QPoint(std::min(a.x, b.x) - kColumnReach - 1, top),
                    QPoint(std::max(a.x, b.x) + kColumnReach + 1, bottom)));
    const double slope = a.y == b.y ? 0.0 : double(b.x - a.x) / double(b.y - a.y);
    const auto xAt = [&](double row) {
        if (a.y == b.y) return row < a.y ? double(std::min(a.x, b.x)) : double(std::max(a.x, b.x));
        return a.x + slope * (std::clamp(row, double(std::min(a.y, b.y)), double(std::max(a.y, b.y))) - a.y);
    };
    uchar* const stencilBits = stencil->image.bits();
    uchar* const imageBits = m_image->bits();
    const qsizetype stencilStride = stencil->image.bytesPerLine();
    const qsizetype imageStride = m_image->bytesPerLine();
    for (int y = top; y <= bottom; ++y) {
        const double first = xAt(y - kBand);
        const double last = xAt(y + kBand);
        // Truncated, each within a pixel of its floor or ceiling: one more.
        const int left = std::max(int(std::min(first, last)) - kColumnReach - 1, area.left());
        const int right = std::min(int(std::max(first, last)) + kColumnReach + 1, area.right());
        auto* covered = reinterpret_cast<QRgb*>(stencilBits + y * stencilStride);
        auto* pixels = reinterpret_cast<QRgb*>(imageBits + y * imageStride);
        for (int x = left; x <= right;) {
            // Most of the band is uncovered: it is passed over a block at a
            // time, in steps the compiler makes vector compares of.
            if (right - x >= kBlock - 1) {
                QRgb any = 0;
                for (int k = 0; k < kBlock; ++k) any |= covered[x + k];
                if ((any & 0xFFFFFFu) == 0) {
                    x += kBlock;
                    continue;
                }
            }
            const int end = std::min(x + kBlock - 1, right);
            for (; x <= end; ++x) {
                if ((covered[x] & 0xFFFFFFu) == 0) continue;
                covered[x] &= 0xFF000000u;
                pixels[x] = rop(pixels[x]);
            }
        }
    }
    return true;
}

// --- figures far larger than the target ---

ClipBox QtDeviceContext::TargetBox() const
{
    if (m_image) return CurrentSurface().target;
    QRect area(0, 0, m_device->width(), m_device->height());
    if (HasClip()) area &= ToQRect(DeviceClip());
    return BoxOf(area);
}

ClipBox QtDeviceContext::SurfaceBox() const
{
    if (m_image) return CurrentSurface().surface;
    return BoxOf(QRect(0, 0, m_device->width(), m_device->height()));
}

QtDeviceContext::Reach QtDeviceContext::ReachOf(const ClipBox& bounds) const
{
    // Every figure asks: on an image, the surface is looked up once.
    return ReachOf(bounds, m_image ? &CurrentSurface() : nullptr);
}

QtDeviceContext::Reach QtDeviceContext::ReachOf(const ClipBox& bounds, const Surface* surface) const
{
    if (!(surface ? surface->target : TargetBox()).Meets(bounds)) return Reach::Misses;
    const ClipBox guarded = (surface ? surface->surface : SurfaceBox()).Widened(kGuardMargin);
    return guarded.Contains(bounds) ? Reach::Fits : Reach::Far;
}

ClipBox QtDeviceContext::CutBox() const
{
    return SurfaceBox().Widened(std::min(PenMargin(), kGuardMargin) + 1);
}

ClipBox QtDeviceContext::ReachBox() const
{
    return SurfaceBox().Widened(PenMargin() + 1);
}

QtDeviceContext::FarStroke QtDeviceContext::MakeFarStroke(const std::vector<FarFigure>& figures) const
{
    FarStroke stroke;
    const PenSpec& spec = GetPen();
    if (spec.style == PenStyle::Null) return stroke;
    const QPen pen = ToQPen(spec);
    const bool wide = spec.geometric ? spec.width > 1 : spec.width >= 2;
    if (wide && pen.style() == Qt::SolidLine) {
        // A wide pen may reach the target from far beyond any cut: its
        // outline is made from the whole figure, in doubles, and only the
        // part of it on the target filled. The stroker takes the width from
        // the pen's own spec, since a QPen refuses widths from 32768 on.
        QPainterPath path;
        for (const FarFigure& figure : figures) {
            if (figure.points.empty()) continue;
            path.moveTo(figure.points.front().x, figure.points.front().y);
            for (std::size_t i = 1; i < figure.points.size(); ++i)
                path.lineTo(figure.points[i].x, figure.points[i].y);
            if (figure.closed) path.closeSubpath();
        }
        QPainterPath target;
        target.addRect(QRectF(ToQRect(SurfaceBox().Widened(2))));
        QPainterPathStroker stroker(pen);
        stroker.setWidth(spec.width);
        stroke.outline = stroker.createStroke(path).intersected(target);
        stroke.outlineColour = pen.color();
        return stroke;
    }
    const ClipBox cut = CutBox();
    for (const FarFigure& figure : figures) {
        std::vector<PointF> points = figure.points;
        if (figure.closed && !points.empty()) points.push_back(points.front());
        for (const PolylinePiece& piece : ClipPolylineToBox(points, cut))
            stroke.lines.push_back({ToQPolygonF(piece.points), PenForPiece(pen, piece)});
    }
    return stroke;
}

void QtDeviceContext::FarStroke::Draw(QPainter& painter) const
{
    painter.setBrush(Qt::NoBrush);
    for (const auto& [line, pen] : lines) {
        painter.setPen(pen);
        painter.drawPolyline(line);
    }
    if (!outline.isEmpty()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(outlineColour);
        painter.drawPath(outline);
    }
}

void QtDeviceContext::StrokeFar(const std::vector<FarFigure>& figures)
{
    const FarStroke stroke = MakeFarStroke(figures);
    if (stroke.Empty()) return;
    Paint(ToQRect(CutBox()), GetRop2(), [&](QPainter& painter) { stroke.Draw(painter); },
          {.singleStroke = IsSingleStrokePen()});
}

void QtDeviceContext::PaintFarPolygon(std::vector<PointF> ring)
{
    if (ring.empty()) return;
    std::vector<PointF> fill;
    if (GetBrush().style != BrushStyle::Null) fill = ClipPolygonToBox(ring, TargetBox().Widened(2));
    const FarStroke outline = MakeFarStroke({{std::move(ring), true}});
    if (fill.empty() && outline.Empty()) return;
    const Qt::FillRule rule = GetPolyFillMode() == PolyFillMode::Winding ? Qt::WindingFill : Qt::OddEvenFill;
    Paint(ToQRect(CutBox()), GetRop2(), [&](QPainter& painter) {
        if (!fill.empty()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(CurrentQBrush());
            painter.drawPolygon(ToQPolygonF(fill), rule);
        }
        outline.Draw(painter);
    });
}

// --- primitives ---

void QtDeviceContext::DevPolyline(std::span<const IntPoint> points)
{
    const PenSpec& spec = GetPen();
    if (spec.style == PenStyle::Null) return;
    // A one-pixel segment with both ends on the image, the most common
    // figure of a picture, fits the guard margin: whether it shows, and
    // whether it is taken with those drawn together, is known from its ends.
    if (m_segmentsTogether && m_image && points.size() == 2 && points[0] != points[1] && spec.width <= 1) {
        const Surface& surface = CurrentSurface();
        const IntPoint a = points[0], b = points[1];
        if (Inside(surface.imageRect, a) && Inside(surface.imageRect, b)) {
            const int margin = PenMargin();
            const ClipBox bounds{double(std::min(a.x, b.x) - margin), double(std::min(a.y, b.y) - margin),
                                 double(std::max(a.x, b.x) + margin), double(std::max(a.y, b.y) + margin)};
            if (!surface.target.Meets(bounds)) return;
            if (TakeSegment(a, b, surface)) return;
        }
    }
    const Surface* const surface = m_image ? &CurrentSurface() : nullptr;
    // One segment, the most common figure. Not for coinciding ends, where
    // Qt's line and polyline differ.
    const bool segment = points.size() == 2 && points[0] != points[1];
    // An inverting segment within the image (nearly every line of a tool's
    // feedback) neither reaches far nor goes to Qt: its pixels are changed
    // straight, before any other figure's checks.
    if (segment && surface) {
        const std::optional<StraightInversion> straight = StraightInversionOn(*surface);
        if (straight && InvertStraight(*straight, points[0], points[1])) return;
    }
    const ClipBox bounds = BoundsOf(points).Widened(PenMargin());
    switch (ReachOf(bounds, surface)) {
        case Reach::Misses:
            return;
        case Reach::Far:
            StrokeFar({{ToPointsF(points), false}});
            return;
        case Reach::Fits:
            break;
    }
    // One segment as Qt's line: its quickest way.
    if (segment && m_segmentsTogether && surface && TakeSegment(points[0], points[1], *surface)) return;
    if (surface && segment && InvertSegmentOnBackBuffer(points[0], points[1], *surface)) return;
    if (surface && InvertRectangleOutlineOnBackBuffer(points, *surface)) return;
    const QPen& pen = CurrentQPen();
    Paint(WholeRect(bounds), GetRop2(),
          [&](QPainter& painter) {
              // Lines and polylines take no brush.
              painter.setPen(pen);
              if (segment) {
                  painter.drawLine(points[0].x, points[0].y, points[1].x, points[1].y);
              } else {
                  painter.drawPolyline(QPolygonOf(points));
              }
          },
          {.singleStroke = IsSingleStrokePen(), .movedByCut = segment && pen.widthF() > 1.0});
}

void QtDeviceContext::DevSegments(std::span<const IntPoint> ends)
{
    // The pixels of the inverting ones within the image changed straight,
    // what that takes found once for them all; any other drawn as a line.
    const std::optional<StraightInversion> straight =
        m_image && GetPen().style != PenStyle::Null ? StraightInversionOn(CurrentSurface()) : std::nullopt;
    for (std::size_t i = 0; i + 1 < ends.size(); i += 2) {
        const IntPoint a = ends[i], b = ends[i + 1];
        if (straight && a != b && InvertStraight(*straight, a, b)) continue;
        DevPolyline(ends.subspan(i, 2));
    }
}

void QtDeviceContext::DevBezier(std::span<const IntPoint> points)
{
    // A Bezier lies within the box of its control points.
    if (ReachOf(BoundsOf(points).Widened(PenMargin())) == Reach::Misses) return;
    DevPolyline(FlattenBeziers(points));
}

void QtDeviceContext::DevArc(const IntRect& box, IntPoint start, IntPoint end, ArcKind kind)
{
    const Reach reach = ReachOf(ClipBoxOf(box).Widened(PenMargin()));
    if (reach == Reach::Misses) return;
    if (reach == Reach::Far) {
        // Fine wherever the pen may reach the target from.
        std::vector<PointF> points = AsWholePixelCurve(FlattenEllipseArcNear(box, start, end, ReachBox()));
        if (kind == ArcKind::Open) {
            StrokeFar({{std::move(points), false}});
            return;
        }
        if (kind == ArcKind::Pie) {
            const IntPoint centre = EllipseCentre(box);
            points.insert(points.begin(), PointF{centre.x + 0.5, centre.y + 0.5});
        }
        PaintFarPolygon(std::move(points));
        return;
    }
    std::vector<IntPoint>& points = m_curve;
    FlattenEllipseArc(box, start, end, points);
    if (kind == ArcKind::Open) {
        DevPolyline(points);
        return;
    }
    if (kind == ArcKind::Pie) points.insert(points.begin(), EllipseCentre(box));
    DevPolygon(points);
}

void QtDeviceContext::DevRectangle(const IntRect& box)
{
    const Reach reach = ReachOf(ClipBoxOf(box).Widened(PenMargin()));
    if (reach == Reach::Misses) return;
    if (reach == Reach::Far) {
        // The outline as drawn: right and bottom edges left out.
        const double r = std::max(box.left, box.right - 1), b = std::max(box.top, box.bottom - 1);
        PaintFarPolygon(
            {{double(box.left), double(box.top)}, {r, double(box.top)}, {r, b}, {double(box.left), b}});
        return;
    }
    Paint(BoxBounds(box, PenMargin()), GetRop2(), [&](QPainter& painter) {
        SelectOutlineAndFill(painter);
        painter.drawRect(FigureRect(box));
    });
}

void QtDeviceContext::DevEllipse(const IntRect& box)
{
    // The same outline points as a full-circle arc, so that both touch the
    // same pixels (and reach the last column and row inside the box).
    const IntPoint corner{box.left, box.top};
    switch (ReachOf(ClipBoxOf(box).Widened(PenMargin()))) {
        case Reach::Misses:
            return;
        case Reach::Far:
            PaintFarPolygon(AsWholePixelCurve(FlattenEllipseArcNear(box, corner, corner, ReachBox())));
            return;
        case Reach::Fits:
            FlattenEllipseArc(box, corner, corner, m_curve);
            DevPolygon(m_curve);
            return;
    }
}

void QtDeviceContext::DevPolygon(std::span<const IntPoint> points)
{
    const ClipBox bounds = BoundsOf(points).Widened(PenMargin());
    switch (ReachOf(bounds)) {
        case Reach::Misses:
            return;
        case Reach::Far:
            PaintFarPolygon(ToPointsF(points));
            return;
        case Reach::Fits:
            break;
    }
    const QPolygon& polygon = QPolygonOf(points);
    const Qt::FillRule rule = GetPolyFillMode() == PolyFillMode::Winding ? Qt::WindingFill : Qt::OddEvenFill;
    Paint(WholeRect(bounds), GetRop2(), [&](QPainter& painter) {
        SelectOutlineAndFill(painter);
        painter.drawPolygon(polygon, rule);
    });
}

void QtDeviceContext::DevFillRect(const IntRect& rect, const BrushSpec& brush)
{
    if (brush.style == BrushStyle::Null) return;
    const Reach reach = ReachOf(ClipBoxOf(rect));
    if (reach == Reach::Misses) return;
    const IntRect filled = reach == Reach::Far ? Clamped(rect, TargetBox().Widened(1)) : rect;
    Paint(BoxBounds(filled, 1), RasterOp::CopyPen,
          [&](QPainter& painter) { painter.fillRect(ToQRect(filled), QBrushOf(brush)); });
}

void QtDeviceContext::DevFillPolygon(std::span<const IntPoint> points, PolyFillMode mode,
                                     const BrushSpec& brush)
{
    if (brush.style == BrushStyle::Null) return;
    const Reach reach = ReachOf(BoundsOf(points));
    if (reach == Reach::Misses) return;
    const Qt::FillRule rule = mode == PolyFillMode::Winding ? Qt::WindingFill : Qt::OddEvenFill;
    if (reach == Reach::Far) {
        const QPolygonF cut = ToQPolygonF(ClipPolygonToBox(ToPointsF(points), TargetBox().Widened(1)));
        if (cut.isEmpty()) return;
        Paint(cut.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1), RasterOp::CopyPen,
              [&](QPainter& painter) {
                  painter.setPen(Qt::NoPen);
                  painter.setBrush(QBrushOf(brush));
                  painter.drawPolygon(cut, rule);
              });
        return;
    }
    const QPolygon& polygon = QPolygonOf(points);
    if (brush.style == BrushStyle::Hatched && FillHatchedOnImage(polygon, rule, brush)) return;
    Paint(PointsBounds(points, 1), RasterOp::CopyPen, [&](QPainter& painter) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QBrushOf(brush));
        painter.drawPolygon(polygon, rule);
    });
}

bool QtDeviceContext::FillHatchedOnImage(const QPolygon& polygon, Qt::FillRule rule, const BrushSpec& brush)
{
    if (!m_image || m_image->format() != QImage::Format_RGB32 || m_image->devicePixelRatio() != 1.0)
        return false;
    DrawSegmentsTaken();
    QRect area = polygon.boundingRect().adjusted(-1, -1, 1, 1) & ImageRect();
    if (HasClip()) area &= ToQRect(DeviceClip());
    if (area.isEmpty()) return true;
    NoteDrawn(area);
    // The pixels Qt fills of the polygon, whatever the brush, in a buffer
    // kept from fill to fill: a fresh one of a room's size costs more in
    // its first touches than the fill. (Qt fills a mask of 32-bit pixels
    // several times faster than one of 8-bit ones.)
    thread_local std::vector<QRgb> coverage;
    coverage.assign(std::size_t(area.width()) * std::size_t(area.height()), 0);
    QImage covered(reinterpret_cast<uchar*>(coverage.data()), area.width(), area.height(),
                   qsizetype(area.width()) * qsizetype(sizeof(QRgb)), QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&covered);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.translate(-area.left(), -area.top());
        painter.drawPolygon(polygon, rule);
    }
    // The brush's tile, at the image's origin as Qt lays its textures.
    bool tile[8][8];
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) tile[y][x] = HatchPixelSet(brush.hatch, x, y);
    const QRgb ink = ToQColor(brush.colour).rgb();
    const QRgb paper = ToQColor(GetBkColour()).rgb();
    const bool opaque = GetBkMode() == BackgroundMode::Opaque;
    uchar* const bits = m_image->bits();  // detached from a copy taken since the last figure
    const int width = area.width();
    for (int y = 0; y < area.height(); ++y) {
        const QRgb* in = coverage.data() + std::ptrdiff_t(y) * width;
        QRgb* row = reinterpret_cast<QRgb*>(bits + std::ptrdiff_t(area.top() + y) * m_image->bytesPerLine()) +
                    area.left();
        const bool* pattern = tile[(area.top() + y) & 7];
        // Run by run of covered pixels: the background over the run, then
        // the hatch's columns in it.
        for (int x = 0; x < width;) {
            while (x < width && !in[x]) ++x;
            const int start = x;
            while (x < width && in[x]) ++x;
            if (opaque) std::fill(row + start, row + x, paper);
            for (int column = 0; column < 8; ++column) {
                if (!pattern[column]) continue;
                for (int c = start + ((column - area.left() - start) & 7); c < x; c += 8) row[c] = ink;
            }
        }
    }
    return true;
}

void QtDeviceContext::DevSetPixel(IntPoint p, COLORREF colour)
{
    if (!TargetBox().Contains(PointF{double(p.x), double(p.y)})) return;
    Paint(QRect(p.x, p.y, 1, 1), RasterOp::CopyPen, [&](QPainter& painter) {
        painter.setPen(QPen(ToQColor(colour), 0));
        painter.drawPoint(p.x, p.y);
    });
}

void QtDeviceContext::DevText(IntPoint p, std::string_view cp932)
{
    const FontEntry& entry = CurrentFontEntry();
    const QtFont& font = entry.font;
    const QFontMetrics& metrics = entry.metrics;
    const int ascent = entry.ascent;
    const int descent = entry.descent;
    const int slack = ascent + descent;  // italic overhang, underline, glyphs beyond the cell

    // No character advances further than twice the widest glyph of the face
    // or its cell (glyphs from fallback faces), and each comes from at least
    // one byte: a text that cannot reach the target whatever its alignment and
    // escapement is left out before Qt lays it out.
    const double widest = 2.0 * std::max(entry.maxWidth, slack);
    const double scale = std::max(font.horizontalScale, 1.0);
    const double reach = (double(cp932.size()) * widest + 2.0 * slack) * scale + slack;
    if (!TargetBox().Meets({p.x - reach, p.y - reach, p.x + reach, p.y + reach})) return;

    const unsigned align = GetTextAlign();
    const unsigned horizontal = align & TextAlign::HorizontalMask;
    const bool opaque = GetBkMode() == BackgroundMode::Opaque;
    // Held until the text is drawn: nothing else is laid out before.
    const QtShapedText& shaped = ShapedTextOf(cp932);
    shaped.Prefetch();
    // The advance places the text and bounds its background. A left-aligned
    // text over a transparent background needs neither: it is bounded by the
    // widest advance.
    constexpr double kLongest = 1 << 28;
    const int advance = opaque || horizontal != TextAlign::Left
                            ? shaped.Advance(metrics, cp932)
                            : int(std::min(double(shaped.Length()) * widest, kLongest));

    // Escapement turns the text counter-clockwise on the screen about the
    // reference point; the width request stretches it along the baseline.
    const QtTextFrame placed =
        TextFrameOf(p, align, GetFont().escapement, font.horizontalScale, ascent, descent, advance);
    const QTransform& frame = placed.frame;
    const QRect& cell = placed.cell;
    const QRectF extent = frame.mapRect(QRectF(cell.adjusted(-slack, -slack, slack, slack)));
    // Tested in doubles: the whole-pixel box of a text far out reaches the
    // int range's ends.
    if (!TargetBox().Meets({extent.left(), extent.top(), extent.right(), extent.bottom()})) return;
    const QRect bounds = extent.toAlignedRect();

    // A level text's frame moves by whole pixels alone: the text is drawn
    // moved by as much in the painter's frame, which Qt maps to the same
    // pixels, without setting the painter's frame twice for every text.
    const bool level = frame.type() <= QTransform::TxTranslate && frame.dx() == std::trunc(frame.dx()) &&
                       frame.dy() == std::trunc(frame.dy());
    const QPoint move = level ? QPoint(int(frame.dx()), int(frame.dy())) : QPoint();

    Paint(bounds, GetRop2(), [&](QPainter& painter) {
        const QTransform previousTransform = level ? QTransform() : painter.transform();
        const Qt::BGMode previousMode = painter.backgroundMode();
        if (!level) painter.setTransform(frame, true);
        if (opaque) painter.fillRect(cell.translated(move), ToQColor(GetBkColour()));
        if (previousMode != Qt::TransparentMode) painter.setBackgroundMode(Qt::TransparentMode);
        SetFont(painter);
        painter.setPen(TextQPen());
        shaped.Draw(painter, placed.baseline + move, cp932, font.font, m_qt.glyphRun);
        if (previousMode != Qt::TransparentMode) painter.setBackgroundMode(previousMode);
        if (!level) painter.setTransform(previousTransform);
    });
}

IntSize QtDeviceContext::DevTextExtent(std::string_view cp932)
{
    const FontEntry& entry = CurrentFontEntry();
    const int advance = entry.metrics.horizontalAdvance(QString::fromStdU16String(Cp932ToUtf16(cp932)));
    return {int(std::lround(advance * entry.font.horizontalScale)), entry.ascent + entry.descent};
}

void QtDeviceContext::DevImage(const IntRect& dest, const RasterImage& image, BlitOp op, double opacity)
{
    const Reach reach = ReachOf(ClipBoxOf(dest));
    if (reach == Reach::Misses) return;
    // The blits below write the pixels themselves.
    DrawSegmentsTaken();
    // An image's painter draws at once; another device may keep what it is
    // given beyond the call (a print preview records its pages), so it gets
    // pixels of its own.
    const QImage source = m_image ? ToQImage(image) : ToQImage(image).copy();
    const QRect target = ToQRect(dest);
    if (reach == Reach::Far) {
        // Only the part that shows is stretched: the whole would be an image
        // of the destination's size.
        const QRect shown = target & ToQRect(TargetBox());
        const qreal ratio = m_image ? m_image->devicePixelRatio() : 1.0;
        const QRect pixels = m_image ? ToImagePixels(shown) : shown;
        if (pixels.isEmpty()) return;
        QImage part = StretchedPart(source, target, pixels, ratio);
        if (m_image && op != BlitOp::SrcCopy) {
            NoteDrawn(shown);
            CombineInto(*m_image, part, pixels.topLeft(), false,
                        [op](std::uint32_t s, std::uint32_t d) { return Blit(op, s, d); });
            return;
        }
        part.setDevicePixelRatio(ratio);
        Paint(shown, RasterOp::CopyPen, [&](QPainter& painter) {
            DrawImageWith(painter, opacity, BlitCompositionMode(op),
                          [&] { painter.drawImage(QPointF(pixels.topLeft()) / ratio, part); });
        });
        return;
    }
    if (m_image && op != BlitOp::SrcCopy) {
        // Bitwise blits on the colour bits, exact as for the pen operations.
        QRect area = target & ImageRect();
        if (HasClip()) area &= ToQRect(DeviceClip());
        const QRect pixels = ToImagePixels(area);
        if (area.isEmpty() || pixels.isEmpty()) return;
        // The source stretched over the target's physical pixels; only the
        // part that shows when the whole would be large.
        const qreal ratio = m_image->devicePixelRatio();
        const QRect stretched =
            QRectF(target.x() * ratio, target.y() * ratio, target.width() * ratio, target.height() * ratio)
                .toAlignedRect();
        constexpr double kLargestStretch = 4096.0 * 4096.0;
        const QImage scaled =
            double(stretched.width()) * stretched.height() > kLargestStretch
                ? StretchedPart(source, target, pixels, ratio)
                : source.scaled(stretched.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)
                      .convertToFormat(QImage::Format_ARGB32)
                      .copy(pixels.translated(-stretched.topLeft()));
        NoteDrawn(area);
        CombineInto(*m_image, scaled, pixels.topLeft(), false,
                    [op](std::uint32_t s, std::uint32_t d) { return Blit(op, s, d); });
        return;
    }
    // Qt lays out the pixels of an image stretched from where a clip cuts it.
    Paint(target, RasterOp::CopyPen,
          [&](QPainter& painter) {
              DrawImageWith(painter, opacity, BlitCompositionMode(op),
                            [&] { painter.drawImage(target, source); });
          },
          {.movedByCut = true});
}

bool QtDeviceContext::DrawsRingAsPolyline(const std::vector<std::vector<IntPoint>>& figures,
                                          const QPen& pen) const
{
    // Qt strokes a closed ring with a solid pen of one pixel on an image of
    // whole pixels point by point, as it strokes the polyline through its
    // corners: the pixels are the same without a path made for it.
    if (!m_image || m_image->devicePixelRatio() != 1.0 || figures.size() != 1) return false;
    const std::vector<IntPoint>& ring = figures.front();
    return ring.size() > 2 && ring.front() == ring.back() && pen.style() == Qt::SolidLine &&
           pen.widthF() <= 1.0;
}

std::optional<QPolygonF> QtDeviceContext::MitredOutlineOf(const std::vector<std::vector<IntPoint>>& figures,
                                                          const QPen& pen) const
{
    // On an image at one device pixel per pixel the filled outline and Qt's
    // stroke cover the same pixels.
    if (!m_image || m_image->devicePixelRatio() != 1.0 || figures.size() != 1) return std::nullopt;
    if (pen.style() != Qt::SolidLine || pen.joinStyle() != Qt::MiterJoin || pen.isCosmetic() ||
        pen.width() < 2)
        return std::nullopt;
    return MitredRingOutline(figures.front(), pen.width());
}

void QtDeviceContext::DevStrokePath(const std::vector<std::vector<IntPoint>>& figures)
{
    if (GetPen().style == PenStyle::Null) return;
    ClipBox bounds{0.0, 0.0, -1.0, -1.0};
    for (const std::vector<IntPoint>& figure : figures) {
        if (figure.empty()) continue;
        const ClipBox b = BoundsOf(figure);
        bounds = bounds.maxX < bounds.minX
                     ? b
                     : ClipBox{std::min(bounds.minX, b.minX), std::min(bounds.minY, b.minY),
                               std::max(bounds.maxX, b.maxX), std::max(bounds.maxY, b.maxY)};
    }
    const Reach reach = ReachOf(bounds.Widened(PenMargin()));
    if (reach == Reach::Misses) return;
    if (reach == Reach::Far) {
        std::vector<FarFigure> far;
        for (const std::vector<IntPoint>& figure : figures) {
            if (figure.empty()) continue;
            far.push_back({ToPointsF(figure), figure.size() > 2 && figure.front() == figure.back()});
        }
        StrokeFar(far);
        return;
    }
    const QPen& pen = CurrentQPen();
    if (const std::optional<QPolygonF> outline = MitredOutlineOf(figures, pen)) {
        const QRect box = outline->boundingRect().toAlignedRect();
        Paint(box.adjusted(-1, -1, 1, 1), GetRop2(), [&](QPainter& painter) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(pen.brush());
            painter.drawPolygon(*outline, Qt::OddEvenFill);
        });
        return;
    }
    if (DrawsRingAsPolyline(figures, pen)) {
        const std::vector<IntPoint>& ring = figures.front();
        Paint(WholeRect(BoundsOf(ring).Widened(PenMargin())), GetRop2(), [&](QPainter& painter) {
            painter.setPen(pen);
            painter.drawPolyline(QPolygonOf(ring));
        });
        return;
    }
    QPainterPath path;
    for (const std::vector<IntPoint>& figure : figures) {
        if (figure.empty()) continue;
        path.moveTo(figure.front().x, figure.front().y);
        for (std::size_t i = 1; i < figure.size(); ++i) path.lineTo(figure[i].x, figure[i].y);
        if (figure.size() > 2 && figure.front() == figure.back()) path.closeSubpath();
    }
    if (path.isEmpty()) return;
    // Qt draws a path of lone segments as its lines, which a clip moves.
    const bool segments = std::any_of(figures.begin(), figures.end(),
                                      [](const std::vector<IntPoint>& f) { return f.size() <= 2; });
    // One path, so that a pixel where figures cross is drawn once.
    Paint(path.boundingRect().toAlignedRect().adjusted(-PenMargin(), -PenMargin(), PenMargin(), PenMargin()),
          GetRop2(),
          [&](QPainter& painter) {
              painter.setPen(pen);
              painter.setBrush(Qt::NoBrush);
              painter.drawPath(path);
          },
          {.movedByCut = segments && pen.widthF() > 1.0});
}
