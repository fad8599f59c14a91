// Random drawings of every kind the painters know, added to a document as
// the tools and the add services add them: points, lines (endless ones
// too), circles and arcs, texts and leader texts, fills and hatchings,
// images, polygons, curves and stairs, room bands and rooms with their
// labels, walls, doors and windows, pillars, dimensions, and figures whose
// reach no cell of the place index holds; in random states, pens and
// colours, on three layers and two floors, about a square of kArea.
#pragma once

#include "document/quendol2_doc.h"
#include "model/global_settings.h"
#include "support/drawing_builder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <string>
#include <utility>
#include <vector>

class Random {
public:
    explicit Random(unsigned seed) : engine_(seed) {}
    float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(engine_); }
    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(engine_); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(engine_); }
    template <typename T, std::size_t N>
    T OneOf(const std::array<T, N>& items)
    {
        return items[std::size_t(Int(0, int(N) - 1))];
    }

private:
    std::mt19937 engine_;
};

class RandomPaintedDrawing {
public:
    static constexpr float kArea = 24000.0f;  // the drawing lies in a square of this side

    // `picture` is the file the images show.
    RandomPaintedDrawing(CQuendol2Doc& doc, std::string picture)
        : doc_(doc), list_(doc.m_entities), picture_(std::move(picture))
    {
    }

    // Some records of random kinds, states, pens and colours.
    void AddRandom(Random& random, int count)
    {
        for (int i = 0; i < count; ++i) {
            EntityRecord* const before = list_.last();
            AddOne(random);
            for (EntityRecord* e = before ? before->next : list_.first(); e; e = e->next) {
                if (random.Chance(0.25)) e->state = random.OneOf(std::array<std::int16_t, 3>{1, 3, 4});
            }
        }
    }

