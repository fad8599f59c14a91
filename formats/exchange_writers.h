// The writers of the exchange formats (DXF, TRL, JWW) as the commands that
// write part files and exports see them: each turns the drawing's entity list
// into the bytes of a whole file, and the command writes the file. The
// document holds the format's own writers; tests put others in their place.
#pragma once

#include "formats/exchange_losses.h"
#include "model/entity_list.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct ExchangeWriteSettings {
    // Only the selected elements (state 3) are written.
    bool selectionOnly = false;
    // DXF: the line-type scale; JWW: the drawing's scale; TRL: not read.
    float scale = 100.0f;
    // TRL: the drawing's name and author (CP932), cut between characters
    // to 60 and 40 bytes; empty for a part.
    std::string drawingName;
    std::string authorName;
};

struct ExchangeWriteResult {
    std::vector<std::uint8_t> bytes;
    // Why the format cannot hold the drawing, for the user: then there are
    // no bytes, and nothing may be written. Empty when the bytes are the file.
    std::string failure;
    // The elements the file leaves out.
    ExchangeLosses losses;
};

using ExchangeWriter = std::function<ExchangeWriteResult(const EntityList&, const ExchangeWriteSettings&)>;

// The formats in the order of the parts-registration dialog's choice (0 DXF,
// 1 TRL, 2 JWW).
struct ExchangeWriters {
    ExchangeWriter dxf;
    ExchangeWriter trl;
    ExchangeWriter jww;
};
