/*
 * Builds the bytes of an enhanced metafile, record by record, in one growing buffer. Begin writes
 * a record's type and an empty size, the calling method adds the fields in the order the format
 * fixes, and End pads the record and fills in its size. Drawing records also widen the picture's
 * bounds, while state and object records leave them alone. The header needs totals known only at
 * the end, so the constructor leaves room for it and Finish goes back to fill it in. Finish must
 * come last, as it gives the buffer away.
 */
#include "platform/emf_records.h"

#include "platform/cp932.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Pen style flags of the extended pen.
constexpr std::uint32_t kPenGeometric = 0x00010000;
// Round caps and round joins are the zero value of their fields and need no flag.
constexpr std::uint32_t kPenEndCapSquare = 0x00000100;
constexpr std::uint32_t kPenEndCapFlat = 0x00000200;
constexpr std::uint32_t kPenJoinBevel = 0x00001000;
constexpr std::uint32_t kPenJoinMiter = 0x00002000;

constexpr std::uint32_t kBrushSolid = 0;
constexpr std::uint32_t kBrushNull = 1;
constexpr std::uint32_t kBrushHatched = 2;

constexpr std::uint32_t kRegionCopy = 5;
constexpr std::uint32_t kCompatibleGraphics = 1;
constexpr std::uint32_t kDibRgbColours = 0;
constexpr std::uint32_t kBitmapInfoHeaderSize = 40;
// The length of the face name field, its closing zero included.
constexpr std::size_t kFaceNameUnits = 32;

std::uint32_t BlitRasterOperation(BlitOp op)
{
    switch (op) {
        case BlitOp::SrcInvert:
            return 0x00660046;
        case BlitOp::SrcAnd:
            return 0x008800C6;
        case BlitOp::SrcPaint:
            return 0x00EE0086;
        default:
            // Any operation not listed above is drawn as a plain copy of the source.
            return 0x00CC0020;
    }
}

std::uint32_t PenStyleBits(const PenSpec& pen)
{
    // The enumerator goes out as it stands, so its values must equal the format's own line styles.
    std::uint32_t style = std::uint32_t(pen.style);
    // Caps and joins apply to geometric pens only, so a cosmetic pen carries its line style alone.
    if (!pen.geometric) return style;
    style |= kPenGeometric;
    if (pen.cap == PenEndCap::Square) style |= kPenEndCapSquare;
    if (pen.cap == PenEndCap::Flat) style |= kPenEndCapFlat;
    if (pen.join == PenJoin::Bevel) style |= kPenJoinBevel;
    if (pen.join == PenJoin::Miter) style |= kPenJoinMiter;
    return style;
}

std::uint32_t BrushStyleOf(const BrushSpec& brush)
{
    switch (brush.style) {
        case BrushStyle::Null:
            return kBrushNull;
        case BrushStyle::Hatched:
            return kBrushHatched;
        // Every style other than null and hatched is written as solid.
        default:
            return kBrushSolid;
    }
}

std::size_t PaddedTo4(std::size_t n)
{
    // Rounds up to a multiple of four: 5 becomes 8, and 8 stays 8.
    return (n + 3) & ~std::size_t(3);
}

// One channel of a pixel laid over white with the given opacity: the image
// record has no opacity of its own.
std::uint8_t OverWhite(std::uint32_t channel, double opacity)
{
    // Black at an opacity of 0.25 gives 191, full opacity gives the channel itself and zero gives
    // 255. The opacity has to lie between 0 and 1 for the result to fit a byte.
    return std::uint8_t(std::lround(channel * opacity + 255.0 * (1.0 - opacity)));
}

}  // namespace

EmfRecordWriter::EmfRecordWriter(const EmfReference& reference) : reference_(reference), out_(bytes_)
{
    out_.PutZeros(emf::kHeaderSize);
    // The header counts as a record but never passes through End, so it is counted here.
    records_ = 1;
}

// The returned position is what End needs to find the size field, and what offsets inside the
// record are counted from.
std::size_t EmfRecordWriter::Begin(emf::RecordType type)
{
    const std::size_t start = out_.Position();
    out_.PutU32(type);
    out_.PutU32(0);  // the size, once known
    return start;
}

void EmfRecordWriter::End(std::size_t start)
{
    // Padding comes before the size is taken, so the size includes it and the next record starts
    // on a multiple of four.
    out_.PutZeros(PaddedTo4(out_.Position()) - out_.Position());
    const std::size_t end = out_.Position();
    // The size lies right after the four bytes of the type. The position must then go back to the
    // end, or the next record would overwrite this one.
    out_.Seek(start + 4);
    out_.PutU32(std::uint32_t(end - start));
    out_.Seek(end);
    ++records_;
}

