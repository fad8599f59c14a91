/*
 * Ties the combo's entries to the shared grid divisor by position: index 0 means divisor 1, index
 * 9 divisor 10. A choice writes g_gridDivisor before the command goes out, so that its handler
 * already finds the new value.
 */
#include "app/grig_bar_dlg.h"

#include "model/global_settings.h"
#include "resources/command_ids.h"

#include <QComboBox>
#include <QHBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

constexpr int kDivisors = 10;

// The module cut towards zero as the int conversion does, kept inside the
// range of an int (a converted out-of-range float is undefined).
int WholeMillimetres(float module)
{
    // A NaN would pass the clamp, as its comparisons are all false, and reach the cast.
    if (std::isnan(module)) return 0;
    constexpr double low = std::numeric_limits<int>::min();
    constexpr double high = std::numeric_limits<int>::max();
    // A double holds both ends of an int exactly, which a float does not: 910.9 gives 910, and
    // 1e12 gives 2147483647.
    return static_cast<int>(std::clamp(std::trunc(double(module)), low, high));
}

}  // namespace

std::vector<std::string> GridComboEntries(float module)
{
    std::vector<std::string> entries;
    const int whole = WholeMillimetres(module);
    for (int divisor = 1; divisor <= kDivisors; ++divisor) {
        // The longest text, " -2147483648 / 10", has 17 characters and fits.
        char text[32];
        std::snprintf(text, sizeof text, " %d / %d", whole, divisor);
        entries.emplace_back(text);
    }
    return entries;
}

CGrigBarDlg::CGrigBarDlg(SendCommand sendCommand, QWidget* parent)
    : QWidget(parent), m_combo(new QComboBox(this)), sendCommand_(std::move(sendCommand))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_combo);
    m_combo->setMinimumWidth(m_combo->fontMetrics().horizontalAdvance("WWWWWWWWWW1"));
    m_combo->setToolTip("グリッド間隔");
    m_combo->setStatusTip("グリッドの間隔を変更します。");
    Fill();
    // Only a choice of the user counts, not the filling.
    connect(m_combo, &QComboBox::activated, this, &CGrigBarDlg::OnSelectionChange);
}

void CGrigBarDlg::Fill()
{
    m_combo->clear();
    for (const std::string& entry : GridComboEntries(g_moduleSize))
        m_combo->addItem(QString::fromStdString(entry));
    m_combo->setCurrentIndex(0);
}

void CGrigBarDlg::OnSelectionChange(int index)
{
    // Qt also sends activated when the current entry is chosen again; nothing is sent on then.
    if (index < 0 || index + 1 == g_gridDivisor) return;
    g_gridDivisor = index + 1;
    if (sendCommand_) sendCommand_(kCmdGridPitch);
}
