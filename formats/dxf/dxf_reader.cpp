// Reading a DXF file: the sections are found by their (0 "SECTION", 2 name)
// pairs; HEADER gives the text encoding and the default text height, and
// ENTITIES the elements, each value taken by its group code.
#include "formats/binary_file_io.h"
#include "formats/centring_group.h"
#include "formats/dxf/dxf_file.h"
#include "formats/dxf/dxf_line_reader.h"
#include "formats/dxf/dxf_text.h"
#include "formats/dxf_extents.h"
#include "platform/file_error_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <span>
#include <string_view>

namespace {

constexpr std::string_view kBinarySentinel = "AutoCAD Binary DXF";
// DXF's default text height ($TEXTSIZE when the header does not set it).
constexpr double kDefaultTextSize = 2.5;
// A TEXT's width: its group-41 factor only above this, else its height.
constexpr double kWidthFactorFloor = 1.1;

constexpr std::array<std::string_view, 5> kLineTypes = {"CONTINUOUS", "HIDDEN", "DASHED", "CENTER",
                                                        "PHANTOM"};

// The entities read, the group codes of their values, and the codes under
// which the elements store them.
struct ReadKind {
    std::string_view name;
    std::int16_t kind;
    std::int16_t subkind;
    std::array<std::int16_t, 5> fileCodes;  // 0: unused slot
    std::array<std::int16_t, 5> storedCodes;
    std::size_t valueCount;
};

constexpr std::array<ReadKind, 5> kReadKinds = {{
    {"POINT", EK_POINT, 0, {10, 20}, {10, 20}, 2},
    {"LINE", EK_LINE, 0, {10, 20, 11, 21}, {10, 20, 11, 22}, 4},
    {"CIRCLE", EK_CIRCLE, 0, {10, 20, 40}, {10, 20, 40}, 3},
    // DXF arcs run counter-clockwise from 50 to 51, as subkind 1 does.
    {"ARC", EK_ARC, 1, {10, 20, 40, 50, 51}, {10, 20, 40, 50, 51}, 5},
    {"TEXT", EK_TEXT, 0, {10, 20, 40, 41, 50}, {10, 20, 30, 40, 50}, 5},
}};
constexpr std::size_t kTextRead = 4;
constexpr std::size_t kTextHeight = 2, kTextWidth = 3;

// Entities that belong to the one before them (a polyline's vertices, a
// block reference's attributes) and count with it.
constexpr std::array<std::string_view, 3> kOwnedEntities = {"VERTEX", "SEQEND", "ATTRIB"};

struct ReadEntity {
    // As the file names it; for an entity read, the kind's own name, as the
    // file's line is gone once read.
    std::string_view name;
    const ReadKind* kind = nullptr;  // null for an entity this program does not read
    std::int16_t lineType = 0;
    std::array<double, 5> values{};
    std::array<bool, 5> given{};
    std::string text;
    bool paperSpace = false;                   // group 67 = 1
    std::array<double, 3> extrusion{0, 0, 1};  // groups 210, 220, 230
};

std::string_view Trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

std::optional<int> ParseCode(std::string_view s)
{
    s = Trimmed(s);
    int code = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), code);
    if (s.empty() || error != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return code;
}

// A number in the C locale's spelling, whatever the program's locale. One
// too large for a double is infinite (an element holding it lies outside
// the drawing), one too small 0; a spelling that is no decimal number
// ("inf" and "nan" among them) is nothing.
std::optional<double> ParseNumber(std::string_view s)
{
    s = Trimmed(s);
    if (s.starts_with('+')) s.remove_prefix(1);
    if (s.empty() || (s.find_first_not_of("+-.0123456789eE") != std::string_view::npos)) return std::nullopt;
    double value = 0.0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (end != s.data() + s.size()) return std::nullopt;
    if (error == std::errc::result_out_of_range) {
        const std::size_t e = s.find_first_of("eE");
        const bool large = e != std::string_view::npos && s.substr(e + 1).find('-') == std::string_view::npos;
        return large ? (s.starts_with('-') ? -HUGE_VAL : HUGE_VAL) : 0.0;
    }
    if (error != std::errc()) return std::nullopt;
    return value;
}

std::string LineMessage(const char* format, int line)
{
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, format, line);
    return buffer;
}

struct ParseOutcome {
    std::vector<ReadEntity> entities;
    ExchangeLosses losses;  // the entities passed over
    std::string acadVersion;
    std::string codePage;
    std::optional<double> textSize;
    std::string failure;  // empty when the file was read
    bool tooManyElements = false;
};

