#include "dialogs/attributes/change_hat_dlg.h"

#include "dialogs/numeric_field_check.h"
#include "dialogs/preview_box.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int kPatterns = 4;
// The sample's frame and the inner lines at every 18 pixels.
constexpr IntRect kFrame{15, 12, 87, 84};
constexpr int kColumns[] = {33, 51, 69};
constexpr int kRows[] = {30, 48, 66};

void Segment(DeviceContext& dc, IntPoint from, IntPoint to)
{
    dc.MoveTo(from);
    dc.LineTo(to);
}

}  // namespace

HatchAttributes HatchAttributesOf(const EntityRecord& hatching)
{
    HatchAttributes fields;
    fields.penCode = hatching.penCode;
    fields.pattern = hatching.subkind;
    fields.colour = hatching.colour;
    if (hatching.values.size() >= 3) {
        fields.spacingY = hatching.values[0];
        fields.spacingX = hatching.values[1];
        fields.angle = hatching.values[2];
    }
    return fields;
}

Recreation HatchRecreation(const EntityRecord& old, const HatchAttributes& fields)
{
    Recreation r = RecreationOf(old, RecreationRoute::List);
    r.codes.assign(old.codes.begin(), old.codes.end());
    r.values.assign(old.values.begin(), old.values.end());
    r.input.subkind = std::int16_t(fields.pattern);
    r.input.penCode = fields.penCode;
    r.colour = fields.colour;
    if (r.values.size() >= 3) {
        r.values[0] = fields.spacingY;
        r.values[1] = fields.spacingX;
        r.values[2] = fields.angle;
    }
    return r;
}

void DrawHatchSample(DeviceContext& dc, int pattern)
{
    dc.SelectBrush({BrushStyle::Solid, 0xFFFFFF});
    dc.Rectangle(kFrame);
    const bool vertical = pattern == 0 || pattern == 2;
    const bool horizontal = pattern >= 1 && pattern <= 3;
    if (vertical)
        for (const int x : kColumns) Segment(dc, {x, kFrame.top}, {x, kFrame.bottom});
    if (horizontal)
        for (const int y : kRows) Segment(dc, {kFrame.left, y}, {kFrame.right, y});
    if (pattern != 3) return;
    // Brick bond: the joints of one course sit between those of the next.
    for (int column = 1; column <= 3; ++column) {
        const int x = kColumns[column - 1];
        if (column % 2 == 1) {
            Segment(dc, {x, kRows[0]}, {x, kRows[1]});
            Segment(dc, {x, kRows[2]}, {x, kFrame.bottom});
        } else {
            Segment(dc, {x, kFrame.top}, {x, kRows[0]});
            Segment(dc, {x, kRows[1]}, {x, kRows[2]});
        }
    }
}

CChangeHatDlg::CChangeHatDlg(const HatchAttributes& fields, UserServices& services, QWidget* parent)
    : AttributeDialog("ハッチング作図属性変更", services, parent),
      fields_(fields),
      preview_(new CPreviewBox({102, 98})),
      colour_(new ColourGroup(" 色属性 ", "作図色", services))
{
    if (fields_.pattern < 0 || fields_.pattern >= kPatterns) fields_.pattern = 0;

    auto* previewGroup = new QGroupBox(QString::fromUtf8(" 作図イメージ "));
    (new QVBoxLayout(previewGroup))->addWidget(preview_);
    auto* patterns = new QButtonGroup(this);
    const char* const patternTexts[] = {"縦  線", "横  線", "格  子", "レンガ"};
    QGroupBox* patternGroup = NewRadioGroup(" ハッチング形状 ", patternTexts, patterns, patternRadios_);
    auto* spacingGroup = new QGroupBox(QString::fromUtf8(" 間隔・角度 "));
    auto* grid = new QGridLayout(spacingGroup);
    spacingYEdit_ = AddNumberEdit(grid, 0, "縦間隔", true);
    spacingXEdit_ = AddNumberEdit(grid, 1, "横間隔", true);
    angleEdit_ = AddNumberEdit(grid, 2, "角   度", false);

    auto* top = new QHBoxLayout;
    top->addWidget(previewGroup);
    top->addWidget(patternGroup);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(spacingGroup);
    bottom->addWidget(colour_, 0, Qt::AlignTop);
    Body()->addLayout(top);
    Body()->addLayout(bottom);

    ShowNumber(spacingYEdit_, fields_.spacingY);
    ShowNumber(spacingXEdit_, fields_.spacingX);
    ShowNumber(angleEdit_, fields_.angle);
    colour_->ColourButton()->SetColour(fields_.colour);
    patternRadios_[std::size_t(fields_.pattern)]->setChecked(true);
    ShowPattern(fields_.pattern);
    connect(patterns, &QButtonGroup::idClicked, this, &CChangeHatDlg::ShowPattern);
}

void CChangeHatDlg::ShowPattern(int pattern)
{
    fields_.pattern = pattern;
    preview_->SetSample([pattern](DeviceContext& dc, const IntRect&) { DrawHatchSample(dc, pattern); });
}

bool CChangeHatDlg::TakeFields()
{
    HatchAttributes taken = fields_;
    // A bad field only beeps; a spacing of 0 or below, which would draw no
    // lines at all, says why as well.
    const struct {
        QLineEdit* edit;
        float* value;
        const char* flatMessage;  // null: any number passes
    } fields[] = {
        {spacingXEdit_, &taken.spacingX, "横間隔の入力に誤りがあります！"},
        {spacingYEdit_, &taken.spacingY, "縦間隔の入力に誤りがあります！"},
        {angleEdit_, &taken.angle, nullptr},
    };
    for (const auto& field : fields) {
        const std::optional<float> value = ReadNumericText(field.edit->text().toStdString());
        const bool flat = value && field.flatMessage && !(*value > 0.0f);
        if (!value || flat) {
            Services().Beep();
            if (flat) Services().ShowMessage(field.flatMessage);
            field.edit->setFocus();
            field.edit->selectAll();
            return false;
        }
        *field.value = *value;
    }
    taken.colour = colour_->ColourButton()->Colour();
    fields_ = taken;
    return true;
}
