// A plain view for the tests of the text and dimension painters: 10 mm to
// the logical unit (scale 10 at zoom 100), world (0, 0) at logical (0, 1000),
// so world (1000, 2000) is logical (100, 800); its prepared context puts
// logical (50, 20) at device (0, 0). Layer 0 is current, layer 1 dimmed.
#pragma once

#include "model/entity_record.h"
#include "platform/recording_device_context.h"
#include "view/state/view_state.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

class TextPainterTest : public ::testing::Test {
protected:
    static constexpr COLORREF kOwn = 0x00336699;
    static constexpr COLORREF kDimmedGrey = 0x00C0C0C0;
    static constexpr COLORREF kSelectedMagenta = 0x00FF00FF;
    static constexpr IntPoint kDeviceShift = {-50, -20};

    void SetUp() override
    {
        view_.SetTransform({10.0f, 100.0f, 0, 0, 1000});
        view_.m_layerStates.fill(0);
        view_.m_layerStates[1] = 1;
        prepared_.SetViewportOrg(kDeviceShift);
        view_.m_preparedDc = &prepared_;
    }

    static EntityRecord Record(std::int16_t kind, std::int16_t subkind, std::int16_t penCode,
                               std::initializer_list<float> values, std::string text = {},
                               std::string fontName = kDefaultFontName)
    {
        EntityRecord r;
        r.kind = kind;
        r.subkind = subkind;
        r.penCode = penCode;
        r.colour = kOwn;
        r.values = values;
        r.valueCount = std::int16_t(r.values.size());
        r.text = std::move(text);
        r.fontName = std::move(fontName);
        return r;
    }

    // The primitives of one kind, in order.
    static std::vector<RecordedPrimitive> Of(const RecordingDeviceContext& dc, RecordedPrimitive::Kind kind)
    {
        std::vector<RecordedPrimitive> found;
        for (const RecordedPrimitive& p : dc.primitives)
            if (p.kind == kind) found.push_back(p);
        return found;
    }

    // The context's state is as a fresh one has it.
    static void ExpectStateRestored(const RecordingDeviceContext& dc)
    {
        const RecordingDeviceContext fresh;
        EXPECT_EQ(dc.GetPen(), fresh.GetPen());
        EXPECT_EQ(dc.GetBrush(), fresh.GetBrush());
        EXPECT_EQ(dc.GetFont(), fresh.GetFont());
        EXPECT_EQ(dc.GetTextColour(), fresh.GetTextColour());
        EXPECT_EQ(dc.GetBkMode(), fresh.GetBkMode());
        EXPECT_EQ(dc.GetTextAlign(), fresh.GetTextAlign());
        EXPECT_EQ(dc.GetRop2(), fresh.GetRop2());
    }

    ViewState view_;
    RecordingDeviceContext prepared_;
    RecordingDeviceContext dc_;
};
