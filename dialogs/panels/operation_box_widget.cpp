/*
 * Builds an operation-bar box from its layout table and gives the controller toolkit-neutral
 * access to the controls by id. User actions go inward: a pressed button, a chosen list entry or
 * an edit losing the focus is passed to the controller with the field's id. Values go outward
 * through the text, check, selection and item methods, which look the control up in one id map and
 * do nothing, or return a neutral value, when the id has no control of the fitting type. The
 * controls must all exist before the controller opens, and the focus target is worked out again
 * whenever a control is enabled or disabled.
 */
#include "dialogs/panels/operation_box_widget.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTimer>

#include <functional>

namespace {

constexpr int kEditChars = 9;       // an edit field is as wide as this many digits
constexpr int kFontListChars = 22;  // and the font lists as this many

bool IsEnterOrEsc(const QEvent* event)
{
    // Both accepted types are delivered as QKeyEvent, so the cast below holds; the type has to be
    // tested before the key is read.
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
}

}  // namespace

// The controller gets this object as its BoxControls while the box is still empty, so it is opened
// only after the loop has added every field. The focus proxy comes last because it depends on
// which controls are enabled by then.
OperationBoxWidget::OperationBoxWidget(const OperationBoxKind& kind, const BoxLayout& layout,
                                       std::vector<BoxValue> members, UserServices& services, QWidget* parent)
    : OperationBox(parent),
      services_(services),
      radios_(new QButtonGroup(this)),
      refusal_(services),
      controller_(layout, std::move(members), *this)
{
    setObjectName(layout.className);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 0, 2, 0);
    row->addWidget(new QLabel(QString::fromUtf8(kind.title), this));
    for (const BoxField& field : layout.fields) AddField(field);
    row->addStretch(1);
    std::vector<std::string> families;
    // The installed families are asked for only when the layout has a font table; other boxes open
    // with an empty list.
    if (layout.fontTable) families = services_.ListFontFamilies();
    controller_.Open(families);
    UpdateFocusProxy();
}

OperationBoxWidget::~OperationBoxWidget()
{
    // Fields that lose the focus as they go take nothing.
    retired_ = true;
}

// Appends one field to the row that the constructor has already installed as the layout; the cast
// relies on that. Each control is a child of the box, so the maps hold plain pointers without
// owning them.
void OperationBoxWidget::AddField(const BoxField& field)
{
    auto* row = static_cast<QHBoxLayout*>(layout());
    const QString text = QString::fromUtf8(field.text);
    // Check boxes and radios carry their text as their own caption, so a separate label would show
    // it twice.
    const bool labelled = field.control != BoxControl::Check && field.control != BoxControl::Radio;
    if (labelled && !text.isEmpty()) {
        auto* label = new QLabel(text, this);
        row->addWidget(label);
        // A label with an id shares the map with the controls, so SetEnabled can grey it like a
        // field.
        if (field.labelId != 0) widgets_[field.labelId] = label;
    }
    QWidget* control = nullptr;
    switch (field.control) {
        case BoxControl::FloatEdit:
        case BoxControl::WholeEdit: {
            auto* edit = new QLineEdit(this);
            edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QString(kEditChars, '0')));
            editIds_[edit] = field.id;
            control = edit;
            break;
        }
        case BoxControl::Check: {
            auto* check = new QCheckBox(text, this);
            // The clicked signal comes from a press and not from setChecked, so values the
            // controller writes do not return to it as user input.
            connect(check, &QCheckBox::clicked, this, [this, id = field.id] { controller_.OnPress(id); });
            control = check;
            break;
        }
        case BoxControl::Radio: {
            auto* radio = new QRadioButton(text, this);
            radios_->addButton(radio);
            connect(radio, &QRadioButton::clicked, this, [this, id = field.id] { controller_.OnPress(id); });
            control = radio;
            break;
        }
        case BoxControl::List:
        case BoxControl::FontList: {
            auto* list = new QComboBox(this);
            if (field.control == BoxControl::FontList)
                list->setFixedWidth(list->fontMetrics().horizontalAdvance(QString(kFontListChars, 'M')));
            // Likewise, activated reports the user's choice only; setCurrentIndex and refilling
            // the list do not emit it.
            connect(list, &QComboBox::activated, this, [this, id = field.id] { controller_.OnSelect(id); });
            control = list;
            break;
        }
    }
    control->installEventFilter(this);
    widgets_[field.id] = control;
    row->addWidget(control);
}

void OperationBoxWidget::ValuesToControls()
{
    controller_.ValuesToControls();
}

// The box is retired before its values are read, and nothing sets the flag back: a field that
// loses the focus afterwards is not taken a second time.
void OperationBoxWidget::ValuesFromControls()
{
    retired_ = true;
    controller_.ValuesFromControls();
}

