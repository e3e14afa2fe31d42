#pragma once

#include <memory>
#include <string>

#include "data/views/LocString.h"
#include "engine/platform/PixelImage.h"

// The kinds and small records the tournament manager hands to the tournament
// list and the tournament popup.
namespace jyr::model {

// The service's division numbers; a number outside 0 to 6 is shown as None.
enum class TournamentDivision { None = 0, Platinum = 1, Gold = 2, Silver = 3, Bronze = 4, Div2 = 5, Div1 = 6 };

// Where the player stands: results not published yet without or with a
// division, or published.
enum class TournamentState { Unstarted = 0, Started = 1, Finished = 2 };

// A prize's `type` text is compared with these names ("in_game", "real").
enum class TournamentRewardType { in_game = 0, real = 1 };

// Which prize picture the popup shows; the names are those of its scene objects.
enum class TournamentRewardImage { InGame = 0, Real = 1, Tournament = 2, Specific = 3 };

// The division a service number stands for: None outside 0 to 6.
inline TournamentDivision ToTournamentDivision(int serviceValue) {
    if (serviceValue < 0 || serviceValue > 6) return TournamentDivision::None;
    return static_cast<TournamentDivision>(serviceValue);
}

// The scene-object name of a division ("Platinum", ..., "Div1"; "None").
inline const char* TournamentDivisionName(TournamentDivision division) {
    switch (division) {
        case TournamentDivision::Platinum: return "Platinum";
        case TournamentDivision::Gold: return "Gold";
        case TournamentDivision::Silver: return "Silver";
        case TournamentDivision::Bronze: return "Bronze";
        case TournamentDivision::Div2: return "Div2";
        case TournamentDivision::Div1: return "Div1";
        case TournamentDivision::None: break;
    }
    return "None";
}

inline const char* TournamentRewardTypeName(TournamentRewardType type) {
    return type == TournamentRewardType::real ? "real" : "in_game";
}

// The scene-object name of a prize picture.
inline const char* TournamentRewardImageName(TournamentRewardImage image) {
    switch (image) {
        case TournamentRewardImage::InGame: return "InGame";
        case TournamentRewardImage::Real: return "Real";
        case TournamentRewardImage::Tournament: return "Tournament";
        case TournamentRewardImage::Specific: return "Specific";
    }
    return "Tournament";
}

}  // namespace jyr::model

namespace jyr::views {

// One card of the tournament list.
struct sTournament {
    std::string loc_title;
    model::TournamentDivision division = model::TournamentDivision::None;
    std::string loc_positionNumber;
    std::string score;
    std::string loc_tournamentEnd;
    std::string tournamentID;
    bool active = true;
};

// One row of a leaderboard.
struct sLeaderboard {
    LocString loc_name;
    int score = 0;
};

// One downloaded tournament picture, kept for the run under the address it
// was requested for.
struct sTournamentTexture {
    std::string tournamentID;
    std::string path;
    std::shared_ptr<eng::PixelImage> texture;
};

}  // namespace jyr::views
