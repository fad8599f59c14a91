/*
 * Lets the user edit a circle or an arc, and switch between the two. ArcAttributesOf reads the
 * entity into plain fields with the centre in user coordinates, the dialog edits a copy of them,
 * and ArcRecreation converts the result back to world coordinates and group codes. Radio clicks
 * change fields_ at once, while the numbers, line type and colour are read from the widgets only
 * when TakeFields runs on OK.
 */
#include "dialogs/attributes/change_arc_dlg.h"

#include "dialogs/attributes/attribute_change.h"
#include "dialogs/number_display.h"
#include "dialogs/preview_box.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// No wording of its own was given for a bad or non-positive radius.
constexpr char kBadRadiusMessage[] = "半径の入力に誤りがあります！";

}  // namespace

// The pen code is split into its two parts: 23 gives line type 2 and pen number 3. A group code
// the entity lacks reads as 0, so a circle stored without codes 50 and 51 shows both angles as 0.
ArcAttributes ArcAttributesOf(const EntityRecord& circle)
{
    ArcAttributes fields;
    fields.penNumber = PenNumberOf(circle.penCode);
    fields.lineType = LineTypeOf(circle.penCode);
    fields.shape = circle.kind == EK_ARC ? 1 : 0;
    fields.direction = circle.subkind;
    fields.colour = circle.colour;
    fields.centreX = UserX(ValueOfCode(circle, 10));
    fields.centreY = UserY(ValueOfCode(circle, 20));
    fields.radius = ValueOfCode(circle, 40);
    fields.startAngle = ValueOfCode(circle, 50);
    fields.endAngle = ValueOfCode(circle, 51);
    return fields;
}

// The dialog offers no control for the pen number, so it passes through from the old entity: line
// type 4 chosen for pen code 23 gives 43.
Recreation ArcRecreation(const EntityRecord& old, const ArcAttributes& fields)
{
    Recreation r = RecreationOf(old, RecreationRoute::List);
    r.input.kind = fields.shape == 1 ? EK_ARC : EK_CIRCLE;
    r.input.subkind = std::int16_t(fields.direction);
    r.input.penCode = PenCodeOf(fields.lineType, fields.penNumber);
    r.colour = fields.colour;
    // `codes` and `values` are parallel lists, matched by index: whatever is added to one must be
    // added to the other in the same order. The angles follow only for an arc.
    r.codes = {10, 20, 40};
    r.values = {WorldX(fields.centreX), WorldY(fields.centreY), fields.radius};
    if (fields.shape == 1) {
        r.codes.insert(r.codes.end(), {50, 51});
        r.values.insert(r.values.end(), {fields.startAngle, fields.endAngle});
    }
    return r;
}

CChangeArcDlg::CChangeArcDlg(const ArcAttributes& fields, UserServices& services, QWidget* parent)
    : AttributeDialog("円作図属性変更", services, parent),
      fields_(fields),
      preview_(new CPreviewBox({130, 110})),
      shapes_(new QButtonGroup(this)),
      directions_(new QButtonGroup(this)),
      style_(new StyleGroup(" 線種・色属性 ", "線   種", kLineTypeSamples, "作図色", services))
{
    // The shape is used below as an index into the two shape radios, so anything but 0 or 1
    // becomes a circle.
    if (fields_.shape < 0 || fields_.shape > 1) fields_.shape = 0;

    auto* previewGroup = new QGroupBox(QString::fromUtf8(" 作図イメージ "));
    (new QVBoxLayout(previewGroup))->addWidget(preview_);
    // Two radios side by side with ids 0 and 1; the click handlers rely on these ids.
    const auto radioGroup = [](const char* title, QButtonGroup* buttons, std::array<QRadioButton*, 2>& radios,
                               const char* first, const char* second) {
        auto* group = new QGroupBox(QString::fromUtf8(title));
        auto* layout = new QHBoxLayout(group);
        const char* const texts[] = {first, second};
        for (int i = 0; i < 2; ++i) {
            radios[std::size_t(i)] = new QRadioButton(QString::fromUtf8(texts[i]));
            buttons->addButton(radios[std::size_t(i)], i);
            layout->addWidget(radios[std::size_t(i)]);
        }
        return group;
    };
    auto* left = new QVBoxLayout;
    left->addWidget(previewGroup);
    left->addWidget(radioGroup(" 作図種別 ", shapes_, shapeRadios_, "真　円", "円　弧"));
    left->addStretch();

    auto* placeGroup = new QGroupBox(QString::fromUtf8(" 座標・半径 "));
    auto* placeGrid = new QGridLayout(placeGroup);
    // The slots are fixed: 0 and 1 the centre, 2 the radius, 3 and 4 the angles. OnShape and
    // TakeFields address the edits by the same numbers.
    edits_[0] = AddNumberEdit(placeGrid, 0, "中心Ｘ座標", true);
    edits_[1] = AddNumberEdit(placeGrid, 1, "中心Ｙ座標", true);
    edits_[2] = AddNumberEdit(placeGrid, 2, "半        径", true);
    auto* angleGroup = new QGroupBox(QString::fromUtf8(" 円弧角度 "));
    auto* angleGrid = new QGridLayout(angleGroup);
    edits_[3] = AddNumberEdit(angleGrid, 0, "開始角度", false);
    edits_[4] = AddNumberEdit(angleGrid, 1, "終了角度", false);

    auto* right = new QVBoxLayout;
    right->addWidget(placeGroup);
    right->addWidget(angleGroup);
    right->addWidget(radioGroup(" 回転方向 ", directions_, directionRadios_, "時計回り", "反時計回り"));
    right->addWidget(style_);

    auto* row = new QHBoxLayout;
    row->addLayout(left);
    row->addLayout(right);
    Body()->addLayout(row);

    connect(shapes_, &QButtonGroup::idClicked, this, &CChangeArcDlg::OnShape);
    // The direction is stored as -1 for the first button and 1 for the second, not as the button
    // id.
    connect(directions_, &QButtonGroup::idClicked, this,
            [this](int index) { fields_.direction = index == 0 ? -1 : 1; });
    ShowNumber(edits_[0], fields_.centreX);
    ShowNumber(edits_[1], fields_.centreY);
    ShowNumber(edits_[2], fields_.radius);
    ShowNumber(edits_[3], fields_.startAngle);
    ShowNumber(edits_[4], fields_.endAngle);
    style_->Show(fields_.lineType, fields_.colour);
    shapeRadios_[std::size_t(fields_.shape)]->setChecked(true);
    // Direction 0 means none was stored, and both radios stay unchecked until an arc needs one.
    if (fields_.direction != 0) directionRadios_[fields_.direction == 1 ? 1 : 0]->setChecked(true);
    // setChecked does not emit idClicked, so the handler is called directly to set the enabled
    // state and the preview for the first display.
    OnShape(fields_.shape);
}

