// The buttons that end the drawing's settings dialogs: OK, the default
// button, with the dialog's own text, and "キャンセル".
#pragma once

#include <functional>

class QDialog;
class QDialogButtonBox;

// The buttons run the dialog's accept() and reject(), so a dialog that checks
// its fields on OK overrides accept().
QDialogButtonBox* MakeOkCancelButtons(QDialog& dialog, const char* okText);
// Adds "出荷時設定" before them, which runs onClick.
void AddFactorySettingsButton(QDialogButtonBox& buttons, std::function<void()> onClick);
