/*
 * Converts a stairs entity to dialog fields and back, and lets the user edit them. The shape is
 * spread over two places in the entity: one bit selects the kind, the other is the last digit of
 * subkind, next to the wall allowance. Shape and side clicks update fields_ at once, while the
 * wall allowance and width are read from their widgets in TakeFields.
 */
#include "dialogs/attributes/change_stairs_dlg.h"

#include "dialogs/number_fields.h"
#include "dialogs/panels/figure_icon.h"
#include "dialogs/panels/strairs_dlg.h"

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

StairsAttributes StairsAttributesOf(const EntityRecord& stairs)
{
    StairsAttributes fields;
    fields.shapeBit1 = stairs.kind == EK_STAIRS_B ? 1 : 0;
    fields.side = stairs.attr;
    // The units digit is the shape bit and the rest the wall flag: subkind 11 gives 1 and 1,
    // subkind 10 gives 0 and 1.
    fields.shapeBit0 = stairs.subkind % 10;
    fields.allowForWall = stairs.subkind / 10 != 0 ? 1 : 0;
    fields.width = stairs.widthValue;
    return fields;
}

Recreation StairsRecreation(const EntityRecord& old, const StairsAttributes& fields)
{
    Recreation r = RecreationOf(old, RecreationRoute::Symbol);
    r.input.kind = fields.shapeBit1 == 0 ? EK_STAIRS_A : EK_STAIRS_B;
    // Packs the digits as StairsAttributesOf reads them: wall allowance with bit 1 gives 11,
    // without it 1.
    r.input.subkind = std::int16_t((fields.allowForWall != 0 ? 10 : 0) + fields.shapeBit0);
    r.input.attr = std::int16_t(fields.side);
    r.input.penCode = 0;
    r.colour = 0;
    // The path's values go over unchanged; the width travels separately in widthValue.
    r.values.assign(old.values.begin(), old.values.end());
    r.widthValue = fields.width;
    return r;
}

CChangeStairsDlg::CChangeStairsDlg(const StairsAttributes& fields, UserServices& services, QWidget* parent)
    : AttributeDialog("階段作図属性変更", services, parent),
      fields_(fields),
      wallCheck_(new QCheckBox(QString::fromUtf8("壁厚考慮"))),
      widthEdit_(new QLineEdit),
      shapes_(new QButtonGroup(this)),
      sides_(new QButtonGroup(this))
{
    // The icons stand for the captions "通常階段", "Radio1", "部屋透過" and "Radio2".
    auto* shapeGrid = new QGridLayout;
    // The button id is the shape index, and the four fill a two by two grid: index 2 starts the
    // second row and index 3 stands beside it.
    for (int index = 0; index < int(shapeButtons_.size()); ++index) {
        auto* button = new QToolButton;
        button->setCheckable(true);
        button->setIconSize(kStairsShapeIconSize);
        button->setIcon(StairsShapeIcon(index, devicePixelRatioF()));
        shapeButtons_[std::size_t(index)] = button;
        shapes_->addButton(button, index);
        shapeGrid->addWidget(button, index / 2, index % 2);
    }
    // Odd or even decides bit 0, and a non-zero shapeBit1 counts as 1, so bits 1 and 1 check
    // button 3. The fields themselves are not altered here.
    shapeButtons_[std::size_t(fields_.shapeBit0 % 2 + 2 * (fields_.shapeBit1 != 0 ? 1 : 0))]->setChecked(
        true);

    auto* sideGroup = new QGroupBox(QString::fromUtf8("配置方向"));
    auto* sideLayout = new QVBoxLayout(sideGroup);
    const char* const sideTexts[] = {"右側配置", "左側配置"};
    for (int side = 0; side < 2; ++side) {
        auto* radio = new QRadioButton(QString::fromUtf8(sideTexts[side]));
        sideRadios_[std::size_t(side)] = radio;
        sides_->addButton(radio, side);
        sideLayout->addWidget(radio);
    }
    // Another side value marks neither radio and stays in fields_ until one is clicked.
    if (fields_.side == 0 || fields_.side == 1) sideRadios_[std::size_t(fields_.side)]->setChecked(true);

    auto* inputGroup = new QGroupBox(QString::fromUtf8("入力属性"));
    auto* inputLayout = new QGridLayout(inputGroup);
    inputLayout->addWidget(wallCheck_, 0, 0, 1, 2);
    inputLayout->addWidget(new QLabel(QString::fromUtf8("階段幅")), 1, 0);
    inputLayout->addWidget(widthEdit_, 1, 1);
    widthEdit_->setAlignment(Qt::AlignRight);
    // Limits the edit to about the width of ten digits in its current font.
    widthEdit_->setMaximumWidth(widthEdit_->fontMetrics().horizontalAdvance("0000000000"));
    wallCheck_->setChecked(fields_.allowForWall != 0);
    widthEdit_->setText(QString::fromStdString(FormatFloatField(fields_.width)));

    auto* right = new QVBoxLayout;
    right->addWidget(sideGroup);
    right->addWidget(inputGroup);
    auto* row = new QHBoxLayout;
    row->addLayout(shapeGrid);
    row->addLayout(right);
    Body()->addLayout(row);

    // Splits the id back into its bits: index 2 gives bit 0 = 0 and bit 1 = 1, index 1 the
    // reverse.
    connect(shapes_, &QButtonGroup::idClicked, this, [this](int index) {
        fields_.shapeBit0 = index % 2;
        fields_.shapeBit1 = index / 2;
    });
    connect(sides_, &QButtonGroup::idClicked, this, [this](int side) { fields_.side = side; });
}

bool CChangeStairsDlg::TakeFields()
{
    // The width is read before any field is written, so a refusal leaves the wall allowance
    // unchanged too.
    const FieldReading reading = ReadFloatField(widthEdit_->text().toStdString(), kStairsWidthRange);
    if (!reading.Taken()) {
        Services().ShowMessage(reading.refusal);
        // Focus and selection go back to the edit, so typing replaces the refused text.
        widthEdit_->setFocus();
        widthEdit_->selectAll();
        return false;
    }
    fields_.allowForWall = wallCheck_->isChecked() ? 1 : 0;
    fields_.width = float(reading.value);
    return true;
}
