/*
 * Gathers the literal texts, colours and numbers that tie view code to scenes, prefabs, animators
 * and the game record. The inline const members are complete here, while the plain static ones at
 * the end are only declared and get their values in UIConsts.cpp. Adding one of the latter takes
 * three edits: the declaration, the definition and an assignment in ApplyDeviceClass. The compiler
 * cannot check a text against the asset or object it names, so a misspelt one shows up only when a
 * lookup fails at run time.
 */
#pragma once

#include <string>

#include "core/utils/Color32.h"

namespace jyr::utils {

// The constants the views share: scene-object paths and child names, resource
// paths of templates and pictures, animator parameter names, the element keys
// of the game service's game record, colours and a few layout numbers.
//
// Phones and tablets use different templates and popup layouts, so a few
// texts are computed once from the device class; they are the non-const
// members at the end. Tests switch the device class with ApplyDeviceClass and
// go back with Reset.
//
// Only the values known so far live here; each view adds the paths it binds
// when it is built.
struct UIConsts {
    // --- Path separator of scene-object lookups ------------------------------
    static inline const std::string PATH_SEPARATOR = "/";

    // --- Absolute paths of scene objects -------------------------------------
    static inline const std::string UI = "Canvas/UI";
    // Paths are written out in full instead of being built from UI, so renaming "Canvas/UI" in the
    // scene means editing each literal that starts with it, including the popup header container
    // in UIConsts.cpp.
    static inline const std::string GUI_FADING = "Canvas/UI/Fading/Game_Fading";
    // Sits beside "Canvas/UI", not under it, as do PAUSE_OVERLAY and MENU; hiding the UI object
    // therefore leaves these three as they are.
    static inline const std::string LOADING = "Canvas/Loading";
    static inline const std::string PAUSE_OVERLAY = "Canvas/GamePaused";
    // Depends on the whole chain below PAUSE_OVERLAY: moving the title out of "Popup/Header"
    // breaks this path even if the overlay itself stays put.
    static inline const std::string PAUSE_OVERLAY_TITLE = "Canvas/GamePaused/Popup/Header/Title_Text";
    static inline const std::string MENU = "Canvas/Login";
    static inline const std::string BACKGROUNDS = "Canvas/UI/Backgrounds";
    static inline const std::string CARDS_OVERLAY = "Canvas/UI/CardsOverlay";
    // The tips and their two texts are descendants of LOADING, so they cannot be active in the
    // hierarchy while the loading screen is switched off.
    static inline const std::string TIPS = "Canvas/Loading/Tips";
    static inline const std::string TIPS_TITLE_TEXT = "Canvas/Loading/Tips/Title";
    static inline const std::string TIPS_CONTENT_TEXT = "Canvas/Loading/Tips/Text";
    static inline const std::string CONSIGNE = "Canvas/UI/Consigne";
    // The text hangs under a "Background" child, not directly under CONSIGNE, so joining CONSIGNE
    // and "Text" would miss it.
    static inline const std::string CONSIGNE_TEXT = "Canvas/UI/Consigne/Background/Text";

