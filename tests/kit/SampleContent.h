#pragma once

#include <string>
#include <vector>

namespace jyr::managers {
class DataManager;
}

namespace datatest {

// Gives the data manager the sample game data of content/Game in English, as
// the game data download would; fails the test for a file that does not load.
void LoadSampleGameData(jyr::managers::DataManager& data);

// Adds the sample missions of content/Missions with their English texts;
// fails the test for a mission that does not load.
void LoadSampleMissions(jyr::managers::DataManager& data, const std::vector<std::string>& missionIds);

}  // namespace datatest
