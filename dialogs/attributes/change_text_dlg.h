// CChangeTextDlg "文字列作図属性変更": a text's content, face, height, width,
// angle, its place in user coordinates and its colour. No preview.
#pragma once

#include "dialogs/attributes/attribute_dialog.h"
#include "dialogs/attributes/text_look_fields.h"
#include "tools/framework/entity_recreation.h"

#include <memory>

class QLineEdit;

// A text keeps at most this many bytes.
inline constexpr std::size_t kTextBytes = 120;

struct TextAttributes {
    std::int16_t penCode = 0;  // handed back unchanged
    TextLook look;
    float x = 0.0f;  // user coordinates
    float y = 0.0f;
};

TextAttributes TextAttributesOf(const EntityRecord& text);
// The text at its new place with its new look; a room's label stays the
// room's (owner, category and sequence kept).
Recreation TextRecreation(const EntityRecord& old, const TextAttributes& fields);

class CChangeTextDlg : public AttributeDialog {
    Q_OBJECT
public:
    CChangeTextDlg(const TextAttributes& fields, UserServices& services, QWidget* parent = nullptr);
    ~CChangeTextDlg() override;

    const TextAttributes& Fields() const { return fields_; }
    const TextLookFields& Look() const { return *look_; }
    QLineEdit* XEdit() const { return xEdit_; }
    QLineEdit* YEdit() const { return yEdit_; }
    CColourButton* ColourButton() const { return colour_->ColourButton(); }

protected:
    bool TakeFields() override;

private:
    TextAttributes fields_;
    std::unique_ptr<TextLookFields> look_;
    QLineEdit* xEdit_;
    QLineEdit* yEdit_;
    ColourGroup* colour_;
};