// Decides from the lines read so far: a file that is not DXF is known by
// its first lines, however long it is.
class DxfParser {
public:
    DxfParser(DxfLineReader& lines, std::size_t mostElements) : lines_(lines), bound_(mostElements) {}

    ParseOutcome Parse()
    {
        bool sawEntities = false;
        for (;;) {
            std::string_view codeLine, value;
            if (!NextLine(codeLine)) break;
            if (line_ == 1 && codeLine.starts_with(kBinarySentinel)) return Fail(kDxfBinaryFile);
            const std::optional<int> code = ParseCode(codeLine);
            if (!code) return Fail(LineMessage(kDxfDamaged, line_));
            if (!NextLine(value)) {
                if (lines_.TooLong()) return Fail(LineMessage(kDxfDamaged, line_ + 1));
                return Fail(LineMessage(kDxfTruncated, line_));
            }
            if (!Take(*code, value, sawEntities)) return std::move(outcome_);
            if (done_) break;
        }
        if (lines_.TooLong()) return Fail(LineMessage(kDxfDamaged, line_ + 1));
        if (section_ != Section::None) return Fail(LineMessage(kDxfTruncated, line_));
        if (!sawEntities) return Fail(kDxfNoEntitiesSection);
        if (bound_.Exceeded()) {
            ParseOutcome refused = Fail(bound_.Refusal());
            refused.tooManyElements = true;
            return refused;
        }
        return std::move(outcome_);
    }

private:
    enum class Section { None, Named, Header, Entities, Other };

    // The next line (DxfLineReader::Next), counted.
    bool NextLine(std::string_view& line)
    {
        if (!lines_.Next(line)) return false;
        ++line_;
        return true;
    }

    ParseOutcome Fail(std::string message)
    {
        ParseOutcome failed;
        failed.failure = std::move(message);
        return failed;
    }

    // One pair; false after a failure (outcome_ then holds it).
    bool Take(int code, std::string_view value, bool& sawEntities)
    {
        switch (section_) {
            case Section::None:
                if (code == 0 && value == "SECTION") section_ = Section::Named;
                if (code == 0 && value == "EOF") done_ = true;
                return true;
            case Section::Named:
                if (code == 0 && value == "ENDSEC") {
                    section_ = Section::None;
                } else if (code == 2 && value == "HEADER") {
                    section_ = Section::Header;
                } else if (code == 2 && value == "ENTITIES") {
                    section_ = Section::Entities;
                    sawEntities = true;
                } else {
                    section_ = Section::Other;
                }
                return true;
            case Section::Header:
                return TakeHeader(code, value);
            case Section::Entities:
                return TakeEntity(code, value);
            case Section::Other:
                if (code == 0 && value == "ENDSEC") section_ = Section::None;
                return true;
        }
        return true;
    }

    bool TakeHeader(int code, std::string_view value)
    {
        if (code == 0 && value == "ENDSEC") {
            section_ = Section::None;
        } else if (code == 9) {
            variable_ = Trimmed(value);
        } else if (code == 1 && variable_ == "$ACADVER") {
            outcome_.acadVersion = Trimmed(value);
        } else if (code == 3 && variable_ == "$DWGCODEPAGE") {
            outcome_.codePage = Trimmed(value);
        } else if (code == 40 && variable_ == "$TEXTSIZE") {
            const std::optional<double> size = ParseNumber(value);
            if (!size) return Damaged();
            outcome_.textSize = *size;
        }
        return true;
    }

    // The entity read so far: kept, or counted among those passed over.
    void Finish()
    {
        const ReadEntity& e = pending_;
        if (e.name.empty()) return;
        if (e.paperSpace)
            outcome_.losses.Add(ExchangeLoss::PaperSpace, e.name);
        else if (e.kind)
            Keep();
        else if (std::ranges::find(kOwnedEntities, e.name) == kOwnedEntities.end())
            outcome_.losses.Add(ExchangeLoss::NotRead, e.name);
    }

