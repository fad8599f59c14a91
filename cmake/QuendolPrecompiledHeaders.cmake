# Precompiled headers: the system headers (standard library, GoogleTest, Qt)
# that nearly every file of a target includes. Parsing them is most of the
# time a test file takes to compile; they change only with the system, so a
# change to our own headers never rebuilds them.

option(QUENDOL_PRECOMPILE_HEADERS "Precompile the system headers of every target" ON)

set(QUENDOL_PCH_STANDARD
    <algorithm> <array> <cmath> <cstddef> <cstdint> <cstring> <filesystem> <functional> <limits>
    <map> <memory> <optional> <span> <string> <string_view> <utility> <vector>)
set(QUENDOL_PCH_QT
    <QApplication> <QComboBox> <QDialog> <QGridLayout> <QHBoxLayout> <QImage> <QLabel> <QLineEdit>
    <QMouseEvent> <QPainter> <QPushButton> <QString> <QVBoxLayout> <QWidget>)
set(QUENDOL_PCH_TESTS <gtest/gtest.h> <gmock/gmock.h>)

# Gives TARGET the precompiled headers of its kind: "core" (standard C++),
# "qt" (with Qt's), "core-test" or "qt-test" (with GoogleTest's as well).
function(quendol_precompile target kind)
    if(NOT QUENDOL_PRECOMPILE_HEADERS)
        return()
    endif()
    set(headers ${QUENDOL_PCH_STANDARD})
    if(kind MATCHES "^qt")
        list(APPEND headers ${QUENDOL_PCH_QT})
    endif()
    if(kind MATCHES "test$")
        list(APPEND headers ${QUENDOL_PCH_TESTS})
    endif()
    target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
