// A user draws a small house in the program's main window, with nothing but
// clicks on the main toolbar, the floating pickers and the view: rooms from
// the room picker's presets, walls, two kinds of pillar, stairs, a kitchen
// from the equipment picker, a door and a window whose way of opening the
// mouse chooses; then Undo and its redo, CAD-drawing mode on and off, the
// area table, and the drawing saved and opened again.
#include "app_fixture.h"

#include "dialogs/panels/pop_hashira_dlg.h"
#include "dialogs/panels/pop_room_dlg.h"
#include "dialogs/panels/pop_setubi_dlg.h"
#include "dialogs/panels/pop_tategu_dlg.h"
#include "dialogs/panels/strairs_dlg.h"
#include "document/quendol2_doc.h"
#include "model/global_settings.h"
#include "platform/cp932.h"
#include "resources/command_ids.h"
#include "tools/recording_tool.h"
#include "tools/tool_list.h"
#include "view/quendol_view.h"
#include "view/view_coordinates.h"

#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <cmath>
#include <utility>
#include <vector>

namespace {

using Clicks = std::initializer_list<std::pair<float, float>>;

// What the drawing holds of an element, as it is saved.
struct Element {
    std::int16_t kind;
    std::int16_t subkind;
    std::int16_t attr;
    std::vector<float> values;
    std::string text;
    friend bool operator==(const Element&, const Element&) = default;
};

class SmallHouseAppTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ResetSharedToolState();
        ASSERT_TRUE(Start());
        // The user's first click only takes the splash window away.
        QTest::mouseClick(Port(), Qt::LeftButton, {}, {5, 5});
        ASSERT_EQ(g_splashWnd, nullptr);
        for (QToolBar* bar : Frame().findChildren<QToolBar*>())
            if (bar->windowTitle() == QString("標準")) mainBar_ = bar;
        ASSERT_NE(mainBar_, nullptr);
        // The house, 8 x 6 modules, in the middle of the window, on the grid.
        const QSize port = Port()->size();
        const IntPoint scroll = View().GetScrollPosition();
        const WorldPoint middle =
            View().LogicalToWorld(scroll.x + port.width() / 2, scroll.y + port.height() / 2);
        corner_ = {std::round((middle.x - 3640.0f) / 910.0f) * 910.0f,
                   std::round((middle.y - 2730.0f) / 910.0f) * 910.0f};
        ASSERT_TRUE(Port()->rect().contains(At(-910, -910)) && Port()->rect().contains(At(9100, 6370)));
    }
    void TearDown() override
    {
        AppFixture::TearDown();
        ResetSharedToolState();
    }

    CMainFrame& Frame() { return *app_->GetMainFrame(); }
    CQuendolView& View() { return *Frame().GetView(); }
    QWidget* Port() { return View().viewport(); }
    CQuendol2Doc& Doc() { return *app_->GetDocument(); }

    // A click on the main toolbar's button of a command.
    void Press(int command)
    {
        QWidget* button = mainBar_->widgetForAction(Frame().CommandAction(command));
        ASSERT_TRUE(button && button->isVisible()) << command;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // A click on a command of the menu "作図(D)", which holds the commands
    // that the main toolbar has no room for on a small screen.
    void ChooseFromDrawMenu(int command)
    {
        QMenuBar* bar = Frame().menuBar();
        QMenu* menu = nullptr;
        for (QAction* item : bar->actions())
            if (item->text().startsWith(QString("作図"))) menu = item->menu();
        ASSERT_NE(menu, nullptr);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        ASSERT_TRUE(menu->isVisible());
        QTest::mouseClick(menu, Qt::LeftButton, {},
                          menu->actionGeometry(Frame().CommandAction(command)).center());
        EXPECT_FALSE(menu->isVisible());
    }
    // The window point of (x, y), millimetres from the house's lower-left corner.
    QPoint At(float x, float y)
    {
        const IntPoint p = View().LogicalToDevice(View().WorldToLogical(corner_.x + x, corner_.y + y));
        return {p.x, p.y};
    }
    void MoveTo(float x, float y) { QTest::mouseMove(Port(), At(x, y)); }
    // The cursor comes to the point before the button goes down, as a hand does it.
    void Draw(Clicks clicks)
    {
        for (const auto& [x, y] : clicks) {
            MoveTo(x, y);
            QTest::mouseClick(Port(), Qt::LeftButton, {}, At(x, y));
        }
    }
    template <class Picker>
    Picker* OpenPicker(int kind)
    {
        auto* picker = qobject_cast<Picker*>(Frame().Popup(kind));
        EXPECT_TRUE(picker && picker->isVisible()) << kind;
        return picker;
    }
    static void ClickRow(QListWidget* list, int row)
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }

    // The elements that are not generated by another, in list order.
    std::vector<Element> Elements() const
    {
        std::vector<Element> elements;
        for (const EntityRecord* e = app_->GetDocument()->m_entities.first(); e; e = e->next) {
            if (e->parent) continue;
            elements.push_back({e->kind, e->subkind, e->attr, e->values, {}});
            // A room's label.
            for (const EntityRecord* c = e->next; c && c->parent == e; c = c->next)
                if (!c->text.empty()) elements.back().text = Cp932ToUtf8(c->text);
        }
        return elements;
    }
    std::vector<Element> OfKind(std::int16_t kind) const
    {
        std::vector<Element> found;
        for (Element& e : Elements())
            if (e.kind == kind) found.push_back(std::move(e));
        return found;
    }
    // The window with nothing on it that a repaint would not paint.
    QImage Picture()
    {
        const QImage shown = View().BackBuffer().copy();
        View().FullRedraw();
        EXPECT_TRUE(shown == View().BackBuffer()) << "feedback left on the window";
        return shown;
    }

    const DrawingTools tools_;
    QToolBar* mainBar_ = nullptr;
    WorldPoint corner_;
};

