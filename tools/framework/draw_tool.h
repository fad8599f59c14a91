// The base class of the 21 drawing tools. The view hands its mouse messages
// and a few commands to the current tool through the first fourteen virtual
// operations (slots 0 to 13, ViewTool); slots 14 to 39 are shared services
// that the tools call on themselves: inverting feedback, window selection, the corner
// of two figures and the placement of room labels. The slots keep their
// order, since the tools are written against that fixed interface.
//
// A tool holds the state of at most one operation in progress; the fields
// below carry it. Logical units are the view's logical coordinates, world
// units millimetres. Members are defined in the files of their concept:
// draw_tool.cpp (construction, the view's slots, the figures a repaint
// wiped), rubber_bands.cpp,
// feedback_figures.cpp, symbol_preview.cpp, segment_length_label.cpp,
// and draw_tool_services.cpp (the selection, intersection and label slots).
#pragma once

#include "platform/colour.h"
#include "platform/device_context.h"
#include "symbols/symbol_path.h"
#include "view/state/view_coordinates.h"
#include "view/window/view_tool.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

class CQuendolView;
class MovedViewPoints;
struct EntityRecord;

// The most clicked points a tool holds (m_x, m_y). Every tool refuses a
// point beyond its own limit before storing it.
inline constexpr int kMaxClickedPoints = 40;

// The shapes of the snap marker at the cursor: the grid-snapping tools draw a
// square of +-2 device pixels, the drafting and editing tools one of +-4, or a
// circle of radius 5 at an intersection point (snap kind 14).
enum class MarkerShape : std::int8_t { GridSquare, SnapSquare, IntersectionCircle };

class CDrawTool : public ViewTool {
public:
    ~CDrawTool() override;

    // --- Slots 0 to 13: what the view calls (ViewTool). The bodies here
    // are what a tool without its own does: Deactivate as ViewTool says,
    // slot 5 makes the select tool current when p is exactly (0, 0), slot 9
    // makes the select tool current, slot 11 undoes; the others nothing.
    void Deactivate(CQuendolView& v) override;
    void OnReturnKey(CQuendolView& v) override;
    void OnTabKey(CQuendolView& v) override;
    void OnLButtonDown(CQuendolView& v, unsigned flags, IntPoint p) override;
    void OnLButtonDblClk(CQuendolView& v, unsigned flags, IntPoint p) override;
    int OnLButtonUp(CQuendolView& v, unsigned flags, IntPoint p) override;
    void OnMouseMove(CQuendolView& v, unsigned flags, IntPoint p) override;
    void OnRButtonDown(CQuendolView& v, unsigned flags, IntPoint p) override;
    void OnReserved(void* data) override;
    void OnCancel() override;
    void OnEndCommand(CQuendolView& v) override;
    void OnEditUndo(CQuendolView& v) override;
    void OnDeleteKey(CQuendolView& v) override;
    void OnSelectAll(CQuendolView& v) override;

    // --- Slots 14 and 15: rubber bands from m_anchor to m_current. While
    // g_rubberBandShown is 1 the band on screen is wiped; then m_current
    // becomes p, the band is drawn and the flag raised. With the flag clear
    // and p the end of the band last drawn (m_current), one call wipes it.
    // penChoice non-zero: dotted in m_rubberColour, else in m_markerColour.
    virtual void DrawRubberBandRect(CQuendolView& v, IntPoint p, int penChoice);
    virtual void DrawRubberBandLine(CQuendolView& v, IntPoint p);

    // --- Slots 16 to 27 and 31: window selection on the current floor and
    // layer (world rectangle, border inside).
    virtual int SelectInRect(CQuendolView& v, float xmin, float ymin, float xmax, float ymax,
                             std::int16_t state);
    virtual int IsPointInRect(float xmin, float ymin, float xmax, float ymax, const EntityRecord& e);
    virtual int IsLineInRect(float xmin, float ymin, float xmax, float ymax, const EntityRecord& e);
    virtual int IsCurveInRect(float xmin, float ymin, float xmax, float ymax, const EntityRecord& e);
    virtual int IsPolylineInRect(float xmin, float ymin, float xmax, float ymax, const EntityRecord& e);
    virtual int IsArcInRect(float xmin, float ymin, float xmax, float ymax, const EntityRecord& e);
    virtual int IsCircleInRect(float xmin, float ymin, float xmax, float ymax, const EntityRecord& e);
    virtual int IsLeaderTextInRect(float xmin, float ymin, float xmax, float ymax, int textLength,
                                   const EntityRecord& e);
    virtual int IsTextInRect(float xmin, float ymin, float xmax, float ymax, int textLength,
                             const EntityRecord& e);
    virtual int IsPaintInRect(int isFill, float xmin, float ymin, float xmax, float ymax,
                              const EntityRecord& e);
    virtual void HighlightChildren(CQuendolView& v, EntityRecord& parent);
    virtual int IsRoomInRect(float xmin, float ymin, float xmax, float ymax, const EntityRecord& e);

    // --- Slots 28 to 30: figures on a context the caller has set up (raster
    // operation and pen), in device units.
    virtual void DrawCrossMarker(DeviceContext& dc, int x, int y);
    virtual void DrawCircleByCentre(DeviceContext& dc, int cx, int cy, int px, int py);
    virtual void DrawCircleByDiameter(DeviceContext& dc, int x1, int y1, int x2, int y2);

    virtual void DeselectByState(CQuendolView& v, std::int16_t state);  // 31
    // 32: the corner of two picked figures; (x, y) holds the pick point of
    // the second one on entry. 1 with the corner in (x, y), else 0.
    virtual int IntersectEntities(const EntityRecord& e1, const EntityRecord& e2, float& x, float& y);

