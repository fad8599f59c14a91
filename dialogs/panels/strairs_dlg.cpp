/*
 * Lets the user set the shape, side, wall allowance and width of stairs, all kept in globals. The
 * constructor builds the controls, forces the switch-like globals to 0 or 1 and then shows them,
 * since some serve as array indexes. Clicks write straight to the globals, while the width goes
 * through ReadFloatField when its editing ends. A width that is not taken is handed to refusal_
 * together with the one in force.
 */
#include "dialogs/panels/strairs_dlg.h"

#include "dialogs/number_fields.h"
#include "dialogs/panels/figure_icon.h"
#include "model/global_settings.h"
#include "platform/user_services.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The stairs settings are 0 or 1; anything else (the equipment picker
// leaves its item in g_pickerItem) goes back to 0.
void HoldToSwitch(std::int16_t& value)
{
    if (value != 0 && value != 1) value = 0;
}

}  // namespace

CStrairsDlg::CStrairsDlg(UserServices& userServices, QWidget* parent)
    : FloatingPicker("階段作図", EnterKey::Ignored, parent),
      m_wallCheck(new QCheckBox(" 壁厚考慮")),
      m_widthEdit(new QLineEdit),
      m_shapes(new QButtonGroup(this)),
      m_sides(new QButtonGroup(this)),
      refusal_(userServices)
{
    auto* shapes = new QGridLayout;
    for (int position = 0; position < int(m_shapeButtons.size()); ++position) {
        auto* button = new QToolButton;
        button->setCheckable(true);
        button->setIconSize(kStairsShapeIconSize);
        button->setIcon(StairsShapeIcon(position, devicePixelRatioF()));
        m_shapeButtons[std::size_t(position)] = button;
        m_shapes->addButton(button, position);
        // Positions run row by row, two to a row, so the row is the stairs type and the column the
        // subtype: position 3 lands in row 1, column 1.
        shapes->addWidget(button, position / 2, position % 2);
    }

    auto* sideGroup = new QGroupBox("配置方向");
    auto* sideLayout = new QVBoxLayout(sideGroup);
    const char* const sideTexts[] = {" 右側配置", " 左側配置"};
    for (int side = 0; side < int(m_sideRadios.size()); ++side) {
        auto* radio = new QRadioButton(sideTexts[side]);
        m_sideRadios[std::size_t(side)] = radio;
        m_sides->addButton(radio, side);
        sideLayout->addWidget(radio);
    }

    auto* inputGroup = new QGroupBox("入力属性");
    auto* inputLayout = new QVBoxLayout(inputGroup);
    inputLayout->addWidget(m_wallCheck);
    auto* widthRow = new QHBoxLayout;
    widthRow->addWidget(new QLabel("階段幅"));
    widthRow->addWidget(m_widthEdit);
    // The field is kept no wider than ten digits in its own font.
    m_widthEdit->setMaximumWidth(m_widthEdit->fontMetrics().horizontalAdvance("0000000000"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(shapes);
    layout->addWidget(sideGroup);
    layout->addWidget(inputGroup);
    layout->addLayout(widthRow);

    connect(m_shapes, &QButtonGroup::idClicked, this, &CStrairsDlg::OnShape);
    connect(m_sides, &QButtonGroup::idClicked, this, [](int side) { g_pickerItem = std::int16_t(side); });
    connect(m_wallCheck, &QCheckBox::clicked, this,
            [](bool ticked) { g_allowForWallThickness = ticked ? 1 : 0; });
    connect(m_widthEdit, &QLineEdit::editingFinished, this, &CStrairsDlg::OnWidthLeft);

    Place();
    // These four must be held to 0 or 1 before the lines below use them. A g_pickerItem of 7 left
    // by the equipment picker, for example, would index past the two side radios.
    HoldToSwitch(g_stairsType);
    HoldToSwitch(g_pickerItem);
    HoldToSwitch(g_allowForWallThickness);
    HoldToSwitch(g_stairsSubtype);
    // The reverse of OnShape: type 1 with subtype 0 checks button 0 + 2 x 1 = 2.
    m_shapeButtons[std::size_t(g_stairsSubtype + 2 * g_stairsType)]->setChecked(true);
    m_sideRadios[std::size_t(g_pickerItem)]->setChecked(true);
    m_wallCheck->setChecked(g_allowForWallThickness != 0);
    m_widthEdit->setText(QString::fromStdString(FormatFloatField(g_stairsWidth)));
}

// This body runs while refusal_ still exists and before the QWidget destructor deletes the child
// controls. The automatic disconnection in the QObject destructor would come only after that.
CStrairsDlg::~CStrairsDlg()
{
    // The window's going can take the focus from the width field while its
    // controls still exist but this object no longer does.
    disconnect(m_widthEdit, nullptr, this, nullptr);
}

void CStrairsDlg::OnShape(int position)
{
    // Splits the position back into its two settings: 3 gives type 1 and subtype 1, while 1 gives
    // type 0 and subtype 1.
    g_stairsType = std::int16_t(position / 2);
    g_stairsSubtype = std::int16_t(position % 2);
}

// Runs on editingFinished, so on Return as well as on loss of focus. Characters typed before that
// do not touch g_stairsWidth.
void CStrairsDlg::OnWidthLeft()
{
    // The message takes the focus from the field, which would end the
    // editing once more while it is shown.
    if (refusal_.Pending()) return;
    const FieldReading reading = ReadFloatField(m_widthEdit->text().toStdString(), kStairsWidthRange);
    if (reading.Taken()) {
        g_stairsWidth = float(reading.value);
        return;
    }
    // g_stairsWidth has not been changed at this point, so the text passed on is the last width
    // taken.
    refusal_.Refuse(*m_widthEdit, reading.refusal, FormatFloatField(g_stairsWidth));
}
