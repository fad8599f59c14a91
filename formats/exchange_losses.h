// What an import or an export could not carry over: the elements it left
// out and those it approximated, counted by kind, and those whose values a
// drawing cannot keep. Imports, exports and the parts picker say it in one
// message (ElementsRefusedMessage in document/exchange_file.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class ExchangeLoss {
    NotRead,       // an import: kinds this program does not read
    PaperSpace,    // an import: DXF entities of the paper space
    Approximated,  // an import: read as a figure near it
    NotWritten,    // an export: kinds the format does not hold
};

struct ExchangeLosses {
    struct Count {
        ExchangeLoss loss = ExchangeLoss::NotRead;
        // As the user knows the kind: a DXF entity's name, a Japanese name.
        std::string kind;
        int count = 0;
        bool operator==(const Count&) const = default;
    };
    std::vector<Count> counts;  // in the order first met
    // Elements left out because a drawing cannot keep their values (not
    // numbers, or beyond the drawing area).
    int refused = 0;
    // Elements an import left out because they lie too far from the rest to
    // be centred with them (CentringPlaces).
    int tooFar = 0;
    // Texts an import read cut short, as their format's reader cuts a text
    // longer than it keeps.
    int shortened = 0;
    // An import that gave no element at all.
    bool nothingRead = false;

    void Add(ExchangeLoss loss, std::string_view kind, int n = 1);
    bool Empty() const
    {
        return counts.empty() && refused == 0 && tooFar == 0 && shortened == 0 && !nothingRead;
    }
};

// The name an export gives a kind of the drawing it leaves out ("ハッチング"),
// UTF-8; "" for a kind without one.
std::string_view DrawingKindName(std::int16_t kind);
// What an export calls the end marks of dimensions and leader texts.
inline constexpr char kEndMarksName[] = "端末記号";
