// Pictures the tests render for a person to look at. They go to the folder
// that QUENDOL_TEST_ARTEFACTS names, when it names one; otherwise to a
// temporary folder of the test program's own, removed as it ends, so that a
// test run leaves nothing behind in the checkout or its working folder.
#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>

// Where a picture of that file name goes.
inline QString TestArtefactPath(const QString& fileName)
{
    static const QString folder = [] {
        const QString asked = qEnvironmentVariable("QUENDOL_TEST_ARTEFACTS");
        if (!asked.isEmpty() && QDir().mkpath(asked)) return asked;
        static const QTemporaryDir own;
        return own.path();
    }();
    return folder + "/" + fileName;
}
