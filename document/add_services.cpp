// The services through which floor-plan elements and copies of elements enter
// the drawing.
#include "document/fixture_children.h"
#include "document/outline_segments.h"
#include "document/protection.h"
#include "document/quendol2_doc.h"
#include "model/global_settings.h"
#include "symbols/symbol_generation.h"

#include <algorithm>
#include <vector>

namespace {

// Rooms with more values than this get no outline band.
constexpr std::size_t kMaxOutlineValues = 40;
constexpr std::int16_t kOutlinePenCode = 11;
constexpr std::int16_t kOutlineCode = 1;
// One code for each of the five values AddRoomLabel passes.
constexpr std::int16_t kLabelCodes[] = {10, 20, 30, 40, 50};

// The band keeps the wall width, truncated, in its 16-bit attr. A width from
// a damaged settings file is held to the attr's range (one that is no number
// gives 0), so that the conversion stays defined.
std::int16_t BandWidthAttr(float wallWidth)
{
    if (!(wallWidth >= 0.0f)) return 0;
    if (wallWidth >= 32767.0f) return 32767;
    return static_cast<std::int16_t>(wallWidth);
}

}  // namespace

bool CQuendol2Doc::RefuseWhenProtected() const
{
    // The leading :: is needed: without it the name finds this member, which takes no arguments.
    return ::RefuseWhenProtected(m_protection, userServices_);
}

// True means nothing may be appended. Protection is tested first, so a protected drawing is
// refused before PlaceOfAddition builds trial figures in a scratch list.
bool CQuendol2Doc::RefuseAdding(const Addition& addition) const
{
    if (RefuseWhenProtected()) return true;
    if (PlaceOfAddition(addition) == AreaPlace::Inside) return false;
    userServices_.ShowMessage(kOutsideDrawingAreaMessage);
    return true;
}

// The refusal test comes before the commit, so a refused addition leaves the pending undo step as
// it was.
bool CQuendol2Doc::OpenStepFor(const Addition& addition)
{
    if (RefuseAdding(addition)) return false;
    m_entities.CommitOperation(m_snapPoints);
    return true;
}

EntityRecord* CQuendol2Doc::AppendEntity(const EntityInput& input, std::span<const std::int16_t> codes,
                                         COLORREF colour, std::span<const float> values,
                                         std::string_view text, std::string_view fontName, float widthValue)
{
    // Taken before the list grows: the new element is the one behind this record, or the first of
    // the list when it was empty. With A and B listed and a dimension D added, that is D, while
    // last() may be a child of D.
    EntityRecord* before = m_entities.last();
    if (m_entities.AddEntity(input, codes, colour, values, text, fontName, widthValue) != 0) return nullptr;
    // The element itself, not the last of the children a dimension brings.
    return before ? before->next : m_entities.first();
}

EntityRecord* CQuendol2Doc::AddEntity(const EntityInput& input, COLORREF colour, float memberValue,
                                      std::span<const float> values, float widthValue)
{
    if (RefuseAdding({input, {}, values, {}, widthValue, GeneratedFigures::Symbol})) return nullptr;
    EntityRecord* element = AppendSymbolElement(input, colour, memberValue, values, widthValue);
    // Acts only in CAD-drawing mode and for elements of an outline graph; while the rebuild is
    // held it is only noted as due.
    if (element) OutlinesFollowAddition(*element);
    return element;
}

// Makes no refusal test itself: AddEntity and UpdateAreaTable call RefuseAdding first, the latter
// before it takes the old table away.
EntityRecord* CQuendol2Doc::AppendSymbolElement(const EntityInput& input, COLORREF colour, float memberValue,
                                                std::span<const float> values, float widthValue)
{
    EntityRecord* element = AppendEntity(input, {}, colour, values, {}, {}, widthValue);
    if (!element) return nullptr;
    element->memberValue = memberValue;
    m_snapPoints.RegisterEntity(*element);
    GenerateSymbolGeometry(m_entities, *element, input, widthValue, memberValue, values, m_buildingArea);
    modified_ = true;
    return element;
}

