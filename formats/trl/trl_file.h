// TRL, the drawing file of a sibling CAD product: a binary header, an index
// block, a table of fixed-size records and the records' data blocks.
//
// Writing always gives version 1, every coordinate relative to the lower-left
// corner of the drawing's widened extents. Reading takes versions 1, 2, 3 and
// 5: the drafting kinds (points, lines, curves, circles, arcs, texts, leader
// texts, dimensions, fills, hatchings, images and polygons) and passes over
// every other record. A file is read whole before the list is touched: a
// damaged one adds nothing.
#pragma once

#include "formats/exchange_writers.h"
#include "formats/read_element.h"
#include "model/entity_list.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

inline constexpr char kTrlReadOpenError[] = "TRLファイルの読み込みオープンエラー！";
inline constexpr char kTrlNotTrl[] = "TRL形式のファイルではありません。";
inline constexpr char kTrlUnknownVersion[] = "未対応のバージョンのTRLファイルです。";
inline constexpr char kTrlDamaged[] = "TRLファイルが壊れています。";
inline constexpr char kTrlWriteOpenError[] = "TRLファイルの書き込みオープンエラー！";
inline constexpr char kTrlTooLarge[] = "図面が大きすぎて、TRL形式では書き出せません（2 GB を超えます）。";

// Files longer than this are not read.
inline constexpr std::size_t kMaxTrlFileBytes = std::size_t(1) << 30;

inline constexpr std::size_t kTrlHeaderCopySize = 192;
inline constexpr std::size_t kTrlHeaderTailSize = 112;
inline constexpr std::size_t kTrlMaxLayers = 128;
// A codes block of n values: two bytes each, padded to a multiple of four
// with at least two zero bytes.
inline constexpr std::size_t TrlCodesBlockSize(std::size_t n)
{
    return 2 * n + 4 - (2 * n) % 4;
}
inline constexpr std::size_t kTrlLayerNameSize = 41;
// Where the drawing name and the author lie in the header, with their NULs.
inline constexpr std::size_t kTrlDrawingNameOffset = 4, kTrlDrawingNameSize = 61;
inline constexpr std::size_t kTrlAuthorOffset = 65, kTrlAuthorSize = 41;

using TrlElement = ReadElement;

using TrlReadResult = ExchangeReadResult;

class CTrlFile {
public:
    // Clears the limits, the selection switch, the layer names and flags;
    // keeps the header copies and the layer count.
    void Reset();

    // The bytes of a version-1 file of the list: every element but the
    // generated children of dimensions, and with m_selectedOnly only the
    // selected ones. An empty list gives no bytes, and so does a drawing
    // whose file would pass 2 GiB, which the format's offsets cannot reach
    // (the result then says so).
    ExchangeWriteResult Write(const EntityList& list) const;

    // Reads a file whole. Read, its elements wait to be appended; recentred,
    // the middle of their extents lies on the user origin (the import), else
    // they keep the file's coordinates (the parts picker). Refused, nothing
    // waits and the result says why; a file of more than mostElements
    // elements is refused with their number.
    TrlReadResult ReadFile(bool recentre, const std::filesystem::path& file,
                           std::size_t mostElements = kMostReadElements);
    TrlReadResult Read(bool recentre, std::span<const std::uint8_t> bytes,
                       std::size_t mostElements = kMostReadElements);
    const std::vector<TrlElement>& Elements() const { return elements_; }
    // Appends the elements read to the list; what was left out: records of
    // counts that cannot be, elements the list refused (values it could not
    // keep), those too large for the drawing area and those too far from the
    // rest. Records of the kinds not read (rooms, walls and the other owners,
    // whose outline lines a file of this program holds beside them) are not
    // counted.
    ExchangeLosses AppendTo(EntityList& list);

    // The export's and registration's writer (an ExchangeWriter).
    static ExchangeWriteResult WriteFile(const EntityList& list, const ExchangeWriteSettings& settings);

    std::array<std::uint8_t, kTrlHeaderCopySize> m_header{};
    std::array<std::uint8_t, kTrlHeaderTailSize> m_headerTail{};
    std::array<double, 12> m_limits{};
    std::int32_t m_selectedOnly = 0;
    std::int32_t m_layerCount = 0;
    std::array<std::array<char, kTrlLayerNameSize>, kTrlMaxLayers> m_layerNames{};
    std::array<std::uint8_t, kTrlMaxLayers> m_layerFlags{};

private:
    std::vector<TrlElement> elements_;
    ExchangeLosses losses_;
};
