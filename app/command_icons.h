// The pictures of the toolbar buttons, drawn in code at any size: each is a
// few outlines on a 16 x 16 grid, and the floor and layer buttons show their
// number.
#pragma once

#include "resources/command_texts.h"

#include <QIcon>
#include <QPixmap>

QPixmap DrawCommandIcon(CommandIcon icon, int number, int size);
// The icon at the usual toolbar sizes; a null icon for CommandIcon::None.
QIcon CommandIconOf(CommandIcon icon, int number);
