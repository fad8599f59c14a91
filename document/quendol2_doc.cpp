#include "document/quendol2_doc.h"

#include "document/drawing_fixups.h"
#include "document/protection.h"
#include "formats/dxf/dxf_file.h"
#include "formats/jww/jww_writer.h"
#include "formats/native/native_drawing_file.h"
#include "formats/settings/room_presets_file.h"
#include "formats/trl/trl_file.h"
#include "model/global_settings.h"
#include "platform/cp932.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr char kUntitled[] = "無　題";

std::array<std::int8_t, kDisplayStateCount> AllShown()
{
    std::array<std::int8_t, kDisplayStateCount> flags{};
    flags.fill(1);
    return flags;
}

}  // namespace

CQuendol2Doc::CQuendol2Doc(UserServices& userServices)
    : userServices_(userServices), writers_{CDxfFile::WriteFile, CTrlFile::WriteFile, CJwwWriter::WriteFile}
{
    m_layerFlags = AllShown();

    const std::filesystem::path presets = g_dataFolder / kRoomPresetsFileName;
    // A failure to write the defaults is not reported: the list stays empty.
    WriteDefaultRoomPresetsFile(presets);
    g_roomPresetList.Load(presets);

    StartupSettings settings = LoadOrCreateSettings(SettingsFile());
    m_settings = settings.record;
    // Told once: later reads of the file (a new drawing, the settings
    // commands) keep the record silently.
    if (!settings.message.empty()) userServices_.ShowMessage(settings.message);

    m_header = NewDrawingHeader(Today());
    title_ = kUntitled;
}

CQuendol2Doc::~CQuendol2Doc()
{
    FreeDrawing();
    g_roomPresetList.FreeAll();
    g_partsEntityList.FreeAll();
    m_entities.Clear();
}

void CQuendol2Doc::FreeDrawing()
{
    m_entities.CommitOperation(m_snapPoints);
    m_entities.FreeAll();
    m_snapPoints.RemoveAll();
}

void CQuendol2Doc::ResetDrawingState()
{
    // Everything that a drawing brings with it starts afresh, so that nothing
    // of the previous drawing (scale, hidden layers, reserved values) passes
    // into the new one.
    m_header = NewDrawingHeader(Today());
    m_reservedValues = {};
    m_otherFloorMode = 1;
    m_layerFlags = AllShown();
    m_buildingArea = 0.0f;
    m_currentLayer = 0;
    m_planInfoEntered = 0;
    m_protection = kNotProtected;
    g_cadDrawingMode = 0;
    g_areaTableShown = 0;
}

bool CQuendol2Doc::OnNewDocument()
{
    FreeDrawing();
    ResetDrawingState();
    ReloadSettingsForNewDrawing(SettingsFile(), m_settings);
    if (neighbours_.penColoursChanged) neighbours_.penColoursChanged();

    title_ = kUntitled;
    pathName_.clear();
    modified_ = false;
    return true;
}