    // --- Fixed resource paths ------------------------------------------------
    static inline const std::string GUI_ASSETS_PATH = "Gui_Assets";
    // The folder has no slash at the end; put PATH_SEPARATOR between it and a prefab name.
    static inline const std::string GUI_TEMPLATES = "Gui_Assets/Prefabs";
    static inline const std::string GUI_CARD_IMAGES = "Gui_Assets/Card_Images";
    static inline const std::string GUI_CARD_PROFIL_MISSION_IMAGES = "Gui_Assets/Profils";
    // A name ending, not a path, unlike its neighbours: it has no folder and no separator.
    static inline const std::string GUI_CARD_PROFIL_MISSION_MASKED_IMAGES = "_masked";
    static inline const std::string GUI_BONUS_CARD_IMAGES = "Gui_Assets/BonusCard_Images";
    static inline const std::string PAGE_INDICATOR_TEMPLATE = "Gui_Assets/Prefabs/Video_Indicator";
    // Ends with a slash, unlike GUI_TEMPLATES, so a prefab name is appended directly; adding
    // PATH_SEPARATOR as well would double the slash.
    static inline const std::string GAME_CARD_DIORAMA_TEMPLATE_PATH = "3D_Assets/Prefabs/";
    static inline const std::string GAME_CARD_TOGGLE_BACK = "3D_Assets/Prefabs/3D_Card_Back";
    static inline const std::string VIDEO_MINIATURE_PATH = "Gui_Assets/Videos_Icons";
    static inline const std::string MISSION_PETAL_TEMPLATE_PATH = "Gui_Assets/Prefabs/Profil_Button";
    static inline const std::string MISSION_CARD_BONUS_LINK_TEMPLATE = "Gui_Assets/Prefabs/BonusLink_Indicator";
    static inline const std::string FEEDBACK_PARTICLE_PETALE = "Gui_Assets/Prefabs/Particle_Petale";
    static inline const std::string FEEDBACK_PARTICLE_DIAMOND = "Gui_Assets/Prefabs/Particle_Diamond";
    // One prefab for phones and tablets alike. The flat counterpart, GAME_CARD_TEMPLATE_PATH, does
    // take the device suffix and becomes "Card_Drag_MOBILE" on a phone.
    static inline const std::string GAME_CARD_3D_TEMPLATE_PATH = "Gui_Assets/Prefabs/Card_Drag_3D";
    static inline const std::string BILAN_INDICATOR_TEMPLATE = "Gui_Assets/Prefabs/ScoreIndicator";
    static inline const std::string REWARDS_TEMPLATE = "Gui_Assets/Prefabs/RewardCard";
    // An unfinished prefix that a kind is appended to: with "Card" it gives
    // "Gui_Assets/Prefabs/Collection_Button_Card", the tablet value of
    // COLLECTION_TOGGLE_CARD_TEMPLATE. To get the phone value, MOBILE_VAR has to follow the kind.
    static inline const std::string COLLECTION_TOGGLE_BASE_TEMPLATE = "Gui_Assets/Prefabs/Collection_Button_";
    static inline const std::string TOURNAMENT_SLOT_TEMPLATE = "Gui_Assets/Prefabs/Tournament_Slot";
    static inline const std::string TOURNAMENT_POPUP_LEADERBOARD_TEMPLATE = "Gui_Assets/Prefabs/Leaderboard_Slot";
    static inline const std::string MISSION_LOCATION_TEMPLATE_PATH = "";
    static inline const std::string COLORS_CONTAINER = "Colors";
    static inline const std::string AUDIOFX = "AudioFX";
    static inline const std::string FONTS_PATH = "Fonts";
    static inline const std::string ARIAL_UNICODE = "ARIALUNI";

