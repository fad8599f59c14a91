// The buttons that end the drawing's settings dialogs: OK, the default
// button, with the dialog's own text, and "キャンセル".
#pragma once

class QDialog;
class QDialogButtonBox;

// The buttons run the dialog's accept() and reject(), so a dialog that checks
// its fields on OK overrides accept().
QDialogButtonBox* MakeOkCancelButtons(QDialog& dialog, const char* okText);
