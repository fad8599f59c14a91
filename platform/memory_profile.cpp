/*
 * Keeps every value as text in one map keyed by section and key; integers are turned into text
 * when written and parsed again when read, so either getter can read what either writer stored.
 */
#include "platform/memory_profile.h"

#include <charconv>

std::string MemoryProfile::GetString(const std::string& section, const std::string& key,
                                     const std::string& fallback) const
{
    const auto found = values_.find({section, key});
    return found == values_.end() ? fallback : found->second;
}

int MemoryProfile::GetInt(const std::string& section, const std::string& key, int fallback) const
{
    const auto found = values_.find({section, key});
    if (found == values_.end()) return fallback;
    const std::string& text = found->second;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number that fits an int: "12x", " 12", "+12" and the empty text all
    // give the fallback.
    return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

void MemoryProfile::WriteString(const std::string& section, const std::string& key, const std::string& value)
{
    values_[{section, key}] = value;
}

void MemoryProfile::WriteInt(const std::string& section, const std::string& key, int value)
{
    WriteString(section, key, std::to_string(value));
}

void MemoryProfile::RemoveKey(const std::string& section, const std::string& key)
{
    // Erasing a key that is not there does nothing.
    values_.erase({section, key});
}
