// Qt's own texts (the buttons of message boxes, the file and print dialogs)
// in Japanese, as the rest of the program speaks, whatever the desktop's
// language.
#pragma once

class QCoreApplication;
class QTranslator;

// Installs Qt's Japanese translations from Qt's translations folder (Debian's
// qt6-translations-l10n) and returns them, owned by the application. Null,
// with Qt's English texts left, when they are not installed.
QTranslator* InstallQtJapaneseTranslations(QCoreApplication& application);
