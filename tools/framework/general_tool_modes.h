// The modes of the twelve general tools as the
// general-tool picker lists them, each with the numeric-entry box it shows
// and the first prompt it writes. A mode's row in its tool's list is its
// sub-mode (g_toolSubMode); tool kind k is tool id 9 + k.
#pragma once

#include <span>
#include <string_view>

inline constexpr int kGeneralToolKinds = 12;

struct GeneralToolMode {
    int toolKind;        // 0..11
    const char* name;    // UTF-8, as the mode list shows it
    int boxKind;         // the operation box, 1..14; 0 hides the operation bar
    const char* prompt;  // UTF-8
};

// The modes of a tool kind in row order; none for a kind outside 0..11.
std::span<const GeneralToolMode> GeneralToolModes(int toolKind);
// The first prompt of a mode; empty for a mode the tool kind does not have.
// The tools write it again when an operation of that mode starts over.
std::string_view GeneralToolPrompt(int toolKind, int mode);
