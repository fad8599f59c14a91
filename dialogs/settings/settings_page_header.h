// The head of a page of the pen settings dialog: the information icon beside
// the page's notes.
#pragma once

#include <initializer_list>

class QHBoxLayout;
class QWidget;

QHBoxLayout* MakeSettingsPageHeader(QWidget& page, std::initializer_list<const char*> notes);
