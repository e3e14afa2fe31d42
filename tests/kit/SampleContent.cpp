/*
 * Feeds sample XML files from the source tree to a data manager, so tests can work on real content
 * without a download. One function covers the shared game data and its English texts, the other
 * adds single missions by id. Both read bytes through the data test kit and report failures
 * through gtest.
 */
#include "tests/kit/SampleContent.h"

#include <utility>

#include <gtest/gtest.h>

#include "data/managers/DataManager.h"
#include "tests/kit/DataTestKit.h"

namespace datatest {

void LoadSampleGameData(jyr::managers::DataManager& data) {
    using jyr::managers::DataManager;
    using Setter = bool (DataManager::*)(DataManager::Bytes);
    // Each setter is paired with its file, so one loop can call them all through a member pointer.
    const std::vector<std::pair<Setter, std::string>> files = {
        {&DataManager::SetData_UIMenu, "UIMenu.xml"},
        {&DataManager::SetData_Cards, "Cards.xml"},
        {&DataManager::SetData_Map, "Map.xml"},
        {&DataManager::SetData_Misc, "Misc.xml"},
        {&DataManager::SetData_Missions, "Missions.xml"},
        {&DataManager::SetData_LocUIMenu, "English/UIMenu_English.xml"},
        {&DataManager::SetData_LocCards, "English/Cards_English.xml"},
        {&DataManager::SetData_LocMap, "English/Map_English.xml"},
        {&DataManager::SetData_LocMisc, "English/Misc_English.xml"},
        {&DataManager::SetData_LocUIGame, "English/UIGame_English.xml"},
    };
    for (const auto& [set, file] : files) {
        // An expectation does not stop the loop, so one run names every file that was refused.
        EXPECT_TRUE((data.*set)(ReadFileBytes(SourceDir() / "content" / "Game" / file))) << file;
    }
}

void LoadSampleMissions(jyr::managers::DataManager& data, const std::vector<std::string>& missionIds) {
    const auto missions = SourceDir() / "content" / "Missions";
    for (const std::string& id : missionIds) {
        // Id "M1" would read M1.xml and English/M1_English.xml.
        EXPECT_TRUE(data.AddMission(id, ReadFileBytes(missions / (id + ".xml")),
                                    ReadFileBytes(missions / "English" / (id + "_English.xml"))))
            << id;
    }
}

}  // namespace datatest
