// CPopEntityDlg, the general-tool picker "汎用ツール": the floating window
// through which the drafting, dimensioning, editing, fill and image tools
// are chosen, with their modes, and the line style, pen and snap switch that
// new elements take. The frame owns it as the picker of kind 8; it stays
// while the user moves between the general tools.
//
// Its close box destroys it (the tool stays current) and Esc hides it;
// either way "汎用機能" brings it back. While it exists it lists the pen
// colours again whenever a drawing is started or read, and when it goes the
// operation bar goes with it.
#pragma once

#include "dialogs/panels/general_tool_picking.h"

#include <QDialog>

#include <array>

class CColourButton;
class CLineComboBox;
class CPenComboBox;
class CQuendol2Doc;
class QButtonGroup;
class QListWidget;
class QToolButton;

class CPopEntityDlg : public QDialog {
    Q_OBJECT
public:
    // The picker of document's drawing, working through host, its window
    // a tool window of parent (the main window).
    CPopEntityDlg(CQuendol2Doc& document, GeneralToolPickerHost host, QWidget* parent);
    ~CPopEntityDlg() override;

    // Lists the eight pen colours again, selects the current pen and takes
    // its colour as the colour of new elements.
    void RefreshPenCombo();

    // The controls, for the tests.
    QToolButton* ToolButton(int toolKind) const { return toolButtons_[std::size_t(toolKind)]; }
    QToolButton* SnapSwitch() const { return m_snapSwitch; }
    QListWidget* ModeList() const { return m_modeList; }
    CLineComboBox* LineCombo() const { return m_lineCombo; }
    CPenComboBox* PenCombo() const { return m_penCombo; }
    CColourButton* Swatch() const { return m_swatch; }
    int ToolKind() const { return picking_.ToolKind(); }

    // Enter does nothing; Esc only hides the picker.
    void accept() override {}
    void reject() override { hide(); }

protected:
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void OnToolButton(int toolKind);
    void OnModeChange(int row);
    void OnLineStyleChange(int index);
    void OnSnapSwitch(bool on);
    void OnPenChange(int index);
    void OnColourButton();
    // Lists the modes of a tool kind with row 0 selected.
    void FillSubModeList(int toolKind);
    void SelectModeRow(int row);
    void FillPenCombo();
    void PaintColourSwatch(COLORREF colour);
    // The client area at g_pickerX (100 when past the screen), g_pickerY,
    // moved where it leaves the operation bar and the drawing's centre in
    // sight (PickerPlace).
    void PlaceAtPickerPosition();

    CQuendol2Doc& document_;
    const GeneralToolPickerHost host_;
    GeneralToolPicking picking_;
    bool m_positioned = false;
    QPoint placedAt_;  // where PlaceAtPickerPosition put the client area
    std::array<QToolButton*, 12> toolButtons_{};
    QButtonGroup* toolGroup_;
    QToolButton* m_snapSwitch;
    QListWidget* m_modeList;
    CLineComboBox* m_lineCombo;
    CPenComboBox* m_penCombo;
    CColourButton* m_swatch;
};
