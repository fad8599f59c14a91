// What a drawing that was read needs before it is shown: its families linked
// again (the file stores no parent links), the pen colours it was drawn with,
// whether it holds its area table, and its module.
#pragma once

#include "model/entity_list.h"
#include "platform/colour.h"

#include <array>
#include <cstddef>

// In one walk of the list: every element of kind 61 or of kind 110 and above
// becomes the parent of every other element with the same category and
// sequence number; and for every drafting element (kinds 10, 20-26, 30-33,
// 40, 41, 50, 70, 71, 90), pen (pen code mod 10; outside 0..7 counts as 7)
// takes its colour, a later element winning. True when the list holds an
// area table (kind 200).
bool FixUpReadDrawing(EntityList& list, std::array<COLORREF, 8>& penColours);
// When the first element is the module record, g_moduleSize becomes its
// module (third value); a module the program cannot have written is replaced
// by the default in the global and in the record.
void TakeModuleFromDrawing(EntityList& list);
