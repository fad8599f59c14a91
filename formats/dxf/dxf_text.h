// The texts of a DXF file as the drawing stores them (CP932). Files before
// R2007 hold their texts in the code page their header names, later ones in
// UTF-8; either may spell a character as "\U+nnnn" (a Unicode code point;
// beyond the first plane as eight digits, "\U+0001F600", or as the four of
// each half of its UTF-16 surrogate pair) or "\M+nXXXX" (the bytes XXXX of
// an East Asian code page n).
#pragma once

#include <string>
#include <string_view>

// The iconv name of the encoding of a file's texts, from its $ACADVER and
// $DWGCODEPAGE: "UTF-8" from R2007 ("AC1021") on; before it "CP932" for
// ANSI_932, for no code page and for a code page this program does not know,
// else the named page ("ANSI_1252" "CP1252", "ANSI_1361" "JOHAB").
std::string DxfTextEncoding(std::string_view acadVersion, std::string_view dwgCodePage);

// A text of the file in CP932: decoded from `encoding`, its escapes resolved.
// A character CP932 lacks, spelt either way or written as itself, stays (or
// becomes) one "\U+nnnn" (eight digits beyond the first plane), so that it
// is kept and written back as one character.
std::string DxfTextToCp932(std::string_view text, const std::string& encoding);

// A text of the drawing as a file spells it: a character beyond the first
// plane, kept as its eight-digit "\U+nnnnnnnn", becomes the two four-digit
// escapes of its UTF-16 surrogates, which readers that take four digits only
// read as the character too; everything else stays as it is.
std::string Cp932ToDxfText(std::string_view cp932);
