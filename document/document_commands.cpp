// The document's commands: drawing information, mail and the settings menu.
#include "document/drawing_mail.h"
#include "document/quendol2_doc.h"
#include "formats/settings/settings_commands.h"
#include "model/global_settings.h"
#include "platform/file_error_text.h"

namespace {

// A settings file that could not be written is reported with the reason; the
// old file is still there.
void ReportSettingsWrite(UserServices& services, const std::filesystem::path& file, std::error_code error)
{
    if (error) services.ShowMessage(WriteFailureMessage(file.string(), error.value()));
}

}  // namespace

bool CQuendol2Doc::EditPlanInfo(std::int16_t mode)
{
    if (!dialogs_.planInfo) return false;
    const std::optional<PlanInfoFields> confirmed = dialogs_.planInfo(PlanInfoFromHeader(m_header, mode));
    if (!confirmed) return false;
    const PlanInfoResult result = ApplyPlanInfo(*confirmed, m_header, m_buildingArea);
    m_header = result.header;
    m_buildingArea = result.buildingArea;
    m_protection = result.protection;
    return true;
}

void CQuendol2Doc::OnPlanInfo()
{
    const DrawingHeader header = m_header;
    const float buildingArea = m_buildingArea;
    const auto protection = m_protection;
    // Changed information is part of the drawing: closing asks to save it.
    if (EditPlanInfo(m_planInfoEntered) &&
        (m_header != header || m_buildingArea != buildingArea || m_protection != protection))
        SetModifiedFlag(true);
    m_planInfoEntered = 1;
}

void CQuendol2Doc::OnFileSendMail(const std::function<void()>& saveAs, MailClient& mail)
{
    m_stored = 0;
    saveAs();
    // Only a drawing that was saved just now is sent.
    if (m_stored != 1) return;
    // The message names the file sent, whatever is saved by the time it comes.
    mail.ComposeWithAttachment(
        m_savePath, [this, sent = m_savePath] { userServices_.ShowMessage(MailNotStartedMessage(sent)); });
}

void CQuendol2Doc::OnRoomAttributes()
{
    if (!dialogs_.roomAttributes) return;
    RoomColourSettings colours = RoomColourSettingsFrom(m_settings);
    dialogs_.roomAttributes(colours);
    // Taken back whatever the dialog's result.
    ApplyRoomColourSettings(m_settings, colours);
}

void CQuendol2Doc::OnPillarWallAttributes()
{
    if (!dialogs_.pillarWall) return;
    if (const auto edited = dialogs_.pillarWall(PillarWallSettingsFromGlobals()))
        ApplyPillarWallSettings(*edited);
}

void CQuendol2Doc::OnPartsFolder()
{
    if (!dialogs_.partsFolder) return;
    const auto folder = dialogs_.partsFolder(g_partsFolder);
    if (folder && !ApplyPartsFolderSetting(*folder)) userServices_.ShowMessage(kPartsFolderRefused);
}

void CQuendol2Doc::OnPenSettings()
{
    if (!dialogs_.penSettings) return;
    const SettingsRecord base = SettingsCommandBaseRecord(SettingsFile(), m_settings);
    // After a failed write the pens stay as they were.
    if (const auto edited = dialogs_.penSettings(base))
        ReportSettingsWrite(userServices_, SettingsFile(), ApplyPenSettings(SettingsFile(), *edited));
}

void CQuendol2Doc::OnEquipmentColours()
{
    if (!dialogs_.equipmentColours) return;
    const SettingsRecord base = SettingsCommandBaseRecord(SettingsFile(), m_settings);
    if (dialogs_.equipmentColours())
        ReportSettingsWrite(userServices_, SettingsFile(), ApplyEquipmentColours(SettingsFile(), base));
}
