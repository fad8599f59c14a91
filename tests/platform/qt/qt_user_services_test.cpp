#include "platform/qt/qt_user_services.h"

#include <gtest/gtest.h>
#include <QWidget>

namespace {

TEST(QtUserServices, ConstructsWithAndWithoutParentAndListsFonts)
{
    QWidget window;
    QtUserServices services(&window);
    services.SetParent(nullptr);
    // The build machine has the IPA fonts installed.
    EXPECT_FALSE(services.ListFontFamilies().empty());
}

}  // namespace
