// What a drawing that was read needs before it is shown: its families linked
// again (the file stores no parent links), the pen colours it was drawn with,
// whether it holds its area table, and its module.
#pragma once

#include "model/entity_list.h"
#include "platform/colour.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

// Taken record by record as a drawing is read (so that no walk of a large
// list reads every record from memory again): every element of kind 61 or of
// kind 110 and above becomes the parent of every other element with the same
// category and sequence number; for every drafting element (kinds 10, 20-26,
// 30-33, 40, 41, 50, 70, 71, 90), pen (pen code mod 10; outside 0..7 counts
// as 7) takes its colour, a later element winning; and an area table (kind
// 200) is noted.
class ReadDrawingFixups {
public:
    explicit ReadDrawingFixups(std::array<COLORREF, 8>& penColours) : penColours_(penColours) {}

    // Each record read, in list order.
    void Take(EntityRecord& e);
    // Links the families once every record is taken; true when one of them
    // was an area table.
    bool Finish();

private:
    static std::uint32_t FamilyKey(const EntityRecord& e);

    std::array<COLORREF, 8>& penColours_;
    // Owners by (category, sequence), and the records that may have one.
    std::unordered_map<std::uint32_t, EntityRecord*> owners_;
    std::vector<EntityRecord*> members_;
    bool areaTable_ = false;
};
// When the first element is the module record, g_moduleSize becomes its
// module (third value); a module the program cannot have written is replaced
// by the default in the global and in the record.
void TakeModuleFromDrawing(EntityList& list);
