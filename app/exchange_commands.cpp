// The imports and exports of foreign drawing files in the File menu. An
// import reads the whole file before anything changes: a file that cannot
// be read, or of which a drawing would take no element, is reported and the
// drawing stays; then the new-document step
// (which may ask to save the drawing first, and stops the import when the
// user keeps it) and the elements after the module record. The exports
// exist only in CAD-drawing mode, in which rooms and walls are the outline
// lines that other programs receive. What an import or an export leaves
// out (kinds the other format or this program has no place for, values the
// drawing cannot keep) is counted by kind and said once. A JWW file
// damaged in its element list gives the elements before the damage, and
// the import then says why the rest was not read. A file of more elements
// than the program takes is refused whole, with their number.
#include "app/main_frame.h"
#include "app/quendol2_app.h"
#include "document/exchange_file.h"
#include "document/quendol2_doc.h"
#include "formats/dxf/dxf_file.h"
#include "formats/jww/jwc_reader.h"
#include "formats/jww/jww_reader.h"
#include "formats/jww/jww_writer.h"
#include "formats/trl/trl_file.h"
#include "model/global_settings.h"
#include "resources/command_ids.h"
#include "view/window/quendol_view.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// A format's file dialogs, its writer and the first line of the message
// about a file that cannot be written.
struct ExchangeFormat {
    FileDialogRequest open;
    FileDialogRequest save;
    ExchangeWriter ExchangeWriters::*writer;
    const char* writeFailure;
};

namespace {

// The system's own filters name upper-case extensions; files here mostly
// have lower-case ones, and both are offered.
const ExchangeFormat kDxfFormat = {
    {"ＤＸＦファイル指定",
     "",
     {{"ＤＸＦファイル (*.DXF)", {"*.DXF", "*.dxf"}}, {"全てのファイル (*.*)", {"*"}}},
     ""},
    {"DXF形式で図面データの保存", "未設定ファイル", {{"図面データ (*.DXF)", {"*.dxf"}}}, "dxf"},
    &ExchangeWriters::dxf,
    kDxfWriteOpenError,
};
const ExchangeFormat kTrlFormat = {
    {"TRLファイル指定",
     "",
     {{"TRLファイル (*.TRL)", {"*.TRL", "*.trl"}}, {"全てのファイル (*.*)", {"*"}}},
     ""},
    {"TRL形式で図面データの保存", "未設定ファイル", {{"図面データ (*.TRL)", {"*.trl"}}}, "trl"},
    &ExchangeWriters::trl,
    kTrlWriteOpenError,
};
const ExchangeFormat kJwwFormat = {
    {"ＪＷＷファイル指定",
     "",
     {{"ＪＷＷファイル (*.JWW)", {"*.JWW", "*.jww"}}, {"全てのファイル (*.*)", {"*"}}},
     ""},
    {"JWW形式で図面データの保存", "未設定ファイル", {{"図面データ (*.JWW)", {"*.jww"}}}, "jww"},
    &ExchangeWriters::jww,
    kJwwWriteOpenError,
};

// JWC is only read.
const FileDialogRequest kJwcOpen = {
    "ＪＷＣファイル指定",
    "",
    {{"ＪＷＣファイル (*.JWC)", {"*.JWC", "*.jwc"}}, {"全てのファイル (*.*)", {"*"}}},
    "",
};

void EnableInCadDrawingMode(CommandUi& ui)
{
    ui.enabled = g_cadDrawingMode != 0;
}

}  // namespace

void CQuendol2App::BindExchangeCommands()
{
    mainFrame_->BindCommand(kCmdImportDxf, [this] { OnImportDxf(); });
    mainFrame_->BindCommand(kCmdImportTrl, [this] { OnImportTrl(); });
    mainFrame_->BindCommand(kCmdImportJwc, [this] { OnImportJwc(); });
    mainFrame_->BindCommand(kCmdImportJww, [this] { OnImportJww(); });
    mainFrame_->BindCommand(
        kCmdExportDxf, [this] { OnExportDxf(); }, EnableInCadDrawingMode);
    mainFrame_->BindCommand(
        kCmdExportTrl, [this] { OnExportTrl(); }, EnableInCadDrawingMode);
    mainFrame_->BindCommand(
        kCmdExportJww, [this] { OnExportJww(); }, EnableInCadDrawingMode);
}

