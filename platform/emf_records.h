// The records of an enhanced metafile (the public EMF format, as Windows
// writes it and other programs read it), written field by field in little
// endian, each record padded to a multiple of four bytes. Coordinates are
// the device units of the reference device; the metafile's own mapping is the
// default one, so logical and device units are the same.
#pragma once

#include "platform/byte_codec.h"
#include "platform/device_context.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace emf {

// Record types.
enum RecordType : std::uint32_t {
    kHeader = 1,
    kPolyBezier = 2,
    kPolygon = 3,
    kPolyline = 4,
    kEof = 14,
    kSetPixelV = 15,
    kSetBkMode = 18,
    kSetPolyFillMode = 19,
    kSetRop2 = 20,
    kSetTextAlign = 22,
    kSetTextColor = 24,
    kSetBkColor = 25,
    kIntersectClipRect = 30,
    kSelectObject = 37,
    kCreatePen = 38,
    kCreateBrushIndirect = 39,
    kDeleteObject = 40,
    kEllipse = 42,
    kRectangle = 43,
    kArc = 45,
    kChord = 46,
    kPie = 47,
    kExtSelectClipRgn = 75,
    kStretchDiBits = 81,
    kExtCreateFontIndirectW = 82,
    kExtTextOutW = 84,
    kExtCreatePen = 95,
};

inline constexpr std::uint32_t kSignature = 0x464D4520;  // " EMF"
inline constexpr std::uint32_t kVersion = 0x00010000;
inline constexpr std::size_t kHeaderSize = 108;  // with both extensions of the header
inline constexpr std::size_t kLogFontPanoseSize = 320;

}  // namespace emf

// The device a metafile is made for: its size in pixels and in millimetres.
struct EmfReference {
    IntSize pixels{1920, 1080};
    IntSize millimetres{508, 286};  // 96 pixels per inch
};

class EmfRecordWriter {
public:
    // Reserves the header, which Finish writes.
    explicit EmfRecordWriter(const EmfReference& reference);
    EmfRecordWriter(const EmfRecordWriter&) = delete;
    EmfRecordWriter& operator=(const EmfRecordWriter&) = delete;

    std::uint32_t RecordCount() const { return records_; }

    // Records of one 32-bit value (modes, colours, object handles).
    void Value(emf::RecordType type, std::uint32_t value);
    // Polyline, polygon and Bezier: bounds, count, points.
    void Points(emf::RecordType type, std::span<const IntPoint> points, int margin);
    // Rectangle and ellipse: the box as GDI takes it (right and bottom excluded).
    void Box(emf::RecordType type, const IntRect& box, int margin);
    // Arc, chord and pie.
    void Arc(emf::RecordType type, const IntRect& box, IntPoint start, IntPoint end, int margin);
    void SetPixel(IntPoint p, COLORREF colour);
    void CreatePen(std::uint32_t handle, const PenSpec& pen);
    void CreateBrush(std::uint32_t handle, const BrushSpec& brush);
    void CreateFont(std::uint32_t handle, const FontSpec& font);
    // Text at the reference point with the advance of each UTF-16 unit;
    // bounds is what it covers (inclusive).
    void TextOut(const IntRect& bounds, IntPoint reference, std::u16string_view text,
                 std::span<const std::uint32_t> advances);
    void StretchDiBits(const IntRect& dest, const RasterImage& image, BlitOp op, double opacity);
    // Back to no clipping, and the intersection with a rectangle (right and
    // bottom excluded).
    void ResetClip();
    void IntersectClip(const IntRect& rect);

    // Ends the metafile (EOF) and fills in the header; the writer is spent.
    std::vector<std::uint8_t> Finish(std::uint16_t handleCount);

private:
    std::size_t Begin(emf::RecordType type);
    void End(std::size_t start);
    void PutRect(const IntRect& r);
    void PutPoint(IntPoint p);
    // Grows the picture's bounds (inclusive device units).
    void Include(int left, int top, int right, int bottom);

    EmfReference reference_;
    std::vector<std::uint8_t> bytes_;
    ByteWriter out_;
    std::uint32_t records_ = 0;
    bool empty_ = true;
    IntRect bounds_;  // inclusive
};
