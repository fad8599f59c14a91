// Reading a JWW file (Jw_cad's drawing format) of version 230 or later: the
// settings block for the scale, the paper and the screen pens' colours, then
// the element list, whose lines, circles, arcs, points and texts (and the
// line and text of each dimension) become elements in world millimetres;
// solids and blocks are read past and counted. The elements read are moved so that the
// middle of their extents lies on the user origin, and wait to be appended.
//
// The file is read from its bytes, every field bounded by the bytes left. A
// file whose settings block cannot be read gives nothing. A damaged element
// list ends the reading there: what was read before stays, and the result
// says why the rest was not read.
#pragma once

#include "formats/framework_archive.h"
#include "formats/jww/jww_header.h"
#include "formats/read_element.h"
#include "geometry/point2.h"
#include "model/entity_list.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

inline constexpr char kJwwOpenError[] = "JWW FileOpen ERROR!";
inline constexpr char kJwwNotJww[] = "JWW形式のファイルではありません。";
inline constexpr char kJwwOldVersion[] = "未対応の JwwCad Data Version2.3 以下のファイルです。";
// An element whose tag names no class this reader knows (or an element
// already read), or whose fields cannot be.
inline constexpr char kJwwUnknownElement[] = "JWW Read ERROR! #0001";
// An element tag naming the null object.
inline constexpr char kJwwNullElement[] = "JWW Read ERROR! #0002";
inline constexpr char kJwwTruncated[] = "JWWファイルが途中で終わっています。";
// What the losses call the elements not read as they are.
inline constexpr char kJwwSolidName[] = "ソリッド";
inline constexpr char kJwwBlockName[] = "ブロック";
inline constexpr char kJwwEllipseName[] = "楕円";

// Files longer than this are not read.
inline constexpr std::size_t kMaxJwwFileBytes = std::size_t(1) << 30;
// What a text keeps of its font name and its text, in bytes.
inline constexpr std::size_t kJwwFontNameBytes = 44;
inline constexpr std::size_t kJwwTextBytes = 127;

struct JwwReadResult {
    // The settings block was read; the elements read wait to be appended.
    bool ok = false;
    // Why the file, or the rest of its element list, was not read; empty
    // when the whole list was.
    std::string message;
    // Refused for holding more elements than the bound (ElementBound).
    bool tooManyElements = false;
};

class CJwwReader {
public:
    // A file of more than mostElements elements is refused with their number.
    JwwReadResult ReadFile(const std::filesystem::path& file, std::size_t mostElements = kMostReadElements);
    JwwReadResult Read(std::span<const std::uint8_t> bytes, std::size_t mostElements = kMostReadElements);

    const std::vector<ReadElement>& Elements() const { return elements_; }
    // Appends the elements read to the list; what was left out: solids and
    // block references, which are read past, elements whose values the
    // drawing could not keep (not numbers, or beyond its bounds), those too
    // far from the rest, and the ellipses read as the circles and arcs of
    // their larger radius; and the texts cut to kJwwTextBytes.
    ExchangeLosses AppendTo(EntityList& list);

    // From the settings block.
    std::uint32_t Version() const { return m_version; }
    float Scale() const { return m_scale; }
    // The paper's width and height in world millimetres (0 by 0 for a size
    // code without one).
    std::array<float, 2> PaperSize() const { return m_paperSize; }
    const JwwPenColours& PenColours() const { return m_penColours; }

private:
    struct ElementClass;
    static const ElementClass kElementClasses[];
    struct Attributes {
        std::uint8_t style = 0;
        std::uint16_t colour = 0;
        std::uint16_t layer = 0;
    };

    // Empty when the block was read, else why the file is refused.
    std::string ReadHeader(ByteReader& in);
    // Empty when the whole list was read, else why it ends where it does.
    std::string ReadObjects(ByteReader& in, ElementBound& bound);
    static const ElementClass* ReadClassName(std::string_view name);

    Attributes ReadAttributes(ByteReader& in);
    void ReadLine(ByteReader& in);
    void ReadArc(ByteReader& in);
    void ReadPoint(ByteReader& in);
    void ReadText(ByteReader& in);
    void ReadDimension(ByteReader& in);
    void SkipSolid(ByteReader& in);
    void SkipBlock(ByteReader& in);
    // A string of the stream; on damage an empty one, and the damage kept.
    std::string ReadString(ByteReader& in);
    ArchiveStatus StreamStatus(const ByteReader& in) const;

    ReadElement& Append(std::int16_t kind, const Attributes& attributes, std::span<const std::int16_t> codes);
    // A point of the paper in the world, from m_reference (NarrowingReference).
    float PaperToWorldX(double x) const;
    float PaperToWorldY(double y) const;
    float PaperToWorldLength(double length) const;

    float m_scale = 1.0f;
    std::array<float, 2> m_paperSize{};
    std::uint32_t m_version = 0;
    JwwPenColours m_penColours{};
    std::array<float, 2> m_paperCentre{};
    Point2 m_reference;

    ArchiveStatus stringStatus_ = ArchiveStatus::Ok;
    std::vector<ReadElement> elements_;
    ExchangeLosses losses_;
};
