/*
 * Keeps a short list of distinct paths, newest first, and copies it to and from numbered profile
 * keys.
 */
#include "platform/recent_file_list.h"

#include <algorithm>

namespace {

const std::string kSection = "Recent File List";

std::string KeyOf(std::size_t index)
{
    return "File" + std::to_string(index + 1);
}

}  // namespace

void RecentFileList::Add(const std::string& path)
{
    // An empty entry would not survive saving, as Load skips empty values.
    if (path.empty()) return;
    Remove(path);
    entries_.insert(entries_.begin(), path);
    if (entries_.size() > kMaxEntries) entries_.resize(kMaxEntries);
}

void RecentFileList::Remove(const std::string& path)
{
    std::erase(entries_, path);
}

void RecentFileList::Load(const Profile& profile)
{
    entries_.clear();
    for (std::size_t i = 0; i < kMaxEntries; ++i) {
        std::string path = profile.GetString(kSection, KeyOf(i), "");
        // Skipping closes gaps: if only File1 and File3 are filled, they load as the first two
        // entries and are saved as File1 and File2.
        if (!path.empty() && std::find(entries_.begin(), entries_.end(), path) == entries_.end()) {
            entries_.push_back(std::move(path));
        }
    }
}

void RecentFileList::Save(Profile& profile) const
{
    for (std::size_t i = 0; i < kMaxEntries; ++i) {
        if (i < entries_.size()) {
            profile.WriteString(kSection, KeyOf(i), entries_[i]);
        } else {
            profile.RemoveKey(kSection, KeyOf(i));
        }
    }
}
