// main() of the test executables that need a QApplication (widgets, fonts,
// images). They run under QT_QPA_PLATFORM=offscreen unless told otherwise.
#include "platform/qt/qt_text_face_advances.h"

#include <gtest/gtest.h>
#include <QApplication>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // Texts are measured as the program measures them: by their faces.
    InstallQtTextFaceAdvances();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
