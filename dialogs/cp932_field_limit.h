// The length limit of a dialog's text field, counted in CP932 bytes as the
// drawing stores its texts: a field of 8 takes eight letters or four kanji.
#pragma once

#include <cstddef>

class QLineEdit;

// Refuses an edit that would make the field's text longer than `bytes`.
void LimitToCp932Bytes(QLineEdit& field, std::size_t bytes);
