// The list of the most recently used drawing files, newest first, as the File
// menu shows it. It is kept in the profile under "Recent File List", keys
// "File1".."File4".
#pragma once

#include "platform/profile.h"

#include <cstddef>
#include <string>
#include <vector>

class RecentFileList {
public:
    static constexpr std::size_t kMaxEntries = 4;

    // Puts the path at the top; an entry with the same path moves there, and
    // the oldest entry drops off when the list is full.
    void Add(const std::string& path);
    void Remove(const std::string& path);
    const std::vector<std::string>& Entries() const { return entries_; }

    // Replaces the entries by those of the profile (empty and repeated ones skipped).
    void Load(const Profile& profile);
    // Writes the entries and removes the keys of unused places, so that a
    // removed entry does not come back on the next start.
    void Save(Profile& profile) const;

private:
    std::vector<std::string> entries_;
};
