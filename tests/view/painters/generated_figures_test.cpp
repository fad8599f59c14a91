// Every figure the generators make, painted: each door and window variant in
// every orientation and direction, each stairs shape and side, each pillar
// shape, every equipment item of every category at every reference point,
// and the area table. Each owner with its children, painted on its own
// through DrawEntityWithSymbolParts and within a drawing through the view's
// paint pass, leaves primitives within the bounded range on a recording
// context and ink on an image.
#include "view/view_fixture.h"

#include "document/fixture_children.h"
#include "platform/qt/qt_device_context.h"
#include "platform/recording_device_context.h"
#include "symbols/equipment/equipment_catalogue.h"
#include "symbols/fitting_fixture.h"
#include "symbols/generated_children.h"
#include "symbols/symbol_generation.h"
#include "view/painters/entity_dispatch.h"

#include <QImage>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The points that a painter may hand a device: within Qt's guard margin of
// the surface.
constexpr int kBound = QtDeviceContext::kGuardMargin;

bool WithinBound(IntPoint p, IntSize size)
{
    return p.x >= -kBound && p.y >= -kBound && p.x <= size.cx + kBound && p.y <= size.cy + kBound;
}

// Every point of the primitives within the bound; "" when they are, else
// the first one that is not.
std::string OutOfBound(const std::vector<RecordedPrimitive>& primitives, IntSize size)
{
    for (const RecordedPrimitive& p : primitives) {
        std::vector<IntPoint> points = p.points;
        for (const auto& figure : p.figures) points.insert(points.end(), figure.begin(), figure.end());
        if (p.box != IntRect{})
            points.insert(points.end(), {{p.box.left, p.box.top}, {p.box.right, p.box.bottom}});
        for (const IntPoint q : points) {
            if (!WithinBound(q, size)) {
                std::ostringstream out;
                out << "primitive " << int(p.kind) << " at (" << q.x << ", " << q.y << ")";
                return out.str();
            }
        }
    }
    return {};
}

int NonWhitePixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) != qRgb(255, 255, 255);
    return n;
}

class GeneratedFiguresTest : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        view_->resize(400, 300);
        View().m_gridOn = 0;  // only the figures draw
        // The window's middle in the world: every figure is placed about it.
        const IntPoint scroll = View().GetScrollPosition();
        const IntSize client = View().ClientSize();
        centre_ = View().LogicalToWorld(scroll.x + client.cx / 2, scroll.y + client.cy / 2);
    }
    void TearDown() override
    {
        View().m_drawing = &Doc().m_entities;
        ViewFixture::TearDown();
    }

    // A new drawing of one owner of `input` and `values`, whose first
    // `points` x, y pairs are taken about the window's middle; the caller
    // generates its children.
    EntityRecord& NewOwner(const EntityInput& input, std::vector<float> values, std::size_t points)
    {
        list_.FreeAll();
        for (std::size_t i = 0; i < 2 * points && i < values.size(); ++i)
            values[i] += i % 2 ? centre_.y : centre_.x;
        EntityRecord& owner = AddOwner(list_, input, values);
        owner.widthValue = g_wallWidth;
        return owner;
    }

    // The owner and its children painted four ways: on its own and by the
    // paint pass, each on a recording context and on an image.
    void ExpectPainted(const EntityRecord& owner, const std::string& name)
    {
        SCOPED_TRACE(name);
        ASSERT_FALSE(::ChildrenOf(owner).empty());
        View().m_drawing = &list_;
        const IntSize size = View().ClientSize();
        const IntPoint scroll = View().GetScrollPosition();
        const std::function<void(DeviceContext&)> ways[] = {
            // A tool after it added the owner: a plain client context.
            [&](DeviceContext& dc) { DrawEntityWithSymbolParts(View(), dc, &owner, kDrawNormal); },
            // A repaint: the prepared context, the scroll position as its origin.
            [&](DeviceContext& dc) {
                dc.SetViewportOrg({-scroll.x, -scroll.y});
                View().OnDraw(dc);
            },
        };
        for (const auto& paint : ways) {
            RecordingDeviceContext recording(size);
            paint(recording);
            EXPECT_FALSE(recording.primitives.empty());
            EXPECT_EQ(OutOfBound(recording.primitives, size), "");

            QImage image(size.cx, size.cy, QImage::Format_RGB32);
            image.fill(Qt::white);
            {
                QtDeviceContext dc(image);
                paint(dc);
            }
            EXPECT_GT(NonWhitePixels(image), 0);
        }
        View().m_drawing = &Doc().m_entities;
    }

    EntityList list_;
    WorldPoint centre_;
};

