// DXF, the drawing exchange format other CAD programs read and write, as text
// files of group-code and value lines.
//
// Reading takes the points, lines, circles, arcs and texts of the ENTITIES
// section and passes over everything else (other entities, blocks, tables),
// counting the entities it passes over. A file is read a piece at a time
// (DxfLineReader) and parsed whole before the list is touched: one whose
// syntax is broken adds nothing and says where, from the lines read so far;
// elements far from the rest or beyond the drawing's area are left out and
// counted.
//
// Writing gives R12 (AC1009) with Shift-JIS texts: the five plain kinds as
// they are; curves, polygons, leader texts, the end marks of dimensions and
// hatchings broken into lines, circles and texts; every other kind left out.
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

// Files longer than this are not read: a drawing of a million entities
// stays well below it.
inline constexpr std::size_t kMaxDxfFileBytes = std::size_t(1) << 30;
// A longer line is damage (DXF itself limits a value to 2049 characters); a
// text that is longer once read is left out, as the writer could not give it
// back whole.
inline constexpr std::size_t kMaxDxfLineBytes = std::size_t(1) << 16;

inline constexpr char kDxfReadOpenError[] = "ＤＸＦファイルの読み込みオープンエラー！";
inline constexpr char kDxfNoEntitiesSection[] = "ＤＸＦファイルにENTITIESセクションがありません。";
inline constexpr char kDxfBinaryFile[] = "バイナリ形式のＤＸＦファイルは読み込めません。";
inline constexpr char kDxfTruncated[] = "ＤＸＦファイルが途中で終わっています（%d 行目）。";
inline constexpr char kDxfDamaged[] = "ＤＸＦファイルが壊れています（%d 行目）。";
inline constexpr char kDxfWriteOpenError[] = "ＤＸＦファイルの書き込みオープンエラー！";

// An element read, waiting to be appended.
using DxfElement = ShortReadElement;

using DxfReadResult = ExchangeReadResult;

class DxfLineReader;

class CDxfFile {
public:
    void Reset() { elements_.clear(); }

    // Reads the file, line by line: a file that is not DXF is refused from
    // its first lines. Read, its elements wait to be appended; centred,
    // the middle of their extents lies on the user origin (the import), else
    // they keep the file's coordinates (the parts picker). Refused, nothing
    // waits and the result says why; a file of more than mostElements
    // elements is refused with their number.
    DxfReadResult ReadFile(bool centre, const std::filesystem::path& file,
                           std::size_t mostElements = kMostReadElements);
    // The same for the bytes of a file.
    DxfReadResult ReadBytes(bool centre, std::span<const std::uint8_t> bytes,
                            std::size_t mostElements = kMostReadElements);
    const std::vector<DxfElement>& Elements() const { return elements_; }
    // Appends the elements read to the list; what the file held that the
    // drawing did not get: entities this program does not read, those of the
    // paper space, those that lie outside the drawing's area or, centred,
    // too far from the rest, and mirrored texts, which are shown unmirrored.
    ExchangeLosses AppendTo(EntityList& list);

    // The bytes of a DXF file of the list (an ExchangeWriter).
    static ExchangeWriteResult WriteFile(const EntityList& list, const ExchangeWriteSettings& settings);

private:
    DxfReadResult ReadLines(bool centre, DxfLineReader& lines, std::size_t mostElements);

    std::vector<DxfElement> elements_;
    ExchangeLosses losses_;
};
