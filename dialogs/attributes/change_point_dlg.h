// CChangePointDlg "点作図属性変更": a point's place in user coordinates, its
// size (the line-type digit of its pen code: 0 and 5 to 7) and its colour.
#pragma once

#include "dialogs/attributes/attribute_dialog.h"
#include "tools/framework/entity_recreation.h"

class CPreviewBox;
class QLineEdit;

struct PointAttributes {
    std::int16_t penNumber = 0;
    std::int16_t pointSize = 0;  // the line-type digit
    COLORREF colour = 0;
    float x = 0.0f;  // user coordinates
    float y = 0.0f;
};

// Digits 5, 6 and 7 are the sizes 1 to 3 of the list; any other shows as 0.
int PointSizeIndex(int lineTypeDigit);
// Index 0 is digit 0, 1 to 3 are 5 to 7.
std::int16_t PointSizeDigit(int index);

PointAttributes PointAttributesOf(const EntityRecord& point);
Recreation PointRecreation(const EntityRecord& old, const PointAttributes& fields);

class CChangePointDlg : public AttributeDialog {
    Q_OBJECT
public:
    CChangePointDlg(const PointAttributes& fields, UserServices& services, QWidget* parent = nullptr);

    const PointAttributes& Fields() const { return fields_; }
    QLineEdit* XEdit() const { return xEdit_; }
    QLineEdit* YEdit() const { return yEdit_; }
    StyleGroup* Style() const { return style_; }
    CPreviewBox* Preview() const { return preview_; }

protected:
    bool TakeFields() override;

private:
    void ShowFields();

    PointAttributes fields_;
    CPreviewBox* preview_;
    QLineEdit* xEdit_;
    QLineEdit* yEdit_;
    StyleGroup* style_;
};
