// The line's attribute dialog on the 1,000,000-element mixed drawing, its
// floor measured in the same run: one plain walk of the same list.
// - OK: the edited line replaced, up to the list, the snap points and the
//   undo step, without the repaint (goal: within 10 walks);
// - Edit > Undo and its redo of that step (goal: within 10 walks each);
// - the dialog opened by a double click on a picked line, until it shows,
//   against the same on a 10-element drawing (goal: within 2 times);
// - OK on a pillar, a door, an equipment symbol and a room beside them,
//   each swapped with its children (goal: within 10 walks each).
#include "dialogs/attributes/attribute_change.h"
#include "bench/elapsed.h"
#include "bench/gui/native_drawing_window.h"
#include "bench/mixed_drawing.h"
#include "dialogs/attributes/attribute_dispatch.h"
#include "dialogs/attributes/change_hashira_dlg.h"
#include "dialogs/attributes/change_line_dlg.h"
#include "dialogs/attributes/change_setubi_dlg.h"
#include "dialogs/attributes/change_tategu_dlg.h"
#include "dialogs/number_display.h"
#include "model/global_settings.h"
#include "tools/editing/attribute_dialogs.h"
#include "tools/editing/moved_copies.h"
#include "tools/editing/select_tool.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>

namespace {

constexpr int kLargeDrawing = 1000000;
constexpr int kSmallDrawing = 10;
constexpr int kRounds = 10;
// The one line, beside the mixed figures.
constexpr float kLineX = kDrawingOriginX + 120000.0f;
constexpr float kLineY = kDrawingOriginY + 910.0f;

using Clock = std::chrono::steady_clock;

template <int kElements>
void BuildMixedWithLine(EntityList& list)
{
    MixedDrawing mixed(7, 100000.0f);
    for (int i = 0; i < kElements; ++i) mixed.AppendTo(list);
    const std::int16_t codes[] = {10, 20, 11, 22};
    const float values[] = {kLineX, kLineY, kLineX + 1820.0f, kLineY};
    list.AddEntity({EK_LINE, 0, 0, 1, 0, 0, 4}, codes, 0, values);
}

EntityRecord* TheLine(EntityList& list)
{
    for (EntityRecord* e = list.last(); e; e = e->prev)
        if (e->kind == EK_LINE && e->values[1] == kLineY && e->values[3] == kLineY) return e;
    return nullptr;
}

// The fastest of three plain walks of the list, in seconds.
double PlainWalk(const EntityList& list)
{
    double fastest = 1e300;
    for (int round = 0; round < 3; ++round) {
        const auto start = Clock::now();
        long kinds = 0;
        for (const EntityRecord* e = list.first(); e; e = e->next) kinds += e->kind;
        volatile long kept = kinds;  // the walk is not left out
        (void)kept;
        fastest = std::min(fastest, SecondsSince(start));
    }
    return fastest;
}

// From the double click on the picked line until its dialog shows, in
// seconds (the fastest of the rounds); the dialog is then cancelled.
double OpenByDoubleClick(NativeDrawingWindow& window)
{
    CSelectTool tool;
    CQuendolView& view = window.view;
    double fastest = 1e300;
    Clock::time_point start;
    SetAttributeDialogDispatch([&](CQuendolView& v, EntityRecord& e) {
        QTimer::singleShot(0, [&] {
            fastest = std::min(fastest, SecondsSince(start));
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
        });
        return ChangeEntityAttributes(v, e);
    });
    const EntityRecord* line = TheLine(window.doc.m_entities);
    const IntPoint at = view.WorldToLogical((line->values[0] + line->values[2]) / 2, line->values[1]);
    for (int round = 0; round < kRounds; ++round) {
        tool.OnLButtonDown(view, 0, at);
        tool.OnLButtonUp(view, 0, at);
        QApplication::processEvents();  // the repaint of the pick
        start = Clock::now();
        tool.OnLButtonDblClk(view, 0, at);
        QApplication::processEvents();
    }
    SetAttributeDialogDispatch({});
    return fastest;
}

// The floor-plan elements beside the line, each with its children: a
// pillar, a door, an equipment symbol and a room (its label drawn without a
// preset name). Returns them in that order.
std::array<EntityRecord*, 4> AddPlanElements(CQuendol2Doc& doc)
{
    const float x = kLineX, y = kLineY + 3640.0f;
    const std::vector<float> pillar = {x, y, 120, 0};
    EntityRecord* p = doc.AddEntity({EK_PILLAR, 0, 0, 0, 0, 0, 4}, 0, 2400.0f, pillar, 150.0f);
    const std::vector<float> door = {x + 910, y, x + 1820, y};
    EntityRecord* d = doc.AddEntity({EK_FITTING_SWING, 0, 0, 0, 0, 0, 4}, 0, 2400.0f, door, 150.0f);
    const std::vector<float> equipment = {x + 3640, y, 0, 0, 0};
    EntityRecord* e = doc.AddFixture({EK_EQUIPMENT, 100, 0, 0, 0, 0, 5}, 0, 900.0f, equipment, 500.0f);
    const std::int16_t codes[] = {10, 20, 10, 20, 10, 20, 10, 20, 10, 20};
    const float ry = y + 1820.0f;
    const float ring[] = {x, ry, x + 3640, ry, x + 3640, ry + 2730, x, ry + 2730, x, ry};
    EntityRecord* r = doc.AddRoom("6", {EK_ROOM_RECT, 0, 1, 2, 0, 0, 10}, g_wallColour, 0xD2FFFF, 120.0f,
                                  2400.0f, 9.94f, x + 1820, ry + 1365, 340.0f, codes, ring);
    return {p, d, e, r};
}

// Each element's re-creation with a change, as its dialog's OK gives it.
Recreation ChangedRecreation(const EntityRecord& e, int round)
{
    switch (e.kind) {
        case EK_PILLAR: {
            PillarAttributes f = PillarAttributesOf(e);
            f.shape = round % 5;
            return PillarRecreation(e, f);
        }
        case EK_FITTING_SWING: {
            FittingAttributes f = FittingAttributesOf(e);
            f.direction = round % 4;
            return FittingRecreation(e, f);
        }
        case EK_EQUIPMENT: {
            EquipmentAttributes f = EquipmentAttributesOf(e);
            f.angle = float(round * 10);
            return EquipmentRecreation(e, f);
        }
        default: {
            EntityRecord room = e;
            room.attr = std::int16_t(100 * (round % 7) + 11);
            std::vector<float> values(e.values.begin(), e.values.end());
            const RoomLabelling labelling = LabelRoom(room, values);
            return RoomRecreation(room, std::move(values), labelling, labelling.labelX, labelling.labelY);
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    double ok = 1e300, undo = 1e300, redo = 1e300, walk = 0.0, openLarge = 0.0, openSmall = 0.0;
    std::array<double, 4> planOk{1e300, 1e300, 1e300, 1e300};
    const char* const planNames[] = {"pillar OK", "door OK", "equipment OK", "room OK"};
    {
        NativeDrawingWindow window("attribute-change", 1920, 1080, BuildMixedWithLine<kLargeDrawing>);
        CQuendol2Doc& doc = window.doc;
        EntityList& list = doc.m_entities;
        std::array<EntityRecord*, 4> elements = AddPlanElements(doc);
        list.CommitOperation(doc.m_snapPoints);
        float endX = kLineX + 1820.0f;
        for (int round = 0; round < kRounds; ++round) {
            EntityRecord* line = TheLine(list);
            LineAttributes fields = LineAttributesOf(*line);
            fields.endX = UserX(endX += 10.0f);
            auto start = Clock::now();
            if (!ReplaceEditedEntity(doc, *line, LineRecreation(*line, fields))) {
                std::printf("the line was not replaced\n");
                return 1;
            }
            ok = std::min(ok, SecondsSince(start));
            start = Clock::now();
            list.Undo(window.services);
            undo = std::min(undo, SecondsSince(start));
            start = Clock::now();
            list.Undo(window.services);
            redo = std::min(redo, SecondsSince(start));
        }
        for (int round = 0; round < kRounds; ++round) {
            for (std::size_t k = 0; k < elements.size(); ++k) {
                const Recreation r = ChangedRecreation(*elements[k], round);
                const auto start = Clock::now();
                if (!ReplaceEditedEntity(doc, *elements[k], r)) {
                    std::printf("%s: not replaced\n", planNames[k]);
                    return 1;
                }
                planOk[k] = std::min(planOk[k], SecondsSince(start));
                elements[k] = list.last();
                while (elements[k]->parent) elements[k] = elements[k]->parent;
                list.CommitOperation(doc.m_snapPoints);
            }
        }
        walk = PlainWalk(list);
        openLarge = OpenByDoubleClick(window);
    }
    {
        NativeDrawingWindow window("attribute-change", 1920, 1080, BuildMixedWithLine<kSmallDrawing>);
        openSmall = OpenByDoubleClick(window);
    }

    std::printf("drawing: %d mixed elements and the line edited\n", kLargeDrawing);
    std::printf("%-34s %10s %10s %7s\n", "line dialog", "time (ms)", "floor (ms)", "ratio");
    const auto row = [](const char* what, double time, double floor, const char* goal) {
        std::printf("%-34s %10.3f %10.3f %6.2fx  (goal: %s)\n", what, time * 1000.0, floor * 1000.0,
                    time / floor, goal);
    };
    row("OK (floor: one plain walk)", ok, walk, "within 10x");
    row("Undo (floor: one plain walk)", undo, walk, "within 10x");
    row("Redo (floor: one plain walk)", redo, walk, "within 10x");
    row("open by double click (floor: 10)", openLarge, openSmall, "within 2x");
    for (std::size_t k = 0; k < planOk.size(); ++k) row(planNames[k], planOk[k], walk, "within 10x");
    return 0;
}
