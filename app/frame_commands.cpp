/*
 * Keeps two maps under the command ids: the actions, made once in the constructor, and the
 * bindings, which arrive later and may be replaced. A triggered action goes through Send, which
 * looks up the binding at that moment, so a new binding needs no new connection. In the other
 * direction UpdateAll carries the state that StateOf works out back to the actions.
 */
#include "app/frame_commands.h"

#include "resources/accelerators.h"
#include "resources/command_icons.h"
#include "resources/command_texts.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

namespace {

// The time between two update passes: short enough that a toolbar button
// follows a change made by the mouse in the view.
constexpr int kUpdateIntervalMs = 250;

}  // namespace

FrameCommands::FrameCommands(QWidget& window) : QObject(&window)
{
    for (int id : AllCommandIds()) {
        const CommandTexts texts = TextsOfCommand(id);
        auto* action =
            new QAction(QString::fromStdString(texts.caption.empty() ? texts.tip : texts.caption), &window);
        if (!texts.tip.empty()) action->setToolTip(QString::fromStdString(texts.tip));
        action->setStatusTip(QString::fromStdString(texts.prompt));
        action->setIcon(CommandIconOf(texts.icon, texts.iconNumber));
        action->setEnabled(false);
        connect(action, &QAction::triggered, this, [this, id] {
            Send(id);
            UpdateAll();
        });
        actions_[id] = action;
    }
    for (const Accelerator& accelerator : kAccelerators) {
        // The id of each accelerator must be among AllCommandIds(): Action gives null for any
        // other, and the result is used unchecked here and in AttachViewShortcuts.
        QAction* action = Action(accelerator.commandId);
        action->setShortcuts(QKeySequence::listFromString(QString::fromUtf8(accelerator.keys)));
        // Added to the window itself, the keys work even for a command that no menu or toolbar
        // carries.
        if (accelerator.scope == KeyScope::Window) window.addAction(action);
    }
    connect(&updateTimer_, &QTimer::timeout, this, &FrameCommands::UpdateAll);
    updateTimer_.start(kUpdateIntervalMs);
}

QAction* FrameCommands::Action(int commandId) const
{
    const auto found = actions_.find(commandId);
    return found == actions_.end() ? nullptr : found->second;
}

void FrameCommands::Bind(CommandBinding binding)
{
    const int id = binding.commandId;
    bindings_[id] = std::move(binding);
    UpdateAll();
}

bool FrameCommands::Send(int commandId)
{
    const auto found = bindings_.find(commandId);
    if (found == bindings_.end() || !found->second.handler || !StateOf(commandId).enabled) return false;
    // A copy: the handler may bind its own id again.
    const CommandHandler handler = found->second.handler;
    handler();
    return true;
}

// Runs the update of each bound command four times a second, and again after a trigger or a Bind,
// so the updates must be quick and change nothing.
void FrameCommands::UpdateAll()
{
    for (const auto& [id, action] : actions_) {
        const CommandUi state = StateOf(id);
        action->setEnabled(state.enabled);
        // Checkable only while checked: an unchecked menu item then shows no
        // empty check box, and a click never toggles a mark by itself.
        action->setCheckable(state.checked);
        action->setChecked(state.checked);
    }
}

void FrameCommands::AttachViewShortcuts(QWidget& view)
{
    for (const Accelerator& accelerator : kAccelerators) {
        if (accelerator.scope != KeyScope::View) continue;
        QAction* action = Action(accelerator.commandId);
        // An action's default context is the whole window, which would take these keys away from
        // the widgets on the toolbars as well.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        view.addAction(action);
    }
}

CommandUi FrameCommands::StateOf(int commandId) const
{
    const auto found = bindings_.find(commandId);
    if (found == bindings_.end() || !found->second.handler) return {false, false};
    // The update starts from a fresh CommandUi and need set only what differs; a binding without
    // an update keeps those initial values.
    CommandUi state;
    if (found->second.update) found->second.update(state);
    return state;
}
