// How far the glyphs of a text's face advance, as the text painters size the
// face. The measure of a text (model/text_frame.h) asks it; the painting
// layer, which knows the faces, answers it once installed at start-up.
#pragma once

#include <string_view>

// The widest advance of a face's glyphs for each byte of a CP932 string (a
// full-width character has two bytes), every character of the code page
// taken, those the face lacks as the faces standing in for it draw them.
struct FaceAdvance {
    // In the face's average character widths: a text given a width has its
    // face stretched so that the average character fills a cell, and its
    // glyphs run at most this many cells per byte.
    double cellsPerByte = 1.0;
    // In font heights (the cell, ascent and descent): a text without a width
    // keeps its face's proportions.
    double heightsPerByte = 0.5;
    friend bool operator==(const FaceAdvance&, const FaceAdvance&) = default;
};

// The cells themselves: what a face whose glyphs keep to them lays out, one
// cell per byte and half a font height when the text has no width.
inline constexpr FaceAdvance kCellAdvance{};

class TextFaceAdvances {
public:
    virtual ~TextFaceAdvances() = default;
    // `faceName` as a drawing stores it (CP932); empty for the default face.
    virtual FaceAdvance AdvanceOf(std::string_view faceName) const = 0;
};

// Makes `advances` the one FaceAdvanceOf asks (null: none); the caller keeps
// it while it is installed. Installed before any element is measured: the
// measures a list keeps are not taken again when it changes.
void InstallTextFaceAdvances(const TextFaceAdvances* advances);

// The advance of `faceName` as the installed faces say, never less than the
// cells; the cells when none is installed (a program without a painting
// layer, whose texts are measured as their cells lay them out).
FaceAdvance FaceAdvanceOf(std::string_view faceName);
