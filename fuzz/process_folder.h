// A temporary folder for the files a fuzz target makes from its inputs,
// removed when the process ends. It lies in memory where the system offers a
// folder there: the targets that write files at every input run several
// times faster than on a disk.
#pragma once

#include "fuzz/require.h"

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

class ProcessFolder {
public:
    explicit ProcessFolder(const char* name)
    {
        std::error_code error;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", error)
                                               ? "/dev/shm"
                                               : std::filesystem::temp_directory_path();
        std::string pattern = (base / name).native() + "-XXXXXX";
        Require(mkdtemp(pattern.data()) != nullptr);
        path_ = pattern;
    }
    ~ProcessFolder()
    {
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    ProcessFolder(const ProcessFolder&) = delete;
    ProcessFolder& operator=(const ProcessFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};
