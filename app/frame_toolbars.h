// The toolbars of the main window, built from their tables: flat buttons with
// tooltips and status prompts, free to dock on any side of the window.
#pragma once

#include "resources/toolbars.h"

class FrameCommands;
class QToolBar;
class QWidget;

// The bar of a table: the buttons are the commands' actions; the hosted
// window (or nothing, when null) takes the place the table marks for it.
QToolBar* MakeToolBar(const ToolBarSpec& spec, const FrameCommands& commands, QWidget* hosted,
                      QWidget* parent);
