// The houses drawing of the repaint and extents benchmarks: houses of a
// tatami room and a hatched room with their walls, a door, a window and
// labels, lines, arcs and texts around them, at a density at which 1,000,000
// records fill the world, in a block about its middle.
#pragma once

#include "bench/world_check.h"
#include "document/quendol2_doc.h"
#include "model/global_settings.h"
#include "platform/cp932.h"
#include "platform/scripted_user_services.h"
#include "view/state/view_coordinates.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

// One house per cell, a plan drawn at kPlanScale so that 1,000,000 records
// fill the world; the cells fill rows of a block twice as wide as high about
// the middle of the world, at that density for every size.
inline constexpr float kPlanScale = 0.29f;
inline constexpr float kCellWidth = 5800.0f * kPlanScale;
inline constexpr float kCellHeight = 5200.0f * kPlanScale;
inline constexpr float kMiddleX = kWorldWidth / 2.0f;
inline constexpr float kMiddleY = kWorldHeight / 2.0f;

inline constexpr COLORREF kWalls = RGB(0, 0, 128);

class HouseBuilder {
public:
    HouseBuilder(CQuendol2Doc& doc, int houses) : doc_(doc)
    {
        columns_ = std::max(1, int(std::ceil(std::sqrt(2.0 * houses * kCellHeight / kCellWidth))));
        const int rows = (houses + columns_ - 1) / columns_;
        left_ = kMiddleX - float(columns_) * kCellWidth / 2.0f;
        bottom_ = kMiddleY - float(rows) * kCellHeight / 2.0f;
    }

    void AddHouse(int cell)
    {
        const float k = kPlanScale;
        const float x = left_ + float(cell % columns_) * kCellWidth;
        const float y = bottom_ + float(cell / columns_) * kCellHeight;
        const float roomW = 2730.0f * k, roomH = 3640.0f * k;

        Room(3, 0, RGB(200, 230, 160), x, y, roomW, roomH, "和室");
        Room(2, 100 * (1 + cell % 6), RGB(255, 160, 160), x + roomW, y, roomW, roomH, "洋室");
        Symbol({EK_WALL, 0, 0, 0, 0, 0, 10},
               {x, y, x, y + roomH, x + 2 * roomW, y + roomH, x + 2 * roomW, y, x, y}, kWalls, g_wallWidth);
        Symbol({EK_WALL, 0, 0, 0, 0, 0, 4}, {x + roomW, y, x + roomW, y + roomH}, kWalls, g_wallWidth);
        Symbol({EK_FITTING_SWING, std::int16_t(cell % 4), std::int16_t(cell % 2), 1, 0, 0, 4},
               {x + roomW, y + 1000 * k, x + roomW, y + 1900 * k}, 0, g_wallWidth);
        Symbol({EK_FITTING_FRAME, std::int16_t(cell % 4), 0, 0, 0, 0, 4},
               {x + roomW + 900 * k, y, x + 2 * roomW - 900 * k, y}, 0, g_wallWidth);
        Hatch(cell % 4, x + roomW + 300 * k, y + 300 * k, x + roomW + 1500 * k, y + 1200 * k);

        // Furniture and notes: lines and arcs in the rooms, texts beside them.
        for (int i = 0; i < 40; ++i) {
            const float x0 = x + Uniform(200 * k, 2 * roomW - 200 * k),
                        y0 = y + Uniform(200 * k, roomH - 200 * k);
            Line(x0, y0, x0 + Uniform(-800 * k, 800 * k), y0 + Uniform(-800 * k, 800 * k),
                 std::int16_t(penCodes_[i % 6]));
        }
        for (int i = 0; i < 10; ++i) {
            Arc(x + Uniform(400 * k, 2 * roomW - 400 * k), y + Uniform(400 * k, roomH - 400 * k),
                Uniform(100 * k, 700 * k), Uniform(0, 360), Uniform(0, 360));
        }
        static const char* const kNotes[] = {"収納", "押入", "ＰＳ", "冷蔵庫", "机 W1200", "本棚"};
        for (int i = 0; i < 6; ++i)
            Text(x + Uniform(100 * k, 2 * roomW - 800 * k), y + roomH + Uniform(250 * k, 1200 * k),
                 Uniform(150 * k, 300 * k), kNotes[i]);
    }

private:
    float Uniform(float from, float to) { return std::uniform_real_distribution<float>(from, to)(random_); }

