// The parts picker's work on a parts folder of 1,000 DXF parts in 50
// sub-folders, and on one part of 10,000 lines, arcs and texts:
// - listing the folder into the picker's tree (the scan and the tree items)
//   against a bare std::filesystem walk of the same folder (goal: within
//   3 times);
// - choosing the large part (read into the scratch list, measured, and
//   previewed) beside the DXF reader alone reading the same file;
// - a parts folder holding a link to the root of the file system: its scan,
//   which stops at its bound on entries, against a bare std::filesystem walk
//   of as many entries of the root (reported); and the picker opened on it,
//   until it can show, against the picker opened on an empty folder (goal:
//   within a second whatever the folder).
#include "bench/gui/large_part.h"
#include "bench/gui/view_timing.h"
#include "formats/dxf/dxf_file.h"
#include "model/global_settings.h"
#include "parts/part_extent.h"
#include "parts/part_file.h"
#include "parts/part_preview.h"
#include "parts/parts_folder_scan.h"
#include "parts/parts_tree_items.h"
#include "parts/pop_inport_dlg.h"
#include "platform/qt/qt_device_context.h"
#include "platform/scripted_user_services.h"

#include <QApplication>
#include <QImage>
#include <QTreeWidget>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr int kFolders = 50;
constexpr int kPartsPerFolder = 20;
constexpr int kRuns = 5;

void WriteFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "quendol-bench-parts-picker";
    std::filesystem::remove_all(root);
    EntityList small;
    const float line[] = {0, 0, 1000, 500};
    small.AddEntity({EK_LINE, 0, 0, 1, 0, 0, 4}, std::array<std::int16_t, 4>{10, 20, 11, 22}, 0, line);
    const std::vector<std::uint8_t> smallBytes = CDxfFile::WriteFile(small, {}).bytes;
    for (int f = 0; f < kFolders; ++f) {
        const std::filesystem::path folder = root / ("folder" + std::to_string(f));
        std::filesystem::create_directories(folder);
        for (int p = 0; p < kPartsPerFolder; ++p)
            WriteFile(folder / ("part" + std::to_string(p) + ".dxf"), smallBytes);
    }
    const std::filesystem::path large = root / "large.dxf";
    EntityList largePart;
    BuildLargePart(largePart);
    WriteFile(large, CDxfFile::WriteFile(largePart, {}).bytes);

    std::size_t walked = 0;
    const double walk = MedianMs(kRuns, [&] {
        walked = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            (void)entry;
            ++walked;
        }
    });
    QTreeWidget tree;
    const double list = MedianMs(kRuns, [&] { FillPartsTree(tree, ScanPartsFolder(root, false)); });

    const double reader = MedianMs(kRuns, [&] {
        CDxfFile dxf;
        dxf.ReadFile(false, large);
    });
    EntityList part;
    QImage preview(260, 180, QImage::Format_RGB32);
    const double choose = MedianMs(kRuns, [&] {
        ReadPartFile(large, part);
        const std::optional<PartExtent> extent = ComputeExtent(part);
        preview.fill(Qt::white);
        QtDeviceContext dc(preview);
        if (extent) DrawPartPreview(dc, part, MapPreview(*extent, {1, 1, 259, 179}));
    });
    std::size_t entities = 0;
    for (const EntityRecord* e = part.first(); e; e = e->next) ++entities;

    std::printf("parts folder: %d sub-folders of %d DXF parts (%zu entries walked)\n", kFolders,
                kPartsPerFolder, walked);
    std::printf("%-44s %10s %10s %7s\n", "", "time (ms)", "floor (ms)", "ratio");
    std::printf("%-44s %10.2f %10.2f %6.2fx  (floor: bare std::filesystem walk; goal: within 3x)\n",
                "listing the folder into the tree", list, walk, list / walk);
    std::printf("%-44s %10.2f %10.2f %6.2fx  (floor: the DXF reader alone; reported)\n",
                "choosing a part of 10,000 entities", choose, reader, choose / reader);
    std::printf("(the part read holds %zu entities)\n", entities);

    const std::filesystem::path linked = root / "linked";
    const std::filesystem::path empty = root / "empty";
    std::filesystem::create_directories(linked);
    std::filesystem::create_directories(empty);
    std::filesystem::create_directory_symlink("/", linked / "root");
    const std::size_t bound = PartsScanBounds{}.entries;
    const double rootWalk = MedianMs(kRuns, [&] {
        std::size_t entries = 0;
        const auto options = std::filesystem::directory_options::skip_permission_denied;
        std::error_code error;
        for (std::filesystem::recursive_directory_iterator it("/", options, error), end;
             !error && it != end && entries < bound; it.increment(error))
            ++entries;
    });
    PartsScanCut cut = PartsScanCut::None;
    const double rootScan = MedianMs(kRuns, [&] {
        PartsFolderScan scan(linked, false);
        scan.Step(bound * 4);
        cut = scan.Cut();
    });
    ScriptedUserServices services;
    const auto openPicker = [&](const std::filesystem::path& folder) {
        g_partsFolder = folder;
        return MedianMs(kRuns, [&] {
            CPopInportDlg picker(
                services, [](const std::string&) {}, nullptr);
        });
    };
    const double openEmpty = openPicker(empty);
    const double openLinked = openPicker(linked);

    std::printf(
        "%-44s %10.2f %10.2f %6.2fx  (floor: a bare std::filesystem walk of as many entries of /; %s)\n",
        "scanning a link to / (bounded)", rootScan, rootWalk, rootScan / rootWalk,
        cut == PartsScanCut::TooManyEntries ? "cut at its bound" : "ended before its bound");
    std::printf("%-44s %10.2f %10.2f %6.2fx  (floor: the picker on an empty folder; goal: within 1000 ms)\n",
                "opening the picker on a link to /", openLinked, openEmpty, openLinked / openEmpty);
    std::filesystem::remove_all(root);
    return 0;
}
