// libFuzzer target of the TRL reader and writer. Any input must be read or
// refused without a crash, a leak or undefined behaviour. What was read and
// kept by a drawing must write, and that file must read. When every value
// lies well inside the file's coordinate bounds, reading it gives the
// elements back: as many, of the same kinds and in the same order.
#include "formats/trl/trl_file.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

// Coordinates this far from the origin stay inside the file's bounds once
// made relative to any origin the writer takes from them.
constexpr float kWithinBounds = 1e9f;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CTrlFile trl;
    trl.Reset();
    if (!trl.Read(size % 2 == 0, {data, size}).ok) return 0;
    EntityList list;
    trl.AppendTo(list);
    // An empty list writes no file.
    if (!list.first()) return 0;

    std::vector<std::int16_t> kinds;
    bool withinBounds = true;
    for (const EntityRecord* e = list.first(); e; e = e->next) {
        if (e->parent) continue;
        kinds.push_back(e->kind);
        for (const float v : e->values) withinBounds = withinBounds && std::abs(v) <= kWithinBounds;
    }
    CTrlFile again;
    if (!again.Read(false, CTrlFile::WriteFile(list, {}).bytes).ok) __builtin_trap();
    if (!withinBounds) return 0;
    if (again.Elements().size() != kinds.size()) __builtin_trap();
    for (std::size_t i = 0; i < kinds.size(); ++i)
        if (again.Elements()[i].input.kind != kinds[i]) __builtin_trap();
    return 0;
}
