/*
 * Runs the attribute dialog that fits an entity and applies its result to the drawing.
 * ChangeEntityAttributes finds the routine by kind in kRoutines; most routines go through
 * ReplaceThrough, which seeds a modal dialog, turns the accepted fields into a Recreation and
 * passes it to ReplaceEditedEntity. Dimensions, images and rooms construct their dialogs
 * themselves, because these take further arguments, and curves skip the re-creation. No routine
 * touches the drawing before its dialog is accepted.
 */
#include "dialogs/attributes/attribute_dispatch.h"

#include "dialogs/attributes/attribute_change.h"
#include "dialogs/attributes/change_arc_dlg.h"
#include "dialogs/attributes/change_dim_dlg.h"
#include "dialogs/attributes/change_hashira_dlg.h"
#include "dialogs/attributes/change_hat_dlg.h"
#include "dialogs/attributes/change_image_dlg.h"
#include "dialogs/attributes/change_line_dlg.h"
#include "dialogs/attributes/change_line_text_dlg.h"
#include "dialogs/attributes/change_look_dlgs.h"
#include "dialogs/attributes/change_point_dlg.h"
#include "dialogs/attributes/change_room_dlg.h"
#include "dialogs/attributes/change_setubi_dlg.h"
#include "dialogs/attributes/change_stairs_dlg.h"
#include "dialogs/attributes/change_tategu_dlg.h"
#include "dialogs/attributes/change_text_dlg.h"
#include "document/quendol2_doc.h"
#include "formats/settings/room_presets_file.h"
#include "model/global_settings.h"
#include "platform/qt/ini_profile.h"
#include "tools/annotation/image_folder.h"
#include "view/window/quendol_view.h"

#include <cstdint>
#include <optional>

