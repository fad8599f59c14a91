// The one place where face names that drawings and settings carry (Windows
// Japanese faces such as "ＭＳゴシック") become the families installed here
// (the IPA fonts).
#pragma once

#include <span>
#include <string>
#include <string_view>

// faceName may be cp932 bytes, as drawings store it, or UTF-8. Returns the
// installed family as UTF-8: the IPA counterpart of the MS Gothic and Mincho
// faces in any of their spellings, an IPA family named in Japanese ("IPA P明朝")
// by its own name, "IPAGothic" for the empty name and for any other Japanese
// (non-ASCII) face, and any other ASCII name unchanged.
std::string InstalledFontFamily(std::string_view faceName);

// The Windows Japanese faces that drawings name and the map above knows, as
// their users spell them (UTF-8), so that font lists can offer them beside the
// installed families.
std::span<const std::string_view> DrawingFaceNames();