    // --- Slots 33 and 34: the inverting preview of m_symbol, turned by the
    // angle about its origin and standing at the first clicked point (33), or
    // standing at the world point of p (34). Drawing it twice wipes it.
    virtual void DrawSymbolPreviewRotated(CQuendolView& v, float angleDegrees);
    virtual void DrawSymbolPreview(CQuendolView& v, IntPoint p);

    // --- Slots 35 to 39: room labels and outlines, in world units. Outlines
    // are closed rings whose last point repeats the first; texts are CP932.
    virtual void CentreTextInRect(int count, const float rect[4], float charSize, std::string_view text,
                                  float& outX, float& outY);
    virtual void GetRoomLabelPosition(int n, const float* xs, const float* ys, float charSize,
                                      std::string_view text, float& outX, float& outY);
    virtual int HasSlantedEdges(int n, const float* xs, const float* ys);
    virtual void GetOrthoLabelPoint(int n, const float* xs, const float* ys, float& outX, float& outY);
    virtual void GetPolygonCentroid(int n, const float* xs, const float* ys, float& outCx, float& outCy,
                                    double& outArea);

    // --- Shared feedback that no tool replaces.
    // The rubber line from m_anchor held horizontal or vertical by
    // m_orthoMode (0 automatic, a tie horizontal; 1 horizontal; else
    // vertical), with the protocol of slot 15; sets m_orthoDirection.
    void DrawOrthoRubberLine(CQuendolView& v, IntPoint p);
    // The polyline through the clicked points 0 .. g_clickCount - 1.
    void DrawClickedPolyline(CQuendolView& v);
    // The length from the last clicked point to the world point (x, y),
    // written beside the segment; the same call again wipes it.
    void ShowSegmentLength(float x, float y, CQuendolView& v);
    // Inverts the text (CP932), written on a black label of 60 x 15 pixels,
    // onto the view with the label's upper-left corner at device (x, y); the
    // same call again restores the view. The label grows where the glyphs
    // of its font would not fit (MakeXorLabel).
    static void DrawXorLabel(CQuendolView& v, int x, int y, std::string_view text);
    // Steps back one clicked point: wipes the rubber line (when
    // g_rubberBandShown says one is on screen, clearing the flag) and the
    // last fixed edge, and moves the band's anchor to the point before.
    void RemoveLastVertex(CQuendolView& v);
    // The snap marker at m_markerPoint in m_markerColour, inverting; the
    // shape is kept, so that Deactivate wipes what was drawn.
    void DrawMarker(CQuendolView& v, MarkerShape shape);

    // --- After a repaint of the whole window wiped the figures (ViewTool).
    // The shared flags say that none is on the screen (g_rubberBandShown,
    // g_snapMarkerKind, g_previewShown, m_labelShown), the working points
    // (m_anchor, m_current, m_point2, m_point3, m_markerPoint) move to the
    // view's present coordinates, and the tool forgets its own
    // (ForgetFigures). The next move draws the figures that follow the
    // cursor afresh from the operation's state.
    void FeedbackWiped(CQuendolView& v, const ViewTransform& drawnIn) final;
    // Nothing in the base: a tool whose operation shows figures between
    // moves draws them again.
    void RestoreFeedback(CQuendolView& v) override;
    // The snap marker alone (m_markerPoint, m_markerShape); false while a
    // rubber band or a preview shows.
    bool ToggleSharedFeedback(CQuendolView& v) final;

    // --- The fields, in this order, after ViewTool's (the id and the three
    // colours).
    IntPoint m_anchor;   // start of the rubber band, logical
    IntPoint m_current;  // end of the band on screen, logical
    IntPoint m_point2;
    IntPoint m_point3;
    IntPoint m_markerPoint;  // where the snap marker (and the preview at the cursor) is, logical
    std::int32_t m_work1 = 0;
    std::int32_t m_labelShown = 0;      // 1 while the segment-length label is on screen
    std::int32_t m_orthoDirection = 0;  // last direction of the orthogonal band: 1 horizontal, 0 vertical
    std::int32_t m_orthoMode = 0;
    std::int32_t m_work2 = 0;
    std::int32_t m_work3 = 0;
    double m_value1 = 0.0;
    double m_value2 = 0.0;
    double m_value3 = 0.0;
    std::int32_t m_vertexCount = 3;  // the polygon tool's working vertex count
    std::int32_t m_work4 = 0;
    std::int32_t m_work5 = 0;
    float m_previewAngle = 0.0f;  // degrees; turn of the symbol preview about the first clicked point
    std::int32_t m_work6 = 0;     // a tool that keeps a float here stores its bits
    WorldPoint m_labelPoint;      // cursor point of the segment-length label on screen
    // The world point of the marker on screen: the snap point found (drafting
    // tools) or the cursor's own point (grid-snapping tools).
    WorldPoint m_snapPoint;
    std::array<float, kMaxClickedPoints> m_x{};  // clicked points, 0 .. g_clickCount - 1
    std::array<float, kMaxClickedPoints> m_y{};
    SymbolPath m_symbol;  // the equipment outline the previews draw
    // The shape of the marker on screen, for Deactivate.
    MarkerShape m_markerShape = MarkerShape::GridSquare;

protected:
    // ViewTool's construction; clears the shared feedback flags.
    explicit CDrawTool(std::int32_t toolId);

    // After FeedbackWiped has done the shared part: the tool's own flags of
    // figures on the screen and its own logical points; nothing in the base.
    virtual void ForgetFigures(const CQuendolView& v, const MovedViewPoints& moved);
};
