// A German LC_NUMERIC (a comma for the decimal point) for a test, from the
// system's locales or else built for the test from the locale sources: what
// is written or read in the C locale's spelling must not change under it.
#pragma once

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

class GermanNumbers : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* current = std::setlocale(LC_NUMERIC, nullptr);
        saved_ = current ? current : "C";
        if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) return;
        std::string pattern = (std::filesystem::temp_directory_path() / "quendol_locale_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        const std::string built = (folder_ / "de_DE.UTF-8").string();
        const std::string command = "localedef -i de_DE -f UTF-8 '" + built + "' >/dev/null 2>&1";
        if (std::system(command.c_str()) == 0) {
            setenv("LOCPATH", folder_.c_str(), 1);
            if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) return;
        }
        if (std::getenv("CI")) FAIL() << "no German locale: the install script installs the package locales";
        GTEST_SKIP() << "no German locale, and none could be built";
    }
    void TearDown() override
    {
        std::setlocale(LC_NUMERIC, saved_.c_str());
        unsetenv("LOCPATH");
        if (!folder_.empty()) std::filesystem::remove_all(folder_);
    }

private:
    std::string saved_;
    std::filesystem::path folder_;
};