EntityRecord* CQuendol2Doc::AddRoom(std::string_view label, const EntityInput& input, COLORREF bandColour,
                                    COLORREF roomColour, float widthValue, float memberValue, float areaValue,
                                    float labelX, float labelY, float labelHeight,
                                    std::span<const std::int16_t> codes, std::span<const float> values)
{
    if (RefuseAdding({input, codes, values, {}, widthValue})) return nullptr;
    EntityRecord* room = AppendEntity(input, codes, roomColour, values, {}, {}, widthValue);
    if (!room) return nullptr;
    modified_ = true;
    room->memberValue = memberValue;
    // FloorAreaSums totals this value per floor for the area table, where a floor gets a row once
    // its sum is above 0.001.
    room->areaValue = areaValue;

    // In CAD-drawing mode the generated outline lines take the place of the band, and
    // ToggleCadDrawing adds the bands again when the mode is switched off.
    if (!g_cadDrawingMode && (input.kind == EK_ROOM_RECT || input.kind == EK_ROOM_POLYGON)) {
        AddRoomOutline(input, values, bandColour, room);
    }
    if (!label.empty()) AddRoomLabel(*room, label, labelX, labelY, labelHeight);
    // After the label, so that the room's children stay right behind it.
    OutlinesFollowAddition(*room);
    return room;
}

void CQuendol2Doc::AddRoomOutline(const EntityInput& roomInput, std::span<const float> values,
                                  COLORREF colour, EntityRecord* room)
{
    // A count of 40 still gets a band and 41 gets none; the room stays in the list either way.
    if (!room || roomInput.valueCount < 0 || std::size_t(roomInput.valueCount) > kMaxOutlineValues) return;
    // The order is kind, subkind, attr, penCode, floor, layer, count: the room's pen code becomes
    // the band's subkind, while the band's own pen code is the fixed 11. A wall width of 120.7
    // gives attr 120.
    const EntityInput band{EK_WIDE_LINE, room->penCode, BandWidthAttr(g_wallWidth), kOutlinePenCode,
                           room->floor,  room->layer,   roomInput.valueCount};
    // Every value gets the same code, so a room of 8 values passes eight codes of 1.
    const std::vector<std::int16_t> codes(std::size_t(roomInput.valueCount), kOutlineCode);
    // Not null here, because the room is already in the list; the band is then the record behind
    // it.
    EntityRecord* before = m_entities.last();
    if (m_entities.AddChildEntity(CATEGORY_ROOM, band, codes, colour, values, {}, {}, room) != 0) return;
    m_snapPoints.RegisterEntity(*before->next);
}

void CQuendol2Doc::AddRoomLabel(EntityRecord& room, std::string_view label, float x, float y, float height)
{
    const EntityInput input{EK_TEXT, 0, 0, 0, room.floor, room.layer, 5};
    // x 100, y 200 and height 50 give {100, 200, 50, 50, 0}, matching the count of 5 above.
    const float values[] = {x, y, height, height, 0.0f};
    m_entities.AddChildEntity(CATEGORY_ROOM, input, kLabelCodes, 0, values, label, g_fontName, &room);
}

EntityRecord* CQuendol2Doc::AddFixture(const EntityInput& input, COLORREF colour, float memberValue,
                                       std::span<const float> values, float widthValue)
{
    // Naming the Fixture figures has the equipment's children measured too, so a piece whose
    // figures would cross the drawing area's edge is refused before anything is appended.
    if (RefuseAdding({input, {}, values, {}, widthValue, GeneratedFigures::Fixture})) return nullptr;
    EntityRecord* equipment = AppendEntity(input, {}, colour, values, {}, {}, widthValue);
    if (!equipment) return nullptr;
    modified_ = true;
    equipment->memberValue = memberValue;
    // Equipment and its figures get no snap points.
    BuildFixtureChildren(m_entities, *equipment);
    return equipment;
}

bool CQuendol2Doc::AddTextEntity(const EntityInput& input, std::span<const std::int16_t> codes,
                                 COLORREF colour, std::span<const float> values, std::string_view text,
                                 std::string_view fontName)
{
    // Text and face are passed on for the measurement; an empty face stands for the default one.
    // False covers both a refusal here and one by the list below, and neither marks the drawing
    // modified.
    if (RefuseAdding({.input = input, .codes = codes, .values = values, .text = text, .fontName = fontName}))
        return false;
    EntityRecord* element = AppendEntity(input, codes, colour, values, text, fontName);
    if (!element) return false;
    modified_ = true;
    m_snapPoints.RegisterEntity(*element);
    return true;
}
