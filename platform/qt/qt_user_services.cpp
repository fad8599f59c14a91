/*
 * Puts the program's questions to the user through modal Qt dialogs and turns their results into
 * plain values. Strings cross as UTF-8 and become QString only in here. The file choosers share
 * RunFileDialog and differ in the mode they pass and in how much of its answer they hand on. An
 * empty optional means that the user chose nothing. A call that shows a dialog returns only once
 * that dialog is closed.
 */
#include "platform/qt/qt_user_services.h"

#include "platform/qt/qt_gdi_objects.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

#include <algorithm>
#include <iostream>
#include <utility>

namespace {

const QString kTitle = QStringLiteral("Quendol2");

QString ToQString(const std::string& text)
{
    return QString::fromStdString(text);
}

// "label (patterns)": QFileDialog takes the patterns from the last
// parentheses, and HideNameFilterDetails shows the label alone, since the
// labels already carry their own "(*.DXF)".
QStringList NameFilters(const std::vector<FileFilter>& filters)
{
    QStringList names;
    for (const FileFilter& filter : filters) {
        QStringList patterns;
        for (const std::string& pattern : filter.patterns) patterns << ToQString(pattern);
        names << ToQString(filter.label) + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                     QLatin1Char(')');
    }
    return names;
}

// The extension a filter stands for ("*.png" gives "png"), or `fallback`
// for one that names no single extension ("*").
QString FilterSuffix(const std::vector<FileFilter>& filters, int index, const QString& fallback)
{
    // A filter name that is not found arrives here as index -1 and gets the fallback.
    if (index < 0 || std::size_t(index) >= filters.size() || filters[std::size_t(index)].patterns.empty())
        return fallback;
    const QString pattern = ToQString(filters[std::size_t(index)].patterns.front());
    // Cut before the prefix is tested, but used only if the test passes. "*.tar.gz" gives
    // "tar.gz", while "*.*" leaves "*" and so takes the fallback.
    const QString suffix = pattern.mid(2);
    if (!pattern.startsWith(QStringLiteral("*.")) || suffix.isEmpty() || suffix.contains(QLatin1Char('*')) ||
        suffix.contains(QLatin1Char('?')))
        return fallback;
    return suffix;
}

// Runs one open or save dialog to its end. The chosen filter is reported as an index into
// request.filters, found by looking its name up in the list built from them.
std::optional<SaveFileChoice> RunFileDialog(QWidget* parent, const FileDialogRequest& request,
                                            QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, ToQString(request.title));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    const QStringList names = NameFilters(request.filters);
    if (!request.filters.empty()) dialog.setNameFilters(names);
    // Callers may hand over the default extension as "*.bmp" or ".bmp".
    QString fallback = ToQString(request.defaultExtension);
    // "*.bmp" loses the star, then the dot, and ends as "bmp". An empty string starts with
    // neither, so the loop also ends when nothing is left.
    while (fallback.startsWith(QLatin1Char('*')) || fallback.startsWith(QLatin1Char('.')))
        fallback.remove(0, 1);
    // A name typed without an extension gets the one of the chosen filter,
    // before the dialog asks whether to replace an existing file.
    dialog.setDefaultSuffix(FilterSuffix(request.filters, 0, fallback));
    // The suffix has to follow the filter while the dialog is open. The lambda refers to locals of
    // this function, which works because the dialog is run and destroyed within it.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
        dialog.setDefaultSuffix(FilterSuffix(request.filters, int(names.indexOf(filter)), fallback));
    });
    if (!request.initialPath.empty()) {
        const QString initial = ToQString(request.initialPath);
        // An existing folder only sets where the dialog opens. Anything else, including a file
        // that does not exist yet, is offered as the selected name.
        if (QFileInfo(initial).isDir()) {
            dialog.setDirectory(initial);
        } else {
            dialog.selectFile(initial);
        }
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    // The lookup gives -1 when no name matches, as when the request has no filters, and this is
    // reported as 0. An index of 0 therefore does not prove that the request has a filter.
    const int filter = int(names.indexOf(dialog.selectedNameFilter()));
    return SaveFileChoice{dialog.selectedFiles().constFirst().toStdString(),
                          std::size_t(std::max(filter, 0))};
}

}  // namespace

