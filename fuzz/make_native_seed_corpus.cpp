// Writes the seed corpus of the native reader's fuzz target into the folder
// named on the command line: small valid files made by the writer.
#include "formats/native/native_drawing_file.h"
#include "fuzz/seed_corpus.h"
#include "model/entity_list.h"
#include "tests/formats/native/native_sample_drawing.h"

namespace {

bool Save(const std::filesystem::path& file, const DrawingHeaderBlock& header, const EntityList& list)
{
    const auto bytes = WriteNativeDrawing(header, list.first());
    return bytes && SaveSeed(file, *bytes);
}

void AddModule(EntityList& list)
{
    native_sample::AddTop(list, {EK_MODULE, 0, 0, 0, 0, 0, {10, 20, 30}, {0, 0, 910}}, 0);
}

}  // namespace

int main(int argc, char** argv)
{
    const std::optional<std::filesystem::path> found = SeedFolder(argc, argv);
    if (!found) return 2;
    const std::filesystem::path& folder = *found;
    bool ok = true;

    EntityList newDrawing;
    AddModule(newDrawing);
    ok &= Save(folder / "new_drawing.qnd", {}, newDrawing);

    EntityList everyKind;
    native_sample::BuildElements(everyKind);
    ok &= Save(folder / "every_kind.qnd", native_sample::Header(), everyKind);

    // One dimension of each builder: linear, chain, perimeter, angle, area.
    EntityList dimensions;
    AddModule(dimensions);
    for (std::int16_t subkind : {0, 1, 3, 6, 8}) {
        native_sample::Element dimension = native_sample::Dimension();
        dimension.subkind = subkind;
        native_sample::AddTop(dimensions, dimension, 0);
    }
    ok &= Save(folder / "dimensions.qnd", {}, dimensions);

    // What a file may keep that no field of the program names: bytes behind
    // the NUL of the header's texts, empty font blocks, reserved kinds' counts.
    EntityList kept;
    AddModule(kept);
    const std::string text = Utf8ToCp932("寝室");
    native_sample::AddAsIs(kept,
                           {EK_TEXT, 0, 0, 1, 0, 0, {10, 20, 30, 40, 50}, {0, 0, 300, 300, 0}, text, ""}, 0);
    native_sample::AddAsIs(kept,
                           {EK_LEADER_TEXT, 0, 0, 1, 0, 0, {10, 20, 30, 40}, {0, 0, 200, 200}, text, ""}, 0);
    native_sample::AddAsIs(kept, {EK_RESERVED_25, 0, 0, 1, 0, 0, {10, 20, 30}, {1, 2, 3}}, 0);
    native_sample::AddAsIs(kept, {EK_RESERVED_33, 0, 0, 1, 0, 0, {10}, {1}}, 0);
    DrawingHeaderBlock tails = native_sample::Header();
    namespace h = drawing_header;
    tails.header[h::kPassword + 4] = 0;  // "pass", then "23" behind its NUL
    for (std::size_t end : {h::kDrawingName + h::kDrawingNameSize, h::kAuthorName + h::kAuthorNameSize,
                            h::kPassword + h::kPasswordSize})
        tails.header[end - 2] = 0x7E;
    ok &= Save(folder / "kept_bytes.qnd", tails, kept);

    // Equipment as version 1 files stored it (category * 10 + item).
    EntityList equipment;
    AddModule(equipment);
    native_sample::AddTop(equipment, {EK_EQUIPMENT, 23, 0, 1, 0, 0, {}, {500, 500, 90, 0, 0}}, 0,
                          CATEGORY_SYMBOL, 1);
    DrawingHeaderBlock version1;
    auto bytes = WriteNativeDrawing(version1, equipment.first());
    if (bytes) {
        (*bytes)[drawing_header::kVersion] = 1;
        ok &= SaveSeed(folder / "version1_equipment.qnd", *bytes);
    }
    return ok && bytes ? 0 : 1;
}