// Disabling an edit keeps its text, so angles already typed are still there when the user goes to
// a circle and back to an arc.
void CChangeArcDlg::OnShape(int shape)
{
    fields_.shape = shape;
    const bool arc = shape == 1;
    edits_[3]->setEnabled(arc);
    edits_[4]->setEnabled(arc);
    for (QRadioButton* radio : directionRadios_) radio->setEnabled(arc);
    // A circle without a stored direction gets the first one, -1, on becoming an arc, so that an
    // arc never leaves the dialog with direction 0.
    if (arc && fields_.direction == 0) {
        fields_.direction = -1;
        directionRadios_[0]->setChecked(true);
    }
    // `arc` is captured by value because the sample can be drawn after this method has returned. A
    // new shape therefore needs a new SetSample call.
    preview_->SetSample([arc](DeviceContext& dc, const IntRect& r) {
        const IntRect box{11, 11, r.right - 10, r.bottom - 10};
        if (!arc) {
            // Without the null brush the ellipse would be filled with whatever brush is selected.
            dc.SelectBrush({BrushStyle::Null, 0});
            dc.Ellipse(box);
            return;
        }
        // The two points lie at the top middle and the right middle: for a rectangle of 130 by 110
        // from the origin, (65, 0) and (120, 55).
        dc.Arc(box, {r.right / 2, r.top}, {r.right - 10, r.bottom / 2});
    });
}

bool CChangeArcDlg::TakeFields()
{
    // All checks write into a copy. When one fails, fields_ keeps its earlier numbers and the
    // dialog stays open.
    ArcAttributes taken = fields_;
    if (!CheckEdits({{edits_[0], "中心Ｘ座標値が入力されていません！", "中心Ｘ座標の入力に誤りがあります！",
                      &taken.centreX},
                     {edits_[1], "中心Ｙ座標値が入力されていません！", "中心Ｙ座標の入力に誤りがあります！",
                      &taken.centreY},
                     {edits_[2], "半径値が入力されていません！", kBadRadiusMessage, &taken.radius}}))
        return false;
    // A circle without size cannot be drawn or picked.
    if (!(taken.radius > 0.0f)) {
        // The negated comparison refuses not-a-number along with 0 and negative values.
        RefuseEdit(edits_[2], kBadRadiusMessage);
        return false;
    }
    // The angles are checked only for an arc, so text left in the disabled edits cannot block a
    // circle; `taken` then keeps the angles it was copied with.
    if (taken.shape != 0 && !CheckEdits({{edits_[3], "開始角度値が入力されていません！",
                                          "開始角度の入力に誤りがあります！", &taken.startAngle},
                                         {edits_[4], "終了角度値が入力されていません！",
                                          "終了角度の入力に誤りがあります！", &taken.endAngle}}))
        return false;
    // A line type missing from the list shows no selection, and passing the old value here keeps
    // it instead of storing -1.
    taken.lineType = style_->Index(fields_.lineType);
    taken.colour = style_->Colour();
    fields_ = taken;
    return true;
}
