/*
 * Builds scoped enumerations for the keys of localised texts, and compile-time tables of their
 * names, out of one macro list. MAREVO_LOC_ENUMS passes each entry to a macro given as X and is
 * expanded three times: to declare the enumerations, to specialise LocEnumInfo for each of them
 * and to count them. LocFullName, LocName and LocValueName then read those tables, so no set-up is
 * needed at run time. The declarations must come before the specialisations that name them. A
 * value's number is its index in the table of names, so list entries must keep the default
 * numbering from zero.
 */
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace jyr::model {

// Every localised text is keyed by one of these enumerations: its full name
// ("LocMarevoConsts+Loc_Bilan") is the first key of a localisation table and
// the name of one of its values ("VICTORY") the third. The numbers never
// appear in a file, so only the names and their order matter.
//
// The list is written once and expands into both the enumerations and their
// names, so the two cannot drift apart.
#define MAREVO_LOC_ENUMS(X)                                                                                         \
    X(Loc_Language, English, Chinese, German, French, Italian, Korean, Bahasa, Polish, Czech, Japanese, Spanish,     \
      Russian, Romanian, Hungarian, Portuguese, Brazilian_Portuguese)                                                \
    X(Loc_GamePaused, TITLE)                                                                                         \
    X(Loc_Login, EMAIL, PASSWORD, EMAIL_DEFAULT, PASSWORD_DEFAULT, SIGNIN, FORGOTPASSWORD, CREATEACCOUND)            \
    X(Loc_ForgotPassword, TITLE, CONSIGNE, USERNAME, USERNAME_DEFAULT, EMAIL, EMAIL_DEFAULT, SEND, CONSIGNE_PASSWORD, \
      TOKEN, TOKEN_DEFAULT, PASSWORD, PASSWORD_DEFAULT, PASSWORD2, PASSWORD2_DEFAULT, CONFIRM)                       \
    X(Loc_Register, TITLE, FIRSTNAME, LASTNAME, USERNAME, BIRTHDATE, MOBILENUMBER, FIRSTNAME_DEFAULT,                 \
      LASTNAME_DEFAULT, USERNAME_DEFAULT, BIRTHDATE_DEFAULT, MOBILENUMBER_DEFAULT, FORMAT_DATE_DEFAULT, CITY,         \
      COUNTRY, AGENCEID, AGENCENAME, CITY_DEFAULT, COUNTRY_DEFAULT, AGENCEID_DEFAULT, AGENCENAME_DEFAULT, EMAIL,     \
      EMAIL2, PASSWORD, PASSWORD2, EMAIL_DEFAULT, EMAIL2_DEFAULT, PASSWORD_DEFAULT, PASSWORD2_DEFAULT,               \
      CONFIRM_MAIL_TITLE, CONFIRM_MAIL_RESEND, CONFIRM_MAIL_DONE, SIGNIN)                                            \
    X(Loc_Choice, GAME, DISCOVERY, OR)                                                                               \
    X(Loc_Menu_Message, ERROR_DOWNLOAD_PREPHASE, ERROR_DOWNLOAD_LANGAGE, ERROR_DOWNLOAD_COMMUN,                      \
      ERROR_DOWNLOAD_MISSIONS, ERROR_DOWNLOAD_MISSIONS_OR_LOCALISATIONS, ERROR_DOWNLOAD_MISSIONS_LOCALISATIONS,      \
      ERROR_AUTHENTIFICATION_FAILED, ERROR_INCORRECT_USERNAME_PASSWORD, ERROR_ACCOUNT_EXPIRED,                       \
      ERROR_ACCOUNT_INACTIVE, ERROR_FORGOTPASSWORD_FAILED, INFO_FORGOTPASSWORD_SUCCED,                               \
      ERROR_REGISTRATION_USERNAME_TAKEN, ERROR_REGISTRATION_EMAIL_NOT_VALID, ERROR_REGISTRATION_EMAIL_IN_USE,        \
      ERROR_REGISTRATION_FAILED, INFO_REGISTRATION_SUCCEED, ERROR_CONFIRMATION_MAIL_RESEND,                          \
      INFO_CONFIRMATION_MAIL_RESENT, ERROR_REGISTRATION_EMAIL_NOT_UPPER, ERROR_REGISTRATION_EMAIL_FULL,              \
      ERROR_REGISTRATION_EMAIL_NOT_MATCH, ERROR_REGISTRATION_PASSSWORD_NOT_MATCH,                                    \
      ERROR_REGISTRATION_PASSWORD_WHITESPACE, ERROR_REGISTRATION_PASSWORD_SIZE,                                      \
      ERROR_REGISTRATION_PASSWORD_LOWERCASE, ERROR_REGISTRATION_PASSWORD_UPPERCASE,                                  \
      ERROR_REGISTRATION_PASSWORD_NUMERIC, ERROR_REGISTRATION_PASSWORD_SPECIAL, ERROR_REGISTRATION_BIRTHDATE_FORMAT, \
      ERROR_REGISTRATION_BIRTHDATE_18, ERROR_REGISTRATION_EMPTY_FIELD, ERROR_REGISTRATION_NOT_ONLY_LATIN)            \
    X(Loc_BackendFailure, TITLE, CONTENT, BUTTON_RETRY, BUTTON_LOGOUT)                                               \
    X(Loc_DownloadData_Popup, TITLE, CONTENT, BUTTON_CONFIRM, BUTTON_CANCEL)                                         \
    X(Loc_OfflineMode, TITLE)                                                                                        \
    X(Loc_Invalid_Travel_Agent, TITLE, CONTENT_TITLE, BUTTON_TITLE)                                                  \
    X(Loc_Countries, Code, Name)                                                                                     \
    X(Loc_LoadingTips, Title, Description)                                                                           \
    X(Loc_PopupMission, TITLE, PERFECT, GO, MISSION_PROFILE, START, TURN, TURNS)                                     \
    X(Loc_PopupAchievement, TITLE, CLAIM, CLAIMED, CONGRATULATIONS, CERTIFICATE_POPUP_TITLE,                         \
      CERTIFICATE_POPUP_MAIN)                                                                                        \
    X(Loc_PopupCollection, TITLE, AREA_FILTER, PROFILE_FILTER, CATEGORY_FILTER, STAYLENGTH_FILTER, VIDEO_ZONE,       \
      VIDEO_MISSION, COMBO_CARD_ALL, TOGGLE_CARDS, TOGGLE_COMBOS, TOGGLE_BONUS, TOGGLE_QTE, TOGGLE_VIDEOS,           \
      RESET_FILTERS, NO_RESULT_TITLE, NO_RESULT_TEXT)                                                                \
    X(Loc_Card, FRONT_HEADER_CARACTERISTICS, BACK_HEADER_MORE_INFORMATION, BONUS, COMBO, EXTRA_ENERGY)               \
    X(Loc_Bilan, VICTORY, FAILED, TURN, EXTRA_POINT)                                                                 \
    X(Loc_Consigne, TITLE_DECK_FORMATION, TITLE_PLAY_TURN, TITLE_TRAVELLER_ACCOMODATION, TITLE_WELCOME, PLAY_CARDS,  \
      DECK_POPUP, BONUS_CARDS_PICK, REVIEW_AREA, NOT_ENOUGH_BUDGET, ATTRACTION_FIRST, SELECT_LOCATION, RULES,        \
      RULES_CONSIGNE)                                                                                                \
    X(Loc_Zoom, EXPLORE)                                                                                             \
    X(Loc_Timer, HOUR, MINUTE)                                                                                       \
    X(Loc_Settings, TITLE, STATUS, VALIDATED, NOT_VALIDATED, PROFILE, SOUNDS, HOME_PAGE, LOG_OUT, MUSIC, FX, YES, NO, \
      HOME_PAGE_MESSAGE, LOG_OUT_MESSAGE)                                                                            \
    X(Loc_DailyRewards, TITLE, SUBTITLE, DAY, BONUS_CARD, ENERGY, GIFT, CLAIM, CLAIMED)                              \
    X(Loc_Tuto, COMBO)                                                                                               \
    X(Loc_UIDiorama, GOTO)                                                                                           \
    X(Loc_News, TITLE)                                                                                               \
    X(Loc_Tournament_Selection, TITLE, NOT_PLAYED_YET, END_IN, OVER_WAIT_FOR_VALIDATION, OVER_FINAL_RESULTS)         \
    X(Loc_Tournament_Selected, YOUR_RANK, YOUR_FINAL_RANK, MESSAGE_NO_PARTICIPATION, TOP_PLATINUM, LEADERBOARD,      \
      BUTTON_PLAY, BUTTON_CLAIM, BUTTON_CLAIMED)                                                                     \
    X(Loc_Tournament_Service, DATA_OBSOLETE_TITLE, DATA_OBSOLETE_CONTENT, DATA_OBSOLETE_CONSIGNE)                    \
    X(Loc_Item_Card, Name, Description)                                                                              \
    X(Loc_Bonus_Card, Name, Description)                                                                             \
    X(Loc_Effect, EffectDescription)                                                                                 \
    X(Loc_Characteristics, Name)                                                                                     \
    X(Loc_Media_Text, Tips)                                                                                          \
    X(Loc_Location, Name, Description)                                                                               \
    X(Loc_Accomodation, Category, Type)                                                                              \
    X(Loc_Diorama, Name)                                                                                             \
    X(Loc_Tuto_Step, TutoText, TutoTextMobile)                                                                       \
    X(Loc_Media_Video, Title)                                                                                        \
    X(Loc_Qte, Question, Name)                                                                                       \
    X(Loc_Qte_Text_Answer, Answer)                                                                                   \
    X(Loc_Qte_Category, Name)                                                                                        \
    X(Loc_Achievement, Title, Description)                                                                           \
    X(Loc_Mission, Name, Description, Consigne, FeedbackPerfect, FeedbackNormal, FeedbackLose,                       \
      FeedbackGameOverNotEnoughBudget)                                                                               \
    X(Loc_Combo, Name)                                                                                               \
    X(Loc_Reward_Card, Name)                                                                                         \
    X(Loc_Loading, LOADING)                                                                                          \
    X(Loc_Tuto_Container)

// The enumerations are nested here as scoped ones, so TITLE or EMAIL can occur in several of them
// without a clash. The key prefix "LocMarevoConsts+" is written out as text further down, so
// renaming this struct would not change the keys by itself.
struct LocMarevoConsts {
    static constexpr std::string_view UI_ID = "UI";
    // The placeholder in a text that the code showing it replaces with a number or another text.
    static constexpr std::string_view BALISE_TO_REPLACE = "XXX";

// For example X(Loc_Bilan, VICTORY, FAILED, TURN, EXTRA_POINT) becomes an enum class whose values
// run from VICTORY = 0 to EXTRA_POINT = 3. Loc_Tuto_Container passes no values and becomes an
// empty enumeration, which is valid C++.
#define MAREVO_LOC_DECLARE_ENUM(Name, ...) enum class Name { __VA_ARGS__ };
    MAREVO_LOC_ENUMS(MAREVO_LOC_DECLARE_ENUM)
#undef MAREVO_LOC_DECLARE_ENUM
};

// What a localisation key knows about its enumeration: its name and its value names, in order.
template <class E>
struct LocEnumInfo;

namespace detail {

// Splits "A, B, C" (the spelling of an enumerator list) into its names.
template <std::size_t N>
constexpr std::array<std::string_view, N> SplitNames(std::string_view joined) {
    // Empty braces give each slot an empty view, so a slot that the loop does not reach still has
    // a defined value. With N = 0 the loop does not run.
    std::array<std::string_view, N> names{};
    std::size_t count = 0;
    // Takes one name per pass from the front of the text. "VICTORY, FAILED" has its comma at 7:
    // the first pass stores "VICTORY" and drops 8 characters, leaving " FAILED", whose leading
    // space is trimmed in the second pass.
    while (count < N) {
        std::size_t comma = joined.find(',');
        std::string_view name = joined.substr(0, comma);
        while (!name.empty() && (name.front() == ' ' || name.front() == '\n')) name.remove_prefix(1);
        while (!name.empty() && (name.back() == ' ' || name.back() == '\n')) name.remove_suffix(1);
        // Only the ends are trimmed, so an entry written with an explicit value, such as "A = 3",
        // would keep that text in its name.
        names[count++] = name;
        // Matters when N is larger than the number of names: npos + 1 wraps round to 0, so nothing
        // would be removed and the last name would be repeated in the slots left over.
        if (comma == std::string_view::npos) break;
        joined.remove_prefix(comma + 1);
    }
    // The names are views into the given text, not copies, so that text must outlive them; the
    // string literals passed below last for the whole program.
    return names;
}

// Gives SplitNames its array size, so the two must agree on what separates names: the comma alone.
// "HOUR, MINUTE" has one comma and counts as 2.
constexpr std::size_t CountNames(std::string_view joined) {
    // An empty list needs its own answer, because counting commas from 1 would report one name for
    // Loc_Tuto_Container, which has none.
    if (joined.find_first_not_of(" \n") == std::string_view::npos) return 0;
    std::size_t count = 1;
    for (char c : joined) count += c == ',' ? 1 : 0;
    return count;
}

}  // namespace detail

// Generates the facts about one enumeration: for Loc_Timer the name "Loc_Timer", the full name
// "LocMarevoConsts+Loc_Timer", the count 2 and the values "HOUR" and "MINUTE". The # operator
// takes each argument as spelled, before macro replacement, whereas the enumeration gets its
// values after it. A macro that happens to be named like a value and is defined before this header
// would therefore change the enumeration but not the name. The count comes before the values
// because it sets the array's size.
#define MAREVO_LOC_DESCRIBE_ENUM(Name, ...)                                                               \
    template <>                                                                                           \
    struct LocEnumInfo<LocMarevoConsts::Name> {                                                           \
        static constexpr std::string_view name = #Name;                                                   \
        static constexpr std::string_view fullName = "LocMarevoConsts+" #Name;                           \
        static constexpr std::size_t count = detail::CountNames(#__VA_ARGS__);                            \
        static constexpr std::array<std::string_view, count> values = detail::SplitNames<count>(#__VA_ARGS__); \
    };
// Expanded outside the struct, in the namespace of the LocEnumInfo template, where its
// specialisations belong. By now the enumerations are complete, and the compiler works out each
// table.
MAREVO_LOC_ENUMS(MAREVO_LOC_DESCRIBE_ENUM)
#undef MAREVO_LOC_DESCRIBE_ENUM

// The number of key enumerations.
#define MAREVO_LOC_COUNT_ENUM(Name, ...) +1
inline constexpr int LOC_ENUM_COUNT = 0 MAREVO_LOC_ENUMS(MAREVO_LOC_COUNT_ENUM);
#undef MAREVO_LOC_COUNT_ENUM

// LocEnumInfo has no general definition, so for an enumeration that is not in the list, such as
// eSeason, the requires test fails and the functions below reject it at compile time. Adding an
// enumeration to the list is enough to make it pass.
template <class E>
concept LocEnum = std::is_enum_v<E> && requires { LocEnumInfo<E>::fullName; };

// "LocMarevoConsts+Loc_Bilan" for Loc_Bilan.
template <LocEnum E>
constexpr std::string_view LocFullName() {
    // The view refers to a string literal, so callers may keep it without copying.
    return LocEnumInfo<E>::fullName;
}

// "Loc_Bilan" for Loc_Bilan.
template <LocEnum E>
constexpr std::string_view LocName() {
    return LocEnumInfo<E>::name;
}

// The name of one value ("VICTORY"); "" for a number outside the enumeration.
template <LocEnum E>
constexpr std::string_view LocValueName(E value) {
    // A negative number turns into a very large index here, so the single upper bound below
    // catches both directions.
    auto index = static_cast<std::size_t>(value);
    // For Loc_Bilan, EXTRA_POINT has index 3, below the count of 4, and gives its name; a cast
    // from 4 gives the empty view. Loc_Tuto_Container has a count of 0, so the array is not read
    // for it.
    return index < LocEnumInfo<E>::count ? LocEnumInfo<E>::values[index] : std::string_view{};
}

}  // namespace jyr::model
