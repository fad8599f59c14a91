/*
 * Builds the common frame of the attribute dialogs and the controls they share. The constructor
 * stacks an empty body layout above the button row; a derived dialog fills that body, and a click
 * on OK reaches QDialog::accept only after TakeFields agrees. ShowNumber fills the number edits,
 * and CheckEdits reads them back through the shared numeric check. StyleGroup and ColourGroup keep
 * no copy of the chosen colour: the colour button itself holds it.
 */
#include "dialogs/attributes/attribute_dialog.h"

#include "dialogs/number_display.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <vector>

namespace {

constexpr QSize kColourButtonSize(48, 24);

}  // namespace

// The click handler keeps a reference to `services`, so the services must outlive the button. With
// the button as context object, the connection ends when the button is destroyed.
CColourButton* NewColourButton(UserServices& services, QWidget* parent)
{
    auto* button = new CColourButton(parent);
    button->setFixedSize(kColourButtonSize);
    QObject::connect(button, &QPushButton::clicked, button, [button, &services] {
        // A choice without a result leaves the old colour on the button.
        if (const std::optional<COLORREF> chosen = ChooseColour(services)) button->SetColour(*chosen);
    });
    return button;
}

QGroupBox* NewRadioGroup(const char* title, std::span<const char* const> texts, QButtonGroup* buttons,
                         std::span<QRadioButton*> radios)
{
    auto* group = new QGroupBox(QString::fromUtf8(title));
    auto* layout = new QVBoxLayout(group);
    // Stops at the shorter of the two spans, so a short `radios` yields fewer buttons instead of a
    // write past its end. The button id equals the index of its text.
    for (std::size_t i = 0; i < texts.size() && i < radios.size(); ++i) {
        radios[i] = new QRadioButton(QString::fromUtf8(texts[i]));
        buttons->addButton(radios[i], int(i));
        layout->addWidget(radios[i]);
    }
    return group;
}

AttributeDialog::AttributeDialog(const char* caption, UserServices& services, QWidget* parent)
    : QDialog(parent),
      services_(services),
      body_(new QVBoxLayout),
      okButton_(new QPushButton(QString::fromUtf8("実　行"))),
      cancelButton_(new QPushButton(QString::fromUtf8("キャンセル")))
{
    setWindowTitle(QString::fromUtf8(caption));
    okButton_->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);
    auto* layout = new QVBoxLayout(this);
    // The body is still empty here. Nesting it in the dialog's layout hands it over to Qt's
    // ownership and gives the dialog as parent to whatever a derived constructor adds later.
    layout->addLayout(body_);
    layout->addLayout(buttons);
    // Ties the window to its size hint, so it grows with the controls added after this constructor
    // and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(okButton_, &QPushButton::clicked, this, &AttributeDialog::accept);
    connect(cancelButton_, &QPushButton::clicked, this, &AttributeDialog::reject);
}

void AttributeDialog::accept()
{
    if (TakeFields()) QDialog::accept();
}

QLineEdit* AttributeDialog::AddNumberEdit(QGridLayout* grid, int row, const char* label, bool millimetres)
{
    grid->addWidget(new QLabel(QString::fromUtf8(label)), row, 0);
    auto* edit = new QLineEdit;
    edit->setMaxLength(kNumberEditLength);
    edit->setAlignment(Qt::AlignRight);
    // Room for an eleven-character number plus a margin of 12 pixels; longer input, up to the
    // length limit, scrolls inside the edit.
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance("-0000000.00") + 12);
    grid->addWidget(edit, row, 1);
    if (millimetres) grid->addWidget(new QLabel(QString::fromUtf8("㎜")), row, 2);
    return edit;
}

void AttributeDialog::ShowNumber(QLineEdit* edit, float value)
{
    edit->setText(QString::fromStdString(FormatNumberDisplay(value)));
}

// `fields` is built in the order of `group`, so the index of the failed field is also the index of
// its edit: 1 puts the focus on the second edit of the group.
bool AttributeDialog::CheckEdits(std::span<const EditCheck> group)
{
    std::vector<NumericField> fields;
    for (const EditCheck& c : group)
        fields.push_back({c.edit->text().toStdString(), c.emptyMessage, c.badMessage, c.value});
    const std::optional<std::size_t> failed = CheckNumericFields(fields, services_);
    if (!failed) return true;
    QLineEdit* edit = group[*failed].edit;
    edit->setFocus();
    edit->selectAll();
    return false;
}

// For rules beyond the numeric check, such as a radius that must be greater than 0. The caller
// must still return false from TakeFields to keep the dialog open.
void AttributeDialog::RefuseEdit(QLineEdit* edit, const char* message)
{
    services_.ShowMessage(message);
    edit->setFocus();
    edit->selectAll();
}

StyleGroup::StyleGroup(const char* title, const char* listLabel, std::span<const std::int32_t> samples,
                       const char* colourLabel, UserServices& services, QWidget* parent)
    : QGroupBox(QString::fromUtf8(title), parent),
      list_(new CLineComboBox),
      colourButton_(NewColourButton(services, this))
{
    // The position of a sample is the number that Show takes and Index returns, so the order of
    // `samples` carries meaning.
    for (std::int32_t code : samples) list_->AddItem(code);
    list_->setMinimumWidth(120);
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QString::fromUtf8(listLabel)), 0, 0);
    grid->addWidget(list_, 0, 1);
    grid->addWidget(new QLabel(QString::fromUtf8(colourLabel)), 1, 0);
    grid->addWidget(colourButton_, 1, 1, Qt::AlignLeft);
}

void StyleGroup::Show(int index, COLORREF colour)
{
    list_->setCurrentIndex(index >= 0 && index < list_->count() ? index : -1);
    colourButton_->SetColour(colour);
}

// Together with Show this preserves a value the list does not offer: with five samples, Show(7,
// ...) selects nothing, and Index(7) returns 7 again unless the user picks a sample.
int StyleGroup::Index(int kept) const
{
    const int index = list_->currentIndex();
    return index < 0 ? kept : index;
}

COLORREF StyleGroup::Colour() const
{
    return colourButton_->Colour();
}

ColourGroup::ColourGroup(const char* title, const char* colourLabel, UserServices& services, QWidget* parent)
    : QGroupBox(QString::fromUtf8(title), parent), colourButton_(NewColourButton(services, this))
{
    auto* row = new QHBoxLayout(this);
    row->addWidget(new QLabel(QString::fromUtf8(colourLabel)));
    row->addWidget(colourButton_);
    row->addStretch();
}
