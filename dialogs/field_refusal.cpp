#include "dialogs/field_refusal.h"

#include "platform/user_services.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

#include <functional>

namespace {

// Runs `run` once no mouse button is held any more, from the event loop,
// unless its context went meanwhile.
class AfterButtonsUp : public QObject {
public:
    AfterButtonsUp(QObject* context, std::function<void()> run) : QObject(context), run_(std::move(run))
    {
        if (QGuiApplication::mouseButtons() == Qt::NoButton) {
            Run();
        } else {
            qApp->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton) {
            qApp->removeEventFilter(this);
            Run();
        }
        return false;
    }

private:
    void Run()
    {
        // After the event on hand (the focus change or the release) is done.
        QTimer::singleShot(0, parent(), [this, run = std::move(run_)] {
            deleteLater();
            run();
        });
    }
    std::function<void()> run_;
};

}  // namespace

void FieldRefusal::Refuse(QLineEdit& field, const std::string& message, const std::string& inForce)
{
    if (pending_) return;
    pending_ = true;
    new AfterButtonsUp(&field, [this, edit = &field, message, inForce] {
        services_.ShowMessage(message);
        edit->setText(QString::fromStdString(inForce));
        // A floating picker's field is in a window of its own, which the
        // click into the view deactivated.
        edit->activateWindow();
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
        pending_ = false;
    });
}
