/*
 * Edits a point's position, size and colour and builds its replacement. The size is stored in the
 * line type digit of the pen code, but the list works with an index, so ShowFields converts digit
 * to index and TakeFields converts it back. PointAttributes carries the digit throughout, and its
 * coordinates are in user coordinates until PointRecreation converts them.
 */
#include "dialogs/attributes/change_point_dlg.h"

#include "dialogs/attributes/attribute_change.h"
#include "dialogs/number_display.h"
#include "dialogs/preview_box.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

// Digits 5, 6 and 7 are list entries 1, 2 and 3; the rest, 4 included, show as entry 0.
int PointSizeIndex(int lineTypeDigit)
{
    return lineTypeDigit > 4 && lineTypeDigit <= 7 ? lineTypeDigit - 4 : 0;
}

// Undoes PointSizeIndex for 0 and 5 to 7: digit 6 gives index 2 and comes back as 6. Digit 3 gives
// index 0 and comes back as 0.
std::int16_t PointSizeDigit(int index)
{
    return std::int16_t(index > 0 && index <= 3 ? index + 4 : 0);
}

PointAttributes PointAttributesOf(const EntityRecord& point)
{
    PointAttributes fields;
    fields.penNumber = PenNumberOf(point.penCode);
    fields.pointSize = LineTypeOf(point.penCode);
    fields.colour = point.colour;
    // Without a full coordinate pair, x and y keep their defaults.
    if (point.values.size() >= 2) {
        fields.x = UserX(point.values[0]);
        fields.y = UserY(point.values[1]);
    }
    return fields;
}

Recreation PointRecreation(const EntityRecord& old, const PointAttributes& fields)
{
    Recreation r = RecreationOf(old, RecreationRoute::List);
    r.input.kind = EK_POINT;
    r.input.penCode = PenCodeOf(fields.pointSize, fields.penNumber);
    r.codes = {10, 20};
    r.values = {WorldX(fields.x), WorldY(fields.y)};
    r.colour = fields.colour;
    return r;
}

CChangePointDlg::CChangePointDlg(const PointAttributes& fields, UserServices& services, QWidget* parent)
    : AttributeDialog("点作図属性変更", services, parent),
      fields_(fields),
      preview_(new CPreviewBox({110, 80})),
      style_(new StyleGroup("サイズ・色属性 ", "点サイズ", kPointSizeSamples, "作図色", services))
{
    // Whatever the size, the preview shows the one dot.
    preview_->SetSample([](DeviceContext& dc, const IntRect& r) {
        dc.SelectBrush({BrushStyle::Solid, dc.GetPen().colour});
        // A square of 4 about the middle: 53 to 57 across and 38 to 42 down in a 110 by 80
        // rectangle.
        dc.Rectangle({r.right / 2 - 2, r.bottom / 2 - 2, r.right / 2 + 2, r.bottom / 2 + 2});
    });
    auto* previewGroup = new QGroupBox(QString::fromUtf8("作図イメージ"));
    (new QVBoxLayout(previewGroup))->addWidget(preview_);

    auto* placeGroup = new QGroupBox(QString::fromUtf8("作図座標"));
    auto* grid = new QGridLayout(placeGroup);
    xEdit_ = AddNumberEdit(grid, 0, "Ｘ座標", true);
    yEdit_ = AddNumberEdit(grid, 1, "Ｙ座標", true);

    auto* right = new QVBoxLayout;
    right->addWidget(placeGroup);
    right->addWidget(style_);
    auto* row = new QHBoxLayout;
    row->addWidget(previewGroup);
    row->addLayout(right);
    Body()->addLayout(row);
    ShowFields();
}

void CChangePointDlg::ShowFields()
{
    ShowNumber(xEdit_, fields_.x);
    ShowNumber(yEdit_, fields_.y);
    style_->Show(PointSizeIndex(fields_.pointSize), fields_.colour);
}

bool CChangePointDlg::TakeFields()
{
    PointAttributes taken = fields_;
    // Both numbers must pass before fields_ is replaced, so a refused entry changes nothing.
    if (!CheckEdits({{xEdit_, "Ｘ座標値が入力されていません！", "Ｘ座標値に誤りがあります！", &taken.x},
                     {yEdit_, "Ｙ座標値が入力されていません！", "Ｙ座標値に誤りがあります！", &taken.y}}))
        return false;
    // Index is given a list index, not the stored digit, and its answer becomes a digit again
    // before it is kept.
    taken.pointSize = PointSizeDigit(style_->Index(PointSizeIndex(fields_.pointSize)));
    taken.colour = style_->Colour();
    fields_ = taken;
    return true;
}
