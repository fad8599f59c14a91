// JWC, the older drawing file of Jw_cad: four 200-byte text blocks (the
// second holds the element counts, the scale and the paper size as
// comma-ended numbers), a block of header tables at fixed offsets, then the
// line, arc and text records and the texts' strings.
//
// Reading takes the lines, circles, arcs and texts onto floor 0 and centres
// them on the user origin. A file is read whole before the list is touched:
// a damaged one adds nothing and is refused with the message of the first
// field it lacks.
#pragma once

#include "formats/dxf_extents.h"
#include "formats/read_element.h"
#include "model/entity_list.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

// Files longer than this are not read.
inline constexpr std::size_t kMaxJwcFileBytes = std::size_t(1) << 30;

inline constexpr char kJwcOpenError[] = "JWC FileOpen ERROR!";
// The messages of Jw_cad's own reader, spelt as it spells them.
inline constexpr char kJwcHeader1Error[] = "ERROR:1002 JWC_HEADER#1 CAN'T RAED";
inline constexpr char kJwcReadError[] = "*ERROR:Read!";
inline constexpr char kJwcLinesError[] = "ERROR:READ 線要素の読み込み";
inline constexpr char kJwcArcsError[] = "ERROR:READ 円弧要素の読み込み";
inline constexpr char kJwcTextsError[] = "ERROR:READ 文字要素の読み込み";

class CJwcReader {
public:
    // Reads the file whole. Read, its elements wait to be appended, the
    // middle of their extents on the user origin. Refused, nothing waits and
    // the result says why; a file of more than mostElements elements is
    // refused with their number.
    ExchangeReadResult ReadFile(const std::filesystem::path& file,
                                std::size_t mostElements = kMostReadElements);
    ExchangeReadResult Read(std::span<const std::uint8_t> bytes,
                            std::size_t mostElements = kMostReadElements);
    const std::vector<ShortReadElement>& Elements() const { return elements_; }
    // Appends the elements read to the list; what was left out (values the
    // list could not keep, elements too far from the rest).
    ExchangeLosses AppendTo(EntityList& list);

    // The first n numbers of a text block (at most 200 bytes, up to its first
    // NUL): each field ended by a comma, read as C's "%f" reads it from at
    // most its first 11 characters. An empty field, and a number without a
    // field ended by a comma, is 0; a field that is no number is NaN.
    static std::vector<float> ParseNumbers(std::span<const std::uint8_t> text, std::size_t n);

    float m_scale = 0.0f;
    // File coordinates to millimetres.
    float m_unitFactor = 0.0f;
    // The header's text heights in millimetres, by text kind.
    std::array<float, 11> m_textHeights{};

private:
    // Where the element records begin and the counts the header gives them
    // (still numbers as written, checked before they are used).
    struct Sections {
        std::size_t offset = 0;
        float lines = 0.0f, arcs = 0.0f, texts = 0.0f;
    };

    // The header up to the element records; the message of the first field
    // it lacks, empty when it is whole.
    std::string ReadHeader(std::span<const std::uint8_t> bytes, Sections& sections);
    // The records of one section from `offset` on, appended to elements_.
    void ReadLines(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t count);
    void ReadArcs(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t count);
    void ReadTexts(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t count);

    std::vector<ShortReadElement> elements_;
    ExchangeLosses losses_;  // the elements left out when centred
};
