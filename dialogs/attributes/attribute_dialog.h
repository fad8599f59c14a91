// The frame of every attribute dialog: its caption, its body above the
// buttons "実　行" (OK) and "キャンセル", and OK ending the dialog only when
// its fields pass their checks. The shared controls the dialogs are built
// of: number edits with their labels and units, the line-type (or point
// size) list with the colour button, and the preview box.
#pragma once

#include "dialogs/colour_button.h"
#include "dialogs/line_combo_box.h"
#include "dialogs/numeric_field_check.h"
#include "platform/user_services.h"

#include <QDialog>
#include <QGroupBox>

#include <cstdint>
#include <initializer_list>
#include <span>

class QButtonGroup;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

// Every numeric edit of these dialogs holds at most 14 characters.
inline constexpr int kNumberEditLength = 14;

class AttributeDialog : public QDialog {
    Q_OBJECT
public:
    AttributeDialog(const char* caption, UserServices& services, QWidget* parent);

    QPushButton* OkButton() const { return okButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }

    // The pieces the dialogs and their shared field groups are built of.
    // A number edit in row `row` of grid: label, edit, and the unit "㎜"
    // when asked.
    static QLineEdit* AddNumberEdit(QGridLayout* grid, int row, const char* label, bool millimetres);
    static void ShowNumber(QLineEdit* edit, float value);
    // The numeric check of one group of edits (each with its texts); the
    // edit that failed takes the focus. True when all passed.
    struct EditCheck {
        QLineEdit* edit;
        const char* emptyMessage;
        const char* badMessage;
        float* value;
    };
    bool CheckEdits(std::initializer_list<EditCheck> group) { return CheckEdits(std::span(group)); }
    bool CheckEdits(std::span<const EditCheck> group);
    // A field refused after its check: the message, then the focus on it.
    void RefuseEdit(QLineEdit* edit, const char* message);

protected:
    // Where the dialog's own controls go, above the buttons.
    QVBoxLayout* Body() const { return body_; }
    UserServices& Services() const { return services_; }

    // Widgets to fields: false keeps the dialog open.
    virtual bool TakeFields() = 0;
    void accept() override;

private:
    UserServices& services_;
    QVBoxLayout* body_;
    QPushButton* okButton_;
    QPushButton* cancelButton_;
};

// A colour button that asks for a colour through the user services.
CColourButton* NewColourButton(UserServices& services, QWidget* parent = nullptr);

// A group box of radios, one per text in a column, numbered from 0 in
// `buttons`; radios receives them.
QGroupBox* NewRadioGroup(const char* title, std::span<const char* const> texts, QButtonGroup* buttons,
                         std::span<QRadioButton*> radios);

// The group of a figure's look: a list of line samples (line types or point
// sizes) and the colour button, which asks for a colour through the user
// services.
class StyleGroup : public QGroupBox {
    Q_OBJECT
public:
    StyleGroup(const char* title, const char* listLabel, std::span<const std::int32_t> samples,
               const char* colourLabel, UserServices& services, QWidget* parent = nullptr);

    CLineComboBox* List() const { return list_; }
    CColourButton* ColourButton() const { return colourButton_; }
    // Shows the index (out of the list's range: no selection) and colour.
    void Show(int index, COLORREF colour);
    // The selected index, or `kept` when nothing is selected.
    int Index(int kept) const;
    COLORREF Colour() const;

private:
    CLineComboBox* list_;
    CColourButton* colourButton_;
};

// The group of a colour alone, for dialogs without a line list.
class ColourGroup : public QGroupBox {
    Q_OBJECT
public:
    ColourGroup(const char* title, const char* colourLabel, UserServices& services,
                QWidget* parent = nullptr);
    CColourButton* ColourButton() const { return colourButton_; }

private:
    CColourButton* colourButton_;
};
