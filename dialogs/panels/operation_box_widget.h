// The numeric-entry boxes as widgets in the operation bar: the box's title,
// then its fields in screen order with their labels, laid out from the box's
// table (operation_box_fields.h), over an OperationBoxController.
//
// An edit field's value is taken when the field loses the focus, also when a
// click into the view takes it, before the tool sees the click. A refused
// field's message waits until the mouse buttons are up, so that it neither
// swallows the click nor keeps the mouse; the field then shows the value in
// force and takes the focus back (FieldRefusal). Enter and Esc reach neither
// the box nor the main window.
#pragma once

#include "dialogs/field_refusal.h"
#include "dialogs/panels/operation_box.h"
#include "dialogs/panels/operation_box_controller.h"
#include "platform/user_services.h"

#include <map>

class QButtonGroup;

class OperationBoxWidget final : public OperationBox, private BoxControls {
    Q_OBJECT
public:
    OperationBoxWidget(const OperationBoxKind& kind, const BoxLayout& layout, std::vector<BoxValue> members,
                       UserServices& services, QWidget* parent);
    ~OperationBoxWidget() override;

    void ValuesToControls() override;
    void ValuesFromControls() override;

    // The control or label of an id, or null.
    QWidget* Control(int id) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddField(const BoxField& field);
    // The first field that takes typing and is enabled gets the focus the
    // frame gives the box.
    void UpdateFocusProxy();

    std::string Text(int id) const override;
    void SetText(int id, const std::string& text) override;
    bool Checked(int id) const override;
    void SetChecked(int id, bool checked) override;
    int Selection(int id) const override;
    void SetSelection(int id, int index) override;
    void SetItems(int id, const std::vector<std::string>& items) override;
    void SetEnabled(int id, bool enabled) override;
    void Refuse(int id, const std::string& message, const std::string& inForce) override;

    UserServices& services_;
    std::map<int, QWidget*> widgets_;  // controls and labels with an id
    std::map<QObject*, int> editIds_;
    QButtonGroup* radios_;
    bool retired_ = false;
    FieldRefusal refusal_;
    OperationBoxController controller_;
};

// The frame's factory of the fourteen boxes (CMainFrame::SetOperationBoxFactory).
OperationBoxFactory MakeOperationBoxFactory(UserServices& services);
