// Numbers typed with the Japanese input method on come as full-width
// characters ("５００", "－１２．５"); every numeric field reads them as the
// ASCII number they stand for.
#pragma once

#include <string>
#include <string_view>

// The UTF-8 text with its full-width digits, full-width minus (and the minus
// sign U+2212, which some codecs give for the same CP932 character) and
// full-width point as the ASCII digit, '-' and '.'; every other character as
// it was.
std::string HalfWidthDigits(std::string_view utf8);