void QtUserServices::ShowMessage(const std::string& text)
{
    // Written before the box opens, so the text is already out while the box waits for its click.
    if (messageOutput_ != MessageOutput::Box) std::cerr << text << std::endl;
    if (messageOutput_ == MessageOutput::StandardError) return;
    // parent_ is a QPointer and turns null when the widget is destroyed; the box then simply has
    // no parent.
    QMessageBox box(QMessageBox::NoIcon, kTitle, ToQString(text), QMessageBox::Ok, parent_);
    box.exec();
}

MessageAnswer QtUserServices::AskYesNo(const std::string& text)
{
    // No standard buttons are asked for, because the Japanese ones are added by hand below. The
    // answer is then read by comparing clickedButton with the pointers kept here, not from the
    // result of exec.
    QMessageBox box(QMessageBox::NoIcon, kTitle, ToQString(text), QMessageBox::NoButton, parent_);
    QPushButton* yes = box.addButton(QStringLiteral("はい"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("いいえ"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    // Escape, or closing the box, counts as No.
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes ? MessageAnswer::Yes : MessageAnswer::No;
}

MessageAnswer QtUserServices::AskYesNoCancel(const std::string& text)
{
    QMessageBox box(QMessageBox::NoIcon, kTitle, ToQString(text), QMessageBox::NoButton, parent_);
    QPushButton* yes = box.addButton(QStringLiteral("はい"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("いいえ"), QMessageBox::NoRole);
    QPushButton* cancel = box.addButton(QStringLiteral("キャンセル"), QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    // Escape must lead to Cancel here, not to No, since the caller tells the two apart.
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == yes) return MessageAnswer::Yes;
    return box.clickedButton() == no ? MessageAnswer::No : MessageAnswer::Cancel;
}

void QtUserServices::Beep()
{
    QApplication::beep();
}

std::optional<std::string> QtUserServices::ChooseFileToOpen(const FileDialogRequest& request)
{
    std::optional<SaveFileChoice> choice = RunFileDialog(parent_, request, QFileDialog::AcceptOpen);
    if (!choice) return std::nullopt;
    // The filter index is dropped; only the path matters when opening.
    return std::move(choice->path);
}

std::optional<std::string> QtUserServices::ChooseFileToSave(const FileDialogRequest& request)
{
    std::optional<SaveFileChoice> choice = RunFileDialog(parent_, request, QFileDialog::AcceptSave);
    if (!choice) return std::nullopt;
    return std::move(choice->path);
}

std::optional<SaveFileChoice> QtUserServices::ChooseFileAndFilterToSave(const FileDialogRequest& request)
{
    return RunFileDialog(parent_, request, QFileDialog::AcceptSave);
}

std::optional<std::string> QtUserServices::ChooseFolder(const std::string& title, const std::string& initial)
{
    const QString folder = QFileDialog::getExistingDirectory(parent_, ToQString(title), ToQString(initial),
                                                             QFileDialog::ShowDirsOnly);
    // Qt reports a cancelled folder dialog as an empty string.
    if (folder.isEmpty()) return std::nullopt;
    return folder.toStdString();
}

std::optional<COLORREF> QtUserServices::ChooseColour(COLORREF initial, CustomColours& customColours)
{
    // Qt keeps the custom colours in one static table for all its colour dialogs, so they are
    // loaded before this dialog is built.
    for (int i = 0; i < static_cast<int>(customColours.size()); ++i) {
        QColorDialog::setCustomColor(i, ToQColor(customColours[i]));
    }
    QColorDialog dialog(ToQColor(initial), parent_);
    // The result is kept so that the colours can be read back before the early return for a
    // cancelled dialog.
    const bool accepted = dialog.exec() == QDialog::Accepted;
    for (int i = 0; i < static_cast<int>(customColours.size()); ++i) {
        customColours[i] = ToColorRef(QColorDialog::customColor(i));
    }
    if (!accepted) return std::nullopt;
    return ToColorRef(dialog.selectedColor());
}

std::vector<std::string> QtUserServices::ListFontFamilies()
{
    std::vector<std::string> families;
    for (const QString& family : QFontDatabase::families()) families.push_back(family.toStdString());
    return families;
}
