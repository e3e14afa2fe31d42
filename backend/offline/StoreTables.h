#pragma once

#include <array>
#include <string_view>

namespace Assets::Scripts::Backend {

// The tables of the offline store. Statements name tables and columns only
// from here, never from a caller's text: a name a caller passes is looked up
// in this list and anything else is served nothing.
struct StoreTables {
    static constexpr std::string_view USER_PROFILE = "UserProfile";
    static constexpr std::string_view GET_GAME_DATA = "GetGameData";
    static constexpr std::string_view SET_GAME_DATA = "SetGameData";
    static constexpr std::string_view SET_TRACKING_DATA = "SetTrackingData";
    static constexpr std::string_view GET_TRACKING_DATA = "GetTrackingData";
    static constexpr std::string_view GET_NEWS = "GetNews";
    static constexpr std::string_view SET_NEWS = "SetNews";
    static constexpr std::string_view SET_TOURNAMENT_DATA = "SetTournamentData";

    // Created in this order, each only when missing.
    static constexpr std::array<std::string_view, 8> CREATE_STATEMENTS{
        "CREATE TABLE IF NOT EXISTS UserProfile (userid TEXT NOT NULL PRIMARY KEY ,userinfo TEXT NOT NULL , username "
        "TEXT , password TEXT , last_login TEXT)",
        "CREATE TABLE IF NOT EXISTS GetGameData (userid TEXT NOT NULL PRIMARY KEY , gameinfo  TEXT NOT NULL)",
        "CREATE TABLE IF NOT EXISTS SetGameData(userid TEXT NOT NULL PRIMARY KEY, gameinfo  TEXT NOT NULL , "
        "last_update TEXT NOT NULL,data_posted TEXT NOT NULL)",
        "CREATE TABLE IF NOT EXISTS SetTrackingData (userid TEXT NOT NULL PRIMARY KEY, trackinginfo  TEXT NOT NULL, "
        "last_update TEXT NOT NULL,data_posted TEXT NOT NULL)",
        "CREATE TABLE IF NOT EXISTS GetTrackingData (userid TEXT NOT NULL PRIMARY KEY, trackinginfo  TEXT NOT NULL)",
        "CREATE TABLE IF NOT EXISTS GetNews (userid TEXT NOT NULL PRIMARY KEY, newsinfo  TEXT NOT NULL)",
        "CREATE TABLE IF NOT EXISTS SetNews (userid TEXT NOT NULL PRIMARY KEY , newsinfo  TEXT NOT NULL)",
        "CREATE TABLE IF NOT EXISTS SetTournamentData (userid TEXT NOT NULL PRIMARY KEY , tournamentinfo  TEXT NOT "
        "NULL)",
    };
};

// The texts of the `data_posted` mark.
struct PostedMark {
    static constexpr std::string_view POSTED = "true";
    static constexpr std::string_view NOT_POSTED = "false";
};

}  // namespace Assets::Scripts::Backend
