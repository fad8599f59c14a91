/*
 * Turns a stored text into editable fields, lets a dialog change them, and builds the replacement
 * record. TextAttributesOf converts the position to user coordinates, TakeFields replaces the
 * dialog's copy once its checks pass, and TextRecreation converts the position back to world
 * coordinates. The checks on content and size are left to TextLookFields, while position and
 * colour are taken here.
 */
#include "dialogs/attributes/change_text_dlg.h"

#include "dialogs/number_display.h"
#include "tools/drafting/text_codes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

constexpr TextLookMessages kMessages = {
    "文字列の入力がありません！",     "文字高さの入力がありません！",     "文字幅の入力がありません！",
    "回転角の入力がありません！",     "文字高さの入力に誤りがあります！", "文字幅の入力に誤りがあります！",
    "回転角の入力に誤りがあります！",
};

}  // namespace

TextAttributes TextAttributesOf(const EntityRecord& text)
{
    TextAttributes fields;
    fields.penCode = text.penCode;
    fields.look = TextLookOf(text);
    // A record with fewer than two values keeps the position at 0, 0 in user coordinates.
    if (text.values.size() >= 2) {
        fields.x = UserX(text.values[0]);
        fields.y = UserY(text.values[1]);
    }
    return fields;
}

Recreation TextRecreation(const EntityRecord& old, const TextAttributes& fields)
{
    Recreation r = RecreationOf(old, RecreationRoute::List);
    r.input.kind = EK_TEXT;
    r.input.penCode = fields.penCode;
    r.codes.assign(std::begin(kTextValueCodes), std::begin(kTextValueCodes) + kPlainTextValues);
    // The order is the one TextAttributesOf and TextLookOf read back: x, y, height, width and
    // angle at indexes 0 to 4.
    r.values = {WorldX(fields.x), WorldY(fields.y), fields.look.height, fields.look.width, fields.look.angle};
    r.colour = fields.look.colour;
    r.text = StoredText(fields.look.text, kTextBytes);
    r.fontName = fields.look.fontName;
    r.parent = old.parent;
    return r;
}

CChangeTextDlg::CChangeTextDlg(const TextAttributes& fields, UserServices& services, QWidget* parent)
    : AttributeDialog("文字列作図属性変更", services, parent),
      fields_(fields),
      look_(std::make_unique<TextLookFields>(fields.look, kMessages, services)),
      colour_(new ColourGroup(" 色属性 ", "作図色", services))
{
    auto* place = new QGroupBox(QString::fromUtf8(" 作図位置 "));
    auto* grid = new QGridLayout(place);
    xEdit_ = AddNumberEdit(grid, 0, "Ｘ座標値", true);
    yEdit_ = AddNumberEdit(grid, 1, "Ｙ座標値", true);
    ShowNumber(xEdit_, fields_.x);
    ShowNumber(yEdit_, fields_.y);
    colour_->ColourButton()->SetColour(fields_.look.colour);

    auto* left = new QVBoxLayout;
    left->addWidget(look_->FontGroup());
    left->addWidget(look_->SizeGroup());
    auto* right = new QVBoxLayout;
    right->addWidget(place);
    right->addWidget(colour_);
    right->addStretch();
    auto* row = new QHBoxLayout;
    row->addLayout(left);
    row->addLayout(right);
    Body()->addWidget(look_->TextGroup());
    Body()->addLayout(row);
}

CChangeTextDlg::~CChangeTextDlg() = default;

bool CChangeTextDlg::TakeFields()
{
    // The look may already be filled in when a coordinate is refused; working on a copy keeps such
    // a half-taken state out of fields_.
    TextAttributes taken = fields_;
    if (!look_->Take(*this, taken.look)) return false;
    if (!CheckEdits({{xEdit_, "Ｘ座標値の入力がありません！", "Ｘ座標値の入力に誤りがあります！", &taken.x},
                     {yEdit_, "Ｙ座標値の入力がありません！", "Ｙ座標値の入力に誤りがあります！", &taken.y}}))
        return false;
    // Take leaves the colour alone, so it has to be read from the button here.
    taken.look.colour = colour_->ColourButton()->Colour();
    fields_ = taken;
    return true;
}