    bool TakeEntity(int code, std::string_view value)
    {
        if (code == 0) {
            Finish();
            pending_ = {};
            if (value == "ENDSEC") {
                section_ = Section::None;
            } else if (value == "EOF") {
                // The section never ended: the file was cut.
                outcome_ = Fail(LineMessage(kDxfTruncated, line_));
                return false;
            } else {
                const auto known = std::ranges::find(kReadKinds, value, &ReadKind::name);
                if (known != kReadKinds.end()) {
                    pending_.kind = &*known;
                    pending_.name = known->name;
                } else {
                    pendingName_ = value;
                    pending_.name = pendingName_;
                }
            }
            return true;
        }
        if (code == 67) {
            const std::optional<int> space = ParseCode(value);
            if (!space) return Damaged();
            pending_.paperSpace = *space == 1;
            return true;
        }
        if (!pending_.kind) return true;
        if (code == 210 || code == 220 || code == 230) {
            const std::optional<double> number = ParseNumber(value);
            if (!number) return Damaged();
            pending_.extrusion[std::size_t(code - 210) / 10] = *number;
        } else if (code == 1 && pending_.kind == &kReadKinds[kTextRead]) {
            pending_.text = value;
        } else if (code == 6) {
            const auto type = std::ranges::find(kLineTypes, Trimmed(value));
            pending_.lineType = type == kLineTypes.end() ? 0 : std::int16_t(type - kLineTypes.begin());
        } else {
            const auto& codes = pending_.kind->fileCodes;
            const auto slot = std::find(codes.begin(), codes.begin() + pending_.kind->valueCount, code);
            if (slot == codes.begin() + pending_.kind->valueCount) return true;
            const std::optional<double> number = ParseNumber(value);
            if (!number) return Damaged();
            const std::size_t i = std::size_t(slot - codes.begin());
            pending_.values[i] = *number;
            pending_.given[i] = true;
        }
        return true;
    }

    // The element read is kept while within the bound; past it those kept
    // go at once and the rest are only counted.
    void Keep()
    {
        if (bound_.Take())
            outcome_.entities.push_back(pending_);
        else if (outcome_.entities.capacity() > 0)
            outcome_.entities = {};
    }

    bool Damaged()
    {
        outcome_ = Fail(LineMessage(kDxfDamaged, line_));
        return false;
    }

    DxfLineReader& lines_;
    int line_ = 0;
    bool done_ = false;
    Section section_ = Section::None;
    std::string variable_;
    ReadEntity pending_;
    // The name of the entity read when this program does not read it.
    std::string pendingName_;
    ElementBound bound_;
    ParseOutcome outcome_;
};

// Where a circle's, an arc's or a text's coordinates lie: DXF gives them in
// the plane its extrusion (groups 210, 220, 230) is the normal of. Along
// the z axis that is the plane of the drawing, seen from above or, for an
// extrusion pointing down (what mirroring gives in most CAD programs), from
// below, where x runs the other way. Points and lines are in world
// coordinates whatever their extrusion.
enum class Plane { World, Mirrored, Tilted };

Plane PlaneOf(const ReadEntity& e)
{
    if (e.kind->kind == EK_POINT || e.kind->kind == EK_LINE) return Plane::World;
    const auto [x, y, z] = e.extrusion;
    const double length = std::sqrt(x * x + y * y + z * z);
    // Written so that a normal that is no number, or none, is tilted.
    if (!(std::abs(z) > length * (1.0 - 1e-9))) return Plane::Tilted;
    return z < 0.0 ? Plane::Mirrored : Plane::World;
}

double Turn(double degrees)
{
    // Adding 0 makes a negated 0 (a mirrored text at 0 degrees) a plain 0,
    // which the writers would otherwise give back as "-0".
    const double turned = std::fmod(degrees, 360.0) + 0.0;
    return turned < 0.0 ? turned + 360.0 : turned;
}

// The values an element stores for the entity read: a TEXT without a height
// gets the file's default, its width is its height unless its factor is
// above 1.1 (then the factor itself), and a missing group is 0. Mirrored,
// the x of the centre or insertion point is negated; an arc's angles are
// mirrored and swapped, so that it still runs counter-clockwise from its
// start; a text keeps reading from left to right, turned the other way.
// Coordinates are taken from `reference` (NarrowingReference).
std::array<float, 5> StoredValues(const ReadEntity& e, double textSize, Plane plane, Point2 reference)
{
    std::array<double, 5> v = e.values;
    const bool text = e.kind == &kReadKinds[kTextRead];
    if (text) {
        if (!e.given[kTextHeight]) v[kTextHeight] = textSize;
        if (!e.given[kTextWidth] || v[kTextWidth] <= kWidthFactorFloor) v[kTextWidth] = v[kTextHeight];
    }
    if (plane == Plane::Mirrored) {
        v[0] = -v[0];
        if (e.kind->kind == EK_ARC) v = {v[0], v[1], v[2], Turn(180.0 - v[4]), Turn(180.0 - v[3])};
        if (text) v[4] = Turn(-v[4]);
    }
    std::array<float, 5> stored{};
    NarrowElement(e.kind->kind, e.kind->storedCodes, v, reference, stored);
    return stored;
}

