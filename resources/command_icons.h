// The pictures of the toolbar buttons, drawn in code at any size: each is a
// few outlines on a 16 x 16 grid, and the floor and layer buttons show their
// number.
#pragma once

#include "resources/command_texts.h"

#include <QIcon>
#include <QPixmap>

#include <span>

QPixmap DrawCommandIcon(CommandIcon icon, int number, int size);

// A picture of another kind of button, drawn like the toolbar's: outlines on
// the 16 x 16 grid, each a path in the toolbar pictures' commands
// (command_icons.cpp), a pen and a fill (Qt::transparent for none).
struct IconOutline {
    QColor pen;
    QColor fill;
    const char* path;
    float width = 1.0f;
    bool dashed = false;
};
QPixmap DrawIconOutlines(std::span<const IconOutline> outlines, int size);
// The icon at the usual toolbar sizes; a null icon for CommandIcon::None.
QIcon CommandIconOf(CommandIcon icon, int number);
