// libFuzzer target of opening a drawing through the document, over a drawing
// already on show. A file the document refuses leaves that drawing, its
// title, path and header as they were. A file it opens saves; the saved file
// opens again, with nothing refused (what lies outside the drawing area kept
// and said again), and saves to the same bytes; the
// header's bytes the writer does not force are the opened file's; a file as
// the writer makes it is saved as it was; and the CAD-drawing switch turns
// its walls and rooms into lines and back.
#include "document/quendol2_doc.h"
#include "formats/native/native_drawing_file.h"
#include "formats/native/native_drawing_layout.h"
#include "fuzz/require.h"
#include "model/global_settings.h"
#include "model/snap/snap_point_list.h"
#include "platform/scripted_user_services.h"
#include "tests/formats/native/native_sample_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    Require(static_cast<bool>(out));
}

// A document with its data folder in a temporary folder, removed at exit,
// and the drawing that every input is opened over.
struct Session {
    std::filesystem::path folder;
    ScriptedUserServices services;
    std::unique_ptr<CQuendol2Doc> doc;

    std::filesystem::path File(const char* name) const { return folder / name; }

    Session()
    {
        char name[] = "/tmp/quendol-document-fuzz-XXXXXX";
        Require(mkdtemp(name) != nullptr);
        folder = name;
        g_dataFolder = folder / "data";
        g_partsFolder = folder / "parts";
        doc = std::make_unique<CQuendol2Doc>(services);

        EntityList drawing;
        native_sample::BuildElements(drawing);
        const auto bytes = WriteNativeDrawing(native_sample::Header(), drawing.first());
        Require(bytes.has_value());
        WriteBytes(File("base.qnd"), bytes->data(), bytes->size());
    }
};

Session& TheSession()
{
    static Session* session = [] {
        auto* made = new Session;
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(TheSession().folder, ec);
        });
        return made;
    }();
    return *session;
}

// What a refused file must leave as it was.
struct Shown {
    std::vector<const EntityRecord*> elements;
    std::optional<std::vector<std::uint8_t>> bytes;
    std::string title;
    std::filesystem::path path;
    DrawingHeader header;
    std::array<std::uint32_t, kReservedHeaderCount> reservedValues;
    std::int16_t otherFloorMode;
    std::array<std::int8_t, kDisplayStateCount> layerFlags;
    std::int16_t protection;
    float buildingArea;

    explicit Shown(const CQuendol2Doc& doc)
        : title(doc.GetTitle()),
          path(doc.GetPathName()),
          header(doc.m_header),
          reservedValues(doc.m_reservedValues),
          otherFloorMode(doc.m_otherFloorMode),
          layerFlags(doc.m_layerFlags),
          protection(doc.m_protection),
          buildingArea(doc.m_buildingArea)
    {
        for (const EntityRecord* e = doc.m_entities.first(); e; e = e->next) elements.push_back(e);
        DrawingHeaderBlock block;
        block.header = EncodeDrawingHeader(doc.m_header);
        block.reservedHeader = doc.m_reservedValues;
        block.otherFloorMode = doc.m_otherFloorMode;
        block.layerFlags = doc.m_layerFlags;
        bytes = WriteNativeDrawing(block, doc.m_entities.first());
    }

    bool operator==(const Shown& other) const
    {
        return elements == other.elements && bytes == other.bytes && title == other.title &&
               path == other.path && header == other.header && reservedValues == other.reservedValues &&
               otherFloorMode == other.otherFloorMode && layerFlags == other.layerFlags &&
               protection == other.protection && buildingArea == other.buildingArea;
    }
};

// The header bytes the writer copies from the document (all but the
// signature, byte 127, the version and the closing zeros).
bool KeepsHeaderBytes(const std::uint8_t* opened, std::size_t size, const std::vector<std::uint8_t>& saved)
{
    if (size < native_file::kHeaderTail || saved.size() < native_file::kHeaderTail) return false;
    for (std::size_t i = drawing_header::kSignatureSize; i < native_file::kHeaderTail; ++i) {
        const bool forced = i == drawing_header::kAlwaysZero || i == drawing_header::kVersion ||
                            i == drawing_header::kVersion + 1;
        if (!forced && opened[i] != saved[i]) return false;
    }
    return true;
}

// Whether the file is one the writer makes: read and written again by the
// native file code alone, it gives its own bytes.
bool IsAsWritten(const std::uint8_t* data, std::size_t size)
{
    DrawingHeaderBlock header;
    EntityList list;
    SnapPointList snapPoints;
    const NativeReadResult read = ReadNativeDrawing({data, size}, header, list, snapPoints);
    if (!read.ok || read.refusedElements != 0) return false;
    const auto written = WriteNativeDrawing(header, list.first());
    return written && std::equal(written->begin(), written->end(), data, data + size);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Session& session = TheSession();
    CQuendol2Doc& doc = *session.doc;
    // A refused input leaves the base drawing on show, as checked below, so
    // that only an opened one needs the base opened again.
    static bool baseShown = false;
    if (!baseShown) Require(doc.OnOpenDocument(session.File("base.qnd")));
    baseShown = true;
    const Shown before(doc);

    WriteBytes(session.File("input.qnd"), data, size);
    session.services = ScriptedUserServices();
    if (!doc.OnOpenDocument(session.File("input.qnd"))) {
        Require(session.services.Messages().size() == 1);
        Require(Shown(doc) == before);
        return 0;
    }
    baseShown = false;
    // The view's first update of an opened drawing gives an empty list its
    // module record.
    doc.AddModuleRecordIfEmpty();

    Require(doc.OnSaveDocument(session.File("saved.qnd")));
    const std::vector<std::uint8_t> saved = ReadBytes(session.File("saved.qnd"));
    Require(KeepsHeaderBytes(data, size, saved));
    // The document adds nothing of its own to such a file.
    if (IsAsWritten(data, size)) Require(std::equal(saved.begin(), saved.end(), data, data + size));
    session.services = ScriptedUserServices();
    Require(doc.OnOpenDocument(session.File("saved.qnd")));
    // Nothing is refused; elements outside the drawing area are kept and
    // said again, in one message.
    Require(session.services.Messages().size() <= 1);
    for (const std::string& said : session.services.MessageTexts())
        Require(said.find(kElementsOutsideAreaOpened) != std::string::npos);
    Require(doc.OnSaveDocument(session.File("again.qnd")));
    Require(ReadBytes(session.File("again.qnd")) == saved);

    // The CAD-drawing switch copes with whatever walls and rooms a file
    // holds: no line that is not a number, and back to bands afterwards.
    doc.ToggleCadDrawing();
    for (const EntityRecord* e = doc.m_entities.first(); e; e = e->next) {
        if (e->kind != EK_LINE) continue;
        for (const float v : e->values) Require(std::isfinite(v));
    }
    doc.ToggleCadDrawing();
    Require(g_cadDrawingMode == 0);
    return 0;
}
