// The drawing's own file format (".qnd", signature "QDL", version 2; version 1
// is read too). The layout is in native_drawing_layout.h.
//
// Writing hands the file on in pieces as it is made, the record table and the
// blocks behind it side by side, so that a save never holds the whole file;
// saving puts the pieces into a file beside the target and renames it over
// the target only once every byte is on disk. Reading checks the signature
// and the file's length before it reads the body, and reads of the file only
// its header, its record table and the blocks the records name, each at its
// own offset: what lies between them or follows the drawing is never read,
// so that what a read costs follows the drawing, not the offsets in it. The
// record table lies anywhere behind the index, and a block anywhere outside
// the header, the index and the table, in any order. A pipe is read forward
// once, keeping no more than the same bytes: it takes a drawing whose blocks
// lie behind its table, as the writer puts them, and refuses one whose
// blocks lie before it. Reading checks the whole drawing without touching
// any list, so that a bad file changes nothing; only a good one is appended
// to the caller's entity list, with its snap points, each element decoded as
// it is appended.
#pragma once

#include "formats/native/drawing_header_block.h"
#include "formats/placed_bytes.h"
#include "model/entity_record.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <vector>

class EntityList;
class SnapPointList;

// Module values a drawing brings back as they are; anything else (not a
// number included) reads as the default module. The range is the module
// dialog's, widened down to the smallest module older drawings were read with.
inline constexpr float kMinimumReadModule = 450.0f;
inline constexpr float kMaximumReadModule = 3000.0f;
inline constexpr float kDefaultReadModule = 910.0f;

// --- Writing.

// The whole file for the drawing whose first element is `first`: every element
// but the generated parts of dimensions, in list order. Nothing when `first`
// is null (a drawing always holds its module record).
std::optional<std::vector<std::uint8_t>> WriteNativeDrawing(const DrawingHeaderBlock& header,
                                                            const EntityRecord* first);
// The same file handed to `place` in pieces. Gives std::errc::value_too_large
// for a drawing whose offsets do not fit the file's 32-bit fields (found
// before the piece that would pass them), else the first error of `place`.
std::error_code WriteNativeDrawing(const DrawingHeaderBlock& header, const EntityRecord& first,
                                   const PlaceBytes& place);

struct NativeSaveResult {
    bool ok = false;
    // When !ok: "ファイルの書き込みに失敗しました。" and the reason (UTF-8).
    std::string message;
};

// Replaces `file` with ReplaceFile (binary_file_io.h): a failed save leaves
// the previous file as it was, a save through a symbolic link replaces the
// file it points to, and a read-only file is not replaced.
NativeSaveResult SaveNativeDrawingFile(const std::filesystem::path& file, const DrawingHeaderBlock& header,
                                       const EntityRecord* first);

// --- Reading.

// One element as the file stores it, ready for EntityList::AddStoredEntity.
struct StoredElement {
    StoredEntityHeader header;
    COLORREF colour = 0;
    std::vector<std::int16_t> codes;
    std::vector<float> values;
    std::string text;      // CP932
    std::string fontName;  // CP932; empty stays empty (painted in the default face)
    float memberValue = 0.0f;
    float widthValue = 0.0f;
    float areaValue = 0.0f;
};

struct NativeDrawing {
    DrawingHeaderBlock header;
    std::vector<StoredElement> elements;
};

// Reading messages say what is wrong ("ファイルが途中で切れています（要素の表）。",
// "要素 3：文字列が終わっていません。"); the caller shows them after a line that
// names the file.
struct NativeDecodeResult {
    bool ok = false;
    std::string message;  // when !ok (UTF-8)
    NativeDrawing drawing;
};

// Reads a drawing's file for the decoder: appends to `bytes` the `length`
// bytes of the file from offset `at` on, or those there are before the file
// ends. The decoder asks for each byte at most once: the header and index,
// the record table, then the blocks in the order of their offsets, which may
// lie before the table. 0, or the errno of the read that failed: ESPIPE for
// bytes behind those read already from a source read forward only.
using ReadFileRange =
    std::function<int(std::uint64_t at, std::uint64_t length, std::vector<std::uint8_t>& bytes)>;

// Bytes of a drawing's file, from offset `at` on.
struct FilePiece {
    std::uint64_t at = 0;
    std::vector<std::uint8_t> bytes;
};

// Where a drawing to open comes from. A file chosen in the program (the open
// dialog, the recent files, a drop) is refused unless it is a regular file,
// as an import is (OpenUserFile), so that a pipe or a device never holds the
// window up; a file named on the command line may also be a pipe (a shell's
// process substitution).
enum class DrawingSource { ChosenFile, CommandLine };

// Decodes and checks the whole file; touches no list.
NativeDecodeResult DecodeNativeDrawing(std::span<const std::uint8_t> bytes);
// The same for a file read a range at a time.
NativeDecodeResult DecodeNativeDrawing(const ReadFileRange& read);
// Reads the file and decodes it; the message also covers a file that cannot
// be opened or read, one refused for its source, and one too long to be a
// drawing (refused unread).
NativeDecodeResult LoadNativeDrawingFile(const std::filesystem::path& file,
                                         DrawingSource source = DrawingSource::ChosenFile);

// A file checked whole as DecodeNativeDrawing checks it, kept as its bytes:
// its elements are decoded one at a time as they are appended, so that a
// large drawing is never held twice.
struct CheckedNativeDrawing {
    bool ok = false;
    std::string message;  // when !ok (UTF-8), as NativeDecodeResult's
    DrawingHeaderBlock header;
    // When ok, the bytes of the file that were read: the header and index,
    // the record table and the blocks (which a file as written holds in one
    // piece), kept in the order of their offsets.
    std::vector<FilePiece> pieces;
};

CheckedNativeDrawing CheckNativeDrawing(std::vector<std::uint8_t> bytes);
// The same for a file read a range at a time.
CheckedNativeDrawing CheckNativeDrawing(const ReadFileRange& read);
// LoadNativeDrawingFile's reading and messages, with CheckNativeDrawing.
CheckedNativeDrawing LoadCheckedNativeDrawingFile(const std::filesystem::path& file,
                                                  DrawingSource source = DrawingSource::ChosenFile);

// Appends the decoded elements in order with EntityList::AddStoredEntity
// (which rebuilds the parts of dimensions) and registers the snap points of
// each element added. Returns the number of elements left out: those whose
// values the list refuses (a value that is not a finite number). A module record
// that becomes the list's first element gets the default module in place of
// one outside the accepted range.
std::size_t AppendNativeDrawing(const NativeDrawing& drawing, EntityList& list, SnapPointList& snapPoints);
// The same for a checked file, which gives up its bytes once its elements are
// in the list (before their snap points are registered). Each record added
// (a dimension's parts too) is passed to eachRecord, if given, as it is
// added: it is read while still in the cache.
std::size_t AppendNativeDrawing(CheckedNativeDrawing&& drawing, EntityList& list, SnapPointList& snapPoints,
                                const std::function<void(EntityRecord&)>& eachRecord = {});

struct NativeReadResult {
    bool ok = false;
    std::string message;  // when !ok (UTF-8)
    std::size_t refusedElements = 0;
};

// Decode and append in one step: on success fills `header` and appends to the
// lists; on failure changes none of the three.
NativeReadResult ReadNativeDrawing(std::span<const std::uint8_t> bytes, DrawingHeaderBlock& header,
                                   EntityList& list, SnapPointList& snapPoints);
