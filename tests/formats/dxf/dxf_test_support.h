// DXF texts for tests, put together pair by pair, and the elements a read
// gave, in a form tests compare.
#pragma once

#include "formats/dxf/dxf_file.h"
#include "model/entity_list.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dxf_test {

using Pairs = std::vector<std::pair<int, std::string>>;

inline std::string Lines(const Pairs& pairs)
{
    std::string text;
    for (const auto& [code, value] : pairs) text += std::to_string(code) + "\n" + value + "\n";
    return text;
}

// A file with the header pairs (after 0 SECTION, 2 HEADER) and the entity
// pairs (after 0 SECTION, 2 ENTITIES).
inline std::string File(const Pairs& entities, const Pairs& header = {})
{
    std::string text;
    if (!header.empty())
        text += Lines({{0, "SECTION"}, {2, "HEADER"}}) + Lines(header) + Lines({{0, "ENDSEC"}});
    return text + Lines({{0, "SECTION"}, {2, "ENTITIES"}}) + Lines(entities) +
           Lines({{0, "ENDSEC"}, {0, "EOF"}});
}

inline std::vector<std::uint8_t> Bytes(std::string_view text)
{
    return {text.begin(), text.end()};
}

struct Element {
    std::int16_t kind = 0;
    std::int16_t subkind = 0;
    std::int16_t penCode = 0;
    std::vector<std::int16_t> codes;
    std::vector<float> values;
    std::string text;

    bool operator==(const Element&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Element& e)
{
    out << "{kind " << e.kind << ", subkind " << e.subkind << ", pen " << e.penCode << ", values";
    for (float v : e.values) out << ' ' << v;
    return out << ", \"" << e.text << "\"}";
}

inline std::vector<Element> Elements(const EntityList& list)
{
    std::vector<Element> out;
    for (const EntityRecord* e = list.first(); e; e = e->next) {
        out.push_back({e->kind,
                       e->subkind,
                       e->penCode,
                       {e->codes.begin(), e->codes.end()},
                       {e->values.begin(), e->values.end()},
                       e->text});
    }
    return out;
}

inline DxfReadResult Read(std::string_view text, EntityList& list, bool centre = false)
{
    CDxfFile dxf;
    const DxfReadResult result = dxf.ReadBytes(centre, Bytes(text));
    dxf.AppendTo(list);
    return result;
}

using DimensionCodes = std::vector<std::pair<std::int16_t, float>>;

// A dimension with the mark code and its points (and, for a chain or an
// angle, the values it adds), built with its children as the tool adds it.
inline void AddDimension(EntityList& list, std::int16_t subkind, float markCode, const DimensionCodes& extra)
{
    DimensionCodes codes = {{10, 0},   {11, 200}, {12, 0},   {13, 20}, {14, markCode}, {15, 300},
                            {16, 300}, {18, 100}, {19, 100}, {21, 0},  {22, 0}};
    codes.insert(codes.end(), extra.begin(), extra.end());
    std::vector<std::int16_t> c;
    std::vector<float> v;
    for (const auto& [code, value] : codes) {
        c.push_back(code);
        v.push_back(value);
    }
    list.AddEntity({EK_DIMENSION, subkind, 0, 2, 0, 0, std::int16_t(v.size())}, c, 0, v);
}

}  // namespace dxf_test