    void AddOne(Random& random)
    {
        DrawingBuilder b(list_);
        b.floor = std::int16_t(random.Chance(0.1) ? 1 : 0);
        b.layer = std::int16_t(random.Int(0, 2));
        const float x = random.Uniform(-2000, kArea), y = random.Uniform(-2000, kArea);
        // Now and then a figure far larger than the window.
        const float s = random.Chance(0.1) ? random.Uniform(3000, 20000) : random.Uniform(50, 3000);
        const auto around = [&](int n) {
            std::vector<float> values;
            for (int k = 0; k < n; ++k) {
                values.push_back(x + random.Uniform(-s, s));
                values.push_back(y + random.Uniform(-s, s));
            }
            return values;
        };
        const auto pen = [&](EntityRecord* e) {
            if (!e) return;
            e->penCode = random.OneOf(std::array<std::int16_t, 8>{0, 1, 11, 21, 32, 51, 62, 73});
            e->colour = RGB(random.Int(0, 255), random.Int(0, 255), random.Int(0, 255));
            doc_.m_snapPoints.RegisterEntity(*e);
        };
        const std::int16_t floor = b.floor, layer = b.layer;
        switch (random.Int(0, 24)) {
            case 0:
                return pen(b.Point(x, y));
            case 1:
            case 2:
                return pen(b.Line(x, y, x + random.Uniform(-s, s), y + random.Uniform(-s, s)));
            case 3:
                if (random.Chance(0.3))
                    return pen(
                        b.Line(x, y, x, y, random.Chance(0.5) ? EK_HORIZONTAL_LINE : EK_VERTICAL_LINE));
                // Now and then with its values in another order than its
                // snap points take them.
                if (random.Chance(0.3)) return pen(b.Add(EK_CIRCLE, 0, {s, x, y}, {40, 10, 20}));
                return pen(b.Circle(x, y, s));
            case 4:
                return pen(b.Arc(x, y, s, random.Uniform(0, 360), random.Uniform(0, 360),
                                 std::int16_t(random.Chance(0.5) ? 1 : -1)));
            case 5:
            case 6: {
                const float height = random.Uniform(50, 900);
                const float width = random.Chance(0.2) ? 0.0f : random.Uniform(30, 900);
                const float angle = random.Chance(0.4) ? 0.0f : random.Uniform(-180, 180);
                const std::string text = random.OneOf(std::array<std::string, 3>{kWashitsu, kMixed, "Ag"});
                EntityRecord* t = b.Text(x, y, height, width, angle, text);
                t->subkind = std::int16_t(random.Chance(0.2) ? 1 : 0);
                return pen(t);
            }
            case 7: {
                const std::int16_t shape = std::int16_t(random.Int(0, 1));
                std::vector<float> values = {x, y, random.Uniform(100, 500), random.Uniform(100, 500),
                                             random.Uniform(-30, 30)};
                for (float v : around(shape == 0 ? 2 : 3)) values.push_back(v);
                EntityRecord* t =
                    b.Add(EK_LEADER_TEXT, std::int16_t(shape * 10 + random.Int(0, 4)), values, {}, kMixed);
                return pen(t);
            }
            case 8:
            case 9: {
                // Small ones: a fill covers what the list painted before it.
                const float r = std::min(s, 1500.0f);
                std::vector<BoundaryFigureSpec> figures;
                if (random.Chance(0.2)) {
                    figures.push_back(CircleFigure(x, y, r));
                } else {
                    const int n = random.Int(3, 6);
                    for (int k = 0; k < n; ++k) {
                        const float a = 6.2831853f * float(k) / float(n);
                        const float px = x + r * std::cos(a), py = y + r * std::sin(a);
                        figures.push_back(random.Chance(0.3)
                                              ? ArcFigure(std::int16_t(random.Int(0, 1)), x, y, r, px, py)
                                              : VertexFigure(px, py));
                    }
                }
                return pen(random.Chance(0.5) ? b.Fill(figures)
                                              : b.Hatch(figures, x - r, y - r, x + r, y + r));
            }
            case 10: {
                const float w = std::min(s, 2000.0f);
                EntityRecord* image = b.Image(x, y, x + w, y + w * 0.75f);
                image->text = picture_;
                return pen(image);
            }
            case 11:
            case 12: {
                const std::int16_t kind = random.OneOf(
                    std::array<std::int16_t, 4>{EK_POLYGON, EK_FREE_CURVE, EK_SPLINE, EK_STAIRS_A});
                return pen(b.Add(kind, 0, around(random.Int(2, 7))));
            }
            case 13: {
                // A room's outline band of any room type, in any width.
                std::vector<float> ring = around(random.Int(3, 5));
                ring.push_back(ring[0]);
                ring.push_back(ring[1]);
                EntityRecord* band = b.Add(EK_WIDE_LINE, std::int16_t(random.Int(0, 3)), ring);
                band->widthValue = random.Uniform(0, 400);
                return pen(band);
            }
            case 14:
            case 15: {
                // A room with its band and label: rectangles (tatami rooms
                // among them) and polygons, either way round.
                const float w = random.Uniform(900, 4000), h = random.Uniform(900, 4000);
                std::vector<float> values = {x, y, x, y + h, x + w, y + h, x + w, y, x, y};
                std::int16_t kind = EK_ROOM_RECT;
                if (random.Chance(0.3)) {
                    kind = EK_ROOM_POLYGON;
                    values = {x,         y,       x, y + h, x + w, y + h + random.Uniform(-900, 900),
                              x + w / 2, y - 600, x, y};
                }
                if (random.Chance(0.3)) {
                    // Counter-clockwise: the pairs the other way round.
                    std::vector<float> reversed;
                    for (std::size_t k = values.size(); k >= 2; k -= 2) {
                        reversed.push_back(values[k - 2]);
                        reversed.push_back(values[k - 1]);
                    }
                    values = reversed;
                }
                const std::vector<std::int16_t> codes(values.size(), 10);
                const std::int16_t fill = std::int16_t(100 * random.Int(0, 7));
                const std::int16_t type = std::int16_t(random.Int(0, 3));
                doc_.AddRoom(kWashitsu, {kind, 0, fill, type, floor, layer, std::int16_t(values.size())},
                             RGB(0, 0, 128), RGB(random.Int(0, 255), 200, 160), random.Uniform(60, 300), 2400,
                             w * h / 1e6f, x + w / 3, y + h / 2, random.Uniform(150, 600), codes, values);
                return;
            }
            case 16:
            case 17: {
                std::vector<float> values = around(random.Int(2, 4));
                doc_.AddEntity({EK_WALL, 0, 0, 0, floor, layer, std::int16_t(values.size())}, RGB(0, 0, 128),
                               2400, values, random.Uniform(60, 400));
                return;
            }
            case 18:
            case 19: {
                // Doors and windows, those of sub-kinds 5 and 6 showing only markers.
                const std::int16_t kind = std::int16_t(random.Int(EK_FITTING_SWING, EK_FITTING_FRAME));
                const std::int16_t subkind =
                    std::int16_t(random.Chance(0.2) ? random.Int(5, 6) : random.Int(0, 3));
                const float length = random.Uniform(10, 1800);
                const std::vector<float> values = random.Chance(0.5)
                                                      ? std::vector<float>{x, y, x + length, y}
                                                      : std::vector<float>{x, y, x, y + length};
                doc_.AddEntity({kind, subkind, std::int16_t(random.Int(0, 1)), std::int16_t(random.Int(0, 1)),
                                floor, layer, 4},
                               0, 2400, values, 150);
                return;
            }
            case 20: {
                const std::vector<float> values = {x, y, random.Uniform(100, 900)};
                doc_.AddEntity({EK_PILLAR, std::int16_t(random.Int(0, 4)), 0, 0, floor, layer, 3}, 0, 2400,
                               values, 150);
                return;
            }
            case 21: {
                // A dimension with its lines and texts, of any subkind: a
                // chain, a line, a perimeter or radius, an angle with its arc,
                // an area (no end marks).
                const float y1 = y + random.Uniform(-s, s);
                std::vector<std::int16_t> codes = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                                                   20, 21, 22, 40, 41, 50, 51, 60, 61};
                std::vector<float> values = {0,         200, 0,     11140, float(random.Int(0, 999)),
                                             300,       300, 300,   100,   100,
                                             100,       x,   y,     x,     y1,
                                             x + s / 2, y1,  x + s, y1};
                const std::int16_t subkind =
                    random.OneOf(std::array<std::int16_t, 8>{0, 1, 2, 3, 4, 6, 7, 8});
                if (subkind == 6 || subkind == 7) {
                    for (const std::int16_t code : {23, 24, 25, 26, 27}) codes.push_back(code);
                    for (const float v :
                         {x + random.Uniform(-s, s), y + random.Uniform(-s, s), random.Uniform(0, s),
                          random.Uniform(0, 360), random.Uniform(0, 360)})
                        values.push_back(v);
                }
                list_.AddEntity({EK_DIMENSION, subkind, 0, 3, floor, layer, std::int16_t(values.size())},
                                codes, RGB(0, 128, 0), values);
                return;
            }
            case 22:
                // A curve out to far beyond the drawing (one a drawing read
                // back may hold), or a text of a thousand characters: reaches
                // that no cell of the index holds.
                if (random.Chance(0.5))
                    return pen(
                        b.AddStored(EK_FREE_CURVE, 0,
                                    {x, y, random.Chance(0.5) ? 1e13f : -1e13f, y + random.Uniform(-s, s)}));
                return pen(b.Text(x, y, random.Uniform(50, 300), random.Uniform(30, 300), 0,
                                  std::string(1000, 'A')));
            default:
                return pen(b.Line(x, y, x + random.Uniform(-s, s), y + random.Uniform(-s, s)));
        }
    }

private:
    // "和室" in CP932, and a mix of full- and half-width characters.
    const std::string kWashitsu = "\x98\x61\x8E\xBA";
    const std::string kMixed = "\x8E\xFB\x94\x5B W1200";

    CQuendol2Doc& doc_;
    EntityList& list_;
    std::string picture_;
};