void EmfRecordWriter::PutRect(const IntRect& r)
{
    out_.PutI32(r.left);
    out_.PutI32(r.top);
    out_.PutI32(r.right);
    out_.PutI32(r.bottom);
}

void EmfRecordWriter::PutPoint(IntPoint p)
{
    out_.PutI32(p.x);
    out_.PutI32(p.y);
}

// All four edges are inclusive. The first rectangle replaces the bounds instead of joining them,
// so a picture far from the origin does not reach back to it.
void EmfRecordWriter::Include(int left, int top, int right, int bottom)
{
    if (empty_) {
        bounds_ = {left, top, right, bottom};
        empty_ = false;
        return;
    }
    bounds_ = {std::min(bounds_.left, left), std::min(bounds_.top, top), std::max(bounds_.right, right),
               std::max(bounds_.bottom, bottom)};
}

void EmfRecordWriter::Value(emf::RecordType type, std::uint32_t value)
{
    const std::size_t start = Begin(type);
    out_.PutU32(value);
    End(start);
}

void EmfRecordWriter::Points(emf::RecordType type, std::span<const IntPoint> points, int margin)
{
    // Without points there is no box to start from, so no record is written at all.
    if (points.empty()) return;
    IntRect box{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const IntPoint p : points) {
        box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x),
               std::max(box.bottom, p.y)};
    }
    // The margin makes room for a wide pen: points (10, 10) and (30, 20) with a margin of 3 give a
    // box from (7, 7) to (33, 23).
    box = {box.left - margin, box.top - margin, box.right + margin, box.bottom + margin};
    Include(box.left, box.top, box.right, box.bottom);
    const std::size_t start = Begin(type);
    PutRect(box);
    out_.PutU32(std::uint32_t(points.size()));
    for (const IntPoint p : points) PutPoint(p);
    End(start);
}

void EmfRecordWriter::Box(emf::RecordType type, const IntRect& box, int margin)
{
    // The box excludes its right and bottom edges but the bounds include theirs, hence the 1 taken
    // off: 10 to 20 with a margin of 3 covers 7 to 22. The record itself keeps the box unchanged.
    Include(box.left - margin, box.top - margin, box.right - 1 + margin, box.bottom - 1 + margin);
    const std::size_t start = Begin(type);
    PutRect(box);
    End(start);
}

void EmfRecordWriter::Arc(emf::RecordType type, const IntRect& box, IntPoint start, IntPoint end, int margin)
{
    // The whole box is counted even if the arc runs along a small part of it; the bounds may be
    // too large but do not cut the arc.
    Include(box.left - margin, box.top - margin, box.right - 1 + margin, box.bottom - 1 + margin);
    const std::size_t at = Begin(type);
    PutRect(box);
    PutPoint(start);
    PutPoint(end);
    End(at);
}

void EmfRecordWriter::SetPixel(IntPoint p, COLORREF colour)
{
    Include(p.x, p.y, p.x, p.y);
    const std::size_t start = Begin(emf::kSetPixelV);
    PutPoint(p);
    out_.PutU32(colour);
    End(start);
}

void EmfRecordWriter::CreatePen(std::uint32_t handle, const PenSpec& pen)
{
    // A cosmetic pen without dashes of its own is the plain logical pen; any
    // other takes the extended record with its caps, joins and dash runs.
    if (!pen.geometric && pen.userDashes.empty()) {
        const std::size_t start = Begin(emf::kCreatePen);
        out_.PutU32(handle);
        out_.PutU32(PenStyleBits(pen));
        // The width is stored as a point, of which only x counts.
        out_.PutI32(pen.width);
        out_.PutI32(0);
        out_.PutU32(pen.colour);
        End(start);
        return;
    }
    const std::size_t start = Begin(emf::kExtCreatePen);
    out_.PutU32(handle);
    out_.PutZeros(16);  // no pattern bitmap: its offsets and sizes
    out_.PutU32(PenStyleBits(pen));
    // The field is unsigned, so a negative width is written as 0 and not as a huge number.
    out_.PutU32(std::uint32_t(std::max(pen.width, 0)));
    // An extended pen carries a brush of its own: style, colour and hatch, here always solid.
    out_.PutU32(kBrushSolid);
    out_.PutU32(pen.colour);
    out_.PutU32(0);
    out_.PutU32(std::uint32_t(pen.userDashes.size()));
    for (const std::uint32_t run : pen.userDashes) out_.PutU32(run);
    End(start);
}

