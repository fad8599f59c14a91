// CChangeHatDlg "ハッチング作図属性変更": a hatching's pattern (vertical
// lines, horizontal lines, grid, brick) with its preview, the two spacings,
// the angle and the colour. Its boundary stays as it is.
#pragma once

#include "dialogs/attributes/attribute_dialog.h"
#include "tools/framework/entity_recreation.h"

#include <array>

class CPreviewBox;
class QLineEdit;
class QRadioButton;

struct HatchAttributes {
    std::int16_t penCode = 0;  // handed back unchanged
    int pattern = 0;           // 0 vertical, 1 horizontal, 2 grid, 3 brick
    COLORREF colour = 0;
    float spacingX = 0.0f;  // "横間隔", value 2
    float spacingY = 0.0f;  // "縦間隔", value 1
    float angle = 0.0f;     // degrees, value 3
};

HatchAttributes HatchAttributesOf(const EntityRecord& hatching);
Recreation HatchRecreation(const EntityRecord& old, const HatchAttributes& fields);

// The preview's sample: the pattern in a fixed square of client pixels.
void DrawHatchSample(DeviceContext& dc, int pattern);

class CChangeHatDlg : public AttributeDialog {
    Q_OBJECT
public:
    CChangeHatDlg(const HatchAttributes& fields, UserServices& services, QWidget* parent = nullptr);

    const HatchAttributes& Fields() const { return fields_; }
    QRadioButton* PatternRadio(int pattern) const { return patternRadios_.at(std::size_t(pattern)); }
    QLineEdit* SpacingYEdit() const { return spacingYEdit_; }
    QLineEdit* SpacingXEdit() const { return spacingXEdit_; }
    QLineEdit* AngleEdit() const { return angleEdit_; }
    CColourButton* ColourButton() const { return colour_->ColourButton(); }
    CPreviewBox* Preview() const { return preview_; }

protected:
    bool TakeFields() override;

private:
    void ShowPattern(int pattern);

    HatchAttributes fields_;
    CPreviewBox* preview_;
    std::array<QRadioButton*, 4> patternRadios_{};
    QLineEdit* spacingYEdit_;
    QLineEdit* spacingXEdit_;
    QLineEdit* angleEdit_;
    ColourGroup* colour_;
};
