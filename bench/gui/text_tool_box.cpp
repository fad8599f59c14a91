// The text tool's two steps that repaint the window, on the 100,000-element
// drawing of the native-file benchmark in a 1920 x 1080 window showing the
// whole drawing: a click, until the in-place box stands at the point with
// the keyboard focus, and Enter, until the new text is shown and the box is
// gone. Each repaints the whole window once; its floor, measured in the same
// run, is one such repaint (InvalidateView) with the same processing of the
// window's events. Goal: each within 1.2 times its floor.
#include "bench/gui/native_drawing_window.h"
#include "tools/drafting/text_tool.h"
#include "view/state/shared_tool_state.h"
#include "view/state/tool_ids.h"
#include "view/window/in_place_text_box.h"
#include "view/window/quendol_view.h"

#include <QApplication>
#include <QMouseEvent>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kRuns = 21;

// A click as the window system delivers it.
void Click(CQuendolView& view, QPoint at)
{
    QWidget* port = view.viewport();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const bool press = type == QEvent::MouseButtonPress;
        QMouseEvent event(type, QPointF(at), QPointF(port->mapToGlobal(at)), Qt::LeftButton,
                          press ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(port, &event);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    NativeDrawingWindow window("text-tool", kWidth, kHeight);
    CQuendolView& view = window.view;
    // The box takes the focus only in the active window.
    QApplication::setActiveWindow(&view);

    CTextTool tool;
    g_currentToolId = kToolText;
    g_toolSubMode = 0;
    g_snapEnabled = 1;
    InPlaceTextBox& box = *view.TextEdit();
    // The clicks walk the window, each where no text lies, since one on a
    // free text would edit it; every Enter leaves its text behind.
    int spot = 0;
    const auto nextSpot = [&] {
        ++spot;
        return QPoint(200 + (spot * 53) % 1500, 150 + (spot * 31) % 800);
    };
    const auto clickUntilFocused = [&] {
        Click(view, nextSpot());
        QApplication::processEvents();
        if (!box.hasFocus()) std::abort();
    };
    const auto enterUntilShown = [&] {
        tool.OnReturnKey(view);
        QApplication::processEvents();
        if (box.IsPlaced()) std::abort();
    };
    const auto repaint = [&] {
        view.InvalidateView();
        QApplication::processEvents();
    };

    // Warm-up: the indexes are built and the first text added.
    clickUntilFocused();
    box.setText("洋室");
    enterUntilShown();
    repaint();

    // A spot where the click opens a new text, the box closed again.
    const auto freeSpotAhead = [&] {
        for (;;) {
            const int at = spot;
            clickUntilFocused();
            const bool free = tool.m_editing == 0;
            tool.OnRButtonDown(view, 0, {});
            if (free) {
                spot = at;
                return;
            }
        }
    };
    // Each step timed alone: what comes between (the box closed again by a
    // right click, a text typed) stays out of the figures.
    std::vector<double> clicks, enters;
    std::uint64_t clickRepaints = 0, enterRepaints = 0;
    for (int i = 0; i < kRuns; ++i) {
        freeSpotAhead();
        std::uint64_t before = view.RepaintCount();
        clicks.push_back(MedianMs(1, clickUntilFocused));
        clickRepaints += view.RepaintCount() - before;
        box.setText("洋室");
        before = view.RepaintCount();
        enters.push_back(MedianMs(1, enterUntilShown));
        enterRepaints += view.RepaintCount() - before;
    }
    std::sort(clicks.begin(), clicks.end());
    std::sort(enters.begin(), enters.end());
    const double click = clicks[clicks.size() / 2];
    const double enter = enters[enters.size() / 2];
    const double floor = MedianMs(kRuns, repaint);

    std::printf("drawing: %d elements, window %d x %d at fit all; %d runs\n", kNativeDrawingElements, kWidth,
                kHeight, kRuns);
    std::printf("whole repaints: %llu by the clicks, %llu by the Enters\n",
                static_cast<unsigned long long>(clickRepaints),
                static_cast<unsigned long long>(enterRepaints));
    std::printf("%-44s %10s %10s %7s\n", "text tool (median of runs)", "time (ms)", "floor (ms)", "ratio");
    std::printf("%-44s %10.2f %10.2f %6.2fx  (goal: within 1.2x)\n", "click until the box has the focus",
                click, floor, click / floor);
    std::printf("%-44s %10.2f %10.2f %6.2fx  (goal: within 1.2x)\n", "Enter until the text is shown", enter,
                floor, enter / floor);
    return 0;
}