// The elements of the entities read into `elements`, which are emptied
// first and keep their storage, their coordinates narrowed from
// `reference`; what cannot be placed is counted in `losses`.
void ElementsOfEntities(const ParseOutcome& parsed, const std::string& encoding, double textSize,
                        Point2 reference, ExchangeLosses& losses, std::vector<DxfElement>& elements)
{
    elements.clear();
    elements.reserve(parsed.entities.size());
    for (const ReadEntity& e : parsed.entities) {
        const Plane plane = PlaneOf(e);
        if (plane == Plane::Tilted) {
            // Its outline on the drawing would be an ellipse.
            losses.Add(ExchangeLoss::NotRead, e.name);
            continue;
        }
        // A mirrored text cannot be shown mirrored.
        if (plane == Plane::Mirrored && e.kind == &kReadKinds[kTextRead])
            losses.Add(ExchangeLoss::Approximated, e.name);
        DxfElement& element = elements.emplace_back();
        const ReadKind& kind = *e.kind;
        element.input = {
            kind.kind, kind.subkind, 0, std::int16_t(e.lineType * 10), 0, 0, std::int16_t(kind.valueCount)};
        element.codes = kind.storedCodes;
        element.values = StoredValues(e, textSize, plane, reference);
        if (!e.text.empty()) {
            element.text = DxfTextToCp932(e.text, encoding);
            // The writer could not give it back whole: left out and counted
            // as the elements of values the drawing cannot keep.
            if (element.text.size() > kMaxDxfLineBytes) {
                elements.pop_back();
                ++losses.refused;
                continue;
            }
            // A line end inside a text (a carriage return in the value, or
            // one an escape or a code page spells) would end the line once
            // written: a space, as the writer writes it.
            std::replace_if(
                element.text.begin(), element.text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
        }
    }
}

}  // namespace

DxfReadResult CDxfFile::ReadFile(bool centre, const std::filesystem::path& file, std::size_t mostElements)
{
    elements_.clear();
    losses_ = {};
    ReadableFile f = OpenUserFile(file, kMaxDxfFileBytes);
    const auto failure = [&](int error) {
        return DxfReadResult{
            false, OpenFailureMessage(kDxfReadOpenError, file, FileErrorText(error, FileAccess::Reading))};
    };
    if (f.OpenError() != 0) return failure(f.OpenError());
    DxfLineReader lines(f);
    DxfReadResult read = ReadLines(centre, lines, mostElements);
    if (lines.Error() != 0) return failure(lines.Error());
    return NamingTheFile(std::move(read), kDxfReadOpenError, file);
}

DxfReadResult CDxfFile::ReadBytes(bool centre, std::span<const std::uint8_t> bytes, std::size_t mostElements)
{
    DxfLineReader lines(bytes);
    return ReadLines(centre, lines, mostElements);
}

DxfReadResult CDxfFile::ReadLines(bool centre, DxfLineReader& lines, std::size_t mostElements)
{
    elements_.clear();
    losses_ = {};
    ParseOutcome parsed = DxfParser(lines, mostElements).Parse();
    if (!parsed.failure.empty()) return {false, std::move(parsed.failure), parsed.tooManyElements};

    const std::string encoding = DxfTextEncoding(parsed.acadVersion, parsed.codePage);
    const double textSize = parsed.textSize.value_or(kDefaultTextSize);
    ExchangeLosses losses;
    // By whole millimetres, which the file's coordinates mostly are (this
    // program writes no others): they stay whole, and are written back as
    // they came.
    const Centring centring = centre ? Centring::WholeMillimetres : Centring::None;
    std::vector<DxfElement> elements;
    ReadNarrowed(centring, [&](Point2 reference) -> const std::vector<DxfElement>& {
        losses = parsed.losses;
        ElementsOfEntities(parsed, encoding, textSize, reference, losses, elements);
        return elements;
    });
    PlaceReadElements(elements, centring, losses);
    elements_ = std::move(elements);
    losses_ = std::move(losses);
    return {true, {}};
}

ExchangeLosses CDxfFile::AppendTo(EntityList& list)
{
    std::size_t taken = 0;
    for (const DxfElement& e : elements_)
        taken += TakenOrCounted(list.AddEntity(e.input, e.Codes(), 0, e.Values(), e.text), ValuesOfRead(e),
                                losses_);
    ExchangeLosses losses = AppendedLosses(std::move(losses_), taken);
    elements_.clear();
    losses_ = {};
    return losses;
}
