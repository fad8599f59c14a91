// The dimension tool (general tool 6): the distance between two points,
// horizontal and vertical chains of points, the perimeter of a closed
// boundary with a leader, the radius and diameter of a circle or arc, the
// angle between two lines or of an arc, and the area of a closed boundary,
// one mode each (g_toolSubMode, chosen in the general-tool picker). Every
// dimension is one undo step; the entity list builds its children (lines,
// arcs, value texts) when it is added.
//
// While a dimension is pending the tool shows what the next click does: a
// rubber line, the dimension line through the cursor with its extension
// lines, the diameter turning toward the cursor, the radius line, the angle's
// arc. That feedback follows from the tool's state alone and is drawn from
// the same computation as the dimension the placing click adds: each step
// wipes it by drawing it again, changes the state and draws it anew.
//
// The class's members live in the files of their modes:
// dimension_tool.cpp (the slots the view calls, the feedback, the adding),
// dimension_tool_points.cpp (distance, chains, radius and diameter) and
// dimension_tool_figures.cpp (angle, perimeter and area).
#pragma once

#include "geometry/dimension_geometry.h"
#include "geometry/point2.h"
#include "model/circle_figure.h"
#include "tools/annotation/closed_boundary.h"
#include "tools/framework/draw_tool.h"
#include "tools/framework/entity_recreation.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct ClickPoint;

class CDimensionTool : public CDrawTool {
public:
    // The modes (g_toolSubMode), as the general-tool picker lists them.
    enum Mode {
        kDistance,
        kHorizontalChain,
        kVerticalChain,
        kPerimeter,
        kRadius,
        kDiameter,
        kAngle,
        kArea,
    };
    // The most points of a chain: what its values can address.
    static constexpr int kMostChainPoints = kMaxClickedPoints;

    CDimensionTool();

    void OnTabKey(CQuendolView& v) override;
    void OnLButtonDown(CQuendolView& v, unsigned flags, IntPoint p) override;
    // The click, by mode.
    int OnLButtonUp(CQuendolView& v, unsigned flags, IntPoint p) override;
    // The feedback that follows the cursor and, in modes 0 to 3, the snap
    // marker.
    void OnMouseMove(CQuendolView& v, unsigned flags, IntPoint p) override;
    // Ends the pending dimension unmade, or a chain's collection of points.
    void OnRButtonDown(CQuendolView& v, unsigned flags, IntPoint p) override;
    // After a repaint: the figures picked shown as they were, and the
    // feedback of the present state without what follows the cursor.
    void RestoreFeedback(CQuendolView& v) override;

private:
    // The cursor's preview follows it afresh at the next move; a chain's
    // points move with the drawing.
    void ForgetFigures(const CQuendolView& v, const MovedViewPoints& moved) override;

    // --- The clicks of each mode, with the click's logical point.
    void ClickDistance(CQuendolView& v, IntPoint p);
    void CollectChainPoint(CQuendolView& v, IntPoint p);
    void EndChainCollection(CQuendolView& v);
    void AddChainDimension(CQuendolView& v);
    void ClickRadius(CQuendolView& v, IntPoint p);
    void ClickDiameter(CQuendolView& v, IntPoint p);
    void PickAngleFigures(CQuendolView& v, IntPoint p);
    void PickPerimeterRegion(CQuendolView& v, IntPoint p);
    void AddPerimeterDimension(CQuendolView& v);
    void AddAreaDimension(CQuendolView& v, IntPoint p);
    // The figure nearest to the click that the filter admits (a line, circle
    // or arc holding its values), with the point found on it; else a beep
    // and none.
    static EntityRecord* PickFigure(CQuendolView& v, IntPoint p, int filter, WorldPoint& found);
    // The measuring point of a click: the marked snap point, else the point
    // found on any element under the click (whatever the snap switch), else
    // the click's own.
    ClickPoint MeasuringPoint(CQuendolView& v, IntPoint p) const;

