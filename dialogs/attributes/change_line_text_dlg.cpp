/*
 * Edits a leader text and rebuilds it with a fresh layout. LeaderTextAttributesOf unpacks shape
 * and end mark from the subkind, the dialog lets the user change them along with the text's look,
 * and LeaderTextRecreation packs them again and lays out text and tail from the old tip and bend.
 * Shape and mark clicks go straight into fields_ and redraw the preview, while the text's look and
 * the colour are collected by TakeFields on OK. Both numbers are brought into range when read from
 * the entity and again when the dialog opens.
 */
#include "dialogs/attributes/change_line_text_dlg.h"

#include "dialogs/attributes/attribute_change.h"
#include "dialogs/preview_box.h"
#include "geometry/leader_layout.h"
#include "tools/drafting/text_codes.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr TextLookMessages kMessages = {
    "文字列が入力されていません！",           "文字高さが入力されていません！",
    "Ｘ方向相対尺度が入力されていません！",   "文字の回転角度が入力されていません！",
    "文字高さの入力に誤りがあります！",       "Ｘ方向相対尺度の入力に誤りがあります！",
    "文字の回転角度の入力に誤りがあります！",
};

constexpr const char* kShapeTexts[] = {"任意直線", "文字補助線付き", "文字下線付き"};
constexpr const char* kEndMarkTexts[] = {"な   し", "黒   丸", "片矢印", "矢   印"};
constexpr int kEndMarks = 4;

// A value out of range becomes 0, not the nearest valid one: Within(4, 3) is 0.
int Within(int value, int count)
{
    return value >= 0 && value < count ? value : 0;
}

// Needs both values[index] and values[index + 1]; a shorter record gives a default point instead
// of a read past the end.
Point2 PointAt(const EntityRecord& e, std::size_t index)
{
    if (e.values.size() < index + 2) return {};
    return {e.values[index], e.values[index + 1]};
}

}  // namespace

LeaderTextAttributes LeaderTextAttributesOf(const EntityRecord& leaderText)
{
    LeaderTextAttributes fields;
    fields.penNumber = PenNumberOf(leaderText.penCode);
    // Subkind 12 opens as shape 1 with mark 2. Subkind 47 gives shape 4 and mark 7, both out of
    // range, so both open as 0.
    fields.shape = Within(leaderText.subkind / 10, 3);
    fields.endMark = Within(leaderText.subkind % 10, kEndMarks);
    fields.look = TextLookOf(leaderText);
    return fields;
}

Recreation LeaderTextRecreation(const EntityRecord& old, const LeaderTextAttributes& fields)
{
    Recreation r = RecreationOf(old, RecreationRoute::List);
    // Set before the layout, because LayOutLeader works on r.text, the text as it will be stored,
    // and not on the text as typed.
    r.text = StoredText(fields.look.text, kLeaderTextBytes);
    r.fontName = fields.look.fontName;
    r.colour = fields.look.colour;
    r.input.kind = EK_LEADER_TEXT;
    r.input.subkind = std::int16_t(fields.shape * 10 + fields.endMark);
    // The dialog offers no line type, so the old one is carried over.
    r.input.penCode = PenCodeOf(LineTypeOf(old.penCode), fields.penNumber);
    // The tip and the bend stay; the text and the tail follow the new text.
    const LeaderLayout layout = LayOutLeader(PointAt(old, 5), PointAt(old, 7), LeaderShapeOf(fields.shape),
                                             fields.look.height, r.text);
    // These five values fill indexes 0 to 4, so the leader's points start at 5. PointAt above
    // reads the tip at 5 and the bend at 7, and the order here has to keep matching that.
    r.values = {float(layout.text.x), float(layout.text.y), fields.look.height, fields.look.width,
                fields.look.angle};
    for (const Point2& point : layout.leader) {
        r.values.push_back(float(point.x));
        r.values.push_back(float(point.y));
    }
    // Each value gets one code, so kTextValueCodes must be at least as long as the list: three
    // leader points would make 5 + 3 * 2 = 11 values.
    r.codes.assign(std::begin(kTextValueCodes), std::begin(kTextValueCodes) + r.values.size());
    r.parent = old.parent;
    return r;
}

