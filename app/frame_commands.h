// The commands of the main window: one QAction per command id, shared by the
// menu item, the toolbar button and the keys of the command; the binding that
// runs each; and the update pass that enables and checks them before a menu
// opens and on a short timer. A command without a binding stays disabled.
#pragma once

#include "resources/command_binding.h"

#include <QObject>
#include <QTimer>

#include <map>

class QAction;
class QWidget;

class FrameCommands : public QObject {
    Q_OBJECT
public:
    // Makes the actions of every command id, children of window, and gives
    // window the keys that work in the whole window.
    explicit FrameCommands(QWidget& window);

    // The action of a command id, or null.
    QAction* Action(int commandId) const;
    // Binds a command; a later binding of the same id replaces it.
    void Bind(CommandBinding binding);
    // Whether anything runs the command.
    bool IsBound(int commandId) const { return bindings_.contains(commandId); }
    // Runs the command when it is bound and its update leaves it enabled (a
    // command may become disabled between two update passes). True when it ran.
    bool Send(int commandId);
    // Enables and checks every action from its binding's update.
    void UpdateAll();
    // Gives the view the keys that work only while it or a child of it (its
    // in-place text box) has the focus: Enter, Tab and Delete.
    void AttachViewShortcuts(QWidget& view);

private:
    CommandUi StateOf(int commandId) const;

    std::map<int, QAction*> actions_;
    std::map<int, CommandBinding> bindings_;
    QTimer updateTimer_;
};
