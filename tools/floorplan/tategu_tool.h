// The door and window tool (id 3): places the 24 variants of the picker by a
// start and an end click, with a third click for the direction the mouse
// chooses over a live preview; an opening along a polyline (kind 123) by its
// points and a side click; and either of them on a room edge by a double
// click and typed distances. Each placement is one undo step.
//
// Members live in the files of their concept: tategu_tool.cpp (the slots,
// the dispatch by variant, the step back, picker changes and repaints),
// tategu_placement.cpp (the click handlers and the commit),
// tategu_feedback.cpp (rubber line, previews, grid marker) and
// tategu_room_edge.cpp (the double click on a room edge).
#pragma once

#include "symbols/fitting_preview.h"
#include "symbols/fitting_variants.h"
#include "symbols/room_edge_search.h"
#include "tools/framework/draw_tool.h"

#include <cstdint>
#include <optional>
#include <span>

struct GridClick;

class CTateguTool : public CDrawTool {
public:
    CTateguTool();

    // Slot 3: saves the view's raster operation in g_savedRop2.
    void OnLButtonDown(CQuendolView& v, unsigned flags, IntPoint p) override;
    // Slot 4: with at most one point held, takes that point back and places
    // on the room edge under p from the distances of a dialog. Without a
    // dialog the release that follows is one more click.
    void OnLButtonDblClk(CQuendolView& v, unsigned flags, IntPoint p) override;
    // Slot 5: the click of the current variant's placement.
    int OnLButtonUp(CQuendolView& v, unsigned flags, IntPoint p) override;
    // Slot 6: rubber line, direction preview and grid marker.
    void OnMouseMove(CQuendolView& v, unsigned flags, IntPoint p) override;
    // Slot 7: steps back one click; with g_operationFinished 1 drops the
    // whole operation.
    void OnRButtonDown(CQuendolView& v, unsigned flags, IntPoint p) override;
    // Slot 10: drops the operation.
    void OnEndCommand(CQuendolView& v) override;
    // After a repaint: the clicked path of an opening along a polyline.
    void RestoreFeedback(CQuendolView& v) override;

    // The kind of the variant g_fittingIndex names (read as unsigned), also in
    // `kind`, with its subkind: 0 and 0 from index 24 on.
    std::int16_t GetFittingKind(std::int16_t& kind, std::int16_t& subkind) const;

    // The click handlers: p in logical units, snapped to the grid when it is on.
    void AddThreeClickFitting(CQuendolView& v, IntPoint p, std::int16_t kind, std::int16_t subkind);
    void AddTwoClickFitting(CQuendolView& v, IntPoint p);
    void AddOpeningPoint(CQuendolView& v, IntPoint p);
    void AddOpening(CQuendolView& v, std::int16_t kind, std::int16_t subkind);
    // The opening's polyline along `room` from its edge `edgeIndex` across
    // `wallsSpanned` corners; the side click is awaited then. A walk of more
    // than 39 points is refused with a message.
    void AddOpeningAcrossEdges(CQuendolView& v, const EntityRecord& room, int edgeIndex, int wallsSpanned,
                               float startDistance, float lengthFromEndWall);

    // The direction chosen by the mouse; -1 while none is.
    std::int32_t m_orientation = -1;
    // Kind 123: 1 once the polyline is complete and the side click awaited.
    std::int32_t m_openingComplete = 0;

private:
    FittingVariant Variant() const;
    // Brings the tool up to the picker before a message: after a picker
    // change it erases what it shows of the old variant.
    void Sync(CQuendolView& v);
    void ForgetFigures(const CQuendolView& v, const MovedViewPoints& moved) override;
    void FollowPickerChange(CQuendolView& v, FittingVariant from, FittingVariant to);
    // Erases every figure of the operation and drops its points.
    void DropOperation(CQuendolView& v, FittingPlacement shown);
    void StepBack(CQuendolView& v);
    void Prompt(CQuendolView& v, const char* text) const;

    // tategu_placement.cpp
    void StorePoint(int i, WorldPoint p);
    // The click that a fitting of a start and an end begins with: the first
    // stores the start and asks for the end; a later one on the start is
    // ignored. True when the click is taken so and there is no more to do.
    bool TakeStartClick(CQuendolView& v, const GridClick& click);
    // The previous undo step closed, the fitting added and painted with its
    // children; or refused with the add services' message.
    void Commit(CQuendolView& v, const EntityInput& input, std::span<const float> values);

    // tategu_feedback.cpp
    // The rubber line wiped when it is shown; it starts again at the anchor.
    void EraseRubberLine(CQuendolView& v);
    // After the band was wiped by other means (RemoveLastVertex).
    void BandWiped();
    // The fixed segment from point i to point i + 1 of the clicked polyline.
    void DrawPolylineSegment(CQuendolView& v, int i);
    void UpdatePreview(CQuendolView& v, WorldPoint cursor, FittingVariant variant);
    void UpdateOpeningPreview(CQuendolView& v, WorldPoint cursor);
    // Shows `figure` as the preview of `direction`, erasing the one shown.
    void ShowPreview(CQuendolView& v, int direction, const std::optional<PreviewFigure>& figure);
    void ErasePreview(CQuendolView& v);

    // The preview on the screen and the colour it was drawn in: erasing
    // draws exactly this again, whatever has changed since.
    PreviewFigure m_previewFigure;
    COLORREF m_previewColour = 0;
    bool m_previewShown = false;
    // The picker index at the last message.
    std::uint16_t m_seenIndex = 0;
};

// The first room edge within 10 pixels (in x and in y) of the logical point
// p, on any floor and layer.
std::optional<RoomEdge> FindRoomEdgeAt(const CQuendolView& v, IntPoint p);
