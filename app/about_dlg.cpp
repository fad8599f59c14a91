/*
 * Lays the box out in three columns, the icon, the two lines of text and the OK button, which
 * closes the dialog through accept().
 */
#include "app/about_dlg.h"

#include "app/app_icon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Quendol2 のバージョン情報");

    auto* icon = new QLabel;
    icon->setPixmap(DrawAppIcon(48));
    icon->setAlignment(Qt::AlignTop);

    auto* texts = new QVBoxLayout;
    texts->addWidget(new QLabel("Quendol2 Version 2.0"));
    texts->addWidget(new QLabel("Copyright (C) PELLAR KOVA"));
    // This stretch and the one below the button push both columns to the top, level with the icon.
    texts->addStretch();

    auto* ok = new QPushButton("OK");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(16);
    layout->addWidget(icon);
    layout->addLayout(texts, 1);
    layout->addLayout(buttons);
    // The dialog keeps the size its contents ask for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
