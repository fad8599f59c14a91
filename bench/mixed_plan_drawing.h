// The drawing of the program's mix (lines, circles, arcs, Japanese texts,
// free curves, polygons, rooms with band and label, distance dimensions with
// their parts) that the benchmarks of large drawings open, save and paint.
#pragma once

#include "bench/world_check.h"
#include "document/quendol2_doc.h"
#include "model/global_settings.h"
#include "platform/cp932.h"
#include "view/state/view_coordinates.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

// The mix at the same density for every size, about the middle of the
// world, which the drawing of 1,000,000 elements fills: top-level elements are
// added until the list holds `elements` records (rooms bring their band and
// label, dimensions their parts). Each element is placed from a point in a
// rectangle of twice the width of its height and reaches at most 8 m beyond
// it; every record is checked to lie inside the world.
inline void BuildMixedDrawing(CQuendol2Doc& doc, std::size_t elements)
{
    const float spread = float(std::sqrt(double(elements) / 1000000.0));
    const float halfWidth = 142000.0f * spread, halfHeight = 67000.0f * spread;
    const float middleX = kWorldWidth / 2.0f, middleY = kWorldHeight / 2.0f;
    std::mt19937 random(7);
    const auto uniform = [&](float lo, float hi) {
        return std::uniform_real_distribution<float>(lo, hi)(random);
    };
    const std::array<std::int16_t, 5> arcCodes = {10, 20, 40, 50, 51};
    const std::array<std::int16_t, 4> lineCodes = {10, 20, 11, 22};
    const std::array<std::int16_t, 5> textCodes = {10, 20, 30, 40, 50};
    const std::array<std::int16_t, 10> roomCodes = {10, 20, 10, 20, 10, 20, 10, 20, 10, 20};
    const std::array<std::int16_t, 15> dimensionCodes = {10, 11, 12, 13, 14, 15, 16, 18,
                                                         19, 21, 22, 40, 41, 50, 51};
    const std::array<std::string, 4> texts = {Utf8ToCp932("洋室"), Utf8ToCp932("玄関ホール"),
                                              Utf8ToCp932("納戸"), Utf8ToCp932("浴室・洗面所")};
    const std::string label = Utf8ToCp932("和室");
    EntityList& list = doc.m_entities;
    SnapPointList& snaps = doc.m_snapPoints;
    doc.AddModuleRecordIfEmpty();
    std::size_t count = 1;
    const auto added = [&](EntityRecord* before) {
        for (EntityRecord* e = before->next; e; e = e->next) ++count;
    };
    for (int i = 0; count < elements; ++i) {
        const float x = middleX + uniform(-halfWidth, halfWidth);
        const float y = middleY + uniform(-halfHeight, halfHeight);
        EntityRecord* before = list.last();
        const int slot = i % 100;
        if (slot < 56) {
            const std::array<float, 4> v = {x, y, x + uniform(-3000, 3000), y + uniform(-3000, 3000)};
            list.AddEntity({EK_LINE, 0, 0, 1, 0, 0, 4}, lineCodes, 0, v);
            snaps.RegisterEntity(*list.last());
        } else if (slot < 64) {
            const std::array<float, 3> v = {x, y, uniform(10, 500)};
            list.AddEntity({EK_CIRCLE, 0, 0, 1, 0, 0, 3}, arcCodes, 0, v);
            snaps.RegisterEntity(*list.last());
        } else if (slot < 72) {
            const std::array<float, 5> v = {x, y, uniform(10, 500), uniform(0, 360), uniform(0, 360)};
            list.AddEntity({EK_ARC, 1, 0, 1, 0, 0, 5}, arcCodes, 0, v);
            snaps.RegisterEntity(*list.last());
        } else if (slot < 82) {
            const std::array<float, 5> v = {x, y, 250, 250, 0};
            list.AddEntity({EK_TEXT, 0, 0, 1, 0, 0, 5}, textCodes, 0, v,
                           texts[std::size_t(i) % texts.size()]);
            snaps.RegisterEntity(*list.last());
        } else if (slot < 86) {
            std::vector<float> curve;
            for (int k = 0; k < 20; ++k)
                curve.insert(curve.end(), {x + 50.0f * float(k), y + uniform(-100, 100)});
            list.AddEntity({EK_FREE_CURVE, 0, 0, 1, 0, 0, 40}, {}, 0, curve);
            snaps.RegisterEntity(*list.last());
        } else if (slot < 90) {
            const float w = uniform(300, 3000), h = uniform(300, 3000);
            const std::array<float, 10> v = {x, y, x + w, y, x + w, y + h, x, y + h, x, y};
            list.AddEntity({EK_POLYGON, 0, 0, 1, 0, 0, 10}, {}, 0, v);
            snaps.RegisterEntity(*list.last());
        } else if (slot < 95) {
            const float w = uniform(1820, 5460), h = uniform(1820, 5460);
            const std::array<float, 10> ring = {x, y, x + w, y, x + w, y + h, x, y + h, x, y};
            doc.AddRoom(label, {EK_ROOM_RECT, 0, 11, 2, 0, 0, 10}, 0, 0xD2FFFF, 150.0f, 2400.0f, w * h / 1e6f,
                        x + w / 2, y + h / 2, 300.0f, roomCodes, ring);
        } else {
            const float length = uniform(910, 7280);
            const std::array<float, 15> v = {length, 200, 0, 1120, 0, 300,        300, 100,
                                             100,    0,   0, x,    y, x + length, y};
            list.AddEntity({EK_DIMENSION, 0, 0, 3, 0, 0, 15}, dimensionCodes, 0, v);
            snaps.RegisterEntity(*list.last());
        }
        added(before);
    }
    RequireInsideWorld(list, g_wallWidth);
}
