// CChangeDimDlg "寸法線作図属性変更": a dimension's end mark, the size and
// decimals of its value text, the lengths of its extension lines above and
// below the measured points, and its colour, with a preview of the mark. The
// re-created dimension keeps every other value and makes its figures anew.
#pragma once

#include "dialogs/attributes/attribute_dialog.h"
#include "tools/framework/entity_recreation.h"

#include <array>

class CPreviewBox;
class QLineEdit;
class QRadioButton;

struct DimensionAttributes {
    int endMark = 0;  // 0 none, 1 dot, 2 one-sided arrow, 3 arrow
    COLORREF colour = 0;
    float textSize = 0.0f;  // mm
    int decimals = 0;       // 0 to 4
    float upperLength = 0.0f;
    float lowerLength = 0.0f;
};

// Which of the extension lengths a subkind keeps: the distances, diameters
// and chains both, the angles the lower one, the rest neither.
struct DimensionLengthUse {
    bool upper = false;
    bool lower = false;
};
DimensionLengthUse DimensionLengthUseOf(int subkind);

DimensionAttributes DimensionAttributesOf(const EntityRecord& dimension);
Recreation DimensionRecreation(const EntityRecord& old, const DimensionAttributes& fields);

// The preview's sample: a dimension with its value and the mark at both ends.
void DrawDimensionSample(DeviceContext& dc, const IntRect& r, int endMark);

class CChangeDimDlg : public AttributeDialog {
    Q_OBJECT
public:
    // `use` closes the length fields that the dimension does not keep.
    CChangeDimDlg(const DimensionAttributes& fields, DimensionLengthUse use, UserServices& services,
                  QWidget* parent = nullptr);

    const DimensionAttributes& Fields() const { return fields_; }
    QRadioButton* EndMarkRadio(int mark) const { return markRadios_.at(std::size_t(mark)); }
    QLineEdit* TextSizeEdit() const { return textSizeEdit_; }
    QLineEdit* DecimalsEdit() const { return decimalsEdit_; }
    QLineEdit* UpperLengthEdit() const { return upperEdit_; }
    QLineEdit* LowerLengthEdit() const { return lowerEdit_; }
    CColourButton* ColourButton() const { return colour_->ColourButton(); }
    CPreviewBox* Preview() const { return preview_; }

protected:
    bool TakeFields() override;

private:
    void ShowMark(int mark);

    DimensionAttributes fields_;
    CPreviewBox* preview_;
    std::array<QRadioButton*, 4> markRadios_{};
    QLineEdit* textSizeEdit_;
    QLineEdit* decimalsEdit_;
    QLineEdit* upperEdit_;
    QLineEdit* lowerEdit_;
    ColourGroup* colour_;
};
