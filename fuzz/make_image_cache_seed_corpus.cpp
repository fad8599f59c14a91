// Writes the seed corpus of the image cache's fuzz target into the folder
// named on the command line: a small picture in every format that one of the
// program's image plugins reads. Qt's writers make those it can write; GIF,
// TGA, MNG and SVG, which it reads only, are put together here.
#include "fuzz/seed_corpus.h"

#include <QBuffer>
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 7;
constexpr int kHeight = 5;

// A gradient with a transparent corner.
QImage Sample()
{
    QImage image(kWidth, kHeight, QImage::Format_ARGB32);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            image.setPixelColor(x, y, QColor(x * 36, y * 60, 200, x + y == 0 ? 0 : 255));
    return image;
}

std::vector<std::uint8_t> Written(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(image)) return {};
    return {bytes.begin(), bytes.end()};
}

void Append(std::vector<std::uint8_t>& bytes, std::initializer_list<int> values)
{
    for (const int value : values) bytes.push_back(std::uint8_t(value));
}

void AppendBig32(std::vector<std::uint8_t>& bytes, std::uint32_t value)
{
    Append(bytes, {int(value >> 24), int(value >> 16 & 0xFF), int(value >> 8 & 0xFF), int(value & 0xFF)});
}

// A 2 x 2 GIF of four colours, its image data one LZW code per pixel: a
// clear code, the four pixels and the end, three bits wide until the table
// reaches 8 codes, then four.
std::vector<std::uint8_t> Gif()
{
    std::vector<std::uint8_t> bytes;
    for (const char c : std::string("GIF89a")) bytes.push_back(std::uint8_t(c));
    Append(bytes, {2, 0, 2, 0, 0x91, 0, 0});                    // screen, 4-colour table
    Append(bytes, {0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255});  // the colours
    Append(bytes, {0x2C, 0, 0, 0, 0, 2, 0, 2, 0, 0});           // the image
    Append(bytes, {2, 3, 0x44, 0x34, 0x05, 0, 0x3B});           // its codes, the end
    return bytes;
}

// An uncompressed true-colour TGA with alpha, stored bottom up, with the
// footer of version 2, by which alone Qt tells a TGA from its bytes.
std::vector<std::uint8_t> Tga(const QImage& image)
{
    std::vector<std::uint8_t> bytes;
    Append(bytes, {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, kWidth, 0, kHeight, 0, 32, 8});
    for (int y = kHeight - 1; y >= 0; --y)
        for (int x = 0; x < kWidth; ++x) {
            const QRgb p = image.pixel(x, y);
            Append(bytes, {qBlue(p), qGreen(p), qRed(p), qAlpha(p)});
        }
    Append(bytes, {0, 0, 0, 0, 0, 0, 0, 0});  // no extension area, no developer directory
    for (const char c : std::string("TRUEVISION-XFILE.")) bytes.push_back(std::uint8_t(c));
    bytes.push_back(0);
    return bytes;
}

std::uint32_t Crc(const std::uint8_t* data, std::size_t size)
{
    std::uint32_t crc = 0xFFFFFFFF;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320 : crc >> 1;
    }
    return ~crc;
}

void AppendChunk(std::vector<std::uint8_t>& bytes, const char* type, const std::vector<std::uint8_t>& data)
{
    AppendBig32(bytes, std::uint32_t(data.size()));
    const std::size_t start = bytes.size();
    bytes.insert(bytes.end(), type, type + 4);
    bytes.insert(bytes.end(), data.begin(), data.end());
    AppendBig32(bytes, Crc(bytes.data() + start, bytes.size() - start));
}

// An MNG of one frame: its header, the PNG's chunks, its end.
std::vector<std::uint8_t> Mng(const std::vector<std::uint8_t>& png)
{
    std::vector<std::uint8_t> bytes;
    Append(bytes, {0x8A, 'M', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A});
    std::vector<std::uint8_t> header;
    for (const std::uint32_t value : {kWidth, kHeight, 1, 1, 1, 1, 1}) AppendBig32(header, value);
    AppendChunk(bytes, "MHDR", header);
    bytes.insert(bytes.end(), png.begin() + 8, png.end());  // after the PNG signature, IEND included
    AppendChunk(bytes, "MEND", {});
    return bytes;
}

std::vector<std::uint8_t> Svg()
{
    const std::string text =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"30\" viewBox=\"0 0 40 30\">"
        "<defs><linearGradient id=\"g\"><stop offset=\"0\" stop-color=\"red\"/>"
        "<stop offset=\"1\" stop-color=\"blue\"/></linearGradient></defs>"
        "<rect x=\"2\" y=\"2\" width=\"36\" height=\"26\" fill=\"url(#g)\" stroke=\"black\"/>"
        "<path d=\"M5 25 Q20 0 35 25\" fill=\"none\" stroke=\"green\"/>"
        "<text x=\"6\" y=\"20\" font-size=\"10\">部品</text></svg>";
    return {text.begin(), text.end()};
}

}  // namespace

int main(int argc, char** argv)
{
    const std::optional<std::filesystem::path> folder = SeedFolder(argc, argv);
    if (!folder) return 2;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    const QImage sample = Sample();
    bool ok = true;
    for (const char* format : {"png", "bmp", "jpg", "ppm", "pgm", "pbm", "xbm", "xpm", "tif", "webp", "ico",
                               "cur", "icns", "wbmp"}) {
        const std::vector<std::uint8_t> bytes = Written(sample, format);
        if (bytes.empty()) std::fprintf(stderr, "no writer for %s\n", format);
        ok &= !bytes.empty() && SaveSeed(*folder / (std::string("sample.") + format), bytes);
    }
    ok &= SaveSeed(*folder / "sample.gif", Gif());
    ok &= SaveSeed(*folder / "sample.tga", Tga(sample));
    ok &= SaveSeed(*folder / "sample.mng", Mng(Written(sample, "png")));
    ok &= SaveSeed(*folder / "sample.svg", Svg());
    return ok ? 0 : 1;
}
