/*
 * Turns a stored line into editable fields and back, with the dialog working between the two.
 * LineAttributesOf splits the pen code and converts coordinates for display, the dialog edits its
 * own copy in fields_, and LineRecreation builds the replacement from the result. The line mode
 * decides which coordinates count at each stage, so the same numbers 0 to 2 serve the radio
 * buttons, kOpenEdits and the switch in LineRecreation. A mode click is stored at once, while the
 * numbers, line type and colour wait for TakeFields.
 */
#include "dialogs/attributes/change_line_dlg.h"

#include "dialogs/attributes/attribute_change.h"
#include "dialogs/number_display.h"
#include "dialogs/preview_box.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The edits each mode leaves open: all four, the start Y, the start X.
constexpr std::array<std::array<bool, 4>, 3> kOpenEdits = {{
    {true, true, true, true},
    {false, true, false, false},
    {true, false, false, false},
}};

// Kinds other than the two endless ones open as a free line.
int ModeOfKind(std::int16_t kind)
{
    if (kind == EK_HORIZONTAL_LINE) return 1;
    if (kind == EK_VERTICAL_LINE) return 2;
    return 0;
}

}  // namespace

LineAttributes LineAttributesOf(const EntityRecord& line)
{
    LineAttributes fields;
    fields.penNumber = PenNumberOf(line.penCode);
    fields.lineType = LineTypeOf(line.penCode);
    fields.lineMode = ModeOfKind(line.kind);
    fields.colour = line.colour;
    // With fewer than four values the coordinates stay 0; pen, type, mode and colour are already
    // filled in.
    if (line.values.size() < 4) return fields;
    // The far ends are shown as stored.
    const bool xShifted = fields.lineMode != 1;
    // A horizontal line converts only its Y values, so a stored X of -9999999 appears as exactly
    // that; a vertical line converts only its X values.
    const bool yShifted = fields.lineMode != 2;
    fields.startX = xShifted ? UserX(line.values[0]) : line.values[0];
    fields.startY = yShifted ? UserY(line.values[1]) : line.values[1];
    fields.endX = xShifted ? UserX(line.values[2]) : line.values[2];
    fields.endY = yShifted ? UserY(line.values[3]) : line.values[3];
    return fields;
}

// The kind follows the chosen mode and not the old entity, so a free line can come back as an
// endless one and the reverse.
Recreation LineRecreation(const EntityRecord& old, const LineAttributes& fields)
{
    Recreation r = RecreationOf(old, RecreationRoute::List);
    r.input.penCode = PenCodeOf(fields.lineType, fields.penNumber);
    r.codes = {10, 20, 11, 22};
    r.colour = fields.colour;
    switch (fields.lineMode) {
        case 1:
            r.input.kind = EK_HORIZONTAL_LINE;
            // Both ends take the start Y and the end Y is ignored: a start Y of 5 gives WorldY(5)
            // twice. The far ends bypass WorldX, just as LineAttributesOf bypasses UserX for them.
            r.values = {-kEndlessFarEnd, WorldY(fields.startY), kEndlessFarEnd, WorldY(fields.startY)};
            break;
        case 2:
            r.input.kind = EK_VERTICAL_LINE;
            r.values = {WorldX(fields.startX), -kEndlessFarEnd, WorldX(fields.startX), kEndlessFarEnd};
            break;
        default:
            r.input.kind = EK_LINE;
            r.values = {WorldX(fields.startX), WorldY(fields.startY), WorldX(fields.endX),
                        WorldY(fields.endY)};
            break;
    }
    return r;
}

