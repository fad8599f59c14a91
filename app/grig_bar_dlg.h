// The grid-pitch box on the "グリッド" toolbar: a combo of the module divided
// by 1 to 10. Choosing another entry sets the grid divisor and sends the
// grid-pitch command, after which the view redraws with the new grid.
#pragma once

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QComboBox;

// The ten entries " %d / %d": the module cut to whole millimetres, the
// divisor 1..10 (910.5 gives " 910 / 1" first). A module beyond the range of
// an int is shown at the range's end.
std::vector<std::string> GridComboEntries(float module);

class CGrigBarDlg : public QWidget {
    Q_OBJECT
public:
    using SendCommand = std::function<void(int commandId)>;

    // Fills the combo from g_moduleSize without touching g_gridDivisor.
    CGrigBarDlg(SendCommand sendCommand, QWidget* parent = nullptr);

    // Refills the combo from g_moduleSize and selects the first entry.
    void Fill();
    QComboBox* Combo() const { return m_combo; }

private:
    void OnSelectionChange(int index);

    QComboBox* m_combo;  // control 1111
    SendCommand sendCommand_;
};
