// A document against a fresh data folder: the settings and room presets
// files are made there, messages go to a scripted double, and the
// process-wide settings start from their start values.
#pragma once

#include "document/quendol2_doc.h"
#include "model/global_settings.h"
#include "platform/cp932.h"
#include "platform/scripted_user_services.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

#include <filesystem>
#include <memory>
#include <vector>

class DocumentFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        ApplySettingStartValues();
        g_dataFolder = Folder() / "data";
        g_partsFolder = Folder() / "parts";
        doc_ = std::make_unique<CQuendol2Doc>(services_);
        ASSERT_TRUE(doc_->OnNewDocument());
        // What the view's first update of the new drawing does.
        doc_->AddModuleRecordIfEmpty();
    }
    void TearDown() override { doc_.reset(); }

    std::filesystem::path Folder() const { return folder_.path().toStdString(); }
    CQuendol2Doc& Doc() { return *doc_; }

    // The elements of the list, in order.
    std::vector<EntityRecord*> Elements() const
    {
        std::vector<EntityRecord*> all;
        for (EntityRecord* e = doc_->m_entities.first(); e; e = e->next) all.push_back(e);
        return all;
    }
    std::vector<EntityRecord*> ChildrenOf(const EntityRecord* owner) const
    {
        std::vector<EntityRecord*> children;
        for (EntityRecord* e : Elements())
            if (e->parent == owner) children.push_back(e);
        return children;
    }
    // The last element without a parent: what the last add service added.
    EntityRecord* LastOwner() const
    {
        EntityRecord* e = doc_->m_entities.last();
        while (e && e->parent) e = e->prev;
        return e;
    }

    // A rectangular room of w x h at (x, y) on `floor`, with its label: the
    // ring of its corners, closed by the first one again, as rooms are stored.
    // The room type (2, a normal room) is kept in the pen code.
    EntityRecord* AddRectRoom(float x, float y, float w, float h, std::int16_t floor = 0, float area = 0.0f,
                              std::string_view label = "\x97\x6d\x8e\xba",  // 洋室
                              std::int16_t roomType = 2)
    {
        const std::int16_t codes[] = {10, 20, 10, 20, 10, 20, 10, 20, 10, 20};
        const float values[] = {x, y, x + w, y, x + w, y + h, x, y + h, x, y};
        const EntityInput input{EK_ROOM_RECT, 1, 11, roomType, floor, 0, 10};
        return doc_->AddRoom(label, input, g_wallColour, 0xD2FFFF, g_wallWidth, 2400.0f, area, x + w / 2,
                             y + h / 2, 300.0f, codes, values);
    }
    // A wall through the points (x, y pairs) of width `width` on `floor`.
    EntityRecord* AddWall(std::vector<float> points, float width = 150.0f, std::int16_t floor = 0)
    {
        const EntityInput input{EK_WALL, 0, 0, 2, floor, 0, std::int16_t(points.size())};
        return doc_->AddEntity(input, g_wallColour, 2400.0f, points, width);
    }
    // An area table at (x, y) with rows of 400.
    EntityRecord* AddAreaTable(float x, float y)
    {
        const float values[] = {x, y, x + 3600.0f, y + 800.0f, 400.0f, 0.0f};
        return doc_->AddEntity({EK_AREA_TABLE, 0, 0, 0, 0, 0, 6}, 0x123456, 2400.0f, values, 150.0f);
    }

    ScriptedUserServices services_;

private:
    QTemporaryDir folder_;
    std::unique_ptr<CQuendol2Doc> doc_;
};
