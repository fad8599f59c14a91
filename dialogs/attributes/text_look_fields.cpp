/*
 * Moves a text's content, face and size between its record, the shared dialog controls and the
 * caller's TextLook. The constructor fills the controls from a look, and Take checks them and
 * writes back only if everything passes. StoredText is a separate last step that gives content the
 * form a record keeps.
 */
#include "dialogs/attributes/text_look_fields.h"

#include "dialogs/font_list.h"
#include "platform/cp932.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

TextLook TextLookOf(const EntityRecord& text)
{
    TextLook look;
    look.text = text.text;
    look.fontName = text.fontName;
    look.colour = text.colour;
    // Height, width and angle are read together or not at all; a shorter record leaves them at 0.
    if (text.values.size() >= 5) {
        look.height = text.values[2];
        look.width = text.values[3];
        look.angle = text.values[4];
    }
    return look;
}

std::string StoredText(std::string_view cp932, std::size_t maxBytes)
{
    std::string text(cp932);
    // Line breaks go before the cut so that they use up none of the limit. Removing single bytes
    // cannot split a character, as CP932 trail bytes start at 0x40.
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    return std::string(TruncateCp932(text, maxBytes));
}

TextLookFields::TextLookFields(const TextLook& look, const TextLookMessages& messages, UserServices& services)
    : messages_(messages),
      faces_(BuildFontTable(services.ListFontFamilies())),
      face_(look.fontName),
      textGroup_(new QGroupBox(QString::fromUtf8(" 文字列 "))),
      fontGroup_(new QGroupBox(QString::fromUtf8(" フォント "))),
      sizeGroup_(new QGroupBox(QString::fromUtf8(" 文字サイズ "))),
      textEdit_(new QLineEdit(QString::fromStdString(Cp932ToUtf8(look.text)))),
      fontList_(new QComboBox)
{
    textEdit_->setMinimumWidth(260);
    (new QVBoxLayout(textGroup_))->addWidget(textEdit_);

    for (const std::string& face : faces_) fontList_->addItem(QString::fromStdString(Cp932ToUtf8(face)));
    fontList_->setMaxVisibleItems(12);
    // An empty name would match every face; it is painted in the default one.
    if (!faces_.empty())
        fontList_->setCurrentIndex(
            FindFontEntry(faces_, look.fontName.empty() ? kDefaultFontName : look.fontName));
    // The activated signal comes only from the user's choice, so the preselection above leaves
    // face_ alone. The handler holds this object's address, which must stay valid while the list
    // can signal.
    QObject::connect(fontList_, &QComboBox::activated, fontList_, [this](int index) {
        if (index >= 0 && std::size_t(index) < faces_.size()) face_ = faces_[std::size_t(index)];
    });
    (new QVBoxLayout(fontGroup_))->addWidget(fontList_);

    auto* grid = new QGridLayout(sizeGroup_);
    const char* const labels[] = {"文字高さ", "文字幅", "回転角度"};
    const float values[] = {look.height, look.width, look.angle};
    // The order height, width, angle is fixed: Take and the edit accessors rely on the same
    // indexes.
    for (std::size_t i = 0; i < edits_.size(); ++i) {
        edits_[i] = AttributeDialog::AddNumberEdit(grid, int(i), labels[i], i < 2);
        AttributeDialog::ShowNumber(edits_[i], values[i]);
    }
}

bool TextLookFields::Take(AttributeDialog& dialog, TextLook& look) const
{
    if (textEdit_->text().isEmpty()) {
        dialog.RefuseEdit(textEdit_, messages_.emptyText);
        return false;
    }
    // Starting from the caller's look carries its colour through, and a refusal further down
    // leaves that look unchanged.
    TextLook taken = look;
    const AttributeDialog::EditCheck checks[] = {
        {edits_[0], messages_.emptyHeight, messages_.badHeight, &taken.height},
        {edits_[1], messages_.emptyWidth, messages_.badWidth, &taken.width},
        {edits_[2], messages_.emptyAngle, messages_.badAngle, &taken.angle},
    };
    if (!dialog.CheckEdits(checks)) return false;
    // Written as a negation so that a NaN is refused along with 0 and negative heights.
    if (!(taken.height > 0.0f)) {
        dialog.RefuseEdit(edits_[0], messages_.badHeight);
        return false;
    }
    taken.text = Utf8ToCp932(textEdit_->text().toStdString());
    taken.fontName = face_;
    look = taken;
    return true;
}
