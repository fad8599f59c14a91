// What an import or an export could not carry over: the elements it left
// out and those it approximated, counted by kind, and those whose values a
// drawing cannot keep. Imports, exports and the parts picker say it in one
// message (ElementsRefusedMessage in document/exchange_file.h).
#pragma once

#include "model/drawing_area.h"
#include "model/entity_record.h"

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
    // numbers, or a text longer than a line of the file).
    int refused = 0;
    // Elements an import left out because they lie too far from the rest to
    // be centred with them (CentringPlaces).
    int tooFar = 0;
    // Elements an import left out because they are too large for the drawing
    // area on their own, or their values too large to keep their precision.
    int tooLarge = 0;
    // Elements of the drawing that an export left out because they do not
    // lie in the drawing area (LiesInDrawingArea): a drawing stored by
    // another build may hold them.
    int outsideArea = 0;
    // Texts an import read cut short, as their format's reader cuts a text
    // longer than it keeps.
    int shortened = 0;
    // An import that gave no element at all.
    bool nothingRead = false;

    void Add(ExchangeLoss loss, std::string_view kind, int n = 1);
    bool Empty() const
    {
        return counts.empty() && refused == 0 && tooFar == 0 && tooLarge == 0 && outsideArea == 0 &&
               shortened == 0 && !nothingRead;
    }
};

// Whether an export writes the element by where it lies: only what may lie
// in a drawing (LiesInDrawingArea), so that the rest is written as if the
// others were not there. One left out is counted (outsideArea), unless its
// parent is left out too and counted for both. Asked of every element an
// export walks: it reads the measure each keeps.
inline bool WrittenInArea(const EntityRecord& element, ExchangeLosses& losses)
{
    if (LiesInDrawingArea(element)) return true;
    if (!element.parent || LiesInDrawingArea(*element.parent)) ++losses.outsideArea;
    return false;
}

// The name an export gives a kind of the drawing it leaves out ("ハッチング"),
// UTF-8; "" for a kind without one.
std::string_view DrawingKindName(std::int16_t kind);
// What an export calls the end marks of dimensions and leader texts.
inline constexpr char kEndMarksName[] = "端末記号";