TEST_F(GeneratedFiguresTest, EveryDoorAndWindowVariantInEveryOrientationAndDirection)
{
    for (const FittingCase v : kFittingCases) {
        for (std::int16_t orientation = 0; orientation < v.orientations; ++orientation) {
            for (const double degrees : kFittingDirections) {
                for (const std::int16_t allowForWall : {0, 1}) {
                    const std::vector<float> values = FittingOpening(v.kind, -900.0f, -450.0f, degrees);
                    const EntityInput input{
                        v.kind, v.subkind, orientation, allowForWall, 0, 0, std::int16_t(values.size())};
                    EntityRecord& owner = NewOwner(input, values, values.size() / 2);
                    GenerateSymbolGeometry(list_, owner, input, g_wallWidth, 2400.0f, owner.values, 0.0f);
                    std::ostringstream name;
                    name << "fitting " << v.kind << "/" << v.subkind << " orientation " << orientation
                         << " direction " << degrees << " wall " << allowForWall;
                    ExpectPainted(owner, name.str());
                }
            }
        }
    }
}

TEST_F(GeneratedFiguresTest, EveryStairsShapeOnEitherSide)
{
    // A straight run, a quarter turn and a half turn.
    const std::vector<std::vector<float>> paths = {
        {-1820, 0, 1820, 0},
        {-1820, -900, 0, -900, 0, 900},
        {-1820, -900, 900, -900, 900, 900, -1820, 900},
    };
    for (const std::int16_t kind : {EK_STAIRS_A, EK_STAIRS_B}) {
        for (const std::int16_t shape : {0, 1, 10, 11}) {
            for (const std::int16_t side : {0, 1}) {
                for (const std::vector<float>& path : paths) {
                    const EntityInput input{kind, shape, side, 5, 0, 0, std::int16_t(path.size())};
                    EntityRecord& owner = NewOwner(input, path, path.size() / 2);
                    GenerateSymbolGeometry(list_, owner, input, 910.0f, 2400.0f, owner.values, 0.0f);
                    std::ostringstream name;
                    name << "stairs " << kind << "/" << shape << " side " << side << " points "
                         << path.size() / 2;
                    ExpectPainted(owner, name.str());
                }
            }
        }
    }
}

TEST_F(GeneratedFiguresTest, EveryPillarShape)
{
    for (std::int16_t shape = 0; shape <= 4; ++shape) {
        const EntityInput input{EK_PILLAR, shape, 0, 0, 0, 0, 4};
        EntityRecord& owner = NewOwner(input, {0, 0, 600, 0}, 1);
        GenerateSymbolGeometry(list_, owner, input, 600.0f, 2400.0f, owner.values, 0.0f);
        ExpectPainted(owner, "pillar " + std::to_string(shape));
    }
}

TEST_F(GeneratedFiguresTest, EveryEquipmentItemAtEveryReferencePoint)
{
    for (int category = 0; category < kEquipmentCategoryCount; ++category) {
        for (std::size_t item = 0; item < EquipmentCatalogueItems(category).size(); ++item) {
            for (std::int16_t reference = 0; reference < 5; ++reference) {
                const auto subkind = std::int16_t(category * 100 + item);
                const EntityInput input{EK_EQUIPMENT, subkind, reference, 0, 0, 0, 5};
                // Turned by 30 degrees about the reference point.
                EntityRecord& owner = NewOwner(input, {0, 0, 30, 0, 0}, 1);
                BuildFixtureChildren(list_, owner);
                std::ostringstream name;
                name << "equipment " << category << "-" << item << " reference " << reference;
                ExpectPainted(owner, name.str());
            }
        }
    }
}

TEST_F(GeneratedFiguresTest, TheAreaTable)
{
    const EntityInput input{EK_AREA_TABLE, 0, 0, 0, 0, 0, 5};
    EntityRecord& owner = NewOwner(input, {-1800, -400, 1800, 400, 400}, 2);
    GenerateSymbolGeometry(list_, owner, input, 0.0f, 0.0f, owner.values, 55.5f);
    ExpectPainted(owner, "area table");
}

}  // namespace
