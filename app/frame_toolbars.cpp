/*
 * Turns a table of ids into a bar, in table order: 0 makes a separator, kHostedWindow places the
 * given widget, and another value adds the shared action of that command.
 */
#include "app/frame_toolbars.h"

#include "app/frame_commands.h"

#include <QToolBar>

QToolBar* MakeToolBar(const ToolBarSpec& spec, const FrameCommands& commands, QWidget* hosted,
                      QWidget* parent)
{
    auto* bar = new QToolBar(QString::fromUtf8(spec.title), parent);
    // QMainWindow tells toolbars apart by object name when it saves or restores their places.
    bar->setObjectName(QString("ToolBar%1").arg(spec.resourceId));
    bar->setAllowedAreas(Qt::AllToolBarAreas);
    bar->setIconSize(QSize(20, 20));
    for (int id : spec.buttons) {
        if (id == 0) {
            bar->addSeparator();
        } else if (id == kHostedWindow) {
            if (hosted) bar->addWidget(hosted);
        } else {
            bar->addAction(commands.Action(id));
        }
    }
    return bar;
}
