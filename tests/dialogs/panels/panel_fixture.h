// The main window on a new drawing, shown and active, with the view's
// commands bound as the program binds them: the general-tool picker, the
// numeric-entry boxes and the numeric-input dialog as the user meets them.
// Settings and the shared tool state start afresh and are put back after.
#pragma once

// Before any Qt header: it has a variable named like Qt's "slots" keyword.
#include "tools/framework/recording_tool.h"

#include "app/frame_fixture.h"

#include "app/msg_operate_dlg.h"
#include "app/operation_bar.h"
#include "dialogs/panels/operation_box_widget.h"
#include "dialogs/panels/pop_entity_dlg.h"
#include "resources/command_ids.h"
#include "view/window/quendol_view.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <memory>
#include <vector>

// A recording tool that also notes the move box's angle as each press
// reaches it.
class PressTool : public RecordingTool {
public:
    using RecordingTool::RecordingTool;
    void OnLButtonDown(CQuendolView& view, unsigned flags, IntPoint p) override
    {
        moveAngleAtPress.push_back(g_moveAngle);
        RecordingTool::OnLButtonDown(view, flags, p);
    }
    std::vector<float> moveAngleAtPress;
};

class PanelFixture : public FrameFixture {
protected:
    void SetUp() override
    {
        ApplySettingStartValues();
        ResetSharedToolState();
        g_pickerKind = 0;
        FrameFixture::SetUp();
        for (const CommandBinding& binding : frame_->GetView()->CommandBindings())
            frame_->BindCommand(binding);
        frame_->resize(1000, 700);
        frame_->show();
        Activate(frame_.get());
    }
    void TearDown() override
    {
        frame_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        tools_.clear();
        FrameFixture::TearDown();
        ResetSharedToolState();
        ApplySettingStartValues();
        g_pickerKind = 0;
    }

    static void Activate(QWidget* window)
    {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    PressTool& Tool(std::int32_t id)
    {
        tools_.push_back(std::make_unique<PressTool>(id));
        return *tools_.back();
    }

    // "汎用機能" as its menu item gives it.
    void GeneralTools() { ASSERT_TRUE(frame_->SendCommand(kCmdToolGeneral)); }
    CPopEntityDlg* Picker() const { return qobject_cast<CPopEntityDlg*>(frame_->Popup(8)); }
    OperationBoxWidget* Box() const
    {
        return dynamic_cast<OperationBoxWidget*>(frame_->GetOperationBar()->CurrentBox());
    }
    QLineEdit* Edit(int id) const { return qobject_cast<QLineEdit*>(Box()->Control(id)); }
    bool BarShown() const { return !frame_->GetOperationBar()->isHidden(); }
    QWidget* ViewPort() const { return frame_->GetView()->viewport(); }
    QString Prompt() const { return frame_->MessageWindow()->Text(); }

    std::vector<std::unique_ptr<PressTool>> tools_;
};
