/*
 * Hands elements read from foreign files to the drawing's list and keeps account of those it does
 * not take. Each refusal passes through TakenOrCounted, which asks where the element lies to
 * choose the loss to raise. The rest answers beforehand whether the list would take anything, and
 * words the messages for files that are not read.
 */
#include "formats/read_element.h"

#include "model/entity_admission.h"
#include "platform/file_error_text.h"

#include <algorithm>
#include <cstdio>
#include <utility>

ExchangeLosses AppendReadElements(std::span<const ReadElement> elements, ExchangeLosses read,
                                  EntityList& list)
{
    std::size_t taken = 0;
    for (const ReadElement& e : elements) {
        if (!TakenOrCounted(list.AddEntity(e.input, e.codes, e.colour, e.values, e.text, e.fontName),
                            ValuesOfRead(e), read))
            continue;
        ++taken;
        // Adds 1 for a cut text, and only once the element is in the list; a refused one counts as
        // a loss alone.
        read.shortened += e.shortened;
    }
    return AppendedLosses(std::move(read), taken);
}

// False for an empty span.
bool ListTakesAny(std::span<const ReadElement> elements)
{
    return std::ranges::any_of(elements, [](const ReadElement& e) {
        return ListTakes(e.input, e.codes, e.values, e.text, e.fontName);
    });
}

bool ListTakesAny(std::span<const ShortReadElement> elements)
{
    return std::ranges::any_of(elements, [](const ShortReadElement& e) {
        return ListTakes(e.input, e.Codes(), e.Values(), e.text);
    });
}

bool CountedOutsideArea(AreaPlace place, ExchangeLosses& losses)
{
    switch (place) {
        case AreaPlace::Inside:
            return false;
        case AreaPlace::NotFinite:
            ++losses.refused;
            return true;
        case AreaPlace::Imprecise:
            ++losses.tooLarge;
            return true;
        case AreaPlace::Outside:
            ++losses.tooFar;
            return true;
    }
    return true;
}

bool TakenOrCounted(int added, const ElementValues& element, ExchangeLosses& losses)
{
    if (added == 0) return true;
    // An element inside the area was refused for another reason and counts as refused; one past
    // the area raises tooFar alone.
    if (!CountedOutsideArea(PlaceInDrawingArea(element), losses)) ++losses.refused;
    return false;
}

ExchangeLosses AppendedLosses(ExchangeLosses losses, std::size_t taken)
{
    losses.nothingRead = taken == 0;
    return losses;
}

std::string OpenFailureMessage(std::string_view firstLine, const std::filesystem::path& file,
                               const std::string& reason)
{
    return FileFailureMessage(firstLine, file.string(), reason);
}

namespace {

// A count with its thousands set apart ("7,000,000"), written from the left
// (GCC 12 at -O2 warns of an overlap it imagines in an insert before the end).
std::string Grouped(std::size_t n)
{
    const std::string digits = std::to_string(n);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the digits left are a multiple of three: 12345 gets one before
        // its third digit, giving 12,345. The test on i keeps 123 from starting with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

}  // namespace

std::string ElementBound::Refusal() const
{
    char text[256];
    // The number met comes first and the bound second, as the message expects, both as strings
    // because of the grouping.
    std::snprintf(text, sizeof text, kTooManyElements, Grouped(met_).c_str(), Grouped(most_).c_str());
    return text;
}
