/*
 * Shows the display states of the drawing layers and of the floor below as pairs of ticks, and
 * turns them back into states on OK. Each pair takes three forms: a state, two flags in the
 * dialog's members, and two check boxes. The constructor goes through them in that order with
 * TicksOfDisplayState() and ValuesToControls(); accept() goes back with ValuesFromControls() and
 * DisplayStateOfTicks(). No combination of ticks is refused, so OK closes the dialog.
 */
#include "dialogs/settings/layer_dlg.h"

#include "dialogs/settings/layer_display_ticks.h"
#include "dialogs/settings/settings_buttons.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kLayers = int(kLayerCount);
constexpr int kRowsPerColumn = 10;

// "Ｌａｙｅｒ ①" .. "Ｌａｙｅｒ ⑳": the circled numbers follow each other from U+2460.
QString LayerLabel(int layer)
{
    // Layer 20 gives 0x2460 + 19 = 0x2473, the last circled number of the run; a 21st layer would
    // get a different kind of sign.
    return QString::fromUtf8("Ｌａｙｅｒ ") + QChar(char16_t(0x2460 + layer - 1));
}

// A row's "通常色" can be changed only while its "表示" is ticked.
void EnableNormalColour(QCheckBox* show, QCheckBox* normalColour)
{
    // Disabling the box leaves its tick as it is, so hiding a layer in its own colours gives state
    // -1, not 0, and the choice is there when the layer is shown again.
    normalColour->setEnabled(show->isChecked());
}

}  // namespace

CLayerDlg::CLayerDlg(const LayerDisplayStates& states, QWidget* parent)
    : QDialog(parent), m_layerStates(states.layerStates), m_lowerFloorMode(states.otherFloorMode)
{
    setWindowTitle(QString::fromUtf8("レイヤ設定"));

    auto* layers = new QGroupBox(QString::fromUtf8(" 作図レイヤ"), this);
    auto* grid = new QGridLayout(layers);
    grid->setHorizontalSpacing(12);
    for (int index = 0; index < kLayers; ++index) {
        const int row = index % kRowsPerColumn;
        // Each block of ten layers takes three grid columns, for the label and the two boxes.
        // Index 13 goes to row 3 and starts at column 13 / 10 * 3 = 3, the division coming first.
        const int column = index / kRowsPerColumn * 3;
        show_[index] = new QCheckBox(QString::fromUtf8(" 表示"), layers);
        normalColour_[index] = new QCheckBox(QString::fromUtf8(" 通常色"), layers);
        grid->addWidget(new QLabel(LayerLabel(index + 1), layers), row, column);
        grid->addWidget(show_[index], row, column + 1);
        grid->addWidget(normalColour_[index], row, column + 2);
        // The clicked signal comes from the user's clicks and not from setChecked(), so the
        // constructor sets the enabled states itself at its end.
        connect(show_[index], &QCheckBox::clicked, this,
                [this, index] { EnableNormalColour(show_[index], normalColour_[index]); });
    }

    auto* lowerFloor = new QGroupBox(QString::fromUtf8("階レイヤ"), this);
    auto* lowerRow = new QHBoxLayout(lowerFloor);
    lowerFloorShow_ = new QCheckBox(QString::fromUtf8("表示"), lowerFloor);
    lowerFloorNormalColour_ = new QCheckBox(QString::fromUtf8("通常色"), lowerFloor);
    lowerRow->addWidget(new QLabel(QString::fromUtf8("下階"), lowerFloor));
    lowerRow->addWidget(lowerFloorShow_);
    lowerRow->addWidget(lowerFloorNormalColour_);
    lowerRow->addStretch(1);
    connect(lowerFloorShow_, &QCheckBox::clicked, this,
            [this] { EnableNormalColour(lowerFloorShow_, lowerFloorNormalColour_); });

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lowerFloor, 1);
    bottom->addWidget(MakeOkCancelButtons(*this, "設　定"), 0, Qt::AlignBottom);
    auto* column = new QVBoxLayout(this);
    column->addWidget(layers);
    column->addLayout(bottom);

    // The ticks from the states.
    const DisplayTicks lower = TicksOfDisplayState(m_lowerFloorMode);
    m_lowerFloorShow = lower.show;
    m_lowerFloorNormal = lower.normalColour;
    for (int index = 0; index < kLayers; ++index) {
        const DisplayTicks ticks = TicksOfDisplayState(m_layerStates[index]);
        ShowTick(index) = ticks.show;
        NormalTick(index) = ticks.normalColour;
    }
    ValuesToControls();
    // Must follow ValuesToControls(), because the enabled state is taken from the check box and
    // not from the tick members.
    EnableNormalColour(lowerFloorShow_, lowerFloorNormalColour_);
    for (int index = 0; index < kLayers; ++index) EnableNormalColour(show_[index], normalColour_[index]);
}

void CLayerDlg::ValuesToControls()
{
    for (int index = 0; index < kLayers; ++index) {
        show_[index]->setChecked(ShowTick(index));
        normalColour_[index]->setChecked(NormalTick(index));
    }
    lowerFloorShow_->setChecked(m_lowerFloorShow);
    lowerFloorNormalColour_->setChecked(m_lowerFloorNormal);
}

void CLayerDlg::ValuesFromControls()
{
    for (int index = 0; index < kLayers; ++index) {
        ShowTick(index) = show_[index]->isChecked();
        // A disabled box still reports its tick, which is how the colour choice of a hidden layer
        // is kept.
        NormalTick(index) = normalColour_[index]->isChecked();
    }
    m_lowerFloorShow = lowerFloorShow_->isChecked();
    m_lowerFloorNormal = lowerFloorNormalColour_->isChecked();
}

void CLayerDlg::accept()
{
    // Must come first: the states below are worked out from the tick members, which hold the old
    // ticks until this call.
    ValuesFromControls();
    for (int index = 0; index < kLayers; ++index)
        m_layerStates[index] = DisplayStateOfTicks({ShowTick(index), NormalTick(index)});
    m_lowerFloorMode = DisplayStateOfTicks({m_lowerFloorShow, m_lowerFloorNormal});
    QDialog::accept();
}

std::optional<LayerDisplayStates> RunLayerDlg(const LayerDisplayStates& states, QWidget* parent)
{
    CLayerDlg dialog(states, parent);
    // Only accept() writes ticks back into the states, so any other ending gives the caller
    // nothing to apply.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return LayerDisplayStates{dialog.m_layerStates, dialog.m_lowerFloorMode};
}
