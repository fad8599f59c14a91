// The program's single document: the drawing (entity list with its one-step
// undo, snap points, header, display states), the settings record, and the
// services through which elements enter the drawing. New, open and save reuse
// this one object.
//
// The member names follow the rest of the program, which reads and writes
// them directly (the view copies the layer states, the tools append to the
// entity list).
#pragma once

#include "document/addition_place.h"
#include "document/document_dialogs.h"
#include "document/drawing_header.h"
#include "formats/exchange_writers.h"
#include "formats/native/drawing_header_block.h"
#include "formats/native/native_drawing_file.h"
#include "formats/settings/settings_file.h"
#include "model/entity_list.h"
#include "model/snap/snap_point_list.h"
#include "model/snap/snap_undo_link.h"
#include "platform/colour.h"
#include "platform/user_services.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>

class MailClient;
struct OutlineLine;

// What the document asks of parts of the program that live elsewhere. An
// empty one is skipped.
struct DocumentNeighbours {
    // The drawing changed as a whole (the CAD-drawing switch): every view
    // shows it again.
    std::function<void()> updateAllViews;
    // The pen colours changed (new or read drawing): the general-tool picker,
    // when it is open, lists them again.
    std::function<void()> penColoursChanged;
};

// The refusal of an element that may not lie in a drawing with what it
// generates (CQuendol2Doc::PlaceOfAddition), by the add services and by every
// tool's adding or editing step.
inline constexpr char kOutsideDrawingAreaMessage[] =
    "図面で扱える範囲を超える座標を含むため、追加できません。";

// What an open says of the elements of a drawing that lie outside the drawing
// area (LiesInDrawingArea), after the file and their count.
inline constexpr char kElementsOutsideAreaOpened[] =
    " 個は、図面で扱える範囲の外にあります。図面はそのまま開きましたが、書き出すときには含まれません。";

// What the CAD-drawing mode says of the outline lines it could not add
// because they would leave the drawing area (a sharp corner of walls at the
// edge reaching past it), around their count.
inline constexpr char kOutlineLinesLeftOutPrefix[] = "外形線 ";
inline constexpr char kOutlineLinesLeftOutSuffix[] =
    " 本は、図面で扱える範囲を超えるため作図できませんでした。";

class CQuendol2Doc {
public:
    // Loads the room presets and the settings file of g_dataFolder, writing
    // either with its defaults when it is missing, and copies the settings
    // into the process-wide settings. A settings file that is there but
    // cannot be read is left alone and reported.
    explicit CQuendol2Doc(UserServices& userServices);
    ~CQuendol2Doc();
    CQuendol2Doc(const CQuendol2Doc&) = delete;
    CQuendol2Doc& operator=(const CQuendol2Doc&) = delete;

    // --- What the main window shows. Title and path are UTF-8.
    const std::string& GetTitle() const { return title_; }
    // The file the drawing was read from or last saved to; empty for a new one.
    const std::filesystem::path& GetPathName() const { return pathName_; }
    bool IsModified() const { return modified_; }
    void SetModifiedFlag(bool modified = true) { modified_ = modified; }

    DocumentDialogs& Dialogs() { return dialogs_; }
    UserServices& GetUserServices() const { return userServices_; }
    DocumentNeighbours& Neighbours() { return neighbours_; }
    // The exchange writers that the part registration and the exports use.
    ExchangeWriters& Writers() { return writers_; }

    // --- Life of a drawing.
    // Empties the drawing and starts a new one named "無　題": header of
    // today, protection off, pens re-read from the settings file. The view's
    // first update then gives it its module record.
    bool OnNewDocument();
    // Reads a native drawing. A file that cannot be read, or a chosen one
    // that is no regular file, is reported and changes nothing: the previous
    // drawing, title and path stay.
    bool OnOpenDocument(const std::filesystem::path& path, DrawingSource source = DrawingSource::ChosenFile);
    // Saves the drawing; the first save of a drawing first runs the
    // drawing-information dialog (its Cancel does not stop the save). A failed
    // save is reported, leaves the drawing modified and the file as it was.
    bool OnSaveDocument(const std::filesystem::path& path);

    // --- Commands.
    // The drawing-information dialog (mode 0 the first time, 1 afterwards);
    // true when confirmed. Without the dialog: false.
    bool EditPlanInfo(std::int16_t mode);
    void OnPlanInfo();  // 32793
    // 57612: saves through `saveAs` (the save-as command of the main window)
    // and, when that saved the drawing, hands the saved file to the mail
    // program; one that cannot be started is said once the mail client
    // tells so, naming the saved file.
    void OnFileSendMail(const std::function<void()>& saveAs, MailClient& mail);
    void OnRoomAttributes();        // 32823
    void OnPillarWallAttributes();  // 32824
    void OnPartsFolder();           // 32825
    void OnPenSettings();           // 32839
    void OnEquipmentColours();      // 32841

