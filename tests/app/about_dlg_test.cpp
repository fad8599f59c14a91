/*
 * Builds the about dialog without showing it, reads its labels and button through findChildren,
 * and clicks the button to see that the dialog ends accepted.
 */
#include "app/about_dlg.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QPushButton>

namespace {

TEST(AboutDlgTest, ShowsIconNameVersionMakerAndOk)
{
    CAboutDlg dialog;
    QStringList texts;
    int pictures = 0;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (!label->pixmap().isNull()) ++pictures;
        if (!label->text().isEmpty()) texts << label->text();
    }
    EXPECT_EQ(pictures, 1);
    EXPECT_EQ(texts, (QStringList{"Quendol2 Version 2.0", "Copyright (C) PELLAR KOVA"}));
    const auto buttons = dialog.findChildren<QPushButton*>();
    // Stops the test here on another count, since buttons[0] below needs an element.
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons[0]->text(), QString("OK"));
    buttons[0]->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

}  // namespace