void EmfRecordWriter::CreateBrush(std::uint32_t handle, const BrushSpec& brush)
{
    const std::size_t start = Begin(emf::kCreateBrushIndirect);
    out_.PutU32(handle);
    out_.PutU32(BrushStyleOf(brush));
    out_.PutU32(brush.colour);
    // Written for every style to keep the record's length fixed; it matters only to a hatched
    // brush.
    out_.PutU32(std::uint32_t(brush.hatch));
    End(start);
}

void EmfRecordWriter::CreateFont(std::uint32_t handle, const FontSpec& font)
{
    const std::size_t start = Begin(emf::kExtCreateFontIndirectW);
    out_.PutU32(handle);
    // Remembered so that the padding at the end can be counted from the start of the logical font.
    const std::size_t logFont = out_.Position();
    out_.PutI32(font.height);
    out_.PutI32(font.width);
    out_.PutI32(font.escapement);
    out_.PutI32(font.orientation);
    out_.PutI32(font.weight);
    out_.PutU8(font.italic ? 1 : 0);
    out_.PutU8(font.underline ? 1 : 0);
    out_.PutU8(0);  // strike-out
    out_.PutU8(font.charSet);
    out_.PutZeros(3);  // output and clipping precision, quality: the defaults
    out_.PutU8(font.pitchAndFamily);
    // The face as the drawing names it, so that the program that shows the
    // metafile picks its own font of that name.
    const std::u16string face = Cp932ToUtf16(font.faceName).substr(0, kFaceNameUnits - 1);
    // The field has a fixed length. The name was cut to 31 units, so at least one zero always ends
    // it.
    for (std::size_t i = 0; i < kFaceNameUnits; ++i) out_.PutU16(i < face.size() ? face[i] : 0);
    // The rest of the panose form of the logical font, which readers expect.
    out_.PutZeros(emf::kLogFontPanoseSize - (out_.Position() - logFont));
    End(start);
}

void EmfRecordWriter::TextOut(const IntRect& bounds, IntPoint reference, std::u16string_view text,
                              std::span<const std::uint32_t> advances)
{
    // The bytes from the start of the record to the string: 8 of type and size, 16 of bounds, 12
    // of mode and scales, and 40 for the text's own fields up to the offset of the advances. A
    // field added or removed below must change this number.
    constexpr std::uint32_t kStringOffset = 76;
    Include(bounds.left, bounds.top, bounds.right, bounds.bottom);
    const std::size_t start = Begin(emf::kExtTextOutW);
    PutRect(bounds);
    out_.PutU32(kCompatibleGraphics);
    out_.PutF32(1.0f);  // scales of the compatible graphics mode: unused
    out_.PutF32(1.0f);
    PutPoint(reference);
    out_.PutU32(std::uint32_t(text.size()));
    out_.PutU32(kStringOffset);
    out_.PutU32(0);  // options: no clipping or opaque rectangle
    PutRect({0, 0, -1, -1});
    // The advances must start on a multiple of four: three units take 6 bytes, padded to 8, which
    // puts the advances at 84.
    const auto dxOffset = std::uint32_t(kStringOffset + PaddedTo4(2 * text.size()));
    out_.PutU32(dxOffset);
    for (const char16_t unit : text) out_.PutU16(unit);
    // The offset counts from the start of the record and the position from the start of the
    // buffer, so the start is added before the gap is filled.
    out_.PutZeros(start + dxOffset - out_.Position());
    // Readers expect one advance for each unit, so any that are missing are written as 0.
    for (std::size_t i = 0; i < text.size(); ++i) out_.PutU32(i < advances.size() ? advances[i] : 0);
    End(start);
}

void EmfRecordWriter::StretchDiBits(const IntRect& dest, const RasterImage& image, BlitOp op, double opacity)
{
    // The fixed fields take 80 bytes, type and size included; the bitmap header follows them
    // directly, and the pixels come after it at 120.
    constexpr std::uint32_t kBitmapOffset = 80;
    constexpr std::uint32_t kBitsOffset = kBitmapOffset + kBitmapInfoHeaderSize;
    // Four bytes per pixel, so rows need no padding: 3 by 2 pixels take 24 bytes. The product is
    // formed in size_t, as int could overflow sooner.
    const auto bitsSize = std::uint32_t(4 * std::size_t(image.width) * std::size_t(image.height));
    Include(dest.left, dest.top, dest.right - 1, dest.bottom - 1);
    const std::size_t start = Begin(emf::kStretchDiBits);
    PutRect({dest.left, dest.top, dest.right - 1, dest.bottom - 1});
    out_.PutI32(dest.left);
    out_.PutI32(dest.top);
    out_.PutI32(0);  // the whole source
    out_.PutI32(0);
    out_.PutI32(image.width);
    out_.PutI32(image.height);
    out_.PutU32(kBitmapOffset);
    out_.PutU32(kBitmapInfoHeaderSize);
    out_.PutU32(kBitsOffset);
    out_.PutU32(bitsSize);
    out_.PutU32(kDibRgbColours);
    out_.PutU32(BlitRasterOperation(op));
    out_.PutI32(dest.Width());
    out_.PutI32(dest.Height());
    // A bottom-up bitmap of 32 bits per pixel, blue, green, red, unused.
    out_.PutU32(kBitmapInfoHeaderSize);
    out_.PutI32(image.width);
    out_.PutI32(image.height);
    out_.PutU16(1);
    out_.PutU16(32);
    out_.PutU32(0);  // no compression
    out_.PutU32(bitsSize);
    out_.PutZeros(16);  // resolution and palette: none
    // A positive height in the bitmap header means that the bottom row comes first, while the
    // image stores its top row first, so the rows are written in reverse.
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t argb =
                image.pixels[std::size_t(y) * std::size_t(image.width) + std::size_t(x)];
            out_.PutU8(OverWhite(argb & 0xFF, opacity));
            out_.PutU8(OverWhite((argb >> 8) & 0xFF, opacity));
            out_.PutU8(OverWhite((argb >> 16) & 0xFF, opacity));
            out_.PutU8(0);
        }
    }
    End(start);
}

