// The program's profile as an INI file. Its default place is
// <XDG config>/PELLAR KOVA/Quendol2.ini: the organisation level of the
// profile key becomes the maker's folder "PELLAR KOVA", as for the data
// folder, and the application level the file name.
#pragma once

#include "platform/profile.h"

#include <QSettings>

#include <filesystem>

class IniProfile : public Profile {
public:
    // The program's own profile file.
    IniProfile();
    explicit IniProfile(const std::filesystem::path& file);

    static std::filesystem::path DefaultFile();

    std::string GetString(const std::string& section, const std::string& key,
                          const std::string& fallback) const override;
    int GetInt(const std::string& section, const std::string& key, int fallback) const override;
    void WriteString(const std::string& section, const std::string& key, const std::string& value) override;
    void WriteInt(const std::string& section, const std::string& key, int value) override;
    void RemoveKey(const std::string& section, const std::string& key) override;

private:
    QSettings settings_;
};
