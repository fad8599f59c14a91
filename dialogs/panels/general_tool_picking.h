// What the general-tool picker does when its controls are used, without its
// widgets: the choice of a general tool and mode (the tool made current, its
// numeric-entry box, its first prompt), and the line style, snap switch and
// pen that new elements take.
#pragma once

#include "dialogs/panels/picker_place.h"
#include "platform/colour.h"

#include <functional>
#include <optional>
#include <string>

// What the picker asks of the main window; without one (empty functions)
// those steps are skipped.
struct GeneralToolPickerHost {
    std::function<void(int commandId)> sendCommand;
    std::function<void(int boxKind)> showOperationBox;
    std::function<void(const std::string& prompt)> showPrompt;  // UTF-8, normal colour
    // The main window lets go of the picker, which its close box destroys.
    std::function<void()> releasePicker;
    // What the picker leaves in sight as it opens.
    std::function<PickerSurroundings()> surroundings;
};

class GeneralToolPicking {
public:
    explicit GeneralToolPicking(GeneralToolPickerHost host) : host_(std::move(host)) {}

    // The tool kind 0..11 whose modes the list shows.
    int ToolKind() const { return m_toolKind; }

    // The opening: the tool and mode chosen last become current again, with
    // their box and prompt. Returns the mode row to select.
    int Open();
    // A tool's button: the tool in mode 0 (row 0), the selection cleared.
    void ChooseTool(int toolKind);
    // A row of the mode list (-1, no row, does nothing); the move tool
    // clears the selection, the others keep theirs.
    void ChooseMode(int row);
    // Shows the box of a mode of the current tool kind and writes its prompt.
    void SelectSubMode(int mode);

    // The line-style entry (g_lineStyle; -1, no entry, changes nothing).
    static void ChooseLineStyle(int index);
    static void SetSnap(bool on);
    // The pen entry (an entry outside 0..7 counts as pen 0; -1, none,
    // changes nothing): g_penIndex and g_penColour. The swatch's colour.
    static std::optional<COLORREF> ChoosePen(int index);
    // A colour chosen for the current pen: g_penColour and the pen's entry
    // of g_penColours.
    static void TakePenColour(COLORREF colour);
    // g_penColour from the current pen after the pen colours changed.
    static COLORREF TakeCurrentPenColour();

private:
    GeneralToolPickerHost host_;
    int m_toolKind = 0;
};
