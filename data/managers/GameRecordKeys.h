#pragma once

namespace jyr::managers::GameRecordKeys {

// The element kinds and fixed ids of the service's game record. The profile
// is written with these and read back with them, so both directions share
// this one list.
inline constexpr const char* TYPE_ITEM_CARD = "item_card";
inline constexpr const char* TYPE_ELEMENT = "element";
inline constexpr const char* TYPE_BONUS_CARD = "bonus_card";
inline constexpr const char* TYPE_COMBO = "combo";
inline constexpr const char* TYPE_VIDEO = "video";
inline constexpr const char* TYPE_QTE = "qte";
inline constexpr const char* TYPE_ACHIEVEMENT = "achievement";
inline constexpr const char* TYPE_DAILY_REWARD = "dailyReward";
inline constexpr const char* TYPE_MISC = "Misc";
inline constexpr const char* TYPE_SETTINGS = "settings";
inline constexpr const char* TYPE_NEWS = "news";
inline constexpr const char* TYPE_TOURNAMENTS_MISSION = "tournamentsMission";
inline constexpr const char* TYPE_TOURNAMENTS_REWARDS = "tournamentsRewards";

inline constexpr const char* ID_TUTO_MENU_1 = "tuto_menu_1";
inline constexpr const char* ID_TUTO_MENU_2 = "tuto_menu_2";
inline constexpr const char* ID_TUTO_MENU_3 = "tuto_menu_3";
inline constexpr const char* ID_TUTO_COLLECT = "tuto_collect";
inline constexpr const char* ID_TUTO_ACHIEVEMENT = "tuto_achievement";
inline constexpr const char* ID_MUSIC = "music";
inline constexpr const char* ID_FX = "fx";

inline constexpr const char* BUSINESS_HOUR = "business_hour";
inline constexpr const char* MISSION_TYPE = "mission";

}  // namespace jyr::managers::GameRecordKeys