    // --- Element keys of the game service's game record ----------------------
    static inline const std::string BACKEND_GAME_TYPE_BUSINESS_HOUR = "business_hour";
    // Keys are compared as exact text, so the singular form matters here although the constant's
    // name is plural.
    static inline const std::string BACKEND_GAME_TYPE_ITEMCARDS = "item_card";
    static inline const std::string BACKEND_GAME_TYPE_BONUSCARDS = "bonus_card";
    static inline const std::string BACKEND_GAME_TYPE_COMBO = "combo";
    static inline const std::string BACKEND_GAME_TYPE_VIDEO = "video";
    static inline const std::string BACKEND_GAME_TYPE_QTE = "qte";
    static inline const std::string BACKEND_GAME_TYPE_ACHIEVEMENT = "achievement";
    static inline const std::string BACKEND_GAME_TYPE_MISSION = "mission";
    // The key is "element", not "visual"; searching the record for the constant's name finds
    // nothing.
    static inline const std::string BACKEND_GAME_TYPE_VISUAL = "element";
    // Written in camel case, as are the two tournament keys, while the card keys use underscores.
    // The spelling belongs to the record's format and must not be evened out on this side alone.
    static inline const std::string BACKEND_GAME_TYPE_DAILYREWARD = "dailyReward";
    // The capital M is part of the key; "settings" and "news" below are lower case.
    static inline const std::string BACKEND_GAME_MISC = "Misc";
    static inline const std::string BACKEND_GAME_SETTINGS = "settings";
    static inline const std::string BACKEND_GAME_NEWS = "news";
    static inline const std::string BACKEND_GAME_TOURNAMENTS_MISSION = "tournamentsMission";
    static inline const std::string BACKEND_GAME_TOURNAMENTS_REWARDS = "tournamentsRewards";
    // The three MAP constants hold "tuto_menu_" ids, so the number matches but the word does not.
    static inline const std::string BACKEND_GAME_ID_TUTO_MAP1 = "tuto_menu_1";
    static inline const std::string BACKEND_GAME_ID_TUTO_MAP2 = "tuto_menu_2";
    static inline const std::string BACKEND_GAME_ID_TUTO_MAP3 = "tuto_menu_3";
    // The id stops at "collect", shorter than the constant's name suggests.
    static inline const std::string BACKEND_GAME_ID_TUTO_COLLECTION = "tuto_collect";
    static inline const std::string BACKEND_GAME_ID_TUTO_ACHIEVEMENT = "tuto_achievement";
    // These last two are short, general words, so they mean something only together with the
    // element they are looked up in.
    static inline const std::string BACKEND_GAME_ID_SETTINGS_MUSIC_VOLUME = "music";
    static inline const std::string BACKEND_GAME_ID_SETTINGS_FX_VOLUME = "fx";

