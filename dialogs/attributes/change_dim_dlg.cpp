#include "dialogs/attributes/change_dim_dlg.h"

#include "dialogs/number_fields.h"
#include "dialogs/preview_box.h"
#include "model/dimension_mark_code.h"
#include "model/dimension_values.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kEndMarks = 4;
constexpr NumberRange kDecimalsRange{0, 4};
// The dialog's length and size fields hold at most 10 characters.
constexpr int kFieldLength = 10;

// Where a subkind writes its extension lengths back: the first value index
// (0-based) and how many values, upper then lower.
struct LengthSlots {
    std::size_t upperFirst, upperCount, lowerFirst, lowerCount;
};

LengthSlots SlotsOf(int subkind)
{
    switch (subkind) {
        case 0:  // distance
        case 5:  // diameter
            return {5, 2, 7, 2};
        case 1:  // horizontal and vertical chains
        case 2:
            return {5, 3, 8, 3};
        case 6:  // angles
        case 7:
            return {0, 0, 7, 2};
        default:
            return {0, 0, 0, 0};
    }
}

void Write(std::vector<float>& values, std::size_t first, std::size_t count, float value)
{
    for (std::size_t i = first; i < first + count && i < values.size(); ++i) values[i] = value;
}

}  // namespace

DimensionLengthUse DimensionLengthUseOf(int subkind)
{
    const LengthSlots writes = SlotsOf(subkind);
    return {writes.upperCount > 0, writes.lowerCount > 0};
}

DimensionAttributes DimensionAttributesOf(const EntityRecord& dimension)
{
    const DimensionValues values = ReadDimensionValues(dimension);
    DimensionAttributes fields;
    const int mark = SplitMarkCode(values.Code(14)).firstEnd;
    fields.endMark = mark >= 0 && mark < kEndMarks ? mark : 0;
    fields.colour = dimension.colour;
    fields.textSize = float(values.Code(11));
    fields.decimals = DimensionFormatOf(values.Code(13)).decimals;
    fields.upperLength = float(values.Code(15));
    fields.lowerLength = float(values.Code(18));
    return fields;
}

Recreation DimensionRecreation(const EntityRecord& old, const DimensionAttributes& fields)
{
    Recreation r = RecreationOf(old, RecreationRoute::List);
    r.codes.assign(old.codes.begin(), old.codes.end());
    r.values.assign(old.values.begin(), old.values.end());
    r.colour = fields.colour;
    const DimensionValues oldValues = ReadDimensionValues(old);
    Write(r.values, 1, 1, fields.textSize);
    // Only the format's decimals digit changes.
    const double format = oldValues.Code(13);
    const int oldDecimals = DimensionFormatOf(format).decimals;
    Write(r.values, 3, 1, float(format + 10.0 * (fields.decimals - oldDecimals)));
    if (old.subkind != 8) {
        const DimensionMarkCode marks = SplitMarkCode(oldValues.Code(14));
        Write(r.values, 4, 1, float(11100 * fields.endMark + 10 * marks.dotSize + marks.arrowSize));
    }
    const LengthSlots writes = SlotsOf(old.subkind);
    Write(r.values, writes.upperFirst, writes.upperCount, fields.upperLength);
    Write(r.values, writes.lowerFirst, writes.lowerCount, fields.lowerLength);
    return r;
}

void DrawDimensionSample(DeviceContext& dc, const IntRect& r, int endMark)
{
    const int cx = r.right / 2;
    const int cy = r.bottom / 2;
    const int xl = cx - 50;
    const int xr = cx + 50;
    const int y = cy + 20;
    dc.MoveTo({xl, y});
    dc.LineTo({xr, y});
    for (const int x : {xl, xr}) {
        dc.MoveTo({x, cy - 40});
        dc.LineTo({x, cy + 40});
    }
    DrawSampleText(dc, {cx - 20, cy}, "123.45");
    const auto stroke = [&](IntPoint from, IntPoint to) {
        dc.MoveTo(from);
        dc.LineTo(to);
    };
    switch (endMark) {
        case 1: {
            const BrushSpec oldBrush = dc.SelectBrush({BrushStyle::Solid, dc.GetPen().colour});
            dc.Ellipse({xl - 3, y - 3, xl + 3, y + 3});
            dc.Ellipse({xr - 3, y - 3, xr + 3, y + 3});
            dc.SelectBrush(oldBrush);
            break;
        }
        case 3:
            stroke({xl, y}, {xl + 6, y + 6});
            stroke({xr, y}, {xr - 6, y - 6});
            [[fallthrough]];
        case 2:
            stroke({xl, y}, {xl + 6, y - 6});
            stroke({xr, y}, {xr - 6, y + 6});
            break;
        default:
            break;
    }
}

