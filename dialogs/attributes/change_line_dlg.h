// CChangeLineDlg "直線作図属性変更": a line's end points in user coordinates,
// its mode (free, endless horizontal, endless vertical), line type and
// colour. An endless line keeps its far ends at -9999999 and 9999999.
#pragma once

#include "dialogs/attributes/attribute_dialog.h"
#include "tools/framework/entity_recreation.h"

#include <array>

class CPreviewBox;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QRadioButton;

inline constexpr float kEndlessFarEnd = 9999999.0f;

struct LineAttributes {
    std::int32_t penNumber = 0;
    std::int32_t lineMode = 0;  // 0 free, 1 horizontal, 2 vertical
    std::int32_t lineType = 0;
    COLORREF colour = 0;
    float startX = 0.0f;  // user coordinates, but for the far ends
    float startY = 0.0f;
    float endX = 0.0f;
    float endY = 0.0f;
};

LineAttributes LineAttributesOf(const EntityRecord& line);
Recreation LineRecreation(const EntityRecord& old, const LineAttributes& fields);

class CChangeLineDlg : public AttributeDialog {
    Q_OBJECT
public:
    CChangeLineDlg(const LineAttributes& fields, UserServices& services, QWidget* parent = nullptr);

    const LineAttributes& Fields() const { return fields_; }
    QRadioButton* ModeRadio(int mode) const { return modeRadios_.at(std::size_t(mode)); }
    // Start X, start Y, end X, end Y.
    QLineEdit* CoordinateEdit(int index) const { return edits_.at(std::size_t(index)); }
    StyleGroup* Style() const { return style_; }
    CPreviewBox* Preview() const { return preview_; }

protected:
    bool TakeFields() override;

private:
    void OnMode(int mode);

    LineAttributes fields_;
    CPreviewBox* preview_;
    QButtonGroup* modes_;
    std::array<QRadioButton*, 3> modeRadios_{};
    std::array<QLineEdit*, 4> edits_{};
    std::array<QLabel*, 4> labels_{};
    StyleGroup* style_;
};