    // --- Animator parameters (triggers unless named BOOL_ or INTEGER_) -------
    static inline const std::string TRIGGER_ANIMATOR_SHOW = "Show";
    static inline const std::string TRIGGER_ANIMATOR_HIDE = "Hide";
    // ON and OFF are in capitals while Show and Hide are not; a parameter name has to match the
    // animator's spelling letter for letter.
    static inline const std::string TRIGGER_ANIMATOR_OFF = "OFF";
    static inline const std::string TRIGGER_ANIMATOR_ON = "ON";
    // The popup triggers have names of their own, so firing "Show" does not fire "PopupShow".
    static inline const std::string TRIGGER_ANIMATOR_POPUP_SHOW = "PopupShow";
    static inline const std::string TRIGGER_ANIMATOR_POPUP_HIDE = "PopupHide";
    static inline const std::string TRIGGER_ANIMATOR_POPUP_OFF = "PopupOFF";
    static inline const std::string TRIGGER_ANIMATOR_OPEN = "Open";
    static inline const std::string TRIGGER_ANIMATOR_CLOSE = "Close";
    static inline const std::string TRIGGER_ANIMATOR_NORMAL = "Normal";
    // Same text as TRIGGER_ANIMATOR_DISABLED further down; if the animator parameter is renamed,
    // both constants must change.
    static inline const std::string TRIGGER_ANIMATOR_DISABLE = "Disabled";
    static inline const std::string TRIGGER_ANIMATOR_DRAGOVER = "DragOver";
    static inline const std::string TRIGGER_ANIMATOR_DRAGOUT = "DragOut";
    static inline const std::string TRIGGER_ANIMATOR_CARD_DROP = "CardDropped";
    // A separate parameter from "OFF", chosen by its full name; the part after the underscore is
    // not added by code here.
    static inline const std::string TRIGGER_ANIMATOR_OFF_WITH_CARD = "OFF_WithCard";
    static inline const std::string TRIGGER_ANIMATOR_ONDRAG = "OnDrag";
    static inline const std::string TRIGGER_ANIMATOR_INDECK = "InDeck";
    // The constant's name has an extra D, but the value "OnGameBoard" is what the animator sees.
    static inline const std::string TRIGGER_ANIMATOR_ONDGAMEBOARD = "OnGameBoard";
    static inline const std::string TRIGGER_ANIMATOR_BONUSLINK_WAIT = "BonusLink_Wait";
    static inline const std::string TRIGGER_ANIMATOR_FEEDBACK = "Feedback";
    static inline const std::string TRIGGER_ANIMATOR_COMBO = "Combo";
    // The three stamp triggers differ only in their ending, and "Stamp_None" is a trigger in its
    // own right: showing no stamp still means firing something.
    static inline const std::string TRIGGER_ANIMATOR_STAMP_GOOD = "Stamp_Good";
    static inline const std::string TRIGGER_ANIMATOR_STAMP_BAD = "Stamp_Bad";
    static inline const std::string TRIGGER_ANIMATOR_STAMP_NONE = "Stamp_None";
    static inline const std::string TRIGGER_ANIMATOR_DISAPPEAR = "Disappear";
    static inline const std::string TRIGGER_ANIMATOR_PLAYED = "Played";
    static inline const std::string TRIGGER_ANIMATOR_LETS_FLOAT = "LetsFloat";
    static inline const std::string TRIGGER_ANIMATOR_DONT_FLOAT = "DontFloat";
    static inline const std::string TRIGGER_ANIMATOR_WAIT = "Wait";
    static inline const std::string TRIGGER_ANIMATOR_DEAL = "Deal";
    static inline const std::string TRIGGER_ANIMATOR_PUT_IN_DECK = "PutInDeck";
    static inline const std::string TRIGGER_ANIMATOR_GO = "GO";
    // Distinct from "Stamp_Good" and "Stamp_Bad" above, although the words are the same.
    static inline const std::string TRIGGER_ANIMATOR_GOOD = "Good";
    static inline const std::string TRIGGER_ANIMATOR_BAD = "Bad";
    static inline const std::string TRIGGER_ANIMATOR_DISABLED = "Disabled";
    static inline const std::string TRIGGER_ANIMATOR_VALUE_CHANGED = "ValueChanged";
    static inline const std::string TRIGGER_ANIMATOR_TURN = "Turn";
    static inline const std::string TRIGGER_ANIMATOR_APPETENCE = "Appetence";
    static inline const std::string TRIGGER_ANIMATOR_LIGHT = "Light";
    static inline const std::string TRIGGER_ANIMATOR_ROLLOVER = "Rollover";
    static inline const std::string TRIGGER_ANIMATOR_ROLLOUT = "Rollout";
    static inline const std::string TRIGGER_ANIMATOR_START = "Start";
    static inline const std::string TRIGGER_ANIMATOR_STOP = "Stop";
    static inline const std::string TRIGGER_ANIMATOR_HILIGHT = "Hilight";
    static inline const std::string TRIGGER_ANIMATOR_TYPE_ACCOMODATION = "Type_Accomodation";
    static inline const std::string TRIGGER_ANIMATOR_TYPE_CARDS = "Type_Cards";
    static inline const std::string TRIGGER_ANIMATOR_ADDCARD = "AddCard";
    static inline const std::string TRIGGER_ANIMATOR_PREVIOUS_PAGE = "Previous_Page";
    static inline const std::string TRIGGER_ANIMATOR_NEXT_PAGE = "Next_Page";
    static inline const std::string TRIGGER_ANIMATOR_BACKGROUNDS_ON = "Backgrounds_ON";
    static inline const std::string TRIGGER_ANIMATOR_BACKGROUNDS_OFF = "Backgrounds_OFF";
    static inline const std::string TRIGGER_ANIMATOR_NOT_FINISHED = "Not_Finished";
    static inline const std::string TRIGGER_ANIMATOR_FINISHED_NOT_PERFECT = "Finished_NotPerfect";
    static inline const std::string TRIGGER_ANIMATOR_FINISHED_PERFECT = "Finished_Perfect";
    static inline const std::string TRIGGER_ANIMATOR_REWARD = "Reward";
    // BOOL_ANIMATOR_PERFECT holds this same text for a parameter of another type. Choose between
    // the two by how the animator being driven declares "Perfect".
    static inline const std::string TRIGGER_ANIMATOR_PERFECT = "Perfect";
    // The values are "Hide_2L" and "Hide_2R", so a search of the animators for "Left" or "Right"
    // will not find them.
    static inline const std::string TRIGGER_ANIMATOR_HIDE_LEFT = "Hide_2L";
    static inline const std::string TRIGGER_ANIMATOR_HIDE_RIGHT = "Hide_2R";
    static inline const std::string TRIGGER_ANIMATOR_STAMINA = "Stamina";
    static inline const std::string TRIGGER_ANIMATOR_BACK_CARD = "BackType_Card";
    // Business hour is shortened to "BH" in animator names, here and in
    // TRIGGER_ANIMATOR_BUSINESS_HOUR, but written out as "business_hour" in the game record; the
    // two texts are not interchangeable.
    static inline const std::string TRIGGER_ANIMATOR_BACK_BUSINESS_HOUR = "BackType_BH";
    static inline const std::string TRIGGER_ANIMATOR_BACK_BONUS = "BackType_BonusCard";
    static inline const std::string TRIGGER_ANIMATOR_LUCK = "Luck";
    static inline const std::string TRIGGER_ANIMATOR_BONUS = "Bonus";
    static inline const std::string TRIGGER_ANIMATOR_BUILDING = "Building";
    static inline const std::string TRIGGER_ANIMATOR_BUSINESS_HOUR = "BH";
    static inline const std::string TRIGGER_ANIMATOR_WARNING = "Warning";
    static inline const std::string TRIGGER_ANIMATOR_WIN = "Win";
    static inline const std::string TRIGGER_ANIMATOR_LOST = "Lost";
    // Parameters with the BOOL_ prefix take a true or false value and cannot be fired like the
    // triggers above.
    static inline const std::string BOOL_ANIMATOR_FULL = "Full";
    static inline const std::string BOOL_ANIMATOR_ERROR = "Error";
    static inline const std::string BOOL_ANIMATOR_PERFECT = "Perfect";
    // The name is spelled ANIMTOR, so a search for "ANIMATOR_" passes over this constant.
    static inline const std::string INTEGER_ANIMTOR_DAYNUMBER = "DayNumber";
    // Triggers resume here between the integer and the last bool, so read the type from the
    // prefix, not from the position in the list.
    static inline const std::string TRIGGER_ANIMATOR_TOBECLAIMED = "ToBeClaimed";
    static inline const std::string TRIGGER_ANIMATOR_CLAIMED = "Claimed";
    static inline const std::string BOOL_ANIMATOR_EMPTY = "Empty";

