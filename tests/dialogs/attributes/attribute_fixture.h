// The select tool over the plan of every kind with the application's
// attribute dispatch installed. A dialog that a double click opens runs
// modally; the test's actions on it run as soon as it shows, and a dialog
// of another kind than expected is cancelled so that the test goes on.
#pragma once

#include "tools/editing/select_tool_fixture.h"

#include "dialogs/attributes/attribute_dialog.h"
#include "dialogs/attributes/attribute_dispatch.h"
#include "document/protection.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <functional>

class AttributeFixture : public SelectToolFixture {
protected:
    void SetUp() override
    {
        SelectToolFixture::SetUp();
        SetAttributeDialogDispatch(ChangeEntityAttributes);
    }

    // Runs `act` on the next modal dialog once it shows; true in *opened
    // when it was a Dialog.
    template <typename Dialog>
    void WhenOpen(std::function<void(Dialog&)> act, bool* opened = nullptr)
    {
        QTimer::singleShot(0, [act, opened] {
            QWidget* modal = QApplication::activeModalWidget();
            auto* dialog = qobject_cast<Dialog*>(modal);
            if (opened) *opened = dialog != nullptr;
            if (dialog) {
                act(*dialog);
            } else if (auto* other = qobject_cast<QDialog*>(modal)) {
                other->reject();
            }
        });
    }
    // Double-clicks the plan's point with `act` run on the dialog; whether
    // a Dialog opened.
    template <typename Dialog>
    bool EditAt(float x, float y, std::function<void(Dialog&)> act)
    {
        bool opened = false;
        WhenOpen<Dialog>(std::move(act), &opened);
        DoubleClick(At(x, y));
        QCoreApplication::processEvents();
        return opened;
    }
    static void Ok(AttributeDialog& dialog) { dialog.OkButton()->click(); }
    static void Cancel(AttributeDialog& dialog) { dialog.CancelButton()->click(); }
};
