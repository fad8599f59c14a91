/*
 * Builds and frees a RecordText's block; a replacement is finished before the old block goes, so a
 * throw leaves the old text intact.
 */
#include "model/record_text.h"

#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>

void RecordText::Assign(std::string_view text)
{
    if (text.size() > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("RecordText");
    char* fresh = nullptr;
    // Empty text keeps `fresh` null, which empty() tests; "AB" takes 4 + 2 + 1 = 7 bytes.
    if (!text.empty()) {
        // Made before the old block goes: `text` may lie in it.
        fresh = static_cast<char*>(::operator new(kHeader + text.size() + 1));
        const auto size = static_cast<std::uint32_t>(text.size());
        std::memcpy(fresh, &size, sizeof size);
        std::memcpy(fresh + kHeader, text.data(), text.size());
        fresh[kHeader + text.size()] = '\0';
    }
    Release();
    block_ = fresh;
}

void RecordText::Release() noexcept
{
    ::operator delete(block_);
    block_ = nullptr;
}
