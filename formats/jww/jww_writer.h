// Writing a JWW file (Jw_cad's drawing format) of version 230: the settings
// block, then the points, lines, circles, arcs and texts as the framework
// archive's objects of Jw_cad's element classes, in paper millimetres from
// the user origin. Curves, polygon sides and leader lines become lines; every
// other kind is left out.
#pragma once

#include "formats/exchange_writers.h"
#include "formats/jww/jww_header.h"
#include "model/entity_list.h"

#include <array>
#include <cstdint>
#include <vector>

inline constexpr char kJwwWriteOpenError[] = "JWW File WriteOpen ERROR!";
inline constexpr char kJwwTooManyRecords[] = "図形が多すぎて、JWW形式では書き出せません。";

class CJwwWriter {
public:
    // selectedOnly: only the entities in state 3. A scale below 1 or not a
    // number is taken as 100.
    CJwwWriter(bool selectedOnly, float scale);

    // The bytes of the whole file and what it leaves out: hatchings, fills,
    // images, free curves, endless lines and the end marks of dimensions and
    // leader texts, which Jw_cad's element classes written here cannot hold.
    // A drawing of more records than the file can count gives no bytes.
    ExchangeWriteResult Write(const EntityList& list);

    // The bytes of a JWW file of the list (an ExchangeWriter).
    static ExchangeWriteResult WriteFile(const EntityList& list, const ExchangeWriteSettings& settings);

    float Scale() const { return m_scale; }
    const JwwPenColours& PenColours() const { return m_penColours; }

private:
    struct RecordForm;
    static const RecordForm kRecordForms[];
    static constexpr std::size_t kPasses = 6;
    struct PendingRecord {
        const EntityRecord* entity;
        const RecordForm* form;
    };

    bool Passes(const EntityRecord& entity) const;
    static std::uint64_t RecordCount(const EntityRecord& entity, const RecordForm& form);
    void CountLosses(const EntityRecord& entity);
    // Sorts the entities that pass the filter into passes_, counts what
    // cannot be written into losses_ and takes the pen colours; the number of
    // records, and their bytes at the longest.
    std::uint64_t CollectRecords(const EntityList& list, std::size_t& recordBytes);
    void WriteObjects(std::uint32_t count);
    static void WriteClassName(ByteWriter& out, const RecordForm& form);

    void WriteAttributes(const EntityRecord& entity);
    void WriteSegment(const EntityRecord& entity, double x1, double y1, double x2, double y2);
    void WriteLine(const EntityRecord& entity);
    void WritePolygonSides(const EntityRecord& entity);
    void WriteCurveSegments(const EntityRecord& entity);
    void WriteLeaderLine(const EntityRecord& entity);
    void WriteArc(const EntityRecord& entity);
    void WritePoint(const EntityRecord& entity);
    void WriteText(const EntityRecord& entity);

    // Paper coordinates, worked out in double precision: a drawing far from
    // the user origin keeps its millimetres.
    double PaperX(double x) const;
    double PaperY(double y) const;
    double PaperLength(double length) const;

    bool m_selectedOnly;
    float m_scale;
    JwwPenColours m_penColours{};
    std::array<std::vector<PendingRecord>, kPasses> passes_;
    ExchangeLosses losses_;
    std::vector<std::uint8_t> bytes_;
    ByteWriter out_{bytes_};
};
