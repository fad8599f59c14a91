// The dialogs that change only how a figure is drawn: CChangeSplineDlg
// "曲線作図属性変更" (curves, changed in place) and CChangePolyDlg
// "多角形作図属性変更" take a line type and a colour, CChangePaintDlg
// "塗潰し作図属性変更" a fill colour.
#pragma once

#include "dialogs/attributes/attribute_dialog.h"
#include "tools/framework/entity_recreation.h"

class CPreviewBox;

struct LineLookAttributes {
    std::int32_t penNumber = 0;
    std::int32_t lineType = 0;
    COLORREF colour = 0;
};

LineLookAttributes LineLookAttributesOf(const EntityRecord& figure);
// The pen code the look gives.
std::int16_t PenCodeOfLook(const LineLookAttributes& fields);
// A polygon with every value of the old one.
Recreation PolygonRecreation(const EntityRecord& old, const LineLookAttributes& fields);
// A fill with every code and value of the old one.
Recreation FillRecreation(const EntityRecord& old, COLORREF colour);

// The line-type list and colour button, with the curve dialog's preview.
class LineLookDialog : public AttributeDialog {
    Q_OBJECT
public:
    const LineLookAttributes& Fields() const { return fields_; }
    StyleGroup* Style() const { return style_; }
    CPreviewBox* Preview() const { return preview_; }  // null without one

protected:
    LineLookDialog(const char* caption, bool preview, const LineLookAttributes& fields,
                   UserServices& services, QWidget* parent);
    bool TakeFields() override;

private:
    LineLookAttributes fields_;
    CPreviewBox* preview_ = nullptr;
    StyleGroup* style_;
};

class CChangeSplineDlg : public LineLookDialog {
    Q_OBJECT
public:
    CChangeSplineDlg(const LineLookAttributes& fields, UserServices& services, QWidget* parent = nullptr);
};

class CChangePolyDlg : public LineLookDialog {
    Q_OBJECT
public:
    CChangePolyDlg(const LineLookAttributes& fields, UserServices& services, QWidget* parent = nullptr);
};

class CChangePaintDlg : public AttributeDialog {
    Q_OBJECT
public:
    CChangePaintDlg(COLORREF colour, UserServices& services, QWidget* parent = nullptr);

    // The fill colour.
    const COLORREF& Fields() const { return colour_; }
    CColourButton* ColourButton() const { return colourButton_; }
    CPreviewBox* Preview() const { return preview_; }

protected:
    bool TakeFields() override;

private:
    COLORREF colour_;
    CPreviewBox* preview_;
    CColourButton* colourButton_;
};
