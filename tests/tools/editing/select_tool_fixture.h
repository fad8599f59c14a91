// The select tool on a view of 1400 x 1000 over one plan that holds every
// kind the tool's tables name, driven by mouse messages and commands as the
// window system and the frame send them. Plan coordinates are millimetres
// from the user origin; 910 is the module and the grid step.
#pragma once

#include "tools/framework/recording_tool.h"
#include "view/view_fixture.h"

#include "model/global_settings.h"
#include "platform/cp932.h"
#include "platform/qt/qt_device_context.h"
#include "resources/command_ids.h"
#include "support/drawing_builder.h"
#include "support/image_pixels.h"
#include "support/list_snapshot.h"
#include "tools/editing/attribute_dialogs.h"
#include "tools/editing/select_tool.h"
#include "view/state/tool_ids.h"
#include "view/state/view_zoom.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <memory>
#include <string>
#include <vector>

// Every kind of the tool's tables, each at its own place of the plan.
struct SelectPlan {
    EntityRecord* room = nullptr;  // 3640 x 2730 at (0, 0), label "洋室6"
    EntityRecord* roomLabel = nullptr;
    EntityRecord* roomBand = nullptr;
    EntityRecord* door = nullptr;  // (4550, 0) to (5460, 0)
    EntityRecord* line = nullptr;  // (6370, 0) to (8190, 0)
    EntityRecord* point = nullptr;
    EntityRecord* circle = nullptr;  // r 455 about (4550, 1820)
    EntityRecord* arc = nullptr;     // r 455 about (6370, 1820), 0 to 90 degrees
    EntityRecord* text = nullptr;
    EntityRecord* japaneseText = nullptr;  // "和室和室" at (9100, 1820): 8 columns, 1000 wide
    EntityRecord* leaderText = nullptr;
    EntityRecord* polygon = nullptr;
    EntityRecord* spline = nullptr;
    EntityRecord* freeCurve = nullptr;
    EntityRecord* endlessLine = nullptr;
    EntityRecord* dimension = nullptr;      // distance from (0, -910) to (1820, -910)
    EntityRecord* areaDimension = nullptr;  // sub-kind 8, its text at (2730, -910)
    EntityRecord* part = nullptr;           // header at (4550, -1820) with two lines
    EntityRecord* fill = nullptr;
    EntityRecord* hatch = nullptr;
    EntityRecord* image = nullptr;
    EntityRecord* wall = nullptr;
    EntityRecord* stairs = nullptr;
    EntityRecord* equipment = nullptr;
    EntityRecord* pillar = nullptr;
    EntityRecord* areaTable = nullptr;
    EntityRecord* otherFloorLine = nullptr;
    EntityRecord* otherLayerLine = nullptr;
};

