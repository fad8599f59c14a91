#include "placed_commands.h"

#include "resources/command_ids.h"
#include "resources/command_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// The commands that claim each id: the constants of command_ids.h, read from
// its text so that a new one is seen without a list to keep, and the floors
// and layers as FloorCommand and LayerCommand number them.
std::map<int, std::vector<std::string>> NamedCommandIds()
{
    std::map<int, std::vector<std::string>> claims;
    std::ifstream header(std::string(QUENDOL_SOURCE_DIR) + "/resources/command_ids.h");
    const std::regex constant(R"(constexpr int (kCmd\w+) = (\d+);)");
    // The first ids of the floors' and layers' ranges are claimed by them.
    const std::set<std::string> rangeStarts = {"kCmdFloor1", "kCmdLayer1", "kCmdLayer11"};
    for (std::string line; std::getline(header, line);) {
        std::smatch match;
        if (std::regex_search(line, match, constant) && !rangeStarts.contains(match[1]))
            claims[std::stoi(match[2])].push_back(match[1]);
    }
    for (int floor = 0; floor < kFloorCommandCount; ++floor)
        claims[FloorCommand(floor)].push_back("floor " + std::to_string(floor + 1));
    for (int layer = 0; layer < kLayerCommandCount; ++layer)
        claims[LayerCommand(layer)].push_back("layer " + std::to_string(layer + 1));
    return claims;
}

TEST(CommandIdsTest, NoTwoCommandsShareAnIdAndNewOnesStartAtTheFirstFree)
{
    const std::map<int, std::vector<std::string>> claims = NamedCommandIds();
    // The header was read, to its end.
    ASSERT_TRUE(claims.contains(kCmdFileNew) && claims.contains(kCmdEquipmentColours));
    for (const auto& [id, names] : claims) {
        std::string text;
        for (const std::string& name : names) text += name + " ";
        // The frame binds one action to an id: a second command would take
        // the first one's place.
        EXPECT_EQ(names.size(), 1u) << id << " is claimed by " << text;
        EXPECT_TRUE(id < kFirstFreeCommandId || id >= kCmdFileNew) << text << "lies past the first free id";
    }

    // The command table has one row for each id and the menus, toolbars and
    // keys place only named ids.
    const std::vector<int>& all = AllCommandIds();
    const auto twice = std::adjacent_find(all.begin(), all.end());
    EXPECT_TRUE(twice == all.end()) << *twice << " has two rows";
    for (int id : all) EXPECT_TRUE(claims.contains(id)) << id;
    for (int id : PlacedCommandIds()) EXPECT_TRUE(claims.contains(id)) << id;
}

}  // namespace
