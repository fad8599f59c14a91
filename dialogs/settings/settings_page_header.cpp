/*
 * Builds a page's head row, the style's information icon beside one stacked label per note; the
 * labels belong to the page, but the row has no parent until the caller puts it in a layout.
 */
#include "dialogs/settings/settings_page_header.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

QHBoxLayout* MakeSettingsPageHeader(QWidget& page, std::initializer_list<const char*> notes)
{
    auto* row = new QHBoxLayout;
    auto* icon = new QLabel(&page);
    const int size = page.style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
    icon->setPixmap(page.style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(size, size));
    row->addWidget(icon, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    for (const char* note : notes) texts->addWidget(new QLabel(QString::fromUtf8(note), &page));
    row->addLayout(texts, 1);
    return row;
}