namespace {

// The answers of the routines. The result of ReplaceEditedEntity and ChangeCurveInPlace is not
// passed on, so a change refused by a protected drawing still answers kDone.
constexpr int kCancelled = 1;
constexpr int kDone = 0;

// The dialog's fields after OK, or none when it was cancelled.
template <typename Dialog, typename Fields>
std::optional<Fields> RunDialog(CQuendolView& view, const Fields& fields)
{
    // The dialog lives on the stack with the view as parent. It is destroyed on return, so its
    // fields are copied out into the optional first.
    Dialog dialog(fields, view.GetDocument().GetUserServices(), &view);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Fields();
}

// Runs the dialog on the entity's fields; on OK replaces the entity by what
// `recreate` makes of the dialog's fields.
template <typename Dialog, typename Fields, typename Recreate>
int ReplaceThrough(CQuendolView& view, EntityRecord& entity, const Fields& fields, Recreate recreate)
{
    // Only Dialog is named by the callers; Fields and Recreate are deduced. The dialog must
    // therefore accept the seed type in its constructor, and its Fields() must convert back to
    // that type.
    const std::optional<Fields> taken = RunDialog<Dialog>(view, fields);
    if (!taken) return kCancelled;
    // `recreate` runs as an argument, before the replacement starts, so it still reads the old
    // entity unchanged. After this call the entity may have left the list and must not be used
    // here.
    ReplaceEditedEntity(view.GetDocument(), entity, recreate(entity, *taken));
    return kDone;
}

int ChangePointAttributes(CQuendolView& view, EntityRecord& entity)
{
    return ReplaceThrough<CChangePointDlg>(view, entity, PointAttributesOf(entity), PointRecreation);
}

int ChangeLineAttributes(CQuendolView& view, EntityRecord& entity)
{
    return ReplaceThrough<CChangeLineDlg>(view, entity, LineAttributesOf(entity), LineRecreation);
}

// One dialog serves circles and arcs and can turn one into the other: ArcRecreation takes the new
// kind from the shape field, not from the old entity.
int ChangeCircleAttributes(CQuendolView& view, EntityRecord& entity)
{
    return ReplaceThrough<CChangeArcDlg>(view, entity, ArcAttributesOf(entity), ArcRecreation);
}

int ChangeTextAttributes(CQuendolView& view, EntityRecord& entity)
{
    return ReplaceThrough<CChangeTextDlg>(view, entity, TextAttributesOf(entity), TextRecreation);
}

int ChangeLeaderTextAttributes(CQuendolView& view, EntityRecord& entity)
{
    return ReplaceThrough<CChangeLineTextDlg>(view, entity, LeaderTextAttributesOf(entity),
                                              LeaderTextRecreation);
}

int ChangeDimensionAttributes(CQuendolView& view, EntityRecord& entity)
{
    // The subkind decides how the dialog treats the length, so this value goes to the constructor
    // beside the fields, which ReplaceThrough has no way to pass.
    const DimensionLengthUse use = DimensionLengthUseOf(entity.subkind);
    CChangeDimDlg dialog(DimensionAttributesOf(entity), use, view.GetDocument().GetUserServices(), &view);
    if (dialog.exec() != QDialog::Accepted) return kCancelled;
    ReplaceEditedEntity(view.GetDocument(), entity, DimensionRecreation(entity, dialog.Fields()));
    return kDone;
}

// Takes the same look fields as a curve, but the polygon is replaced through the undo chain, while
// a curve is rewritten where it lies.
int ChangePolygonAttributes(CQuendolView& view, EntityRecord& entity)
{
    return ReplaceThrough<CChangePolyDlg>(view, entity, LineLookAttributesOf(entity), PolygonRecreation);
}

int ChangeFillAttributes(CQuendolView& view, EntityRecord& entity)
{
    // A fill has its colour as the only field, so Fields is deduced as the plain colour type here.
    return ReplaceThrough<CChangePaintDlg>(view, entity, entity.colour, FillRecreation);
}

int ChangeHatchAttributes(CQuendolView& view, EntityRecord& entity)
{
    return ReplaceThrough<CChangeHatDlg>(view, entity, HatchAttributesOf(entity), HatchRecreation);
}

int ChangeImageAttributes(CQuendolView& view, EntityRecord& entity)
{
    // Declared before the dialog so that it is destroyed after it.
    IniProfile folderProfile(TrellCadProfileFile());
    CChangeImageDlg dialog(ImageAttributesOf(entity), folderProfile, view.GetDocument().GetUserServices(),
                           &view);
    if (dialog.exec() != QDialog::Accepted) return kCancelled;
    ReplaceEditedEntity(view.GetDocument(), entity, ImageRecreation(entity, dialog.Fields()));
    return kDone;
}

int ChangeStairsAttributes(CQuendolView& view, EntityRecord& entity)
{
    return ReplaceThrough<CChangeStairsDlg>(view, entity, StairsAttributesOf(entity), StairsRecreation);
}

int ChangePillarAttributes(CQuendolView& view, EntityRecord& entity)
{
    return ReplaceThrough<CChangeHashiraDlg>(view, entity, PillarAttributesOf(entity), PillarRecreation);
}

int ChangeEquipmentAttributes(CQuendolView& view, EntityRecord& entity)
{
    return ReplaceThrough<CChangeSetubiDlg>(view, entity, EquipmentAttributesOf(entity), EquipmentRecreation);
}

int ChangeFittingAttributes(CQuendolView& view, EntityRecord& entity)
{
    return ReplaceThrough<CChangeTateguDlg>(view, entity, FittingAttributesOf(entity), FittingRecreation);
}

// A room needs a preset to take its name and type from.
int ChangeRoomAttributes(CQuendolView& view, EntityRecord& entity)
{
    // In any drawing mode other than 0 a room has no attribute dialog; the routine answers as for
    // a kind without one.
    if (g_cadDrawingMode != 0) return kDone;
    CQuendol2Doc& document = view.GetDocument();
    // Checked before the dialog is built, so with an empty preset list the user sees the message
    // and no dialog.
    if (g_roomPresetList.Count() == 0) {
        document.GetUserServices().ShowMessage("部屋のプリセットがありません。");
        return kCancelled;
    }
    CChengeRoomDlg dialog(RoomAttributesOf(entity), RoomColourSettingsFrom(document.m_settings),
                          document.GetUserServices(), &view);
    if (dialog.exec() != QDialog::Accepted) return kCancelled;
    const std::optional<Recreation> recreation =
        RoomAttributeRecreation(entity, dialog.Fields(), RoomLabelOf(entity));
    // The re-creation of a room can fail even after OK. The room then stays as it was, and the
    // answer is the same as for a cancelled dialog.
    if (!recreation) return kCancelled;
    ReplaceEditedEntity(document, entity, *recreation);
    return kDone;
}

// Curves keep their place in the list: only their pen and colour change.
int ChangeCurveAttributes(CQuendolView& view, EntityRecord& entity)
{
    // Uses RunDialog alone, since ReplaceThrough would end in a replacement. PenCodeOfLook then
    // packs the accepted look into the one pen code that the curve stores.
    const std::optional<LineLookAttributes> taken =
        RunDialog<CChangeSplineDlg>(view, LineLookAttributesOf(entity));
    if (!taken) return kCancelled;
    ChangeCurveInPlace(view.GetDocument(), entity, PenCodeOfLook(*taken), taken->colour);
    return kDone;
}

using ChangeRoutine = int (*)(CQuendolView&, EntityRecord&);
// Both ends are inclusive and compared as numbers, so a row depends on the numeric order of the
// EK_ constants. A new kind numbered between the ends of a row is routed to that row's dialog
// without any change here.
struct KindRoutine {
    std::int16_t first;  // kinds first..last
    std::int16_t last;
    ChangeRoutine routine;
};

// The search takes the first row that matches, so overlapping ranges would make the order of the
// rows matter. A kind gets a dialog only by a row here; the two curve kinds have a row each and
// share one routine.
constexpr KindRoutine kRoutines[] = {
    {EK_POINT, EK_POINT, ChangePointAttributes},
    {EK_LINE, EK_VERTICAL_LINE, ChangeLineAttributes},
    {EK_SPLINE, EK_SPLINE, ChangeCurveAttributes},
    {EK_FREE_CURVE, EK_FREE_CURVE, ChangeCurveAttributes},
    {EK_CIRCLE, EK_ARC, ChangeCircleAttributes},
    {EK_TEXT, EK_TEXT, ChangeTextAttributes},
    {EK_LEADER_TEXT, EK_LEADER_TEXT, ChangeLeaderTextAttributes},
    {EK_DIMENSION, EK_DIMENSION, ChangeDimensionAttributes},
    {EK_SOLID_FILL, EK_SOLID_FILL, ChangeFillAttributes},
    {EK_HATCH, EK_HATCH, ChangeHatchAttributes},
    {EK_IMAGE, EK_IMAGE, ChangeImageAttributes},
    {EK_POLYGON, EK_POLYGON, ChangePolygonAttributes},
    {EK_STAIRS_A, EK_STAIRS_B, ChangeStairsAttributes},
    {EK_PILLAR, EK_PILLAR, ChangePillarAttributes},
    {EK_EQUIPMENT, EK_EQUIPMENT, ChangeEquipmentAttributes},
    {EK_FITTING_SWING, EK_FITTING_STRIP, ChangeFittingAttributes},
    {EK_ROOM_RECT, EK_ROOM_POLYGON, ChangeRoomAttributes},
};

}  // namespace

// A kind that no row covers falls through the loop and answers kDone without opening anything, so
// the caller cannot tell it from a completed change.
int ChangeEntityAttributes(CQuendolView& view, EntityRecord& entity)
{
    for (const KindRoutine& k : kRoutines) {
        if (entity.kind >= k.first && entity.kind <= k.last) return k.routine(view, entity);
    }
    return kDone;
}
