#pragma once

namespace jyr::managers {
class DataManager;
}

namespace mapscreen {

// Gives the data manager the sample game data of content/Game in English, as
// the game data download would; fails the test for a file that does not load.
void LoadSampleGameData(jyr::managers::DataManager& data);

}  // namespace mapscreen