CChangeDimDlg::CChangeDimDlg(const DimensionAttributes& fields, DimensionLengthUse use,
                             UserServices& services, QWidget* parent)
    : AttributeDialog("寸法線作図属性変更", services, parent),
      fields_(fields),
      preview_(new CPreviewBox({112, 118})),
      colour_(new ColourGroup(" 色属性 ", "作図色", services))
{
    if (fields_.endMark < 0 || fields_.endMark >= kEndMarks) fields_.endMark = 0;

    auto* previewGroup = new QGroupBox(QString::fromUtf8(" 作図イメージ "));
    (new QVBoxLayout(previewGroup))->addWidget(preview_);
    auto* marks = new QButtonGroup(this);
    const char* const markTexts[] = {"な    し", "黒   丸", "片矢印", "矢   印"};
    QGroupBox* markGroup = NewRadioGroup(" 矢頭形状 ", markTexts, marks, markRadios_);
    auto* left = new QVBoxLayout;
    left->addWidget(previewGroup);
    left->addWidget(markGroup);
    left->addStretch();

    auto* sizeGroup = new QGroupBox(QString::fromUtf8(" 寸法値サイズ "));
    auto* sizeGrid = new QGridLayout(sizeGroup);
    textSizeEdit_ = AddNumberEdit(sizeGrid, 0, "寸法値サイズ", true);
    decimalsEdit_ = AddNumberEdit(sizeGrid, 1, "寸法値小数部桁数", false);
    auto* lengthGroup = new QGroupBox(QString::fromUtf8(" 引き出し線 "));
    auto* lengthGrid = new QGridLayout(lengthGroup);
    upperEdit_ = AddNumberEdit(lengthGrid, 0, "上部引出し線長さ", true);
    lowerEdit_ = AddNumberEdit(lengthGrid, 1, "下部引出し線長さ", true);
    for (QLineEdit* edit : {textSizeEdit_, decimalsEdit_, upperEdit_, lowerEdit_})
        edit->setMaxLength(kFieldLength);
    // A length the dimension does not keep would be changed for nothing.
    const std::pair<QLineEdit*, bool> kept[] = {{upperEdit_, use.upper}, {lowerEdit_, use.lower}};
    for (const auto& [edit, open] : kept) {
        edit->setEnabled(open);
        lengthGrid->itemAt(lengthGrid->indexOf(edit) - 1)->widget()->setEnabled(open);
    }
    auto* right = new QVBoxLayout;
    right->addWidget(sizeGroup);
    right->addWidget(lengthGroup);
    right->addWidget(colour_);
    right->addStretch();

    auto* row = new QHBoxLayout;
    row->addLayout(left);
    row->addLayout(right);
    Body()->addLayout(row);

    ShowNumber(textSizeEdit_, fields_.textSize);
    decimalsEdit_->setText(QString::number(fields_.decimals));
    ShowNumber(upperEdit_, fields_.upperLength);
    ShowNumber(lowerEdit_, fields_.lowerLength);
    colour_->ColourButton()->SetColour(fields_.colour);
    markRadios_[std::size_t(fields_.endMark)]->setChecked(true);
    ShowMark(fields_.endMark);
    connect(marks, &QButtonGroup::idClicked, this, &CChangeDimDlg::ShowMark);
}

void CChangeDimDlg::ShowMark(int mark)
{
    fields_.endMark = mark;
    preview_->SetSample([mark](DeviceContext& dc, const IntRect& r) { DrawDimensionSample(dc, r, mark); });
}

bool CChangeDimDlg::TakeFields()
{
    DimensionAttributes taken = fields_;
    // The decimals are a whole number from 0 to 4, checked before the rest.
    const FieldReading decimals = ReadIntegerField(decimalsEdit_->text().toStdString(), kDecimalsRange);
    if (!decimals.Taken()) {
        RefuseEdit(decimalsEdit_, decimals.refusal.c_str());
        return false;
    }
    taken.decimals = int(decimals.value);
    if (!CheckEdits({{textSizeEdit_, "文字サイズ値が入力されていません！",
                      "文字サイズの入力に誤りがあります！", &taken.textSize},
                     {upperEdit_, "上部引出し線長さが入力されていません！",
                      "上部引出し線長さの入力に誤りがあります！", &taken.upperLength},
                     {lowerEdit_, "下部引出し線長さが入力されていません！",
                      "下部引出し線長さの入力に誤りがあります！", &taken.lowerLength}}))
        return false;
    taken.colour = colour_->ColourButton()->Colour();
    fields_ = taken;
    return true;
}