QWidget* OperationBoxWidget::Control(int id) const
{
    const auto found = widgets_.find(id);
    return found == widgets_.end() ? nullptr : found->second;
}

bool OperationBoxWidget::eventFilter(QObject* watched, QEvent* event)
{
    // Neither key confirms or closes a box, and the main window's keys do
    // not see them either.
    if (IsEnterOrEsc(event)) {
        // Accepting a ShortcutOverride claims the key from the shortcuts, so Qt sends it on as an
        // ordinary KeyPress; that one is caught here too, and returning true keeps it from the
        // control.
        event->accept();
        return true;
    }
    // While a refusal is pending, no field is taken on leaving. Otherwise the value is taken
    // before the control handles its own focus loss, since a filter runs first and the event is
    // then passed on.
    if (event->type() == QEvent::FocusOut && !retired_ && !refusal_.Pending()) {
        const auto found = editIds_.find(watched);
        // A popup (the field's own context menu) gives the focus back.
        if (found != editIds_.end() && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            controller_.OnLeave(found->second);
    }
    return OperationBox::eventFilter(watched, event);
}

// Picks the first enabled edit in screen order and falls back to the first control when there is
// none. With a check box, a disabled edit and an enabled edit, the third gets the focus; if both
// edits are disabled, the check box does.
void OperationBoxWidget::UpdateFocusProxy()
{
    QWidget* first = nullptr;
    for (const BoxField& field : controller_.Layout().fields) {
        QWidget* control = Control(field.id);
        if (!first) first = control;
        if ((field.control == BoxControl::FloatEdit || field.control == BoxControl::WholeEdit) &&
            control->isEnabled()) {
            first = control;
            break;
        }
    }
    setFocusProxy(first);
}

// An empty result means either an empty field or an id that is not an edit.
std::string OperationBoxWidget::Text(int id) const
{
    const auto* edit = qobject_cast<const QLineEdit*>(Control(id));
    return edit ? edit->text().toStdString() : std::string();
}

void OperationBoxWidget::SetText(int id, const std::string& text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(Control(id))) edit->setText(QString::fromStdString(text));
}

bool OperationBoxWidget::Checked(int id) const
{
    const auto* button = qobject_cast<const QAbstractButton*>(Control(id));
    return button && button->isChecked();
}

void OperationBoxWidget::SetChecked(int id, bool checked)
{
    auto* button = qobject_cast<QAbstractButton*>(Control(id));
    if (!button || button->isChecked() == checked) return;
    // A radio of an exclusive group can only be unchecked outside it.
    const bool exclusive = button->group() && button->group()->exclusive();
    // With exclusivity off, checking one radio does not clear the others, so each radio of the
    // group needs its own call.
    if (exclusive) button->group()->setExclusive(false);
    button->setChecked(checked);
    if (exclusive) button->group()->setExclusive(true);
}

// Returns -1 both for a list with nothing selected and for an id that is not a list.
int OperationBoxWidget::Selection(int id) const
{
    const auto* list = qobject_cast<const QComboBox*>(Control(id));
    return list ? list->currentIndex() : -1;
}

void OperationBoxWidget::SetSelection(int id, int index)
{
    if (auto* list = qobject_cast<QComboBox*>(Control(id))) list->setCurrentIndex(index);
}

void OperationBoxWidget::SetItems(int id, const std::vector<std::string>& items)
{
    auto* list = qobject_cast<QComboBox*>(Control(id));
    if (!list) return;
    // Clearing drops the selection, and Qt selects the first entry added to an empty list, so the
    // wanted index has to be set after the items.
    list->clear();
    for (const std::string& item : items) list->addItem(QString::fromStdString(item));
}

void OperationBoxWidget::SetEnabled(int id, bool enabled)
{
    if (QWidget* widget = Control(id)) widget->setEnabled(enabled);
    UpdateFocusProxy();
}

void OperationBoxWidget::Refuse(int id, const std::string& message, const std::string& inForce)
{
    if (auto* edit = qobject_cast<QLineEdit*>(Control(id))) refusal_.Refuse(*edit, message, inForce);
}

// The factory and the boxes it makes keep a reference to services, which must outlive them. A kind
// without a layout gives null, so the caller has to test the result; a box that is made belongs to
// its parent.
OperationBoxFactory MakeOperationBoxFactory(UserServices& services)
{
    return [&services](const OperationBoxKind& kind, std::vector<BoxValue> members,
                       QWidget* parent) -> OperationBox* {
        const BoxLayout* layout = FindBoxLayout(kind.kind);
        if (!layout) return nullptr;
        return new OperationBoxWidget(kind, *layout, std::move(members), services, parent);
    };
}
