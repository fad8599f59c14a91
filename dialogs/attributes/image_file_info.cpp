/*
 * Fits a picture's rectangle into a preview box, and separately finds an image file's colour depth
 * from its first 32 bytes. For the depth, the signature selects the format; BMP and PNG are then
 * read at fixed offsets, while GIF and JPEG get a fixed answer.
 */
#include "dialogs/attributes/image_file_info.h"

#include "formats/binary_file_io.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

std::uint32_t Little16(const unsigned char* p)
{
    // Going byte by byte makes alignment and the machine's byte order irrelevant.
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8;
}

int BmpDepth(const unsigned char* header, std::size_t size)
{
    // The bit count follows the info header's size, width, height and planes.
    if (size < 30) return 0;
    // Offset 28 is the 14-byte file header plus 14 bytes of info header; the field is two bytes
    // long, hence the minimum of 30.
    const std::uint32_t bits = Little16(header + 28);
    return bits == 32 || bits == 24 || bits == 16 || bits == 8 ? int(bits) : 0;
}

int PngDepth(const unsigned char* header, std::size_t size)
{
    // IHDR: bit depth at 24, colour type at 25.
    if (size < 26) return 0;
    // PNG counts bits per channel, so 8 means 24 for three channels and 32 with alpha.
    const int bits = header[24];
    switch (header[25]) {
        case 2:  // truecolour
            return bits == 8 ? 24 : 0;
        case 6:  // truecolour with alpha
            return bits == 8 ? 32 : 0;
        case 3:  // indexed
            return bits == 8 ? 8 : 0;
        default:  // grey levels
            return 0;
    }
}

}  // namespace

IntRect FitImageRect(const IntRect& box, IntSize picture)
{
    IntRect r = box;
    if (picture.cx <= 0 || picture.cy <= 0) return r;
    const float width = float(box.right - box.left);
    const float height = float(box.bottom - box.top);
    const float w = float(picture.cx);
    const float h = float(picture.cy);
    // The tighter side fills the box. A 200 x 100 picture in a 100 x 100 box takes the other
    // branch: its height becomes 100 / 200 * 100 = 50, and centring moves it to 25 to 75.
    if (h / w >= height / width) {
        r.right = r.left + int(height / h * w);
    } else {
        r.bottom = r.top + int(width / w * h);
    }
    const int spareX = (box.right - box.left) - (r.right - r.left);
    const int spareY = (box.bottom - box.top) - (r.bottom - r.top);
    if (spareX > 1) {
        r.left += spareX / 2;
        r.right += spareX / 2;
    }
    if (spareY > 1) {
        r.top += spareY / 2;
        r.bottom += spareY / 2;
    }
    return r;
}

int ImageFileDepth(const std::filesystem::path& file)
{
    // A failed read becomes an empty buffer, which every size test below turns down before
    // touching the bytes.
    const std::vector<std::uint8_t> read = ReadFilePrefix(file, 32).value_or(std::vector<std::uint8_t>());
    const unsigned char* const header = read.data();
    const std::size_t size = read.size();
    if (size >= 2 && header[0] == 'B' && header[1] == 'M') return BmpDepth(header, size);
    if (size >= 8 && std::memcmp(header, "\x89PNG\r\n\x1a\n", 8) == 0) return PngDepth(header, size);
    // GIF pictures and JPEG photographs come as 8-bit indexed and 24-bit.
    if (size >= 6 && std::memcmp(header, "GIF8", 4) == 0) return 8;
    if (size >= 3 && header[0] == 0xFF && header[1] == 0xD8 && header[2] == 0xFF) return 24;
    return 0;
}
