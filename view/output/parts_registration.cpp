// Parts registration (32819, context menu 136): the selected elements as a
// part file in DXF, TRL or JWW, in a folder the registration dialog chooses.
// Walls and rooms go out as their outline lines, which exist only in
// CAD-drawing mode: the mode is switched on for the writing and back off
// afterwards, which leaves the drawing's modified flag as it was. A protected
// drawing outside the mode, which cannot be switched on, registers nothing.
// The save dialogs start in the chosen folder; the working directory is never
// changed.
#include "document/exchange_file.h"
#include "document/protection.h"
#include "document/quendol2_doc.h"
#include "formats/dxf/dxf_file.h"
#include "formats/exchange_writers.h"
#include "formats/jww/jww_writer.h"
#include "formats/trl/trl_file.h"
#include "model/global_settings.h"
#include "view/window/quendol_view.h"

#include <optional>
#include <string>
#include <vector>

namespace {

constexpr char kNothingSelected[] = "登録する図形が選択されていません。";
constexpr char kUntitled[] = "未設定ファイル";
// The line-type scale of DXF parts and the scale of JWW parts.
constexpr float kPartScale = 100.0f;

struct PartFormat {
    const char* title;
    const char* filterLabel;
    const char* pattern;
    const char* extension;
    ExchangeWriter ExchangeWriters::*writer;
    // The first line of the message about a file that cannot be written,
    // before its name and the reason; null: the program's usual message.
    const char* writeFailure;
};

// In the order of the registration dialog's formats.
const PartFormat kPartFormats[] = {
    {"DXF形式で部品データの登録", "図面データ (*.DXF)", "*.dxf", "dxf", &ExchangeWriters::dxf,
     kDxfWriteOpenError},
    {"TRL形式で部品データの登録", "図面データ (*.TRL)", "*.trl", "trl", &ExchangeWriters::trl,
     kTrlWriteOpenError},
    {"JWW形式で部品データの登録", "図面データ (*.JWW)", "*.jww", "jww", &ExchangeWriters::jww,
     kJwwWriteOpenError},
};
constexpr std::size_t kDxf = 0;
constexpr std::size_t kTrl = 1;
constexpr std::size_t kJww = 2;

bool HasSelection(const EntityList& list)
{
    for (const EntityRecord* e = list.first(); e; e = e->next) {
        if (e->state == ES_SELECTED) return true;
    }
    return false;
}

}  // namespace

void CQuendolView::OnRegisterParts()
{
    // An empty window selection still opens the menu: say so rather than
    // write an empty part.
    if (!HasSelection(document_.m_entities)) {
        document_.GetUserServices().ShowMessage(kNothingSelected);
        OnToolCancel();
        return;
    }
    // Walls and rooms go out as outline lines, which a protected drawing
    // cannot be given: refused before anything is asked, the selection kept.
    if (g_cadDrawingMode == 0 && RefuseWhenProtected(document_.m_protection, document_.GetUserServices()))
        return;
    if (!dialogs_.partsRegistration) return;
    const std::optional<PartsRegistrationChoice> choice = dialogs_.partsRegistration(g_partsFolder);
    if (!choice) return;
    switch (choice->format) {
        case kDxf:
            RegisterPartFile(kDxf, choice->folder);
            break;
        case kTrl:
            RegisterPartsTrl(choice->folder);
            break;
        case kJww:
            RegisterPartsJww(choice->folder);
            break;
        default:
            break;
    }
    // The select tool ends its selection, whether a file was written or not.
    OnToolCancel();
}

void CQuendolView::RegisterPartsTrl(const std::filesystem::path& folder)
{
    RegisterPartFile(kTrl, folder);
}

void CQuendolView::RegisterPartsJww(const std::filesystem::path& folder)
{
    RegisterPartFile(kJww, folder);
}

void CQuendolView::RegisterPartFile(std::size_t format, const std::filesystem::path& folder)
{
    const PartFormat& part = kPartFormats[format];
    UserServices& services = document_.GetUserServices();
    const ExchangeWriter& writer = document_.Writers().*part.writer;
    const FileDialogRequest request{
        part.title, (folder / kUntitled).string(), {{part.filterLabel, {part.pattern}}}, part.extension};
    const std::optional<std::string> path = services.ChooseFileToSave(request);
    if (!path) return;

    const bool switchedOn = g_cadDrawingMode == 0;
    // Without its outline lines the part would lack its walls and rooms.
    if (switchedOn && !document_.ToggleCadDrawing()) return;
    const ExchangeWriteResult written = writer(document_.m_entities, {true, kPartScale, {}, {}});
    if (switchedOn) document_.ToggleCadDrawing();

    // A part the format cannot hold leaves the file as it was. Written whole
    // to a temporary file that then takes the name, so that a failed write
    // leaves no half-written part; written, it says what it left out.
    if (!written.failure.empty()) {
        services.ShowMessage(written.failure);
    } else if (WriteExchangeFile(*path, written.bytes, part.writeFailure, services)) {
        if (const std::string lost = ElementsRefusedMessage(written.losses); !lost.empty())
            services.ShowMessage(lost);
    }
}
