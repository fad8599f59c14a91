// A spline of the most points a drawing keeps, exported as JWW and as DXF:
// the files stay a few times the size of the points, and read back the lines
// lie on the curve within a pixel of the drawing seen whole.
#include "formats/dxf/dxf_file.h"
#include "formats/jww/jww_reader.h"
#include "formats/jww/jww_writer.h"
#include "support/drawing_builder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace {

constexpr int kPoints = 16383;  // the most a record counts
// Points 2 mm apart along a sine of 3 m: the curve about 33 m wide.
constexpr double kStep = 2.0, kAmplitude = 3000.0, kWave = 1000.0;
double Curve(double x)
{
    return kAmplitude * std::sin(x / kWave);
}
// One pixel of the drawing fitted into a view 1000 pixels wide.
constexpr double kPixel = kPoints * kStep / 1000.0;

struct Writer {
    const char* name;
    ExchangeWriter write;
    // The lines of the file, as (x1, y1, x2, y2) in the reader's millimetres.
    std::function<std::vector<std::array<float, 4>>(const std::vector<std::uint8_t>&)> read;
};

std::vector<std::array<float, 4>> JwwLines(const std::vector<std::uint8_t>& bytes)
{
    CJwwReader jww;
    EXPECT_TRUE(jww.Read(bytes).ok);
    std::vector<std::array<float, 4>> lines;
    for (const ReadElement& e : jww.Elements())
        if (e.input.kind == EK_LINE) lines.push_back({e.values[0], e.values[1], e.values[2], e.values[3]});
    return lines;
}

std::vector<std::array<float, 4>> DxfLines(const std::vector<std::uint8_t>& bytes)
{
    CDxfFile dxf;
    EXPECT_TRUE(dxf.ReadBytes(false, bytes).ok);
    std::vector<std::array<float, 4>> lines;
    for (const DxfElement& e : dxf.Elements())
        if (e.input.kind == EK_LINE) lines.push_back({e.values[0], e.values[1], e.values[2], e.values[3]});
    return lines;
}

TEST(LongSplineExport, IsBoundedAndReadsBackAsTheSameCurveWithinAPixel)
{
    EntityList list;
    DrawingBuilder draw(list);
    std::vector<float> values;
    for (int i = 0; i < kPoints; ++i) {
        values.push_back(float(100000.0 + i * kStep));
        values.push_back(float(50000.0 + Curve(i * kStep)));
    }
    draw.Add(EK_SPLINE, 0, values);

    for (const Writer& w :
         {Writer{"JWW", CJwwWriter::WriteFile, JwwLines}, Writer{"DXF", CDxfFile::WriteFile, DxfLines}}) {
        SCOPED_TRACE(w.name);
        const std::vector<std::uint8_t> bytes = w.write(list, {}).bytes;
        EXPECT_LT(bytes.size(), std::size_t(kPoints) * 300);
        std::vector<std::array<float, 4>> lines = w.read(bytes);
        ASSERT_GT(lines.size(), std::size_t(kPoints));
        EXPECT_LT(lines.size(), std::size_t(3 * kPoints));
        // Every chord's ends and middle on the curve (the first point gives
        // where the reader put it), the chords one chain from the curve's
        // first point to its last.
        const double x0 = lines.front()[0], y0 = lines.front()[1] - Curve(0);
        double worst = 0.0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const auto& l = lines[i];
            if (i > 0) {
                ASSERT_EQ(l[0], lines[i - 1][2]) << i;
            }
            for (const double t : {0.0, 0.5, 1.0}) {
                const double x = l[0] + t * (l[2] - l[0]) - x0, y = l[1] + t * (l[3] - l[1]) - y0;
                worst = std::max(worst, std::abs(y - Curve(x)));
            }
        }
        EXPECT_LT(worst, kPixel);
        EXPECT_NEAR(lines.back()[2] - x0, (kPoints - 1) * kStep, kPixel);
    }
}

}  // namespace