void EmfRecordWriter::ResetClip()
{
    const std::size_t start = Begin(emf::kExtSelectClipRgn);
    out_.PutU32(0);  // no region: the default clipping
    out_.PutU32(kRegionCopy);
    End(start);
}

// The picture's bounds are not trimmed by the clipping, so they may cover more than what stays
// visible.
void EmfRecordWriter::IntersectClip(const IntRect& rect)
{
    const std::size_t start = Begin(emf::kIntersectClipRect);
    PutRect(rect);
    End(start);
}

std::vector<std::uint8_t> EmfRecordWriter::Finish(std::uint16_t handleCount)
{
    const std::size_t eof = Begin(emf::kEof);
    out_.PutU32(0);   // no palette entries
    out_.PutU32(16);  // where they would start
    out_.PutU32(20);  // the size of this record
    // Counts the closing record too, so the number of records is final before the header is
    // written.
    End(eof);

    // Bounds in device units, frame in hundredths of a millimetre, both
    // inclusive; an empty picture has the empty rectangle. The bounds name
    // the last pixels drawn, the frame surrounds them: it runs to their far
    // sides.
    const IntRect bounds = empty_ ? IntRect{0, 0, -1, -1} : bounds_;
    // On a device of 1920 pixels and 508 mm, 96 pixels become 2540, which is one inch. The lower
    // limit of 1 avoids a division by zero.
    const auto hundredths = [](int pixels, int millimetres, int sizeInPixels) {
        return int(std::lround(double(pixels) * 100.0 * millimetres / std::max(sizeInPixels, 1)));
    };
    const IntSize px = reference_.pixels;
    const IntSize mm = reference_.millimetres;
    // Bounds from 0 to 95 are 96 pixels wide, so the right side is measured at 96.
    const IntRect frame =
        empty_ ? IntRect{0, 0, -1, -1}
               : IntRect{hundredths(bounds.left, mm.cx, px.cx), hundredths(bounds.top, mm.cy, px.cy),
                         hundredths(bounds.right + 1, mm.cx, px.cx),
                         hundredths(bounds.bottom + 1, mm.cy, px.cy)};
    // Taken before going back to the start, as this is the size of the whole metafile that the
    // header states.
    const std::size_t end = out_.Position();
    // Overwrites the room left by the constructor. The fields must add up to exactly kHeaderSize,
    // since a longer header would run into the first record.
    out_.Seek(0);
    out_.PutU32(emf::kHeader);
    out_.PutU32(std::uint32_t(emf::kHeaderSize));
    PutRect(bounds);
    PutRect(frame);
    out_.PutU32(emf::kSignature);
    out_.PutU32(emf::kVersion);
    out_.PutU32(std::uint32_t(end));
    out_.PutU32(records_);
    out_.PutU16(handleCount);
    out_.PutU16(0);
    out_.PutU32(0);  // no description
    out_.PutU32(0);
    out_.PutU32(0);  // no palette
    out_.PutI32(px.cx);
    out_.PutI32(px.cy);
    out_.PutI32(mm.cx);
    out_.PutI32(mm.cy);
    out_.PutU32(0);  // no pixel format
    out_.PutU32(0);
    out_.PutU32(0);  // no OpenGL records
    // The device's size once more, in micrometres: 508 mm is written as 508000.
    out_.PutU32(std::uint32_t(mm.cx) * 1000);
    out_.PutU32(std::uint32_t(mm.cy) * 1000);
    out_.Seek(end);
    return std::move(bytes_);
}