    // --- The dimensions, each computed once for the preview and for what
    // the placing click adds.
    // The dimension line through the logical position parallel to m_anchor
    // -> m_current, its ends on the logical grid; nothing where the
    // projection fails.
    std::optional<std::pair<IntPoint, IntPoint>> DimensionLineAt(const CQuendolView& v,
                                                                 IntPoint position) const;
    // Distance and diameter: the dimension line at m_point2, as logical ends
    // (unordered, the first across from m_anchor); a diameter's lies on the
    // diameter itself (its world ends the measured points) where the
    // projection fails or the position is within 10 logical units of it.
    struct PlacedLine {
        std::pair<IntPoint, IntPoint> logical;
        bool onDiameter = false;
    };
    std::optional<PlacedLine> PlacedLineAt(const CQuendolView& v) const;
    std::optional<Recreation> LinearDimensionAt(const CQuendolView& v) const;
    // The chain at m_point2.
    std::optional<Recreation> ChainDimensionAt(const CQuendolView& v) const;
    // The radius of the picked figure toward the world point.
    std::optional<RadiusDimension> RadiusToward(const CQuendolView& v, WorldPoint position) const;
    // The angle arc through m_current.
    AngleArc AngleArcAt(const CQuendolView& v) const;
    // Turns the diameter of the picked figure through the world point: its
    // two points on the circle become the measuring points (m_x, m_y 0 and
    // 1) and the ends of the line on screen (m_anchor, m_current). False,
    // and nothing changed, for a point on the centre.
    bool TurnDiameterThrough(const CQuendolView& v, Point2 through);

    // --- The feedback.
    // What the present state shows: segments between logical points, the
    // angle's vertex cross and arc.
    struct Feedback {
        std::vector<std::pair<IntPoint, IntPoint>> lines;
        std::optional<IntPoint> cross;
        std::optional<CircleFigure> arc;
    };
    // Fills feedback (its buffers kept) with what the present state shows.
    void FeedbackOf(const CQuendolView& v, Feedback& feedback) const;
    // Wipes one feedback and draws another, inverting, with one context.
    void DrawFeedback(CQuendolView& v, const Feedback& wiped, const Feedback& drawn);
    // Draws the feedback of the present state: the same call again wipes it.
    void ToggleFeedback(CQuendolView& v);
    // Moves the cursor's feedback to p (wiped, the state follows the cursor,
    // drawn again).
    void FollowCursor(CQuendolView& v, IntPoint p);
    // Repaints a picked figure in the draw mode.
    void RepaintFigure(CQuendolView& v, EntityRecord& figure, int drawMode);
    // Repaints the figures of the pending dimension in normal mode, those of
    // the area mode with their state back to 0.
    void ReleaseFigures(CQuendolView& v);
    // Ends the pending dimension unmade (its feedback already wiped): its
    // figures released, the count 0 and the mode's prompt for the next.
    void EndDimension(CQuendolView& v);
    // Ends the pending dimension and adds the element, one undo step; a
    // protected drawing, or values a drawing cannot store, refuse it with
    // their message.
    void AddDimension(CQuendolView& v, const Recreation& element);
    // The figure the handle holds, while it is in the view's drawing.
    static EntityRecord* Held(const CQuendolView& v, const EntityHandle& figure);
    // The logical point of a world point and back, as the view converts them.
    static IntPoint LogicalOf(const CQuendolView& v, Point2 world);
    static Point2 WorldOf(const CQuendolView& v, IntPoint logical);
    // The prompt with which each mode starts over, and the chains' prompt
    // for the line position.
    static std::string RestartPrompt();
    static std::string ChainPlacingPrompt();

    // The pending dimension beyond the base class's points.
    int m_phase = 0;         // 1 once a chain's points are complete or a perimeter's boundary closed
    int m_previewShown = 0;  // 1 while the cursor's preview (beyond a rubber line) is on screen
    // The figures picked, held by handle: one that leaves the drawing (by
    // an undo, or with the drawing) is no longer held.
    EntityHandle m_pickedFigure;                             // radius and diameter
    std::array<EntityHandle, 2> m_figures{};                 // angle
    std::array<IntPoint, kMostChainPoints> m_chainPoints{};  // logical, as clicked
    Point2 m_firstPick;                                      // perimeter: where its first figure was picked
    ClosedBoundary m_perimeter{ClosedBoundary::PolygonAlone::Refused};
    ClosedBoundary m_area{ClosedBoundary::PolygonAlone::Taken};
    // What the cursor's last move drew, while nothing else has drawn, wiped
    // or repainted the feedback since: the next move wipes that rather than
    // working it out again.
    std::optional<Feedback> m_followed;
    // Buffers kept from move to move, so that following the cursor
    // allocates nothing: the feedback a move draws, and the segments it
    // changes (logical) and their ends (device units).
    Feedback m_nextFeedback;
    std::vector<std::pair<IntPoint, IntPoint>> m_changedLines;
    std::vector<IntPoint> m_changedEnds;
};