    void Room(std::int16_t type, std::int16_t fillOption, COLORREF colour, float x, float y, float w, float h,
              const char* label)
    {
        const float values[] = {x, y, x, y + h, x + w, y + h, x + w, y, x, y};
        const std::int16_t codes[] = {10, 20, 10, 20, 10, 20, 10, 20, 10, 20};
        doc_.AddRoom(Utf8ToCp932(label), {EK_ROOM_RECT, 0, fillOption, type, 0, 0, 10}, g_wallColour, colour,
                     g_wallWidth, 2400.0f, w * h / 1e6f, x + w / 3, y + h / 2, 300.0f * kPlanScale, codes,
                     values);
    }
    void Symbol(const EntityInput& input, std::vector<float> values, COLORREF colour, float width)
    {
        doc_.AddEntity(input, colour, 2400.0f, values, width);
    }
    void Hatch(int pattern, float x0, float y0, float x1, float y1)
    {
        const std::int16_t codes[] = {4, 0, 0, 60, 61, 62, 63, 10, 20, 10, 20, 10, 20, 10, 20};
        const float values[] = {
            100 * kPlanScale, 200 * kPlanScale, 30, x0, y0, x1, y1, x0, y0, x1, y0, x1, y1, x0, y1};
        doc_.m_entities.AddEntity({EK_HATCH, std::int16_t(pattern), 0, 1, 0, 0, 15}, codes, RGB(0, 120, 0),
                                  values);
    }
    void Line(float x0, float y0, float x1, float y1, std::int16_t penCode)
    {
        const std::int16_t codes[] = {10, 20, 11, 21};
        const float values[] = {x0, y0, x1, y1};
        doc_.m_entities.AddEntity({EK_LINE, 0, 0, penCode, 0, 0, 4}, codes, 0, values);
    }
    void Arc(float cx, float cy, float r, float from, float to)
    {
        const std::int16_t codes[] = {10, 20, 40, 50, 51};
        const float values[] = {cx, cy, r, from, to};
        doc_.m_entities.AddEntity({EK_ARC, 0, 0, 2, 0, 0, 5}, codes, RGB(128, 0, 0), values);
    }
    void Text(float x, float y, float height, const char* utf8)
    {
        const std::int16_t codes[] = {10, 20, 30, 40, 50};
        const float values[] = {x, y, height, height, 0};
        doc_.m_entities.AddEntity({EK_TEXT, 0, 0, 0, 0, 0, 5}, codes, 0, values, Utf8ToCp932(utf8),
                                  g_fontName);
    }

    CQuendol2Doc& doc_;
    int columns_ = 1;
    float left_ = 0.0f, bottom_ = 0.0f;
    std::mt19937 random_{20240521};
    // Solid, dotted, dashed, dash-dot and two thick line types.
    std::array<int, 6> penCodes_ = {1, 11, 21, 31, 51, 61};
};

// The records after `from` (from the first when null).
inline std::size_t RecordsAfter(const EntityList& list, const EntityRecord* from)
{
    std::size_t count = 0;
    for (const EntityRecord* e = from ? from->next : list.first(); e; e = e->next) ++count;
    return count;
}

// Houses added until the list holds `records` records.
inline void BuildHouses(CQuendol2Doc& doc, std::size_t records)
{
    // The records of one house, from a house drawn aside, lay the block out.
    std::size_t perHouse = 0;
    {
        ScriptedUserServices services;
        CQuendol2Doc aside(services);
        HouseBuilder(aside, 1).AddHouse(0);
        perHouse = RecordsAfter(aside.m_entities, nullptr);
    }
    doc.AddModuleRecordIfEmpty();
    HouseBuilder builder(doc, int((records + perHouse - 1) / perHouse));
    std::size_t count = RecordsAfter(doc.m_entities, nullptr);
    for (int cell = 0; count < records; ++cell) {
        const EntityRecord* last = doc.m_entities.last();
        builder.AddHouse(cell);
        count += RecordsAfter(doc.m_entities, last);
    }
    RequireInsideWorld(doc.m_entities, g_wallWidth);
}