    // --- Numbers -------------------------------------------------------------
    static constexpr float MISSION_TURN_LEFT_HAPPY_BONUS_POSITION_MIN = 48.5f;
    static constexpr int MISSION_TURN_LEFT_HAPPY_GAUGE_BLOCK_MAX_VALUE = 100;
    static constexpr int END_TURN_NUMBER_CARDS_BY_PAGE = 6;
    static constexpr float END_TURN_DISAPPEAR_APPEAR = 0.4f;

    // --- Colours -------------------------------------------------------------
    static constexpr Color32 ICONIC_CARD_COLOR{216, 130, 26, 255};
    // The fourth number is the alpha, and 255 means fully opaque. Being constexpr, the colours
    // need no initialisation at run time, unlike the strings.
    static constexpr Color32 BONUS_CARD_COLOR{61, 53, 138, 255};
    static constexpr Color32 MALL_CARD_COLOR{248, 182, 0, 255};
    static constexpr Color32 TOWER_CARD_COLOR{116, 164, 216, 255};
    static constexpr Color32 RESTAURANTS_CARD_COLOR{232, 65, 44, 255};
    static constexpr Color32 ART_CULTURE_CARD_COLOR{241, 141, 101, 255};
    // These two are translucent on purpose.
    static constexpr Color32 NAT_SPORT_ADVENT_CARD_COLOR{0, 170, 172, 101};
    // An alpha of 114 out of 255 is about 45 percent opacity, and the 101 of the colour above
    // about 40 percent, so what lies behind shows through and alters the tint seen.
    static constexpr Color32 NIGHT_LIFE_CARD_COLOR{18, 64, 138, 114};
    static constexpr Color32 GAUGE_SAD_COLOR{231, 53, 43, 255};
    static constexpr Color32 GAUGE_NEUTRAL_COLOR{247, 168, 37, 255};
    static constexpr Color32 GAUGE_HAPPY_COLOR{150, 33, 111, 255};

