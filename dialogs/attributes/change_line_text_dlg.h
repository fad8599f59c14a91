// CChangeLineTextDlg "指示線付き文字作図属性変更": a leader text's content,
// face, height, width and angle, the leader's shape (bare, short tail,
// underline), the end mark at its tip and the colour, with a preview of the
// shape and the mark. On OK the leader keeps its tip and bend and the text
// and tail are laid out anew.
#pragma once

#include "dialogs/attributes/attribute_dialog.h"
#include "dialogs/attributes/text_look_fields.h"
#include "tools/framework/entity_recreation.h"

#include <array>
#include <memory>

class CPreviewBox;
class QComboBox;
class QRadioButton;

// A leader text keeps at most this many bytes.
inline constexpr std::size_t kLeaderTextBytes = 80;

struct LeaderTextAttributes {
    std::int16_t penNumber = 0;  // handed back unchanged
    int shape = 0;               // 0 bare, 1 short tail, 2 underline
    int endMark = 0;             // 0 none, 1 dot, 2 one-sided arrow, 3 arrow
    TextLook look;
};

// The shape and end mark of the subkind (shape x 10 + mark); a number that
// names neither opens as 0.
LeaderTextAttributes LeaderTextAttributesOf(const EntityRecord& leaderText);
Recreation LeaderTextRecreation(const EntityRecord& old, const LeaderTextAttributes& fields);

// The preview's sample: the leader in the shape, a sample text and the mark.
void DrawLeaderSample(DeviceContext& dc, const IntRect& r, int shape, int endMark);

class CChangeLineTextDlg : public AttributeDialog {
    Q_OBJECT
public:
    CChangeLineTextDlg(const LeaderTextAttributes& fields, UserServices& services, QWidget* parent = nullptr);
    ~CChangeLineTextDlg() override;

    const LeaderTextAttributes& Fields() const { return fields_; }
    const TextLookFields& Look() const { return *look_; }
    QRadioButton* ShapeRadio(int shape) const { return shapeRadios_.at(std::size_t(shape)); }
    QComboBox* EndMarkList() const { return endMarks_; }
    CColourButton* ColourButton() const { return colourButton_; }
    CPreviewBox* Preview() const { return preview_; }

protected:
    bool TakeFields() override;

private:
    void ShowSample();

    LeaderTextAttributes fields_;
    std::unique_ptr<TextLookFields> look_;
    CPreviewBox* preview_;
    std::array<QRadioButton*, 3> shapeRadios_{};
    QComboBox* endMarks_;
    CColourButton* colourButton_;
};