CChangeLineDlg::CChangeLineDlg(const LineAttributes& fields, UserServices& services, QWidget* parent)
    : AttributeDialog("直線作図属性変更", services, parent),
      fields_(fields),
      preview_(new CPreviewBox({130, 90})),
      modes_(new QButtonGroup(this)),
      style_(new StyleGroup(" 線種・色属性 ", "線   種", kLineTypeSamples, "作図色", services))
{
    // The mode indexes modeRadios_ and kOpenEdits, so it must lie in 0 to 2 before either is used.
    if (fields_.lineMode < 0 || fields_.lineMode > 2) fields_.lineMode = 0;

    auto* previewGroup = new QGroupBox(QString::fromUtf8(" 作図イメージ "));
    (new QVBoxLayout(previewGroup))->addWidget(preview_);
    auto* modeGroup = new QGroupBox(QString::fromUtf8(" 作図種別 "));
    auto* modeLayout = new QVBoxLayout(modeGroup);
    const char* const modeTexts[] = {"自由線", "水平線", "垂直線"};
    for (int mode = 0; mode < 3; ++mode) {
        auto* radio = new QRadioButton(QString::fromUtf8(modeTexts[mode]));
        modeRadios_[std::size_t(mode)] = radio;
        modes_->addButton(radio, mode);
        modeLayout->addWidget(radio);
    }
    auto* left = new QVBoxLayout;
    left->addWidget(previewGroup);
    left->addWidget(modeGroup);
    left->addStretch();

    auto* ends = new QVBoxLayout;
    for (int end = 0; end < 2; ++end) {
        auto* group = new QGroupBox(QString::fromUtf8(end == 0 ? " 始端側 " : " 終端側 "));
        auto* grid = new QGridLayout(group);
        for (int axis = 0; axis < 2; ++axis) {
            // Start X, start Y, end X and end Y get 0 to 3, the column order of kOpenEdits; the
            // end Y is 1 * 2 + 1 = 3.
            const auto index = std::size_t(end * 2 + axis);
            edits_[index] = AddNumberEdit(grid, axis, axis == 0 ? "Ｘ座標" : "Ｙ座標", false);
            // OnMode greys this label together with its edit, so the row needs a QLabel in column
            // 0.
            labels_[index] = qobject_cast<QLabel*>(grid->itemAtPosition(axis, 0)->widget());
        }
        ends->addWidget(group);
    }
    ends->addWidget(style_);

    auto* row = new QHBoxLayout;
    row->addLayout(left);
    row->addLayout(ends);
    Body()->addLayout(row);

    connect(modes_, &QButtonGroup::idClicked, this, &CChangeLineDlg::OnMode);
    ShowNumber(edits_[0], fields_.startX);
    ShowNumber(edits_[1], fields_.startY);
    ShowNumber(edits_[2], fields_.endX);
    ShowNumber(edits_[3], fields_.endY);
    style_->Show(fields_.lineType, fields_.colour);
    modeRadios_[std::size_t(fields_.lineMode)]->setChecked(true);
    // idClicked answers only to a click, not to setChecked, so the first enabling and the first
    // preview are asked for here.
    OnMode(fields_.lineMode);
}

void CChangeLineDlg::OnMode(int mode)
{
    // Only the mode and the enabled state change; numbers already in the edits stay there and are
    // still read by TakeFields.
    fields_.lineMode = mode;
    for (std::size_t i = 0; i < edits_.size(); ++i) {
        const bool open = kOpenEdits[std::size_t(mode)][i];
        edits_[i]->setEnabled(open);
        labels_[i]->setEnabled(open);
    }
    // The mode is captured by value, so each switch has to hand the preview a new sample.
    preview_->SetSample([mode](DeviceContext& dc, const IntRect& r) {
        if (mode == 1) {
            dc.MoveTo({r.left, r.bottom / 2});
            dc.LineTo({r.right, r.bottom / 2});
        } else if (mode == 2) {
            dc.MoveTo({r.right / 2, r.top});
            dc.LineTo({r.right / 2, r.bottom});
        } else {
            dc.MoveTo({r.left + 10, r.bottom - 10});
            dc.LineTo({r.right - 10, r.top + 5});
        }
    });
}

bool CChangeLineDlg::TakeFields()
{
    // Every mode checks all four: the far ends in closed edits pass.
    LineAttributes taken = fields_;
    // The numbers go into the copy, so a rejected one leaves fields_ as it was and the dialog can
    // be corrected.
    if (!CheckEdits({{edits_[0], "始端側Ｘ座標値が入力されていません！",
                      "始端側Ｘ座標の入力に誤りがあります！", &taken.startX},
                     {edits_[1], "始端側Ｙ座標値が入力されていません！",
                      "始端側Ｙ座標の入力に誤りがあります！", &taken.startY},
                     {edits_[2], "終端側Ｘ座標値が入力されていません！",
                      "終端側Ｘ座標の入力に誤りがあります！", &taken.endX},
                     {edits_[3], "終端側Ｙ座標値が入力されていません！",
                      "終端側Ｙ座標の入力に誤りがあります！", &taken.endY}}))
        return false;
    taken.lineType = style_->Index(fields_.lineType);
    taken.colour = style_->Colour();
    fields_ = taken;
    return true;
}
