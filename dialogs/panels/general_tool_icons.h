// The pictures of the general-tool picker's buttons: the twelve tools in
// their kind order, and the snap switch.
#pragma once

#include <QIcon>

QIcon GeneralToolIcon(int toolKind);
QIcon SnapSwitchIcon();
