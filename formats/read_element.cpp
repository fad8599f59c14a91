#include "formats/read_element.h"

#include "platform/file_error_text.h"

#include <cstdio>
#include <utility>

ExchangeLosses AppendReadElements(std::span<const ReadElement> elements, ExchangeLosses read,
                                  EntityList& list)
{
    int refused = 0;
    for (const ReadElement& e : elements) {
        if (list.AddEntity(e.input, e.codes, e.colour, e.values, e.text, e.fontName) != 0)
            ++refused;
        else
            read.shortened += e.shortened;
    }
    return AppendedLosses(std::move(read), elements.size(), refused);
}

ExchangeLosses AppendedLosses(ExchangeLosses read, std::size_t elements, int refused)
{
    read.refused += refused;
    read.nothingRead = elements == std::size_t(refused);
    return read;
}

std::string OpenFailureMessage(std::string_view firstLine, const std::filesystem::path& file,
                               const std::string& reason)
{
    return FileFailureMessage(firstLine, file.string(), reason);
}

namespace {

// A count with its thousands set apart ("7,000,000").
std::string Grouped(std::size_t n)
{
    std::string digits = std::to_string(n);
    for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
    return digits;
}

}  // namespace

std::string ElementBound::Refusal() const
{
    char text[256];
    std::snprintf(text, sizeof text, kTooManyElements, Grouped(met_).c_str(), Grouped(most_).c_str());
    return text;
}
