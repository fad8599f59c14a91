// CChangeArcDlg "円作図属性変更": a circle or arc's centre in user
// coordinates, radius, angles and direction, line type and colour; the
// shape switches between circle and arc.
#pragma once

#include "dialogs/attributes/attribute_dialog.h"
#include "tools/framework/entity_recreation.h"

#include <array>

class CPreviewBox;
class QButtonGroup;
class QLineEdit;
class QRadioButton;

struct ArcAttributes {
    std::int32_t penNumber = 0;
    std::int32_t shape = 0;      // 0 circle, 1 arc
    std::int32_t direction = 0;  // -1 clockwise, +1 counter-clockwise, 0 not chosen
    std::int32_t lineType = 0;
    COLORREF colour = 0;
    float centreX = 0.0f;  // user coordinates
    float centreY = 0.0f;
    float radius = 0.0f;
    float startAngle = 0.0f;  // degrees
    float endAngle = 0.0f;
};

ArcAttributes ArcAttributesOf(const EntityRecord& circle);
Recreation ArcRecreation(const EntityRecord& old, const ArcAttributes& fields);

class CChangeArcDlg : public AttributeDialog {
    Q_OBJECT
public:
    CChangeArcDlg(const ArcAttributes& fields, UserServices& services, QWidget* parent = nullptr);

    const ArcAttributes& Fields() const { return fields_; }
    QRadioButton* ShapeRadio(int shape) const { return shapeRadios_.at(std::size_t(shape)); }
    // 0 clockwise ("時計回り"), 1 counter-clockwise.
    QRadioButton* DirectionRadio(int index) const { return directionRadios_.at(std::size_t(index)); }
    // Centre X, centre Y, radius, start angle, end angle.
    QLineEdit* Edit(int index) const { return edits_.at(std::size_t(index)); }
    StyleGroup* Style() const { return style_; }
    CPreviewBox* Preview() const { return preview_; }

protected:
    bool TakeFields() override;

private:
    void OnShape(int shape);

    ArcAttributes fields_;
    CPreviewBox* preview_;
    QButtonGroup* shapes_;
    QButtonGroup* directions_;
    std::array<QRadioButton*, 2> shapeRadios_{};
    std::array<QRadioButton*, 2> directionRadios_{};
    std::array<QLineEdit*, 5> edits_{};
    StyleGroup* style_;
};