class SelectToolFixture : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        ResetSharedToolState();
        g_cadDrawingMode = 0;
        g_areaTableShown = 0;
        tool_ = std::make_unique<CSelectTool>();
        view_->resize(1400, 1000);
        BuildPlan();
        Show(-700, -3500, 13300, 6000);
    }
    void TearDown() override
    {
        SetAttributeDialogDispatch({});
        tool_.reset();
        ResetSharedToolState();
        g_cadDrawingMode = 0;
        g_areaTableShown = 0;
        ViewFixture::TearDown();
    }

    static constexpr float kX = kDrawingOriginX;
    static constexpr float kY = kDrawingOriginY;

    CSelectTool& Tool() { return *tool_; }
    EntityList& List() { return Doc().m_entities; }

    // The plan's point (x, y) in the window.
    QPoint At(float x, float y)
    {
        const IntPoint p = DevicePoint(kX + x, kY + y);
        return {p.x, p.y};
    }
    // Shows the plan's rectangle whole and repaints.
    void Show(float x0, float y0, float x1, float y1)
    {
        FitWorld(kX + x0, kY + y0, kX + x1, kY + y1);
        View().InvalidateView();
    }

    // --- Mouse messages to the viewport.
    void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QWidget* port = View().viewport();
        QMouseEvent event(type, QPointF(at), QPointF(port->mapToGlobal(at)), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(port, &event);
    }
    void Press(QPoint at) { Send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton); }
    void Release(QPoint at) { Send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton); }
    void MoveHeld(QPoint at) { Send(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton); }
    void Click(QPoint at)
    {
        Press(at);
        Release(at);
    }
    // A click, then the second press as the window system reports it, and
    // its release (which the view drops: it holds no mouse for it).
    void DoubleClick(QPoint at)
    {
        Click(at);
        Send(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
        Release(at);
    }
    // A press, moves on the way, and the release at `to`.
    void Drag(QPoint from, QPoint to, int steps = 4)
    {
        Press(from);
        for (int i = 1; i <= steps; ++i) MoveHeld(from + (to - from) * i / steps);
        Release(to);
    }
    // The plan's offset (dx, dy) as a window offset.
    QPoint Offset(float dx, float dy) { return At(dx, dy) - At(0, 0); }

    // --- What the drawing holds.
    std::vector<EntityRecord*> Selected() const
    {
        std::vector<EntityRecord*> selected;
        for (EntityRecord* e : Elements())
            if (e->state == ES_SELECTED) selected.push_back(e);
        return selected;
    }
    bool InList(const EntityRecord* record) const
    {
        for (EntityRecord* e : Elements())
            if (e == record) return true;
        return false;
    }
    std::vector<float> Plan(std::vector<float> values) const
    {
        for (std::size_t i = 0; i + 1 < values.size(); i += 2) {
            values[i] += kX;
            values[i + 1] += kY;
        }
        return values;
    }
    // Whether a searchable snap point lies within 1 mm of the plan's point.
    bool SnapsAt(float x, float y) { return Doc().m_snapPoints.FindNearest(kX + x, kY + y, 1.0).point; }
    // The drawing and its snap points as they are, for RefusedAsOutsideTheArea.
    std::vector<RecordSnapshot> Before() { return SnapshotOf(List(), Doc().m_snapPoints); }
    // An edit that would take the selection past the drawing area: told
    // once, the drawing and its snap points as `before`, nothing left
    // selected, and the window showing what a repaint of it shows.
    void ExpectRefusedAsOutsideTheArea(const std::vector<RecordSnapshot>& before)
    {
        EXPECT_EQ(services_.MessageTexts(), std::vector<std::string>{kOutsideDrawingAreaMessage});
        ExpectSameRecords(Before(), before);
        EXPECT_TRUE(Selected().empty());
        const QImage shown = View().BackBuffer().copy();
        View().FullRedraw();
        EXPECT_EQ(DifferingPixels(shown, View().BackBuffer()), "");
    }
    // The last entity of a kind in the list.
    EntityRecord* LastOfKind(std::int16_t kind) const
    {
        EntityRecord* found = nullptr;
        for (EntityRecord* e : Elements())
            if (e->kind == kind) found = e;
        return found;
    }

    SelectPlan plan_;

private:
    void BuildPlan()
    {
        CQuendol2Doc& doc = Doc();
        DrawingBuilder draw(doc.m_entities);
        SelectPlan& p = plan_;
        p.room = AddRectRoom(kX, kY, 3640, 2730);
        for (EntityRecord* e = p.room->next; e && e->parent == p.room; e = e->next) {
            if (e->kind == EK_TEXT) p.roomLabel = e;
            if (e->kind == EK_WIDE_LINE) p.roomBand = e;
        }
        doc.AddEntity({EK_FITTING_FRAME, 0, 0, 0, 0, 0, 4}, 0, 2400.0f, Plan({4550, 0, 5460, 0}), 150.0f);
        p.door = LastOwner();
        const auto add = [&](std::int16_t kind, std::int16_t subkind, std::vector<float> values,
                             std::vector<std::int16_t> codes = {}, std::string_view text = {}) {
            return draw.Add(kind, subkind, Plan(std::move(values)), std::move(codes), text);
        };
        p.line = add(EK_LINE, 0, {6370, 0, 8190, 0}, {10, 20, 11, 21});
        p.point = add(EK_POINT, 0, {9100, 0}, {10, 20});
        p.circle = draw.Circle(kX + 4550, kY + 1820, 455);
        p.arc = draw.Arc(kX + 6370, kY + 1820, 455, 0, 90, 1);
        p.text = draw.Text(kX + 7280, kY + 1820, 250, 250, 0, "ABC");
        p.japaneseText = draw.Text(kX + 9100, kY + 1820, 250, 250, 0, Utf8ToCp932("和室和室"));
        p.leaderText = draw.LeaderText(kX + 0, kY + 3640, 250, 250, 0, "L", {kX + 910, kY + 4550},
                                       {kX + 1820, kY + 4550});
        p.polygon = add(EK_POLYGON, 0, {4550, 3640, 5460, 3640, 5460, 4550, 4550, 4550, 4550, 3640});
        p.spline = add(EK_SPLINE, 0, {6370, 3640, 6825, 4095, 7280, 3640});
        p.freeCurve = add(EK_FREE_CURVE, 0, {8190, 3640, 8645, 4095, 9100, 3640});
        p.endlessLine = add(EK_HORIZONTAL_LINE, 0, {0, 5460, 910, 5460}, {10, 20, 11, 21});
        p.dimension = Dimension(0, {{10, 1820},
                                    {11, 150},
                                    {12, 0},
                                    {13, 1100},
                                    {14, 11},
                                    {15, 300},
                                    {16, 300},
                                    {18, 100},
                                    {19, 100},
                                    {21, kX},
                                    {22, kY - 1210},
                                    {40, kX},
                                    {41, kY - 910},
                                    {50, kX + 1820},
                                    {51, kY - 910}});
        p.areaDimension =
            Dimension(8, {{10, 1656200}, {11, 200}, {12, 0}, {13, 1120}, {40, kX + 2730}, {41, kY - 910}});
        p.part = add(EK_PART_GROUP, 1, {4550, -1820, 1, 0}, {10, 20, 11, 22});
        for (const std::vector<float>& member :
             {std::vector<float>{4550, -1820, 5460, -1820}, std::vector<float>{5460, -1820, 5460, -910}}) {
            const std::int16_t codes[] = {10, 20, 11, 21};
            doc.m_entities.AddChildEntity(CATEGORY_PART, {EK_LINE, 0, 0, 1, 0, 0, 4}, codes, 0, Plan(member),
                                          {}, {}, p.part);
        }
        p.fill = draw.Fill({VertexFigure(kX + 6370, kY - 1820), VertexFigure(kX + 7280, kY - 1820),
                            VertexFigure(kX + 7280, kY - 910), VertexFigure(kX + 6370, kY - 910)});
        p.hatch = draw.Hatch({VertexFigure(kX + 8190, kY - 1820), VertexFigure(kX + 9100, kY - 1820),
                              VertexFigure(kX + 9100, kY - 910), VertexFigure(kX + 8190, kY - 910)},
                             kX + 8190, kY - 1820, kX + 9100, kY - 910);
        p.image = draw.Image(kX + 10010, kY - 1820, kX + 10920, kY - 910);
        p.wall = AddWall(Plan({0, -2730, 3640, -2730}));
        doc.AddEntity({EK_STAIRS_A, 0, 0, 0, 0, 0, 4}, 0, 2400.0f, Plan({4550, -2730, 8190, -2730}), 910.0f);
        p.stairs = LastOwner();
        const std::vector<float> equipment = {kX + 9100, kY - 2730, 0, 0, 0};
        doc.AddFixture({EK_EQUIPMENT, 100, 0, 0, 0, 0, 5}, 0, 500.0f, equipment, 900.0f);
        p.equipment = LastOwner();
        const std::vector<float> pillar = {kX + 10920, kY, 300, 0};
        doc.AddEntity({EK_PILLAR, 0, 0, 0, 0, 0, 4}, 0, 2400.0f, pillar, 150.0f);
        p.pillar = LastOwner();
        p.areaTable = AddAreaTable(kX + 10010, kY + 3640);
        p.otherFloorLine = AddLine(kX + 6370, kY + 910, kX + 8190, kY + 910, 0, 1, 0);
        p.otherLayerLine = AddLine(kX + 6370, kY + 1365, kX + 8190, kY + 1365, 0, 0, 1);
        // Every element's snap points, as reading the drawing gives them.
        doc.RebuildSnapPoints();
        doc.m_entities.CommitOperation(doc.m_snapPoints);
        View().m_layerStates[1] = 1;
    }
    EntityRecord* Dimension(std::int16_t subkind, std::vector<std::pair<std::int16_t, float>> layout)
    {
        std::vector<std::int16_t> codes;
        std::vector<float> values;
        for (const auto& [code, value] : layout) {
            codes.push_back(code);
            values.push_back(value);
        }
        EntityRecord* before = Doc().m_entities.last();
        Doc().m_entities.AddEntity({EK_DIMENSION, subkind, 0, 1, 0, 0, std::int16_t(values.size())}, codes, 0,
                                   values);
        return before->next;
    }

    std::unique_ptr<CSelectTool> tool_;
};
