// libFuzzer target of the JWC reader. Any input must be read or refused
// without a crash, a leak or undefined behaviour. A refused file leaves
// nothing to append; one read appends each element or counts it left out,
// on floor 0 and a layer of 0 to 9, as a line, circle, arc or text. The
// elements counted left out (refused, too large or too far) also hold those
// the read left out before the list: they are at least what the list did
// not take.
#include "formats/jww/jwc_reader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CJwcReader jwc;
    if (!jwc.Read({data, size}).ok) {
        if (!jwc.Elements().empty()) __builtin_trap();
        return 0;
    }
    const std::size_t read = jwc.Elements().size();
    EntityList list;
    const ExchangeLosses losses = jwc.AppendTo(list);
    const int leftOut = losses.refused + losses.tooLarge + losses.tooFar;
    std::size_t appended = 0;
    for (const EntityRecord* e = list.first(); e; e = e->next, ++appended) {
        if (e->floor != 0 || e->layer < 0 || e->layer > 9) __builtin_trap();
        if (e->kind != EK_LINE && e->kind != EK_CIRCLE && e->kind != EK_ARC && e->kind != EK_TEXT)
            __builtin_trap();
    }
    if (appended > read || std::size_t(leftOut) < read - appended) __builtin_trap();
    return 0;
}
