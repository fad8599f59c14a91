// Writes the seed corpus of the parts folder scan's fuzz target into the
// folder named on the command line: a parts folder of sub-folders, a dot
// folder, part files of every type as the writers make them, a named pipe,
// links that loop, lead up or lead nowhere; folders reached through two
// links at each of several levels; and a link to the root of the file
// system under a small bound.
#include "formats/dxf/dxf_file.h"
#include "formats/jww/jww_writer.h"
#include "formats/trl/trl_file.h"
#include "fuzz/parts_scan_input.h"
#include "fuzz/seed_corpus.h"

#include <array>

using namespace parts_scan_input;

namespace {

// Indices into the tables of parts_scan_input.h.
enum Name : std::uint8_t { kA, kB, kJapanese, kHidden, kSpaced, kDotted, kUpper, kDotS, kZ };
enum Extension : std::uint8_t {
    kDxf,
    kDxfUpper,
    kTrl,
    kTrlMixed,
    kJww,
    kJwwUpper,
    kJwc,
    kTxt,
    kBackup,
    kNone
};
enum FixedFolderTarget : std::uint8_t { kRoot, kSelf, kUp, kUpTwice, kMissing, kCwd };
enum FixedFileTarget : std::uint8_t { kZero, kNull, kMissingFile };

// A small part: a line and a circle.
void BuildSmallPart(EntityList& part)
{
    const float line[] = {0, 0, 1000, 500};
    part.AddEntity({EK_LINE, 0, 0, 1, 0, 0, 4}, std::array<std::int16_t, 4>{10, 20, 11, 22}, 0, line);
    const float circle[] = {500, 250, 200};
    part.AddEntity({EK_CIRCLE, 0, 0, 1, 0, 0, 3}, std::array<std::int16_t, 3>{10, 20, 40}, 0xFF, circle);
}

std::vector<std::uint8_t> EveryKind()
{
    EntityList part;
    BuildSmallPart(part);
    const std::vector<std::uint8_t> dxf = CDxfFile::WriteFile(part, {}).bytes;
    const std::vector<std::uint8_t> trl = CTrlFile::WriteFile(part, {}).bytes;
    const std::vector<std::uint8_t> jww = CJwwWriter(false, 100.0f).Write(part).bytes;
    const std::uint8_t junk[] = {'0', '\n', 'S', 'E', 'C'};
    Writer input(200, 20, 3, 0);
    input
        .Folder(0, kA)                             // folder 1
        .Folder(1, kJapanese)                      // folder 2
        .Folder(0, kHidden)                        // folder 3, a dot folder
        .Folder(0, kSpaced)                        // folder 4
        .PartFile(0, kA, kDxf, dxf)                // file 0
        .PartFile(2, kB, kTrlMixed, trl)           // file 1
        .PartFile(1, kZ, kJwwUpper, jww)           // file 2
        .PartFile(3, kA, kDxf, dxf)                // in the dot folder
        .PartFile(4, kDotted, kDxfUpper, junk)     // "a.b.DXF"
        .PartFile(4, kZ, kJwc, junk)               // not a part
        .PartFile(0, kB, kBackup, junk)            // "b.dxf.bak", not a part
        .FolderLink(2, kUp, kUpTwice)              // back to the parts folder
        .FolderLink(1, kB, FolderTarget(2, true))  // aside to a sibling's folder
        .FolderLink(0, kZ, kMissing)
        .FolderLink(4, kA, kSelf)
        .FileLink(0, kUpper, kDxf, FileTarget(2, true))
        .FileLink(0, kZ, kTrl, kZero)
        .Pipe(1, kA, kJww);
    return input.Bytes();
}

// Folder 1 holds two links to folder 2, which holds two to folder 3, and so
// on; a link in the parts folder leads to folder 1.
std::vector<std::uint8_t> TwoLinksALevel()
{
    constexpr std::uint8_t kLevels = 8;
    Writer input(255, 39, 1, 0);
    input.Folder(0, kDotS);
    for (std::uint8_t level = 0; level < kLevels; ++level) input.Folder(1, level);
    for (std::uint8_t level = 0; level + 1 < kLevels; ++level) {
        input.FolderLink(2 + level, kA, FolderTarget(3 + level, true));
        input.FolderLink(2 + level, kB, FolderTarget(3 + level, false));
    }
    EntityList part;
    BuildSmallPart(part);
    input.PartFile(1 + kLevels, kA, kDxf, CDxfFile::WriteFile(part, {}).bytes);
    input.FolderLink(0, kA, FolderTarget(2, true));
    return input.Bytes();
}

std::vector<std::uint8_t> LinkToTheRoot()
{
    Writer input(40, 6, 16, 5);
    input.FolderLink(0, kA, kRoot).FolderLink(0, kB, kCwd).Folder(0, kZ).FolderLink(1, kA, kUp);
    return input.Bytes();
}

}  // namespace

int main(int argc, char** argv)
{
    const std::optional<std::filesystem::path> folder = SeedFolder(argc, argv);
    if (!folder) return 2;
    bool ok = SaveSeed(*folder / "every_kind", EveryKind());
    ok &= SaveSeed(*folder / "two_links_a_level", TwoLinksALevel());
    ok &= SaveSeed(*folder / "link_to_the_root", LinkToTheRoot());
    return ok ? 0 : 1;
}
