// The CAD-drawing mode: the switch between the rooms' outline bands and the
// outline lines of walls and rooms (with the tatami lines), and the rebuild of
// the lines when a wall or room is added in the mode.
#include "document/outline_builder.h"
#include "document/outline_segments.h"
#include "document/quendol2_doc.h"
#include "model/global_settings.h"
#include "model/room_types.h"
#include "symbols/tatami_lines.h"

#include <array>
#include <string>
#include <utility>

namespace {

constexpr std::int16_t kOutlineCodes[] = {10, 20, 11, 22};

bool IsRoom(const EntityRecord& e)
{
    return e.kind == EK_ROOM_RECT || e.kind == EK_ROOM_POLYGON;
}

// The tatami lines of a conversion, whose protection test was made once for
// the whole conversion.
class ConversionTatamiHost : public TatamiLineHost {
public:
    explicit ConversionTatamiHost(CQuendol2Doc& document) : document_(document) {}
    bool MayAdd() override { return true; }
    void LineAdded(EntityRecord& line) override
    {
        document_.SetModifiedFlag();
        document_.m_snapPoints.RegisterEntity(line);
    }

private:
    CQuendol2Doc& document_;
};

}  // namespace

bool IsGeneratedOutline(const EntityRecord& e)
{
    return e.kind == EK_LINE && e.parent && (IsRoom(*e.parent) || e.parent->kind == EK_WALL);
}

bool CQuendol2Doc::ToggleCadDrawing()
{
    // The outline lines cannot be added to a protected drawing, and its
    // bands must not go without them: the switch on is refused before
    // anything changes. The switch off only brings the drawing back to the
    // form it is stored in, which a save of it needs.
    if (g_cadDrawingMode == 0 && RefuseWhenProtected()) return false;
    // The conversion is no edit of the drawing: a change made before stays
    // to be saved, and a drawing without one is not marked.
    const bool modified = modified_;
    m_entities.CommitOperation(m_snapPoints);
    if (g_cadDrawingMode == 0) {
        g_cadDrawingMode = 1;
        GenerateOutlines();
        for (EntityRecord* e = m_entities.first(); e; e = e->next) {
            if (e->kind == EK_WIDE_LINE) e->state = ES_MARKED_FOR_REMOVAL;
        }
        m_entities.PurgeMarked(m_snapPoints);
    } else {
        g_cadDrawingMode = 0;
        RemoveGeneratedOutlines();
        // The bands follow the rooms at the end of the list; the walk stops
        // at the last element that was there before them.
        EntityRecord* last = m_entities.last();
        for (EntityRecord* e = m_entities.first(); e; e = e->next) {
            if (IsRoom(*e)) {
                const EntityInput input{e->kind,  e->subkind, e->attr,      e->penCode,
                                        e->floor, e->layer,   e->valueCount};
                AddRoomOutline(input, e->values, g_wallColour, e);
            }
            if (e == last) break;
        }
    }
    // The last records are now lines or bands of owners anywhere in the
    // list: Undo in the usual way would take back such an owner with all
    // that follows it.
    m_entities.MarkNothingToUndo();
    modified_ = modified;
    if (neighbours_.updateAllViews) neighbours_.updateAllViews();
    return true;
}

int CQuendol2Doc::GenerateOutlines()
{
    if (!m_entities.first()) return 1;
    // One refusal for the whole conversion rather than one per line.
    if (RefuseWhenProtected()) return 0;

    ConversionTatamiHost host(*this);
    EntityRecord* last = m_entities.last();
    for (EntityRecord* e = m_entities.first(); e; e = e->next) {
        if (e->kind == EK_ROOM_RECT && e->penCode == kTatamiRoomType) AddTatamiLines(m_entities, *e, host);
        if (e == last) break;
    }
    std::size_t leftOut = 0;
    for (const std::int16_t graph : OutlineGraphs(m_entities)) {
        const OutlineSegments segments(m_entities, graph);
        for (const OutlineLine& line : BuildOutlineLines(segments)) leftOut += AddOutlineLine(line) ? 0 : 1;
    }
    // Told once: a rebuild that leaves out the same lines again says nothing.
    if (leftOut > std::exchange(outlineLinesLeftOut_, leftOut)) {
        userServices_.ShowMessage(kOutlineLinesLeftOutPrefix + std::to_string(leftOut) +
                                  kOutlineLinesLeftOutSuffix);
    }
    return 0;
}

bool CQuendol2Doc::AddOutlineLine(const OutlineLine& line)
{
    EntityRecord& owner = *line.owner;
    const auto penCode = static_cast<std::int16_t>(g_wallPen + 10 * g_lineStyle);
    const EntityInput input{EK_LINE, 0, 0, penCode, owner.floor, owner.layer, 4};
    const std::array<float, 4> values = OutlineLineValues(line);
    // The list refuses a line that is not a number within the drawing area.
    if (m_entities.AddEntity(input, kOutlineCodes, 0, values) != 0) return false;
    EntityRecord& added = *m_entities.last();
    modified_ = true;
    m_snapPoints.RegisterEntity(added);
    added.parent = &owner;
    added.state = owner.state;
    return true;
}

bool CQuendol2Doc::MarkGeneratedOutlines()
{
    bool marked = false;
    for (EntityRecord* e = m_entities.first(); e; e = e->next) {
        if (!IsGeneratedOutline(*e)) continue;
        e->state = ES_MARKED_FOR_REMOVAL;
        marked = true;
    }
    return marked;
}

void CQuendol2Doc::RemoveGeneratedOutlines()
{
    m_entities.CommitOperation(m_snapPoints);
    MarkGeneratedOutlines();
    m_entities.PurgeMarked(m_snapPoints);
    outlineLinesLeftOut_ = 0;
}

void CQuendol2Doc::OutlinesFollowAddition(EntityRecord& added)
{
    if (!g_cadDrawingMode || !OutlineGraphOf(added)) return;
    if (outlineRebuildHeld_) {
        outlineRebuildDue_ = true;
        return;
    }
    RebuildOutlinesInStep(&added);
}

void CQuendol2Doc::HoldOutlineRebuild()
{
    outlineRebuildHeld_ = true;
    outlineRebuildDue_ = false;
}

bool CQuendol2Doc::ReleaseOutlineRebuild()
{
    outlineRebuildHeld_ = false;
    return std::exchange(outlineRebuildDue_, false);
}

void CQuendol2Doc::RebuildOutlinesInStep(EntityRecord* stepStart)
{
    // The first element the pending step added: the one named, unless the
    // list already knows an earlier one.
    const int state = m_entities.undoState();
    EntityRecord* start = stepStart;
    if ((state == UNDO_ADDED || state == UNDO_REPLACED) && m_entities.operationStart())
        start = m_entities.operationStart();
    if (MarkGeneratedOutlines()) MoveMarkedIntoPendingStep();
    EntityRecord* last = m_entities.last();
    GenerateOutlines();
    // A step that only removed elements adds the new lines alone.
    if (!start) start = last ? last->next : m_entities.first();
    // A step that removed elements but has not yet recorded what it added
    // becomes a replacement: Undo swaps the new elements and the old ones.
    if (start && m_entities.undoState() == UNDO_DETACHED) m_entities.MarkReplacement(start);
}