    // --- Values that depend on the device class ------------------------------
    // "_MOBILE" on a phone, "" otherwise.
    static std::string MOBILE_VAR;
    // These members are public and writable, but ApplyDeviceClass overwrites them all. A view that
    // keeps its own copy holds the old text after a switch and has to read the member again.
    static std::string VIDEO_BUTTON_TEMPLATE;
    static std::string POINT_OF_VIEW_TEMPLATE;
    static std::string NAVPOINT_TEMPLATE;
    static std::string DIORAMA_BUILDING_BUTTON_TEMPLATE;
    static std::string MISSION_SELECTION_MISSION_BUTTON_TEMPLATE;
    // The next two members extend this path, so changing it by hand leaves them pointing at the
    // old container; go through ApplyDeviceClass to keep the three in step.
    static std::string MISSION_POPUP_HEADER_CONTAINER;
    static std::string MISSION_POPUP_HEADER_PROFILE_IMAGE;
    static std::string MISSION_POPUP_HEADER_PITCH_TEXT;
    static std::string MISSION_ACCOMODATION_TEMPLATE_PATH;
    static std::string CARD_TIP_TEMPLATE;
    static std::string MISSION_CARD_TEMPLATE_PATH;
    static std::string MISSION_BONUS_CARD_TEMPLATE_PATH;
    static std::string GAME_CARD_TEMPLATE_PATH;
    static std::string ITEM_CARD_COLLECTION_TEMPLATE_PATH;
    static std::string BONUS_CARD_COLLECTION_TEMPLATE_PATH;
    static std::string BONUS_GAME_CARD;
    static std::string BILAN_TURN_TEMPLATE;
    static std::string DETAIL_BILAN_QTE_CHOICE_TEMPLATE;
    static std::string QTE_CHOICE_TEMPLATE;
    static std::string COLLECTION_TOGGLE_CARD_TEMPLATE;
    static std::string COLLECTION_TOGGLE_BONUS_TEMPLATE;
    static std::string COLLECTION_TOGGLE_COMBOS_TEMPLATE;
    static std::string COLLECTION_TOGGLE_QTE_TEMPLATE;
    static std::string COLLECTION_TOGGLE_VIDEOS_TEMPLATE;
    static std::string COLLECTION_FILTER_TEMPLATE;
    static std::string COLLECTION_QTE_CHOICE_TEMPLATE;
    static std::string ACHIEVEMENTS_TEMPLATE;
    // The only number here that depends on the device class; its partner ending in MIN is a
    // constant shared by both.
    static float MISSION_TURN_LEFT_HAPPY_BONUS_POSITION_MAX;

    // Recomputes the device-dependent values for a phone (true) or a tablet.
    static void ApplyDeviceClass(bool isSmartphone);
    // Back to the values of this device (MobilePlatform::isSmartphone).
    static void Reset();
};

}  // namespace jyr::utils
