#pragma once

#include <memory>
#include <string>

#include "data/views/LocString.h"
#include "engine/platform/PixelImage.h"

namespace jyr::managers {

// The division a player plays in; a service value outside 0 to 6 is shown as None.
enum class TournamentDivision { None = 0, Platinum = 1, Gold = 2, Silver = 3, Bronze = 4, Div2 = 5, Div1 = 6 };

enum class TournamentState { Unstarted = 0, Started = 1, Finished = 2 };

// Compared by name with a service reward's `type` text.
enum class TournamentRewardType { in_game = 0, real = 1 };

// Which prize picture the popup shows; the names are those of the scene objects.
enum class TournamentRewardImage { InGame = 0, Real = 1, Tournament = 2, Specific = 3 };

// A service division number as shown: None outside 0 to 6.
inline TournamentDivision ToTournamentDivision(int value) {
    return value >= 0 && value <= 6 ? static_cast<TournamentDivision>(value) : TournamentDivision::None;
}

// The value names, which are also the names of the cup and picture objects.
inline std::string TournamentDivisionName(TournamentDivision division) {
    switch (division) {
        case TournamentDivision::None: return "None";
        case TournamentDivision::Platinum: return "Platinum";
        case TournamentDivision::Gold: return "Gold";
        case TournamentDivision::Silver: return "Silver";
        case TournamentDivision::Bronze: return "Bronze";
        case TournamentDivision::Div2: return "Div2";
        case TournamentDivision::Div1: return "Div1";
    }
    return "None";
}

inline std::string TournamentRewardTypeName(TournamentRewardType type) {
    return type == TournamentRewardType::in_game ? "in_game" : "real";
}

inline std::string TournamentRewardImageName(TournamentRewardImage image) {
    switch (image) {
        case TournamentRewardImage::InGame: return "InGame";
        case TournamentRewardImage::Real: return "Real";
        case TournamentRewardImage::Tournament: return "Tournament";
        case TournamentRewardImage::Specific: return "Specific";
    }
    return "Tournament";
}

// One card of the tournament list.
struct sTournament {
    std::string loc_title;
    TournamentDivision division = TournamentDivision::None;
    std::string loc_positionNumber;
    std::string score;
    std::string loc_tournamentEnd;
    std::string tournamentID;
    bool active = true;
};

// One row of a leaderboard.
struct sLeaderboard {
    views::LocString loc_name;
    int score = 0;

    bool operator==(const sLeaderboard&) const = default;
};

// One downloaded prize picture, kept for the run.
struct sTournamentTexture {
    std::string tournamentID;
    std::string path;
    std::shared_ptr<const eng::PixelImage> texture;
};

}  // namespace jyr::managers