void CQuendol2App::OnImportDxf()
{
    const std::optional<std::string> path = userServices_.ChooseFileToOpen(kDxfFormat.open);
    if (!path) return;
    CDxfFile dxf;
    const DxfReadResult read = dxf.ReadFile(true, *path, mostImportedElements_);
    ImportElements(read.ok, read.message, ListTakesAny(dxf.Elements()),
                   [&dxf](EntityList& list) { return dxf.AppendTo(list); });
}

void CQuendol2App::OnImportTrl()
{
    const std::optional<std::string> path = userServices_.ChooseFileToOpen(kTrlFormat.open);
    if (!path) return;
    CTrlFile trl;
    trl.Reset();
    const TrlReadResult read = trl.ReadFile(true, *path, mostImportedElements_);
    ImportElements(read.ok, read.message, ListTakesAny(trl.Elements()),
                   [&trl](EntityList& list) { return trl.AppendTo(list); });
}

void CQuendol2App::OnImportJwc()
{
    const std::optional<std::string> path = userServices_.ChooseFileToOpen(kJwcOpen);
    if (!path) return;
    CJwcReader jwc;
    const ExchangeReadResult read = jwc.ReadFile(*path, mostImportedElements_);
    ImportElements(read.ok, read.message, ListTakesAny(jwc.Elements()),
                   [&jwc](EntityList& list) { return jwc.AppendTo(list); });
}

void CQuendol2App::OnImportJww()
{
    const std::optional<std::string> path = userServices_.ChooseFileToOpen(kJwwFormat.open);
    if (!path) return;
    CJwwReader jww;
    // A damaged element list gives the elements before the damage, and says why.
    const JwwReadResult read = jww.ReadFile(*path, mostImportedElements_);
    ImportElements(read.ok, read.message, ListTakesAny(jww.Elements()),
                   [&jww](EntityList& list) { return jww.AppendTo(list); });
}

void CQuendol2App::ImportElements(bool read, const std::string& message, bool anyTaken,
                                  const std::function<ExchangeLosses(EntityList&)>& append)
{
    if (!message.empty() && (!read || !anyTaken)) userServices_.ShowMessage(message);
    if (!read) return;
    if (!anyTaken) {
        // Nothing to put in the drawing's place: it stays.
        EntityList none;
        userServices_.ShowMessage(ElementsRefusedMessage(append(none)));
        return;
    }
    if (!NewDocument()) return;
    const ExchangeLosses losses = append(document_->m_entities);
    document_->RebuildSnapPointsAsRead();
    if (CQuendolView* view = mainFrame_->GetView()) view->InvalidateView();
    document_->SetModifiedFlag(false);
    if (!message.empty()) userServices_.ShowMessage(message);
    if (const std::string lost = ElementsRefusedMessage(losses); !lost.empty())
        userServices_.ShowMessage(lost);
}

void CQuendol2App::OnExportDxf()
{
    ExportDrawing(kDxfFormat, {false, document_->m_header.scale, {}, {}});
}

void CQuendol2App::OnExportTrl()
{
    ExportDrawing(kTrlFormat, {false, 0.0f, document_->m_header.drawingName, document_->m_header.authorName});
}

void CQuendol2App::OnExportJww()
{
    ExportDrawing(kJwwFormat, {false, document_->m_header.scale, {}, {}});
}

void CQuendol2App::ExportDrawing(const ExchangeFormat& format, const ExchangeWriteSettings& settings)
{
    if (CQuendolView* view = mainFrame_->GetView()) view->GiveUpViewCommand();
    const std::optional<std::string> path = userServices_.ChooseFileToSave(format.save);
    if (!path) return;
    const ExchangeWriteResult written =
        (document_->Writers().*format.writer)(document_->m_entities, settings);
    // A drawing the format cannot hold leaves the file as it was.
    if (!written.failure.empty()) {
        userServices_.ShowMessage(written.failure);
        return;
    }
    // Only a file that was written marks the drawing modified, and says what
    // it left out.
    if (!WriteExchangeFile(*path, written.bytes, format.writeFailure, userServices_)) return;
    document_->SetModifiedFlag(true);
    if (const std::string lost = ElementsRefusedMessage(written.losses); !lost.empty())
        userServices_.ShowMessage(lost);
}
