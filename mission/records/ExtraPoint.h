#pragma once

namespace jyr::managers {

// The extra points of the end of a mission; `score` is their sum.
struct ExtraPoint {
    int pointsForTurns = 0;
    int pointsForVideos = 0;
    int pointsForSatisfaction = 0;
    int pointForBudget = 0;
    int pointForAccomodation = 0;
    int score = 0;
};

}  // namespace jyr::managers
