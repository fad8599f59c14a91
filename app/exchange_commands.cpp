// The imports and exports of foreign drawing files in the File menu. An
// import reads the whole file before anything changes: a file that cannot
// be read is reported and the drawing stays; then the new-document step
// (which may ask to save the drawing first, and stops the import when the
// user keeps it) and the elements after the module record. The exports
// exist only in CAD-drawing mode, in which rooms and walls are the outline
// lines that other programs receive.
#include "app/main_frame.h"
#include "app/quendol2_app.h"
#include "document/exchange_file.h"
#include "document/quendol2_doc.h"
#include "formats/dxf_file.h"
#include "model/global_settings.h"
#include "resources/command_ids.h"
#include "view/quendol_view.h"

#include <optional>
#include <string>
#include <vector>

namespace {

// The file dialogs of the exchange formats.
struct ExchangeDialogs {
    FileDialogRequest open;
    FileDialogRequest save;
    const char* writeFailure;  // first line of the message about a file that cannot be written
};

// The system's own filters name upper-case extensions; files here mostly
// have lower-case ones, and both are offered.
const ExchangeDialogs kDxfDialogs = {
    {"ＤＸＦファイル指定",
     "",
     {{"ＤＸＦファイル (*.DXF)", {"*.DXF", "*.dxf"}}, {"全てのファイル (*.*)", {"*"}}},
     ""},
    {"DXF形式で図面データの保存", "未設定ファイル", {{"図面データ (*.DXF)", {"*.dxf"}}}, "dxf"},
    kDxfWriteOpenError,
};

void EnableInCadDrawingMode(CommandUi& ui)
{
    ui.enabled = g_cadDrawingMode != 0;
}

}  // namespace

void CQuendol2App::BindExchangeCommands()
{
    mainFrame_->BindCommand(kCmdImportDxf, [this] { OnImportDxf(); });
    mainFrame_->BindCommand(
        kCmdExportDxf, [this] { OnExportDxf(); }, EnableInCadDrawingMode);
}

void CQuendol2App::OnImportDxf()
{
    const std::optional<std::string> path = userServices_.ChooseFileToOpen(kDxfDialogs.open);
    if (!path) return;
    CDxfFile dxf;
    if (const DxfReadResult read = dxf.ReadFile(true, *path); !read.ok) {
        userServices_.ShowMessage(read.message);
        return;
    }
    if (!NewDocument()) return;
    dxf.AppendTo(document_->m_entities);
    document_->RebuildSnapPoints();
    if (CQuendolView* view = mainFrame_->GetView()) view->InvalidateView();
    document_->SetModifiedFlag(false);
}

void CQuendol2App::OnExportDxf()
{
    const std::optional<std::string> path = userServices_.ChooseFileToSave(kDxfDialogs.save);
    if (!path) return;
    const std::vector<std::uint8_t> bytes =
        document_->Writers().dxf(document_->m_entities, {false, document_->m_header.scale});
    // Only a file that was written marks the drawing modified.
    if (WriteExchangeFile(*path, bytes, kDxfDialogs.writeFailure, userServices_))
        document_->SetModifiedFlag(true);
}
