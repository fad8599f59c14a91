// What the readers of foreign drawing files share: an element read and
// waiting to be appended (such a file is read whole before the drawing is
// touched), and whether a file was read.
#pragma once

#include "formats/exchange_losses.h"
#include "model/entity_list.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// An element of any length (TRL, JWW).
struct ReadElement {
    EntityInput input;
    COLORREF colour = 0;
    std::vector<std::int16_t> codes;  // empty for the kinds without codes
    std::vector<float> values;
    std::string text;  // CP932: a text, or an image's path
    std::string fontName;
    // The reader cut the text to what it keeps.
    bool shortened = false;
};

// Appends the elements to the list; the losses the reader found in the file
// (`read`) with those of the appending (TakenOrCounted, AppendedLosses), and
// the shortened texts that the list took.
ExchangeLosses AppendReadElements(std::span<const ReadElement> elements, ExchangeLosses read,
                                  EntityList& list);

// Counts an element that does not lie in the drawing area by why: a value
// that is no number as refused, one that loses its precision as too large,
// one that draws past the area as too far; false for those.
bool CountedOutsideArea(AreaPlace place, ExchangeLosses& losses);

// Whether the list took an element read, as AddEntity says (`added`); one
// it refused is counted in `losses` by why it may not lie in a drawing
// (CountedOutsideArea), or as refused (an array shorter than its count).
// The rule is asked again only of what the list refused.
bool TakenOrCounted(int added, const ElementValues& element, ExchangeLosses& losses);

// What a reader's appending says: the losses it found in the file and those
// of the appending, and whether the drawing got none of its elements (it
// took `taken` of them).
ExchangeLosses AppendedLosses(ExchangeLosses losses, std::size_t taken);

// An element of at most five values under their group codes (DXF, JWC),
// kept without an allocation of its own: those files hold millions of them.
struct ShortReadElement {
    EntityInput input;
    COLORREF colour = 0;
    std::array<std::int16_t, 5> codes{};
    std::array<float, 5> values{};
    std::string text;  // CP932

    std::span<const float> Values() const { return std::span(values).first(std::size_t(input.valueCount)); }
    std::span<const std::int16_t> Codes() const
    {
        return std::span(codes).first(std::size_t(input.valueCount));
    }
};

// Whether the list would take any of the elements (ListTakes): an
// import that it would take none of leaves the drawing as it is. Asked up to
// the first it takes, which is mostly the first of all.
bool ListTakesAny(std::span<const ReadElement> elements);
bool ListTakesAny(std::span<const ShortReadElement> elements);

// An element read, as the rule for where an element may lie reads it.
inline ElementValues ValuesOfRead(const ReadElement& e)
{
    return {e.input.kind, e.input.subkind, CATEGORY_PLAIN, e.codes, e.values, e.text, e.fontName};
}
inline ElementValues ValuesOfRead(const ShortReadElement& e)
{
    return {e.input.kind, e.input.subkind, CATEGORY_PLAIN, e.Codes(), e.Values(), e.text};
}

// The message of a file that could not be opened: the format's first line,
// then the file and why.
std::string OpenFailureMessage(std::string_view firstLine, const std::filesystem::path& file,
                               const std::string& reason);

// The most elements an import, or a part the parts picker previews, brings
// into a drawing: the program stays usable with this many (it paints,
// picks and snaps them without a long pause). A file of more is refused
// whole. The native open has no such bound: it reads what the program
// itself saved.
inline constexpr std::size_t kMostReadElements = 2'000'000;

inline constexpr char kTooManyElements[] =
    "このファイルには図形が %s 個あります。読み込める図形は %s 個までです。";

// The elements a reader meets, counted against the bound as it reads: past
// the bound the reader keeps none and only counts the rest, so that a file
// of millions of tiny elements costs the memory of the bound at most.
class ElementBound {
public:
    explicit ElementBound(std::size_t most) : most_(most) {}

    // Counts n more elements; true while every element met is within the
    // bound.
    bool Take(std::size_t n = 1)
    {
        met_ += n;
        return met_ <= most_;
    }
    bool Exceeded() const { return met_ > most_; }
    // The refusal: how many elements the file holds and how many are taken.
    std::string Refusal() const;

private:
    std::size_t most_;
    std::size_t met_ = 0;
};

struct ExchangeReadResult {
    bool ok = false;
    // Why the file was not read, for the user; empty when it was.
    std::string message;
    // Refused for holding more elements than the bound (ElementBound).
    bool tooManyElements = false;
};

// A file refused for its count of elements is named with its format, as a
// file that could not be opened is: the reading of the bytes knows neither.
template <class Result>
Result NamingTheFile(Result read, std::string_view firstLine, const std::filesystem::path& file)
{
    if (read.tooManyElements) read.message = OpenFailureMessage(firstLine, file, read.message);
    return read;
}
