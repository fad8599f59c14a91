#include "model/entity_list.h"

#include "model/dimension_children.h"
#include "model/entity_admission.h"
#include "model/entity_list_observer.h"
#include "model/snap/snap_point_list.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <new>
#include <optional>

constinit EntityList g_partsEntityList;

namespace {

// Whether a record made without a font name gets the default face (a new
// element) or keeps the empty name (one read back, which must be stored again
// as it came).
enum class FontDefault { Given, KeptEmpty };

// What a record must be to be made: an element that may lie in a drawing
// (LiesInDrawingArea), or one read back from a stored drawing, which keeps
// whatever has finite values.
enum class Admission { InDrawingArea, Stored };

// The measure of a record about to be made of `category`, with its face and
// its width (measured with the band it paints); none when the arrays are
// shorter than the count says or the admission refuses the values.
std::optional<AreaMeasure> AdmittedMeasure(const EntityInput& input, std::int16_t category,
                                           std::span<const std::int16_t> codes, std::span<const float> values,
                                           std::string_view text, std::string_view fontName, float widthValue,
                                           Admission admission)
{
    const KindStorage storage = StorageOfKind(input.kind);
    const std::size_t count = GivenValueCount(input);
    if (storage != KindStorage::None) {
        // The count is stored with the record and read back by every painter
        // and writer: never let it promise more than the caller gave.
        if (input.valueCount < 0 || values.size() < count) return std::nullopt;
        if (storage == KindStorage::CodesAndValues && codes.size() < count) return std::nullopt;
    }
    // A record read back is kept whatever its place, and measured without
    // the children a dimension would generate: they follow it in the drawing.
    const ElementValues element =
        ValuesOfInput(input, category, codes, values, count, text, fontName, widthValue);
    const AreaMeasure measure =
        admission == Admission::Stored ? MeasureWithoutChildren(element) : MeasureInDrawingArea(element);
    if (measure.place == AreaPlace::NotFinite) return std::nullopt;
    if (admission == Admission::InDrawingArea && measure.place != AreaPlace::Inside) return std::nullopt;
    return measure;
}

// A new record of `category` with the header fields, the colour and copies
// of what the kind owns; null when AdmittedMeasure refuses it, or when memory
// runs out.
std::unique_ptr<EntityRecord> MakeRecord(const EntityInput& input, std::int16_t category,
                                         std::span<const std::int16_t> codes, COLORREF colour,
                                         std::span<const float> values, std::string_view text,
                                         std::string_view fontName, float widthValue, Admission admission,
                                         FontDefault fontDefault = FontDefault::Given)
{
    const std::optional<AreaMeasure> measure =
        AdmittedMeasure(input, category, codes, values, text, fontName, widthValue, admission);
    if (!measure) return nullptr;
    // Admitted, a kind that owns arrays was given at least its count.
    const KindStorage storage = StorageOfKind(input.kind);
    const std::size_t count = GivenValueCount(input);
    try {
        auto record = std::make_unique<EntityRecord>();
        record->kind = input.kind;
        record->subkind = input.subkind;
        record->attr = input.attr;
        record->penCode = input.penCode;
        record->floor = input.floor;
        record->layer = input.layer;
        record->valueCount = input.valueCount;
        record->colour = colour;
        record->widthValue = widthValue;
        if (storage != KindStorage::None) record->values.assign(values.begin(), values.begin() + count);
        if (storage == KindStorage::CodesAndValues)
            record->codes.assign(codes.begin(), codes.begin() + count);
        if (KindHasText(input.kind)) record->text = text;
        if (KindHasFont(input.kind)) {
            record->fontName =
                fontName.empty() && fontDefault == FontDefault::Given ? kDefaultFontName : fontName;
        }
        // Admitted, a dimension lies where its values do.
        KeepMeasure(*record, *measure);
        return record;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

// The changes the log of a list keeps at most.
constexpr std::size_t kMostLoggedChanges = 65536;

// Revisions are drawn from one counter for every list, so that a list made
// where another one was never shows a revision that the other one had.
std::atomic<std::uint64_t> g_lastRevision{0};

EntityInput InputOf(const StoredEntityHeader& header)
{
    return {header.kind,  header.subkind, header.attr,      header.penCode,
            header.floor, header.layer,   header.valueCount};
}

}  // namespace

bool ListTakes(const EntityInput& input, std::span<const std::int16_t> codes, std::span<const float> values,
               std::string_view text, std::string_view fontName)
{
    return AdmittedMeasure(input, CategoryOfKind(input.kind), codes, values, text, fontName, 0.0f,
                           Admission::InDrawingArea)
        .has_value();
}

EntityList::~EntityList()
{
    Clear();
}

int EntityList::categoryCounter(int category) const
{
    return category >= 1 && category <= 3 ? categoryCounter_[category - 1] : 0;
}

EntityRecord& EntityList::AppendRecord(std::unique_ptr<EntityRecord> record)
{
    if (!record->measure.kept) KeepMeasure(*record);
    EntityRecord* r = record.release();
    Link(r);
    return *r;
}

void EntityList::AppendWithChildren(std::unique_ptr<EntityRecord> record)
{
    EntityRecord& appended = AppendRecord(std::move(record));
    if (appended.kind == EK_DIMENSION) BuildDimensionChildren(*this, appended);
}

int EntityList::AddEntity(const EntityInput& input, std::span<const std::int16_t> codes, COLORREF colour,
                          std::span<const float> values, std::string_view text, std::string_view fontName,
                          float widthValue)
{
    auto record = MakeRecord(input, CategoryOfKind(input.kind), codes, colour, values, text, fontName,
                             widthValue, Admission::InDrawingArea);
    if (!record) return 1;
    record->category = CategoryOfKind(input.kind);
    if (record->category != CATEGORY_PLAIN) {
        record->sequence = static_cast<std::int16_t>(categoryCounter_[record->category - 1]++);
    }
    AppendWithChildren(std::move(record));
    return 0;
}

int EntityList::AddStoredEntity(const StoredEntityHeader& header, std::span<const std::int16_t> codes,
                                COLORREF colour, std::span<const float> values, std::string_view text,
                                std::string_view fontName, float memberValue, float widthValue,
                                float areaValue)
{
    EntityInput input = InputOf(header);
    // A drawing keeps only the count of a reserved kind, not its values: the
    // record comes back with that count and the values it is given, so that
    // it is stored again as it was read.
    const bool countOnly = IsReservedKind(header.kind) && header.valueCount > 0;
    if (countOnly)
        input.valueCount = static_cast<std::int16_t>(std::min<std::size_t>(header.valueCount, values.size()));
    auto record = MakeRecord(input, header.category, codes, colour, values, text, fontName, widthValue,
                             Admission::Stored, FontDefault::KeptEmpty);
    if (!record) return 1;
    if (countOnly) record->valueCount = header.valueCount;
    if (header.category >= 1 && header.category <= 3) {
        int& counter = categoryCounter_[header.category - 1];
        if (counter <= header.sequence) counter = header.sequence + 1;
    }
    record->category = header.category;
    record->sequence = header.sequence;
    record->memberValue = memberValue;
    record->areaValue = areaValue;
    AppendWithChildren(std::move(record));
    return 0;
}

int EntityList::AddChildEntity(std::int16_t category, const EntityInput& input,
                               std::span<const std::int16_t> codes, COLORREF colour,
                               std::span<const float> values, std::string_view text,
                               std::string_view fontName, EntityRecord* parent)
{
    const std::int16_t given = parent && category >= 1 && category <= 3 ? category : CATEGORY_PLAIN;
    auto record = MakeRecord(input, given, codes, colour, values, text, fontName,
                             parent ? parent->widthValue : 0.0f, Admission::InDrawingArea);
    if (!record) {
        ++refusedChildren_;
        return 1;
    }
    if (parent) {
        record->memberValue = parent->memberValue;
        record->areaValue = parent->areaValue;
        if (category >= 1 && category <= 3) {
            record->category = category;
            record->sequence = parent->sequence;
            record->parent = parent;
        }
    }
    AppendWithChildren(std::move(record));
    return 0;
}

void EntityList::Touch()
{
    revision_ = g_lastRevision.fetch_add(1, std::memory_order_relaxed) + 1;
    changes_.clear();
    changeBase_ = 0;
}

void EntityList::Log(const EntityRecord* record, bool rewritten)
{
    // An index that has fallen this far behind starts over at less cost
    // than it would follow the changes: the older half is let go of.
    if (changes_.size() == kMostLoggedChanges) {
        changes_.erase(changes_.begin(), changes_.begin() + kMostLoggedChanges / 2);
        changeBase_ += kMostLoggedChanges / 2;
    }
    changes_.push_back({record, rewritten});
}

void EntityList::Departs(const EntityRecord* record)
{
    bySerial_.Erase(record);
    Log(record, false);
}

std::optional<std::span<const ListChange>> EntityList::ChangesSince(std::uint64_t count) const
{
    if (count < changeBase_ || count > changeCount()) return std::nullopt;
    return std::span<const ListChange>(changes_).subspan(std::size_t(count - changeBase_));
}

void EntityList::FreeAll()
{
    Touch();
    // The pending step may name records of the list; the records it holds out
    // of the list are kept until the next commit removes their snap points.
    DropPendingUndo();
    bySerial_.Clear();
    FreeChain(first_, nullptr);
    first_ = last_ = nullptr;
    nothingToUndo_ = false;
    categoryCounter_[0] = categoryCounter_[1] = categoryCounter_[2] = 1;
}

void EntityList::Clear()
{
    Touch();
    EntityRecord* detached = DetachedRun();
    bySerial_.Clear();
    FreeChain(first_, nullptr);
    FreeChain(detached, nullptr);
    FreeChain(parked_, nullptr);
    first_ = last_ = parked_ = nullptr;
    nothingToUndo_ = false;
    ResetUndo();
    categoryCounter_[0] = categoryCounter_[1] = categoryCounter_[2] = 1;
}

void EntityList::FreeChain(EntityRecord* head, SnapPointList* snapPoints)
{
    while (head) {
        EntityRecord* next = head->next;
        if (snapPoints) snapPoints->RemoveOwnedBy(head);
        delete head;
        head = next;
    }
}

bool EntityList::Contains(const EntityRecord* record) const
{
    // Every record in the list, and no other, is held by its serial, which
    // no other record has had.
    return bySerial_.Find(record->serial) == record;
}

bool EntityList::InTail(const EntityRecord* record) const
{
    // Searched from the end: the records asked about were added last.
    for (const EntityRecord* r = last_; r; r = r->prev) {
        if (r == record) return true;
    }
    return false;
}

void EntityList::Link(EntityRecord* record)
{
    // A list's first record gives it a revision of its own.
    if (revision_ == 0) Touch();
    nothingToUndo_ = false;
    record->prev = last_;
    record->next = nullptr;
    if (last_) {
        last_->next = record;
    } else {
        first_ = record;
    }
    last_ = record;
    bySerial_.Insert(record);
}

void EntityList::Unlink(EntityRecord* record)
{
    Departs(record);
    if (record->prev) {
        record->prev->next = record->next;
    } else {
        first_ = record->next;
    }
    if (record->next) {
        record->next->prev = record->prev;
    } else {
        last_ = record->prev;
    }
}

EntityRecord* EntityList::CutFrom(EntityRecord* start)
{
    for (const EntityRecord* r = start; r; r = r->next) Departs(r);
    // start->prev keeps naming the record the run hangs after.
    last_ = start->prev;
    if (last_) {
        last_->next = nullptr;
    } else {
        first_ = nullptr;
    }
    return start;
}

void EntityList::Reattach(EntityRecord* head)
{
    // A record may have been selected while it was out of the list, where no
    // deselection reaches it: it comes back as it was drawn.
    for (EntityRecord* r = head; r;) {
        EntityRecord* next = r->next;
        r->state = ES_NORMAL;
        Link(r);
        r = next;
    }
}