    // --- Add services. Each refuses a protected drawing with its message, and
    // an element that may not lie in a drawing with the figures it generates
    // (PlaceOfAddition) with kOutsideDrawingAreaMessage,
    // adding nothing then; else appends the element last in the list with its children, and
    // marks the drawing modified. They leave the undo step to the caller, who
    // closed the previous one (OpenStepFor, EntityList::CommitOperation).
    // AddEntity, AddRoom and AddFixture return the element they appended, or
    // null when they added nothing: the list's last element need not be one
    // of its children (a CAD-drawing rebuild appends outlines of other rooms
    // and walls after a wall or room), nor, after a refusal, anything new.

    // Where an element that an add service would append may lie: the rule
    // (LiesInDrawingArea) asked of the element with every record the service
    // makes with it: a dimension's children, the figures of a symbol or of
    // equipment, and in CAD-drawing mode the outline lines a wall or room
    // makes on its own. The add services, and every tool's adding or editing
    // step before it changes anything, ask it, so that an element is taken
    // whole or refused whole.
    AreaPlace PlaceOfAddition(const Addition& addition) const;
    // Closes the previous undo step for an element that the add services
    // take (EntityList::CommitOperation); when they would refuse it, shows
    // their message instead and gives false: the previous step stays whole
    // for Undo.
    bool OpenStepFor(const Addition& addition);
    // Walls, pillars, doors and windows, stairs and the area table. In
    // CAD-drawing mode a wall gets its outline lines (HoldOutlineRebuild).
    EntityRecord* AddEntity(const EntityInput& input, COLORREF colour, float memberValue,
                            std::span<const float> values, float widthValue);
    // A room with its outline band (outside CAD-drawing mode) and, for a
    // non-empty label (CP932), its label text. In CAD-drawing mode it gets
    // its outline lines instead (HoldOutlineRebuild).
    EntityRecord* AddRoom(std::string_view label, const EntityInput& input, COLORREF bandColour,
                          COLORREF roomColour, float widthValue, float memberValue, float areaValue,
                          float labelX, float labelY, float labelHeight, std::span<const std::int16_t> codes,
                          std::span<const float> values);
    // Equipment (kind 140): values x, y, angle; subkind category x 100 + item;
    // attr the reference point.
    EntityRecord* AddFixture(const EntityInput& input, COLORREF colour, float memberValue,
                             std::span<const float> values, float widthValue);
    // A copy of an element that carries a text (CP932 text and font); true
    // when it was added.
    bool AddTextEntity(const EntityInput& input, std::span<const std::int16_t> codes, COLORREF colour,
                       std::span<const float> values, std::string_view text, std::string_view fontName);
    // The outline band of `room` (kind 27, category 1): nothing when the
    // room is null or has more than 40 values. No protection test: AddRoom's.
    void AddRoomOutline(const EntityInput& roomInput, std::span<const float> values, COLORREF colour,
                        EntityRecord* room);
    // Rebuilds the area table `table` for the rooms and building area of now,
    // inside the caller's pending undo step: one Undo takes back what the step
    // did together with the new table and brings the old table back.
    // `stepStart` is the first element the step added, when the list does not
    // know it (EntityList::operationStart); null when the step added nothing.
    void UpdateAreaTable(EntityRecord* table, EntityRecord* stepStart = nullptr);
    // Frees the first area table with its rows and texts, not undoable;
    // false when there is none.
    bool RemoveAreaTable();

