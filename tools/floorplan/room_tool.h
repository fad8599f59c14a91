// The room tool: rooms by a rectangle of two clicks (g_roomToolMode 0) or
// by a closed chain of clicks (1), with the preset chosen in the room
// picker, their area in m2 and a label in tatami (帖). Both modes snap to
// the grid and show the rubber band with live measurements.
#pragma once

#include "tools/framework/draw_tool.h"

#include <cstdint>
#include <string>

struct GridClick;
struct RoomPreset;

class CRoomTool : public CDrawTool {
public:
    CRoomTool();

    void OnLButtonDown(CQuendolView& v, unsigned flags, IntPoint p) override;
    int OnLButtonUp(CQuendolView& v, unsigned flags, IntPoint p) override;
    void OnMouseMove(CQuendolView& v, unsigned flags, IntPoint p) override;
    // Steps back one point (lines) or drops the rectangle; with
    // g_operationFinished 1 ends the operation and wipes all feedback.
    void OnRButtonDown(CQuendolView& v, unsigned flags, IntPoint p) override;
    void OnEndCommand(CQuendolView& v) override;
    // After a repaint: the fixed edges of a room by lines.
    void RestoreFeedback(CQuendolView& v) override;

private:
    bool ByLines() const;
    // The area, width and height of the rectangle from the first click to
    // the world point c, each beside its place; the same call wipes them.
    void ShowRectanglePreviewText(CQuendolView& v, WorldPoint c);
    // The measurement labels at m_labelPoint, of the mode's kind.
    void ToggleLabels(CQuendolView& v);
    // The first click of either mode: the outline's first point, and the
    // prompt for the next click. Refused with a beep while no preset is
    // chosen, since no room could be made.
    void StartOutline(CQuendolView& v, const GridClick& click, const char* prompt);
    void AddRectangleRoom(CQuendolView& v, IntPoint p);
    void AddRoomByLines(CQuendolView& v, IntPoint p);
    // The closing click of the lines mode: the room of the points clicked.
    void CloseOutline(CQuendolView& v);
    // Wipes the rubber band (rectangle or line) when it is on screen.
    void WipeRubberBand(CQuendolView& v);
    // The room of the g_clickCount points held, with the label text and its
    // position, added in an undo step of its own, painted and counted in the
    // area table.
    void AddRoom(CQuendolView& v, const RoomPreset& preset, std::int16_t kind, double area,
                 const std::string& label, float labelX, float labelY);
};
