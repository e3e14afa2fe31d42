#pragma once

#include <string>

namespace jyr::model {

// The saved progress of one ordered mission.
class SavedMission {
public:
    std::string id;
    // Best score of a won play.
    int score = 0;
    // 0 locked, 1 authorised.
    int state = 0;
    // Best number of reward thresholds reached in a won play (3 is perfect).
    int nbReward = 0;
    // Finished plays, won or lost.
    int nbLaunch = 0;
    int nbWin = 0;
    // Two two-digit numbers joined by ':'; nothing changes it after creation.
    std::string time = "00:00";

    explicit SavedMission(std::string id) : id(std::move(id)) {}
    SavedMission(std::string id, int score, int state, int nbReward, int nbLaunch, int nbWin, std::string time)
        : id(std::move(id)),
          score(score),
          state(state),
          nbReward(nbReward),
          nbLaunch(nbLaunch),
          nbWin(nbWin),
          time(std::move(time)) {}
};

}  // namespace jyr::model
