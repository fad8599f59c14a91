// A user's answer to a modal dialog that a command or another dialog runs:
// the answer acts on the dialog once its event loop runs, and presses its
// buttons by their texts.
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// The dialog's button with this text, or null.
inline QPushButton* ButtonTexted(const QWidget& dialog, const char* text)
{
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text() == QString::fromUtf8(text)) return button;
    return nullptr;
}

inline void Press(const QWidget& dialog, const char* text)
{
    QPushButton* button = ButtonTexted(dialog, text);
    ASSERT_NE(button, nullptr) << text;
    button->click();
}

// Answers the next modal dialog shown, which must be a Dialog; any other is
// closed, so that the test goes on. Count the answers with `answered`.
// When the dialog need not open, the answer waits for the events that the
// command processes, or those of a processEvents() after it.
template <class Dialog>
void AnswerNextDialog(std::function<void(Dialog&)> answer, std::shared_ptr<int> answered = nullptr,
                      bool mustOpen = true)
{
    QTimer::singleShot(0, [answer = std::move(answer), answered, mustOpen] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<Dialog*>(modal);
        if (dialog == nullptr) {
            if (mustOpen) ADD_FAILURE() << "no dialog of the expected type is open";
            if (modal) modal->close();
            return;
        }
        if (answered) ++*answered;
        answer(*dialog);
    });
}

// A mouse press, release or double-click of one button at a point of the widget.
inline void SendMouse(QWidget& widget, QEvent::Type type, Qt::MouseButton button, QPoint at)
{
    QMouseEvent event(type, QPointF(at), widget.mapToGlobal(QPointF(at)), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}
