/*
 * Builds the button row that ends a settings dialog and routes OK and cancel to its virtual
 * accept() and reject(), so overrides run; a reset button can join the same box afterwards.
 */
#include "dialogs/settings/settings_buttons.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

QDialogButtonBox* MakeOkCancelButtons(QDialog& dialog, const char* okText)
{
    auto* buttons = new QDialogButtonBox(&dialog);
    buttons->addButton(QString::fromUtf8(okText), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QString::fromUtf8("キャンセル"), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return buttons;
}

void AddFactorySettingsButton(QDialogButtonBox& buttons, std::function<void()> onClick)
{
    QPushButton* factory = buttons.addButton(QString::fromUtf8("出荷時設定"), QDialogButtonBox::ResetRole);
    // Enter keeps pressing OK.
    factory->setAutoDefault(false);
    // The box is the connection's context object, so what onClick refers to must live as long as
    // the box.
    QObject::connect(factory, &QPushButton::clicked, &buttons, std::move(onClick));
}