void DrawLeaderSample(DeviceContext& dc, const IntRect& r, int shape, int endMark)
{
    // In a 112 by 84 rectangle starting at 0,0 the leader runs from its tip at (10, 74) to the
    // bend at (56, 42). The shape continues from the bend and the mark is drawn at the tip.
    const int cx = r.right / 2;
    const int cy = r.bottom / 2;
    const int y = r.bottom - 10;
    dc.MoveTo({10, y});
    dc.LineTo({cx, cy});
    switch (shape) {
        case 0:
            DrawSampleText(dc, {cx + 5, cy - 5}, "ABCDEFG");
            break;
        case 1:
            dc.LineTo({cx + 10, cy});
            DrawSampleText(dc, {cx + 15, cy - 5}, "ABCDE");
            break;
        case 2:
            dc.LineTo({cx + 50, cy});
            DrawSampleText(dc, {cx + 10, cy - 15}, "ABCDE");
            break;
        default:
            DrawSampleText(dc, {cx, cy}, "ABCDE");
            break;
    }
    switch (endMark) {
        case 1: {
            // The dot is filled in the pen's colour to match the leader, and the previous brush is
            // put back afterwards.
            const BrushSpec oldBrush = dc.SelectBrush({BrushStyle::Solid, dc.GetPen().colour});
            dc.Ellipse({7, y - 3, 13, y + 3});
            dc.SelectBrush(oldBrush);
            break;
        }
        case 2:
            dc.MoveTo({10, y});
            dc.LineTo({13, y - 6});
            break;
        case 3:
            // One barb lies flat and the other climbs 3 across and 6 up, so the sample leader
            // passes between them. Mark 2 draws only the steep one.
            dc.MoveTo({10, y});
            dc.LineTo({16, y});
            dc.MoveTo({10, y});
            dc.LineTo({13, y - 6});
            break;
        default:
            break;
    }
}

CChangeLineTextDlg::CChangeLineTextDlg(const LeaderTextAttributes& fields, UserServices& services,
                                       QWidget* parent)
    : AttributeDialog("指示線付き文字作図属性変更", services, parent),
      fields_(fields),
      look_(std::make_unique<TextLookFields>(fields.look, kMessages, services)),
      preview_(new CPreviewBox({112, 84})),
      endMarks_(new QComboBox),
      colourButton_(NewColourButton(services))
{
    fields_.shape = Within(fields_.shape, 3);
    // A mark the list does not hold would leave it without a selection.
    fields_.endMark = Within(fields_.endMark, kEndMarks);

    auto* previewGroup = new QGroupBox(QString::fromUtf8(" 作図イメージ "));
    (new QVBoxLayout(previewGroup))->addWidget(preview_);
    auto* shapes = new QButtonGroup(this);
    QGroupBox* shapeGroup = NewRadioGroup(" 引き出し線形状 ", kShapeTexts, shapes, shapeRadios_);
    for (const char* text : kEndMarkTexts) endMarks_->addItem(QString::fromUtf8(text));
    auto* markGroup = new QGroupBox(QString::fromUtf8(" 矢頭形状・色属性 "));
    auto* markGrid = new QGridLayout(markGroup);
    markGrid->addWidget(new QLabel(QString::fromUtf8("矢頭形状")), 0, 0);
    markGrid->addWidget(endMarks_, 0, 1);
    markGrid->addWidget(new QLabel(QString::fromUtf8("作図色")), 1, 0);
    markGrid->addWidget(colourButton_, 1, 1, Qt::AlignLeft);

    auto* left = new QVBoxLayout;
    left->addWidget(previewGroup);
    left->addWidget(shapeGroup);
    left->addStretch();
    auto* middle = new QVBoxLayout;
    middle->addWidget(look_->TextGroup());
    middle->addWidget(look_->FontGroup());
    middle->addWidget(look_->SizeGroup());
    auto* right = new QVBoxLayout;
    right->addWidget(markGroup);
    right->addStretch();
    auto* row = new QHBoxLayout;
    row->addLayout(left);
    row->addLayout(middle);
    row->addLayout(right);
    Body()->addLayout(row);

    shapeRadios_[std::size_t(fields_.shape)]->setChecked(true);
    endMarks_->setCurrentIndex(fields_.endMark);
    colourButton_->SetColour(fields_.look.colour);
    ShowSample();
    // The clicked id is taken as the shape number, so the group's ids have to run 0 to 2 in the
    // order of kShapeTexts.
    connect(shapes, &QButtonGroup::idClicked, this, [this](int shape) {
        fields_.shape = shape;
        ShowSample();
    });
    connect(endMarks_, &QComboBox::currentIndexChanged, this, [this](int mark) {
        // A combo box reports -1 when it has no selection; the last mark is kept then.
        if (mark < 0) return;
        fields_.endMark = mark;
        ShowSample();
    });
}

CChangeLineTextDlg::~CChangeLineTextDlg() = default;

void CChangeLineTextDlg::ShowSample()
{
    // The sample holds copies of shape and mark, so a change to fields_ shows only after another
    // call of this method.
    preview_->SetSample([shape = fields_.shape, mark = fields_.endMark](DeviceContext& dc, const IntRect& r) {
        DrawLeaderSample(dc, r, shape, mark);
    });
}

bool CChangeLineTextDlg::TakeFields()
{
    LeaderTextAttributes taken = fields_;
    if (!look_->Take(*this, taken.look)) return false;
    // Shape and mark are already in the copy through fields_. The colour button stands outside
    // look_, so its colour is added after Take has succeeded.
    taken.look.colour = colourButton_->Colour();
    fields_ = taken;
    return true;
}
