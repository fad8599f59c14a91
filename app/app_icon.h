// The program's icon: a house floor plan on a blue tile, drawn at any size.
#pragma once

#include <QIcon>
#include <QPixmap>

QPixmap DrawAppIcon(int size);
// The icon at the usual window-icon sizes.
QIcon AppIcon();
