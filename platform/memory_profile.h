// A profile that lives only in memory, for tests and for runs that must not
// touch the user's settings.
#pragma once

#include "platform/profile.h"

#include <map>
#include <string>
#include <utility>

class MemoryProfile : public Profile {
public:
    std::string GetString(const std::string& section, const std::string& key,
                          const std::string& fallback) const override;
    int GetInt(const std::string& section, const std::string& key, int fallback) const override;
    void WriteString(const std::string& section, const std::string& key, const std::string& value) override;
    void WriteInt(const std::string& section, const std::string& key, int value) override;
    void RemoveKey(const std::string& section, const std::string& key) override;

private:
    std::map<std::pair<std::string, std::string>, std::string> values_;
};