TEST_F(SmallHouseAppTest, AHouseDrawnWithThePickersComesBackFromItsFile)
{
    // Rooms: the presets 洋室 with its size in 帖, and リビング as it comes.
    Press(kCmdToolRoomRect);
    auto* rooms = OpenPicker<CPopRoomDlg>(1);
    ASSERT_NE(rooms, nullptr);
    ClickRow(rooms->PresetList(), 1);
    QRadioButton* sizeInTatami = rooms->SizeModeRadio(2);
    QTest::mouseClick(sizeInTatami, Qt::LeftButton, {}, {8, sizeInTatami->height() / 2});
    Draw({{0, 0}, {3640, 2730}});
    Press(kCmdToolRoomLines);
    EXPECT_EQ(Frame().Popup(1), rooms);
    ClickRow(rooms->PresetList(), 2);
    Draw({{3640, 0}, {7280, 0}, {7280, 5460}, {0, 5460}, {0, 2730}, {3640, 2730}, {3640, 0}});

    Press(kCmdToolWall);
    EXPECT_EQ(Frame().Popup(1), nullptr);
    Draw({{0, 0}, {7280, 0}, {7280, 5460}, {0, 5460}, {0, 0}, {0, 0}});
    Draw({{3640, 0}, {3640, 2730}, {0, 2730}, {0, 2730}});

    // Pillars of two kinds; the picker, once moved, is where the next opens.
    Press(kCmdToolPillar);
    auto* pillars = OpenPicker<PopHashiraDlg>(2);
    ASSERT_NE(pillars, nullptr);
    pillars->move(300, 420);
    QTest::mouseClick(pillars->KindButton(0), Qt::LeftButton);
    Draw({{0, 0}, {7280, 0}, {7280, 5460}, {0, 5460}});
    QTest::mouseClick(pillars->KindButton(2), Qt::LeftButton);
    Draw({{3640, 2730}});

    Press(kCmdToolStairs);
    auto* stairs = OpenPicker<CStrairsDlg>(4);
    ASSERT_NE(stairs, nullptr);
    EXPECT_EQ(stairs->pos(), QPoint(300, 420));
    QTest::mouseClick(stairs->ShapeButton(1), Qt::LeftButton);
    Draw({{910, 3640}, {910, 5460}, {2730, 5460}, {2730, 5460}});

    // A kitchen: the category, then the second item of its list.
    Press(kCmdToolEquipment);
    auto* equipment = OpenPicker<CPopSetubiDlg>(5);
    ASSERT_NE(equipment, nullptr);
    QTest::mouseClick(equipment->CategoryButton(0), Qt::LeftButton);
    ClickRow(equipment->ItemList(), 1);
    Draw({{4550, 5460}});
    MoveTo(6370, 5600);
    Draw({{6370, 5460}});

    // A door in the inner wall, opening away from the start towards the
    // right, where the last move leaves the mouse; a sliding window in the
    // front wall, with its side chosen the same way.
    Press(kCmdToolFitting);
    auto* fittings = OpenPicker<CPopTateguDlg>(3);
    ASSERT_NE(fittings, nullptr);
    QTest::mouseClick(fittings->FittingButtonAt(0), Qt::LeftButton);
    Draw({{3640, 910}, {3640, 1820}});
    MoveTo(3100, 1000);
    MoveTo(4200, 1700);
    Draw({{4200, 1700}});
    QTest::mouseClick(fittings->FittingButtonAt(18), Qt::LeftButton);
    Draw({{910, 0}, {2730, 0}});
    MoveTo(1820, 500);
    MoveTo(1820, -500);
    Draw({{1820, -500}});
    EXPECT_EQ(services_.BeepCount(), 0u);
    EXPECT_TRUE(services_.Messages().empty());

    struct Kind {
        std::int16_t kind;
        std::vector<std::int16_t> subkinds;
    };
    const Kind kinds[] = {
        {EK_ROOM_RECT, {1}}, {EK_ROOM_POLYGON, {2}}, {EK_WALL, {10, 10}},     {EK_PILLAR, {0, 0, 0, 0, 2}},
        {EK_STAIRS_A, {11}}, {EK_EQUIPMENT, {1}},    {EK_FITTING_SWING, {0}}, {EK_FITTING_STRIP, {2}},
    };
    for (const Kind& k : kinds) {
        std::vector<std::int16_t> subkinds;
        for (const Element& e : OfKind(k.kind)) subkinds.push_back(e.subkind);
        EXPECT_EQ(subkinds, k.subkinds) << k.kind;
    }
    EXPECT_EQ(OfKind(EK_ROOM_RECT).at(0).text, "洋室6帖");
    EXPECT_EQ(OfKind(EK_ROOM_POLYGON).at(0).text, "リビング18");
    EXPECT_EQ(OfKind(EK_FITTING_SWING).at(0).attr, 2);  // hinged at the end, opening to the right
    EXPECT_EQ(OfKind(EK_FITTING_STRIP).at(0).attr, 1);  // the right of the wall, outside

    // The window goes with Undo, and the next Undo brings it back.
    const std::vector<Element> drawn = Elements();
    Press(kCmdEditUndo);
    EXPECT_TRUE(OfKind(EK_FITTING_STRIP).empty());
    Press(kCmdEditUndo);
    EXPECT_EQ(Elements(), drawn);

    Press(kCmdToolSelect);
    for (const int kind : {1, 2, 3, 4, 5}) EXPECT_EQ(Frame().Popup(kind), nullptr) << kind;
    const QImage plan = Picture();

    // CAD-drawing mode shows the walls and rooms as outline lines, and off
    // again it shows the plan as it was.
    ChooseFromDrawMenu(kCmdCadDrawing);
    EXPECT_EQ(g_cadDrawingMode, 1);
    EXPECT_TRUE(Frame().CommandAction(kCmdCadDrawing)->isChecked());
    EXPECT_TRUE(Picture() != plan);
    ChooseFromDrawMenu(kCmdCadDrawing);
    EXPECT_EQ(g_cadDrawingMode, 0);
    EXPECT_TRUE(Picture() == plan);

    // The area table at the next click: both rooms of the ground floor.
    ChooseFromDrawMenu(kCmdAreaTable);
    Draw({{8190, 0}});
    const std::vector<Element> tables = OfKind(EK_AREA_TABLE);
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(
        std::vector<float>(tables[0].values.begin(), tables[0].values.begin() + 4),
        (std::vector<float>{corner_.x + 8190, corner_.y, corner_.x + 8190 + 3600, corner_.y + 3 * 400}));
    EXPECT_NEAR(tables[0].values[6], 39.7488f, 1e-3f);  // 9.9372 + 29.8116 m²
    const std::vector<Element> house = Elements();
    const QImage withTable = Picture();

    const std::string path = (Home() / "house.qnd").string();
    services_.QueueFileToSave(path);
    Press(kCmdFileSave);
    ASSERT_FALSE(Doc().IsModified());
    Press(kCmdFileNew);
    EXPECT_TRUE(OfKind(EK_ROOM_RECT).empty());
    services_.QueueFileToOpen(path);
    Press(kCmdFileOpen);
    EXPECT_EQ(Elements(), house);
    EXPECT_TRUE(Picture() == withTable);
    EXPECT_TRUE(services_.Messages().empty());
}

TEST_F(SmallHouseAppTest, ANewDrawingEndsTheOperationInProgress)
{
    Press(kCmdToolRoomLines);
    Draw({{0, 0}, {3640, 0}, {3640, 2730}});
    MoveTo(1820, 2730);
    services_.QueueAnswer(MessageAnswer::No);

    Press(kCmdFileNew);

    ASSERT_EQ(Doc().m_entities.first()->next, nullptr);  // the module record only
    EXPECT_EQ(g_clickCount, 0);
    Picture();  // nothing of the abandoned outline is left on the window
    // The points clicked on the other drawing make no room of this one.
    Draw({{0, 0}});
    EXPECT_EQ(g_clickCount, 1);
    EXPECT_TRUE(OfKind(EK_ROOM_POLYGON).empty());
}

}  // namespace