bool CQuendol2Doc::OnOpenDocument(const std::filesystem::path& path, DrawingSource source)
{
    // The file is decoded and checked whole before the drawing on show is
    // touched, so that a bad file leaves it as it was.
    CheckedNativeDrawing checked = LoadCheckedNativeDrawingFile(path, source);
    if (!checked.ok) {
        userServices_.ShowMessage("図面ファイル \"" + path.string() + "\" を読み込めません。\n" +
                                  checked.message);
        return false;
    }

    FreeDrawing();
    g_cadDrawingMode = 0;
    const DrawingHeaderBlock block = checked.header;
    ReadDrawingFixups fixups(g_penColours);
    // A drawing stored by another build may hold elements a drawing can no
    // longer take: it opens with them, and says how many there are.
    std::size_t outside = 0;
    const std::size_t refused =
        AppendNativeDrawing(std::move(checked), m_entities, m_snapPoints, [&](EntityRecord& e) {
            fixups.Take(e);
            if (!e.parent && !LiesInDrawingArea(e)) ++outside;
        });

    m_header = DecodeDrawingHeader(block.header);
    m_reservedValues = block.reservedHeader;
    m_otherFloorMode = block.otherFloorMode;
    m_layerFlags = block.layerFlags;
    m_protection = m_header.protection;
    m_buildingArea = m_header.buildingArea;
    // A drawing read with its area table has the switch on, so that the
    // table follows the rooms and the button shows it.
    g_areaTableShown = fixups.Finish() ? 1 : 0;
    if (neighbours_.penColoursChanged) neighbours_.penColoursChanged();
    m_planInfoEntered = 1;
    TakeModuleFromDrawing(m_entities);

    title_ = path.filename().string();
    pathName_ = path;
    modified_ = false;
    if (refused > 0) {
        userServices_.ShowMessage("図面ファイル \"" + path.string() + "\" の要素のうち " +
                                  std::to_string(refused) +
                                  " 個は、正しくない値を含むため読み込みませんでした。");
    }
    if (outside > 0) {
        userServices_.ShowMessage("図面ファイル \"" + path.string() + "\" の要素のうち " +
                                  std::to_string(outside) + kElementsOutsideAreaOpened);
    }
    return true;
}

bool CQuendol2Doc::OnSaveDocument(const std::filesystem::path& path)
{
    m_savePath = path;
    if (m_planInfoEntered == 0) {
        // The dialog's Cancel does not stop the save.
        EditPlanInfo(0);
        m_planInfoEntered = 1;
    }
    if (!StoreDrawing(path)) return false;
    title_ = path.filename().string();
    pathName_ = path;
    modified_ = false;
    return true;
}

bool CQuendol2Doc::StoreDrawing(const std::filesystem::path& path)
{
    // The file never holds the outline lines of the CAD-drawing mode.
    if (g_cadDrawingMode) ToggleCadDrawing();
    m_stored = 0;
    const NativeSaveResult saved = SaveNativeDrawingFile(path, MakeHeaderBlock(), m_entities.first());
    if (!saved.ok) {
        userServices_.ShowMessage(saved.message);
        return false;
    }
    m_stored = 1;
    return true;
}

DrawingHeaderBlock CQuendol2Doc::MakeHeaderBlock() const
{
    DrawingHeaderBlock block;
    block.header = EncodeDrawingHeader(m_header);
    block.reservedHeader = m_reservedValues;
    block.otherFloorMode = m_otherFloorMode;
    block.layerFlags = m_layerFlags;
    return block;
}

void CQuendol2Doc::RebuildSnapPoints()
{
    if (!m_entities.first()) return;
    m_snapPoints.RemoveAll();
    std::vector<EntityRecord*> records;
    for (EntityRecord* e = m_entities.first(); e; e = e->next) records.push_back(e);
    m_snapPoints.RegisterInBulk(records);
}

void CQuendol2Doc::RebuildSnapPointsAsRead()
{
    if (!m_entities.first()) return;
    m_snapPoints.RemoveAll();
    std::vector<EntityRecord*> records;
    for (EntityRecord* e = m_entities.first(); e; e = e->next) {
        // The last record of each top-level element's family.
        if (!e->next || !e->next->parent) records.push_back(e);
    }
    m_snapPoints.RegisterInBulk(records);
}

void CQuendol2Doc::AddModuleRecordIfEmpty()
{
    if (m_entities.first()) return;
    constexpr std::int16_t kCodes[] = {10, 20, 30};
    const float values[] = {0.0f, 0.0f, g_moduleSize};
    m_entities.AddEntity({EK_MODULE, 0, 0, 0, 0, 0, 3}, kCodes, 0, values);
}

std::filesystem::path CQuendol2Doc::SettingsFile() const
{
    return g_dataFolder / kSettingsFileName;
}
