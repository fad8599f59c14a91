#include "formats/read_element.h"

int AppendReadElements(std::span<const ReadElement> elements, EntityList& list)
{
    int refused = 0;
    for (const ReadElement& e : elements)
        refused += list.AddEntity(e.input, e.codes, e.colour, e.values, e.text, e.fontName) != 0;
    return refused;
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
    return std::string(firstLine) + "\n" + file.string() + ": " + reason;
}