    // --- The CAD-drawing mode (g_cadDrawingMode): rooms and walls as plain
    // outline lines, the form in which the drawing is exported.
    // Switches the mode: on, the outline and tatami lines replace the rooms'
    // bands; off, the lines go and every room gets its band again, with the
    // wall width and colour of now. Neither direction is kept for undo (Undo
    // afterwards takes back nothing) nor changes the modified flag. A
    // protected drawing refuses the switch on with its message, changing
    // nothing (false); the switch off, which a save needs, is never refused.
    bool ToggleCadDrawing();
    // Adds the tatami lines of the tatami rooms and the outline lines of all
    // walls and rooms, those of each floor built from its own walls and rooms
    // alone; 1 when the drawing is empty, else 0. A protected drawing is told
    // so once and gets none of them. Lines the list refuses (past the drawing
    // area) are told of once, with their count, when more are left out than
    // by the generation before in the mode.
    int GenerateOutlines();
    // Frees every line (kind 20) owned by a room or a wall, not undoable.
    void RemoveGeneratedOutlines();
    // Appends one outline line owned by the line's owner, with its state;
    // false when the list refuses it.
    bool AddOutlineLine(const OutlineLine& line);
    // A wall or room that AddEntity or AddRoom adds in CAD-drawing mode gets
    // its outline lines at once: they are built again within the pending
    // undo step (RebuildOutlinesInStep), so that the view, the exports and
    // one Undo all take the new element with them. While held, the adding
    // leaves the lines as they are: a caller that adds several rooms and
    // walls in one undo step rebuilds them once after the last, so that no
    // rebuild closes the step over part of its additions. The release says
    // whether an addition left the rebuild to the caller.
    void HoldOutlineRebuild();
    [[nodiscard]] bool ReleaseOutlineRebuild();
    // In CAD-drawing mode, after rooms or walls were added from `stepStart`
    // on (null: only removed): the outline lines are built again within the
    // pending undo step, the old ones becoming its removed elements, so that
    // one Undo takes back the additions and brings them back.
    void RebuildOutlinesInStep(EntityRecord* stepStart);

    // Frees every snap point and registers every element again, in list order.
    void RebuildSnapPoints();
    // The same as a drawing read from its file registers them (the imports):
    // every element, but a dimension by the last of its rebuilt parts, as
    // after it is drawn.
    void RebuildSnapPointsAsRead();
    // An empty drawing gets its module record (kind 11: 0, 0, g_moduleSize),
    // without snap points and without marking the drawing modified; the
    // view's first update of every new or opened drawing calls it.
    void AddModuleRecordIfEmpty();

    // --- The drawing. Members in this order: SnapUndoLink must follow both lists.
    EntityList m_entities;
    SnapPointList m_snapPoints;
    SnapUndoLink m_snapUndoLink{m_entities, m_snapPoints};
    std::int32_t m_currentLayer = 0;
    SettingsRecord m_settings;
    std::int16_t m_otherFloorMode = 1;
    std::array<std::int8_t, kDisplayStateCount> m_layerFlags{};
    float m_buildingArea = 0.0f;  // m²; working copy of the header's
    DrawingHeader m_header;
    std::int16_t m_planInfoEntered = 0;  // the information dialog ran, or the drawing was read
    std::int16_t m_protection = 0;       // ProtectionMode
    std::int16_t m_stored = 0;           // 1 once a save has written the file
    std::array<std::uint32_t, kReservedHeaderCount> m_reservedValues{};
    std::filesystem::path m_savePath;  // the last file saved to: what the mail command sends

private:
    // Empties both lists, closing the undo step first so that nothing refers
    // to a freed element.
    void FreeDrawing();
    void ResetDrawingState();
    DrawingHeaderBlock MakeHeaderBlock() const;
    bool StoreDrawing(const std::filesystem::path& path);
    bool RefuseWhenProtected() const;
    // The add services' tests: protection first, then the drawing area.
    bool RefuseAdding(const Addition& addition) const;
    EntityRecord* AppendEntity(const EntityInput& input, std::span<const std::int16_t> codes, COLORREF colour,
                               std::span<const float> values, std::string_view text = {},
                               std::string_view fontName = {}, float widthValue = 0.0f);
    // The outline lines of CAD-drawing mode after `added` came into the list:
    // built again now, or left to the holder of the rebuild.
    void OutlinesFollowAddition(EntityRecord& added);
    // AddEntity without the protection test; the element, or null when none was appended.
    EntityRecord* AppendSymbolElement(const EntityInput& input, COLORREF colour, float memberValue,
                                      std::span<const float> values, float widthValue);
    // Moves the marked elements into the pending undo step's removed elements.
    void MoveMarkedIntoPendingStep();
    // Marks every line owned by a room or a wall for removal; true when there was one.
    bool MarkGeneratedOutlines();
    void AddRoomLabel(EntityRecord& room, std::string_view label, float x, float y, float height);
    std::filesystem::path SettingsFile() const;

    UserServices& userServices_;
    DocumentDialogs dialogs_;
    DocumentNeighbours neighbours_;
    ExchangeWriters writers_;
    std::string title_;
    std::filesystem::path pathName_;
    bool modified_ = false;
    bool outlineRebuildHeld_ = false;
    bool outlineRebuildDue_ = false;       // a wall or room was added while held
    std::size_t outlineLinesLeftOut_ = 0;  // by the last generation in the mode
};
