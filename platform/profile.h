// The program's profile: named sections of string and integer values that
// last between runs (the recent-file list among them). The Qt implementation
// keeps them in an INI file; MemoryProfile keeps them in memory for tests.
#pragma once

#include <string>

class Profile {
public:
    virtual ~Profile() = default;
    virtual std::string GetString(const std::string& section, const std::string& key,
                                  const std::string& fallback) const = 0;
    virtual int GetInt(const std::string& section, const std::string& key, int fallback) const = 0;
    virtual void WriteString(const std::string& section, const std::string& key,
                             const std::string& value) = 0;
    virtual void WriteInt(const std::string& section, const std::string& key, int value) = 0;
    virtual void RemoveKey(const std::string& section, const std::string& key) = 0;
};
