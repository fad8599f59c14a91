// A record's text or font name: owned CP932 bytes behind one pointer, null
// while the text is empty. Most records (lines, circles, arcs) carry no text,
// so a record pays 8 bytes for each of the two strings rather than the 32 of
// a std::string; a text record pays one small block per string it holds.
//
// It reads as a std::string_view does (size, empty, data, c_str,
// iterators, [], find, comparison) and turns into a std::string_view and,
// where a caller wants one, into a std::string copy. The bytes may hold NULs:
// the length is kept beside them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

class RecordText {
public:
    using size_type = std::size_t;
    using const_iterator = const char*;
    static constexpr size_type npos = std::string_view::npos;

    RecordText() noexcept = default;
    RecordText(std::string_view text) { Assign(text); }
    RecordText(const std::string& text) { Assign(text); }
    RecordText(const char* text) { Assign(text); }
    RecordText(const RecordText& other) { Assign(other.view()); }
    RecordText(RecordText&& other) noexcept : block_(other.block_) { other.block_ = nullptr; }
    ~RecordText() { Release(); }

    RecordText& operator=(const RecordText& other)
    {
        if (this != &other) Assign(other.view());
        return *this;
    }
    RecordText& operator=(RecordText&& other) noexcept
    {
        if (this != &other) {
            Release();
            block_ = other.block_;
            other.block_ = nullptr;
        }
        return *this;
    }
    RecordText& operator=(std::string_view text)
    {
        Assign(text);
        return *this;
    }
    RecordText& operator=(const std::string& text) { return *this = std::string_view(text); }
    RecordText& operator=(const char* text) { return *this = std::string_view(text); }

    bool empty() const noexcept { return block_ == nullptr; }
    size_type size() const noexcept
    {
        std::uint32_t size = 0;
        if (block_) std::memcpy(&size, block_, sizeof size);
        return size;
    }
    size_type length() const noexcept { return size(); }
    // NUL-terminated; "" while empty.
    const char* c_str() const noexcept { return block_ ? Bytes() : ""; }
    const char* data() const noexcept { return c_str(); }
    const_iterator begin() const noexcept { return c_str(); }
    const_iterator end() const noexcept { return c_str() + size(); }
    char operator[](size_type i) const noexcept { return c_str()[i]; }
    char back() const noexcept { return c_str()[size() - 1]; }

    std::string_view view() const noexcept { return {c_str(), size()}; }
    operator std::string_view() const noexcept { return view(); }
    // A copy, for callers that keep or pass a std::string.
    std::string str() const { return std::string(view()); }
    operator std::string() const { return str(); }

    size_type find(std::string_view what, size_type from = 0) const noexcept
    {
        return view().find(what, from);
    }
    size_type find(char what, size_type from = 0) const noexcept { return view().find(what, from); }
    size_type rfind(std::string_view what, size_type from = npos) const noexcept
    {
        return view().rfind(what, from);
    }
    size_type rfind(char what, size_type from = npos) const noexcept { return view().rfind(what, from); }
    std::string_view substr(size_type from, size_type count = npos) const
    {
        return view().substr(from, count);
    }

    void clear() noexcept { Release(); }

    friend bool operator==(const RecordText& a, const RecordText& b) noexcept { return a.view() == b.view(); }
    friend bool operator==(const RecordText& a, std::string_view b) noexcept { return a.view() == b; }
    friend bool operator==(const RecordText& a, const std::string& b) noexcept { return a.view() == b; }
    friend bool operator==(const RecordText& a, const char* b) noexcept { return a.view() == b; }

private:
    static constexpr std::size_t kHeader = sizeof(std::uint32_t);
    const char* Bytes() const noexcept { return block_ + kHeader; }

    void Assign(std::string_view text);
    void Release() noexcept;

    // The length, the bytes and a NUL; null while the text is empty.
    char* block_ = nullptr;
};
