// libFuzzer target of the JWW reader. Any input must be read or refused
// without a crash, a leak or undefined behaviour. What was read and kept by a
// drawing must write, and that file must read whole. When every value lies
// well inside the drawing's bounds, it gives back as many elements of each
// kind (the writer orders them by kind).
#include "formats/jww/jww_reader.h"
#include "formats/jww/jww_writer.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>

namespace {

constexpr float kWithinBounds = 1e9f;

std::map<std::int16_t, int> KindCounts(const std::vector<ReadElement>& elements)
{
    std::map<std::int16_t, int> counts;
    for (const ReadElement& e : elements) ++counts[e.input.kind];
    return counts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CJwwReader reader;
    if (!reader.Read({data, size}).ok) return 0;
    EntityList list;
    reader.AppendTo(list);

    std::map<std::int16_t, int> kinds;
    bool withinBounds = true;
    for (const EntityRecord* e = list.first(); e; e = e->next) {
        ++kinds[e->kind];
        for (const float v : e->values) withinBounds = withinBounds && std::abs(v) <= kWithinBounds;
    }
    CJwwReader again;
    const JwwReadResult reread = again.Read(CJwwWriter::WriteFile(list, {}).bytes);
    if (!reread.ok || !reread.message.empty()) __builtin_trap();
    if (withinBounds && KindCounts(again.Elements()) != kinds) __builtin_trap();
    return 0;
}
