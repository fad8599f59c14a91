// The controls a text and a leader text share in their attribute dialogs:
// the text itself, the face list, and the height, width and angle, each
// dialog with its own messages. A face is written back only when the user
// picks one: a text stored without a face keeps its empty name (it is
// painted in the default face, which the list shows for it).
#pragma once

#include "dialogs/attributes/attribute_dialog.h"
#include "model/entity_record.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

class QComboBox;
class QGroupBox;
class QLineEdit;

struct TextLook {
    std::string text;      // CP932
    std::string fontName;  // CP932; empty: the default face
    float height = 0.0f;   // mm
    float width = 0.0f;
    float angle = 0.0f;  // degrees
    COLORREF colour = 0;
};

// The look as a text or leader text stores it (values 3 to 5).
TextLook TextLookOf(const EntityRecord& text);
// The text as it is stored: no carriage returns or line feeds, at most
// `maxBytes`, cut between characters.
std::string StoredText(std::string_view cp932, std::size_t maxBytes);

// The messages of the checks on OK: the empty text, then each number empty
// and wrong.
struct TextLookMessages {
    const char* emptyText;
    const char* emptyHeight;
    const char* emptyWidth;
    const char* emptyAngle;
    const char* badHeight;
    const char* badWidth;
    const char* badAngle;
};

class TextLookFields {
public:
    // The groups " 文字列 ", " フォント " and " 文字サイズ ", for the dialog
    // to place; the faces come from the user services.
    TextLookFields(const TextLook& look, const TextLookMessages& messages, UserServices& services);

    QGroupBox* TextGroup() const { return textGroup_; }
    QGroupBox* FontGroup() const { return fontGroup_; }
    QGroupBox* SizeGroup() const { return sizeGroup_; }
    QLineEdit* TextEdit() const { return textEdit_; }
    QComboBox* FontList() const { return fontList_; }
    QLineEdit* HeightEdit() const { return edits_[0]; }
    QLineEdit* WidthEdit() const { return edits_[1]; }
    QLineEdit* AngleEdit() const { return edits_[2]; }

    // The checks on OK in their order through the dialog, whose failed
    // field takes the focus: the text, the three numbers, and a height of 0
    // or below (such a text could be neither seen nor picked). Fills `look`
    // (but its colour) when all pass.
    bool Take(AttributeDialog& dialog, TextLook& look) const;

private:
    TextLookMessages messages_;
    std::vector<std::string> faces_;  // CP932
    std::string face_;                // the text's own until the user picks one
    QGroupBox* textGroup_;
    QGroupBox* fontGroup_;
    QGroupBox* sizeGroup_;
    QLineEdit* textEdit_;
    QComboBox* fontList_;
    std::array<QLineEdit*, 3> edits_{};
};
