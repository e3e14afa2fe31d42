// The sample content of content/ loads cleanly and hangs together: every id it
// names exists, every text the screens ask for is there in every language, and
// every mission can be played.

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "data/managers/DataManager.h"
#include "data/model/Consts.h"
#include "engine/runtime/Console.h"
#include "tests/kit/DataTestKit.h"

namespace {

using namespace jyr::model;
using jyr::managers::DataManager;
using L = LocMarevoConsts;

// Each name serves as a folder and as a file suffix: LoadAll("French") reads
// Game/French/UIMenu_French.xml under the content folder. A language added here is picked up by
// the two tests that loop over this list, and then needs a full set of text files.
const std::vector<std::string> LANGUAGES{"English", "French"};
// The comparison is exact, so each spelling in use has to be listed. Contains() honours these
// entries in whatever list it searches, while ExpectKnown() accepts them only when its caller says
// so.
const std::set<std::string> WILDCARDS{"All",           "ALL",           "all",           "Location_All",
                                      "Categories_All", "LengthOfStay_All", "Profiles_All"};

class ContentTest : public datatest::DataTest {
protected:
    std::filesystem::path Content() const { return datatest::SourceDir() / "content"; }

    // Loads every file of one language, as the menu flow hands them over.
    void LoadAll(const std::string& language) {
        auto game = [&](const std::string& name) { return datatest::ReadFileBytes(Content() / "Game" / (name + ".xml")); };
        auto loc = [&](const std::string& folder, const std::string& name) {
            return datatest::ReadFileBytes(Content() / folder / language / (name + "_" + language + ".xml"));
        };
        // A failed ASSERT leaves LoadAll at once, so the first file that does not load is the one
        // reported and the files after it are not tried.
        ASSERT_TRUE(data.SetData_UIMenu(game("UIMenu")));
        ASSERT_TRUE(data.SetData_LocUIMenu(loc("Game", "UIMenu")));
        ASSERT_TRUE(data.SetData_Cards(game("Cards")));
        ASSERT_TRUE(data.SetData_LocCards(loc("Game", "Cards")));
        ASSERT_TRUE(data.SetData_Map(game("Map")));
        ASSERT_TRUE(data.SetData_LocMap(loc("Game", "Map")));
        ASSERT_TRUE(data.SetData_Misc(game("Misc")));
        ASSERT_TRUE(data.SetData_LocMisc(loc("Game", "Misc")));
        ASSERT_TRUE(data.SetData_LocUIGame(loc("Game", "UIGame")));
        // The mission list has to be in place before the loop, because GetAllMissionIDs() reads
        // the ids from it.
        ASSERT_TRUE(data.SetData_Missions(game("Missions")));
        for (const std::string& id : data.GetAllMissionIDs()) {
            // The id is at once the file name, the stem of the text file and the key under which
            // the manager stores the mission: for an id M the pair is Missions/M.xml and
            // Missions/English/M_English.xml.
            auto mission = datatest::ReadFileBytes(Content() / "Missions" / (id + ".xml"));
            ASSERT_TRUE(data.AddMission(id, mission, loc("Missions", id))) << id;
        }
    }

    // GoogleTest builds a new fixture for each test, so no test sees records loaded by another.
    // Within one test the same manager is kept over both languages, which is why the language
    // loops reset it at their end.
    DataManager data;
};

// Works for any record type with an id member. An absent list gives an empty set, so a later
// lookup fails with the name of the id instead of crashing, and an id used twice appears once.
template <class T>
std::set<std::string> Ids(const List<std::shared_ptr<T>>& list) {
    std::set<std::string> ids;
    if (list) {
        for (const auto& record : *list) ids.insert(record->id);
    }
    return ids;
}

// Every id of the list is a known id or a wildcard.
void ExpectKnown(const List<std::string>& ids, const std::set<std::string>& known, const std::string& where,
                 bool wildcardsAllowed = false) {
    // An absent list is a failure, but a present list without entries passes. Callers that need at
    // least one entry check that themselves.
    ASSERT_TRUE(ids) << where << ": the list is absent";
    for (const std::string& id : *ids) {
        // With wildcardsAllowed a card may list "All" among its categories. Without it the same
        // "All" in a combo's card list is reported as an unknown id.
        bool wildcard = wildcardsAllowed && WILDCARDS.count(id) != 0;
        EXPECT_TRUE(wildcard || known.count(id) != 0) << where << " names the unknown id " << id;
    }
}

// Effect lists name exactly one effect.
void ExpectOneEffect(const List<std::string>& ids, const std::set<std::string>& effects, const std::string& where) {
    // The null check must stop the function here, because the next line reads the size through the
    // pointer. A wrong size does not stop it, so the ids of a list with two effects are still
    // checked one by one.
    ASSERT_TRUE(ids) << where;
    EXPECT_EQ(ids->size(), 1U) << where;
    ExpectKnown(ids, effects, where);
}

// A wildcard counts when it stands in the list, not when it is the id looked for: {"All"} contains
// any id, but {"A"} does not contain "All". An absent list contains nothing.
bool Contains(const List<std::string>& ids, const std::string& id) {
    if (!ids) return false;
    for (const std::string& entry : *ids) {
        if (entry == id || WILDCARDS.count(entry) != 0) return true;
    }
    return false;
}

// An item card suits a traveller when at least three of the four criteria hold.
bool Accepted(const ItemCard& card, const Mission& mission, const Location& location) {
    int holds = 0;
    // Looks up the areas this location offers for the mission's appetence and stops at the first
    // matching key. If the location has no entry for that appetence, the place criterion fails
    // even for a wildcard card, and the other three must all hold.
    for (const auto& pair : *location.locationByAppetenceIds) {
        if (pair->key == mission.appetenceToTravelId) {
            // The conditional binds more loosely than ||, so this adds 1 when either side is true.
            // The card's own locationId is tested for a wildcard separately, because Contains()
            // looks for wildcards only among the entries of the list.
            holds += WILDCARDS.count(card.locationId) != 0 || Contains(pair->value, card.locationId) ? 1 : 0;
            break;
        }
    }
    bool category = false;
    // One shared motivation is enough, and several still count as a single criterion: a card that
    // matches two of the traveller's motivations adds 1 below, not 2.
    for (const std::string& motivation : *mission.travellerMotivationsIds) {
        category = category || Contains(card.categoriesIds, motivation);
    }
    holds += category ? 1 : 0;
    holds += Contains(card.profilesIds, mission.travellerProfilId) ? 1 : 0;
    holds += Contains(card.lengthOfStaysIds, mission.travellerLengthOfStayId) ? 1 : 0;
    // For example, a card in the wrong place with fitting category, profile and length of stay
    // scores 0 + 1 + 1 + 1 = 3 and is accepted. One more mismatch leaves 2 and it is refused.
    return holds >= 3;
}

TEST_F(ContentTest, EveryLanguageLoadsWithoutAnyError) {
    for (const std::string& language : LANGUAGES) {
        SCOPED_TRACE(language);
        LoadAll(language);
        // The text after << is evaluated only when the check fails, so front() is never called on
        // an empty log. The loop does not clear the log, so a line from the first language also
        // fails the second.
        EXPECT_TRUE(log->Lines().empty()) << log->Lines().front().text;
        // Counts the ordered and the other missions together. The number has to follow the content
        // when a mission is added or removed.
        EXPECT_EQ(data.GetAllMissionIDs().size(), 5U);
        // AddMission keeps the first copy of an id and logs an error for the second. Without this
        // reset the next language would meet the missions of the previous one, keep their old
        // texts and fail the log check above.
        data.ResetLocAndProfileValues(true);
    }
}

TEST_F(ContentTest, EveryIdNamedByTheDataExists) {
    // One language is enough here, since the ids being checked come from the data records and not
    // from the texts.
    LoadAll("English");
    // These references point into records held by the manager, so nothing in this test may load a
    // file again or reset the manager while they are in use.
    const Cards& cards = *data.GetCards();
    const Map& map = *data.GetMap();
    const Miscellaneous& misc = *data.GetMisc();

    const auto itemIds = Ids(cards.itemCards);
    const auto bonusIds = Ids(cards.bonusCards);
    const auto categories = Ids(cards.categories);
    const auto lengths = Ids(cards.lengthOfStays);
    const auto profiles = Ids(cards.profiles);
    const auto appetences = Ids(cards.appentencesToTravel);
    auto effects = Ids(cards.operatorEffects);
    // The two kinds of effect are kept apart on purpose of the checks: accommodations, bonus
    // cards, combos, quizzes and videos must name an operator effect, while the cards inside a
    // reward must name a business hour effect.
    const auto hourEffects = Ids(cards.businessHourEffects);
    const auto operatorEffects = effects;
    effects.insert(hourEffects.begin(), hourEffects.end());
    const auto locations = Ids(map.locations);
    const auto videos = Ids(misc.mediaVideos);
    const auto qtes = Ids(misc.qtes);
    const auto answers = Ids(misc.answersTextQte);
    const auto achievements = Ids(misc.achievements->achievementsList);
    // Both sets are filled while walking the map and read by the card and video checks further
    // down, so the map loops have to stay first.
    std::set<std::string> areas;
    std::set<std::string> pointsOfView;
    for (const auto& location : *map.locations) {
        for (const auto& pair : *location->locationByAppetenceIds) {
            EXPECT_TRUE(appetences.count(pair->key)) << pair->key;
            // Areas are the values stored under each appetence, not the ids of the locations
            // themselves. An area may appear under several appetences or locations, and the set
            // merges the repeats.
            areas.insert(pair->value->begin(), pair->value->end());
        }
        for (const auto& accomodation : *location->accomodations) {
            ExpectOneEffect(accomodation->effectsIds, operatorEffects, accomodation->id);
        }
        ExpectKnown(location->videoIdList, videos, location->id);
        for (const auto& picker : *location->pickers) {
            // Buildings have no records of their own here: pickers, points of view and the
            // building table all refer to them by the id of an item card.
            ExpectKnown(picker->buildingIdList, itemIds, picker->id);
            EXPECT_TRUE(itemIds.count(picker->mainBuilding)) << picker->id;
        }
    }
    for (const auto& diorama : *map.dioramas) {
        ExpectKnown(diorama->buildings, itemIds, diorama->id);
        for (const auto& point : *diorama->pointsOfView) {
            pointsOfView.insert(point->id);
            EXPECT_TRUE(itemIds.count(point->building)) << point->id;
        }
    }
    // Both ends of the table are checked, the key as an item card and the value as a diorama.
    for (const auto& [building, diorama] : *map.buildingToDiorama) {
        EXPECT_TRUE(itemIds.count(building)) << building;
        EXPECT_TRUE(Ids(map.dioramas).count(diorama)) << diorama;
    }
    EXPECT_EQ(map.tutorials->size(), 3U);

    for (const auto& card : *cards.itemCards) {
        // The three traveller criteria of an item card are the only lists in this test where a
        // wildcard may stand for an id.
        ExpectKnown(card->categoriesIds, categories, card->id, true);
        ExpectKnown(card->lengthOfStaysIds, lengths, card->id, true);
        ExpectKnown(card->profilesIds, profiles, card->id, true);
        // The place must be a real area: a wildcard would satisfy Accepted(), but it is refused
        // here unless a location lists it as an area.
        EXPECT_TRUE(areas.count(card->locationId)) << card->id;
        EXPECT_TRUE(pointsOfView.count(card->pointOfViewId)) << card->id;
        for (const auto& media : *card->medias) {
            // The media list mixes several types behind one base pointer. The cast gives null for
            // anything but a video, so other media pass without a check.
            if (auto video = std::dynamic_pointer_cast<MediaVideo>(media)) {
                EXPECT_TRUE(videos.count(video->id)) << card->id;
            }
        }
    }
    for (const auto& card : *cards.bonusCards) ExpectOneEffect(card->effectsIds, operatorEffects, card->id);
    for (const auto& combo : *cards.combos) {
        ExpectKnown(combo->cardsIds, itemIds, combo->id);
        // The size counts entries, so a card listed twice counts twice. The cast makes both sides
        // of the comparison unsigned.
        EXPECT_GE(combo->cardsIds->size(), static_cast<std::size_t>(Consts::MINIMUM_NUMBERS_OF_CARDS_FOR_A_COMBO));
        ExpectOneEffect(combo->effectsIds, operatorEffects, combo->id);
    }

    auto checkRewards = [&](const List<std::shared_ptr<Reward>>& rewards, const std::string& where) {
        ASSERT_TRUE(rewards) << where;
        for (const auto& reward : *rewards) {
            // The set starts afresh for each reward: a reward may draw any bonus card and the
            // cards it defines itself, but not a card defined inside another reward.
            std::set<std::string> drawable = bonusIds;
            for (const auto& rewardCard : *reward->rewardCards) {
                drawable.insert(rewardCard->id);
                ExpectOneEffect(rewardCard->effectsIds, hourEffects, rewardCard->id);
            }
            ExpectKnown(reward->cards, drawable, reward->id);
            // Each card needs its own rate. A mismatch leaves the lambda, so the later rewards of
            // the same list are not checked in that run.
            ASSERT_EQ(reward->cards->size(), reward->droprates->size()) << reward->id;
            float total = 0.0F;
            for (float rate : *reward->droprates) total += rate;
            // The comparison allows for float rounding, so rates such as 33.3, 33.3 and 33.4 pass.
            // A reward without cards sums to 0 and fails.
            EXPECT_FLOAT_EQ(total, 100.0F) << reward->id;
        }
    };
    checkRewards(cards.tournamentRewards, "tournament rewards");
    // A day without a list in the file comes back as an empty list, which passes here. The manager
    // logs an error for it, and the log check at the end of the test catches that.
    for (const auto& day : data.GetRewardsDay()) checkRewards(day, "daily rewards");
    for (const auto& achievement : *misc.achievements->achievementsList) {
        checkRewards(achievement->rewards, achievement->id);
        // The known ids were collected before this loop, so an achievement may require one that
        // stands later in the file.
        ExpectKnown(achievement->necessaryAchievementsIds, achievements, achievement->id);
    }
    for (const auto& video : *misc.mediaVideos) {
        const std::vector<std::string> missions = data.GetAllMissionIDs();
        ExpectKnown(video->missionIdList, std::set<std::string>(missions.begin(), missions.end()), video->id);
        // Despite its name this list holds area ids, the same ones the item cards use.
        ExpectKnown(video->locationIdList, areas, video->id);
        EXPECT_TRUE(operatorEffects.count(video->extraPointsForVideos)) << video->id;
    }
    for (const auto& qte : *misc.qtes) {
        ExpectKnown(qte->listAnswersIds, answers, qte->id);
        ExpectKnown(qte->listGoodAnswersIds, Ids(misc.answersTextQte), qte->id);
        EXPECT_LE(qte->listAnswersIds->size(), static_cast<std::size_t>(Consts::QTE_MAX_ANSWER));
        // Needed beside the id check, because ExpectKnown() is content with an empty list and a
        // question without a good answer would slip through.
        EXPECT_FALSE(qte->listGoodAnswersIds->empty()) << qte->id;
        EXPECT_TRUE(Ids(misc.categoriesQte).count(qte->idCategory)) << qte->id;
        ExpectOneEffect(qte->listEffectIds, operatorEffects, qte->id);
    }
    // A step with a bad format still counts, since the manager replaces it by 300 seconds and logs
    // an error. The size check therefore needs the log check that follows it.
    EXPECT_EQ(data.GetTimeToWaitForBusinessHourSteps_Seconds().size(), 5U);
    EXPECT_TRUE(log->Lines().empty());
}

TEST_F(ContentTest, EveryMissionCanBePlayed) {
    LoadAll("English");
    const Cards& cards = *data.GetCards();
    const Map& map = *data.GetMap();
    // Holds only the cards whose release date has been reached, so a card that comes out later
    // cannot make a mission look playable.
    const auto released = data.GetItemCards();
    const auto qtes = Ids(data.GetMisc()->qtes);
    for (const std::string& id : data.GetAllMissionIDs()) {
        SCOPED_TRACE(id);
        std::shared_ptr<Mission> mission = data.GetMission(id);
        ASSERT_TRUE(mission);
        EXPECT_EQ(mission->id, id);
        EXPECT_TRUE(Ids(cards.profiles).count(mission->travellerProfilId));
        EXPECT_TRUE(Ids(cards.lengthOfStays).count(mission->travellerLengthOfStayId));
        EXPECT_TRUE(Ids(cards.appentencesToTravel).count(mission->appetenceToTravelId));
        ExpectKnown(mission->travellerMotivationsIds, Ids(cards.categories), "motivations");
        ExpectKnown(mission->availableLocationIds, Ids(map.locations), "locations");
        ExpectKnown(mission->possibleFirstTurnQteIds, qtes, "opening quizzes");
        ExpectKnown(mission->possibleLastTurnQteIds, qtes, "closing quizzes");
        // Starting cards are looked up among all cards of the file, whether released or not,
        // unlike the counts of suitable cards below.
        ExpectKnown(mission->startingItemCardsIds, Ids(cards.itemCards), "starting cards");
        ExpectKnown(mission->startingBonusCardsIds, Ids(cards.bonusCards), "starting bonus cards");
        ExpectKnown(mission->videoIdList, Ids(data.GetMisc()->mediaVideos), "videos");
        for (const std::string& effect : {mission->extraPointsByTurnPlayedID, mission->extraPointsAboveSatisfactionThrsholdID,
                                          mission->extraPointsForBudgetID}) {
            EXPECT_TRUE(Ids(cards.operatorEffects).count(effect)) << effect;
        }
        // This must stop the test, because the number of turns is the divisor of the share
        // computed below.
        ASSERT_TRUE(mission->turns && !mission->turns->empty());
        EXPECT_LE(mission->startSatisfaction, mission->satisfactionMax);
        // Strictly greater: a mission may start at its maximum satisfaction but not at the value
        // that means defeat.
        EXPECT_GT(mission->startSatisfaction, mission->satisfactionDefeat);
        // The deck may fill the screen at most three times. With 4 cards on screen a deck of 12
        // passes and one of 13 fails.
        EXPECT_LE(mission->numberItemCardsDeck, mission->numberItemCardOnScreen * 3);

        // Starts far above an expected price, so the first released card replaces it. With no
        // released card it stays at 1,000,000 and the share check below fails for any ordinary
        // budget.
        int cheapestCard = 1'000'000;
        for (const auto& card : *released) cheapestCard = std::min(cheapestCard, card->cost);
        for (const auto& location : *map.locations) {
            if (!Contains(mission->availableLocationIds, location->id)) continue;
            SCOPED_TRACE(location->id);
            // Counted anew for each location, because the place criterion depends on the areas
            // that location offers. The deck and the opening hand must each be covered by the
            // cards that suit.
            int suitable = 0;
            for (const auto& card : *released) suitable += Accepted(*card, *mission, *location) ? 1 : 0;
            EXPECT_GE(suitable, mission->numberItemCardsDeck);
            EXPECT_GE(suitable, mission->numberMatchingItemCardGeneratedAtStart);
            // A location without accommodations leaves this at 0, and the whole budget is then
            // shared among the turns.
            int dearest = 0;
            for (const auto& accomodation : *location->accomodations) dearest = std::max(dearest, accomodation->cost);
            // Even after the dearest stay, every turn's share affords a card.
            int share = (mission->budget - dearest) / static_cast<int>(mission->turns->size());
            // The division drops the remainder. A budget of 1000 less a stay of 250 over 4 turns
            // gives 187, so a cheapest card of 187 passes and one of 188 fails. A stay above the
            // budget cannot give a positive share.
            EXPECT_GE(share, cheapestCard);
        }
    }
    EXPECT_TRUE(log->Lines().empty());
}

TEST_F(ContentTest, EveryTextTheGameAsksForExistsInEveryLanguage) {
    for (const std::string& language : LANGUAGES) {
        SCOPED_TRACE(language);
        LoadAll(language);
        // Opened after loading, so it records just the console lines of the text lookups. A lookup
        // that finds no entry writes one, which the check at the end of the loop turns into a
        // failure.
        eng::ConsoleCapture console;
        auto expectText = [&](const std::string& text, const std::string& what) {
            EXPECT_FALSE(text.empty()) << what;
        };
        auto uiMenu = data.GetUIMenuLoc();
        auto uiGame = data.GetUIGameLoc();
        // Every value of the screen enumerations, with the enumeration's name as object id.
        auto screens = [&](const LocalizableContentContainer& container, std::initializer_list<std::string_view> kinds) {
            // Checks that each group of menu texts is there at all, under a key such as
            // LocMarevoConsts+Loc_Login. The single texts of the group are checked by the macro
            // below, so a new menu enumeration belongs in both places.
            for (std::string_view kind : kinds) {
                const auto* objects = container.localisableContent.Find("LocMarevoConsts+" + std::string(kind));
                ASSERT_NE(objects, nullptr) << kind;
            }
        };
        screens(*uiMenu, {"Loc_Language", "Loc_GamePaused", "Loc_Login", "Loc_ForgotPassword", "Loc_Register",
                          "Loc_Choice", "Loc_Menu_Message", "Loc_BackendFailure", "Loc_DownloadData_Popup",
                          "Loc_OfflineMode", "Loc_Invalid_Travel_Agent"});
// A macro is used because Kind is needed both as a type and, through #Kind, as the object id. It
// walks the values table of the enumeration, so a value added to that table is checked without a
// change here.
#define MAREVO_EXPECT_SCREEN(container, Kind)                                                             \
    for (std::string_view value : LocEnumInfo<L::Kind>::values) {                                         \
        expectText(container->GetLocationValue(LocFullName<L::Kind>(), #Kind, value), #Kind);             \
    }
        MAREVO_EXPECT_SCREEN(uiMenu, Loc_Language)
        MAREVO_EXPECT_SCREEN(uiMenu, Loc_GamePaused)
        MAREVO_EXPECT_SCREEN(uiMenu, Loc_Login)
        MAREVO_EXPECT_SCREEN(uiMenu, Loc_ForgotPassword)
        MAREVO_EXPECT_SCREEN(uiMenu, Loc_Register)
        MAREVO_EXPECT_SCREEN(uiMenu, Loc_Choice)
        MAREVO_EXPECT_SCREEN(uiMenu, Loc_Menu_Message)
        MAREVO_EXPECT_SCREEN(uiMenu, Loc_BackendFailure)
        MAREVO_EXPECT_SCREEN(uiMenu, Loc_DownloadData_Popup)
        MAREVO_EXPECT_SCREEN(uiMenu, Loc_OfflineMode)
        MAREVO_EXPECT_SCREEN(uiMenu, Loc_Invalid_Travel_Agent)
        MAREVO_EXPECT_SCREEN(uiGame, Loc_PopupMission)
        MAREVO_EXPECT_SCREEN(uiGame, Loc_PopupAchievement)
        MAREVO_EXPECT_SCREEN(uiGame, Loc_PopupCollection)
        MAREVO_EXPECT_SCREEN(uiGame, Loc_Card)
        MAREVO_EXPECT_SCREEN(uiGame, Loc_Bilan)
        MAREVO_EXPECT_SCREEN(uiGame, Loc_Consigne)
        MAREVO_EXPECT_SCREEN(uiGame, Loc_Zoom)
        MAREVO_EXPECT_SCREEN(uiGame, Loc_Timer)
        MAREVO_EXPECT_SCREEN(uiGame, Loc_Settings)
        MAREVO_EXPECT_SCREEN(uiGame, Loc_DailyRewards)
        MAREVO_EXPECT_SCREEN(uiGame, Loc_Tuto)
        MAREVO_EXPECT_SCREEN(uiGame, Loc_UIDiorama)
        MAREVO_EXPECT_SCREEN(uiGame, Loc_News)
        MAREVO_EXPECT_SCREEN(uiGame, Loc_Tournament_Selection)
        MAREVO_EXPECT_SCREEN(uiGame, Loc_Tournament_Selected)
        MAREVO_EXPECT_SCREEN(uiGame, Loc_Tournament_Service)
#undef MAREVO_EXPECT_SCREEN
        // Texts whose "XXX" a screen replaces by a number.
        EXPECT_NE(uiGame->GetLocationValue("Loc_PopupMission", L::Loc_PopupMission::TURNS).find("XXX"), std::string::npos);

        const auto countries = data.GetCountriesList();
        // If the menu file had not loaded, this list would be empty and the loop would check
        // nothing. The error logged by the query is then what fails the test.
        for (const auto& country : *countries) {
            expectText(uiMenu->GetLocationValue(country->id, L::Loc_Countries::Code), country->id);
            expectText(uiMenu->GetLocationValue(country->id, L::Loc_Countries::Name), country->id);
        }
        const auto tips = data.GetLoadingTips();
        for (const auto& tip : *tips) {
            expectText(uiMenu->GetLocationValue(tip->id, L::Loc_LoadingTips::Title), tip->id);
            expectText(uiMenu->GetLocationValue(tip->id, L::Loc_LoadingTips::Description), tip->id);
        }

        const Cards& cards = *data.GetCards();
        auto cardsLoc = data.GetCardsLoc();
        for (const auto& card : *cards.itemCards) {
            expectText(cardsLoc->GetLocationValue(card->id, L::Loc_Item_Card::Name), card->id);
            expectText(cardsLoc->GetLocationValue(card->id, L::Loc_Item_Card::Description), card->id);
            for (const auto& media : *card->medias) {
                // Tips are asked for text media only. The titles of videos are looked up in the
                // miscellaneous texts further down.
                if (std::dynamic_pointer_cast<MediaText>(media)) {
                    expectText(cardsLoc->GetLocationValue(media->id, L::Loc_Media_Text::Tips), media->id);
                }
            }
        }
        for (const auto& card : *cards.bonusCards) {
            expectText(cardsLoc->GetLocationValue(card->id, L::Loc_Bonus_Card::Name), card->id);
            expectText(cardsLoc->GetLocationValue(card->id, L::Loc_Bonus_Card::Description), card->id);
        }
        for (const auto& effect : *cards.operatorEffects) {
            expectText(cardsLoc->GetLocationValue(effect->id, L::Loc_Effect::EffectDescription), effect->id);
        }
        for (const auto& effect : *cards.businessHourEffects) {
            expectText(cardsLoc->GetLocationValue(effect->id, L::Loc_Effect::EffectDescription), effect->id);
        }
        std::set<std::string> characteristics = Ids(cards.categories);
        // Categories, lengths of stay, profiles and appetences share one kind of text, so their
        // ids are merged and each is asked for once.
        for (const auto& ids : {Ids(cards.lengthOfStays), Ids(cards.profiles), Ids(cards.appentencesToTravel)}) {
            characteristics.insert(ids.begin(), ids.end());
        }
        for (const std::string& id : characteristics) {
            expectText(cardsLoc->GetLocationValue(id, L::Loc_Characteristics::Name), id);
        }

        const Map& map = *data.GetMap();
        auto mapLoc = data.GetMapLoc();
        for (const auto& location : *map.locations) {
            expectText(mapLoc->GetLocationValue(location->id, L::Loc_Location::Name), location->id);
            expectText(mapLoc->GetLocationValue(location->id, L::Loc_Location::Description), location->id);
            for (const auto& accomodation : *location->accomodations) {
                expectText(mapLoc->GetLocationValue(accomodation->id, L::Loc_Accomodation::Category), accomodation->id);
                expectText(mapLoc->GetLocationValue(accomodation->id, L::Loc_Accomodation::Type), accomodation->id);
            }
        }
        for (const auto& diorama : *map.dioramas) {
            expectText(mapLoc->GetLocationValue(diorama->id, L::Loc_Diorama::Name), diorama->id);
        }
        for (const auto& tutorial : *map.tutorials) {
            for (const auto& step : *tutorial->tutorialSteps) {
                // Each step needs both the plain and the mobile text, and one does not stand in
                // for the other.
                expectText(mapLoc->GetLocationValue(step->id, L::Loc_Tuto_Step::TutoText), step->id);
                expectText(mapLoc->GetLocationValue(step->id, L::Loc_Tuto_Step::TutoTextMobile), step->id);
            }
        }

        const Miscellaneous& misc = *data.GetMisc();
        auto miscLoc = data.GetMiscLoc();
        for (const auto& video : *misc.mediaVideos) {
            expectText(miscLoc->GetLocationValue(video->id, L::Loc_Media_Video::Title), video->id);
        }
        for (const auto& qte : *misc.qtes) {
            expectText(miscLoc->GetLocationValue(qte->id, L::Loc_Qte::Question), qte->id);
            expectText(miscLoc->GetLocationValue(qte->id, L::Loc_Qte::Name), qte->id);
            // Answers are reached through the questions, so an answer that no question lists is
            // not asked for here.
            for (const std::string& answer : *qte->listAnswersIds) {
                expectText(miscLoc->GetLocationValue(answer, L::Loc_Qte_Text_Answer::Answer), answer);
            }
        }
        for (const auto& category : *misc.categoriesQte) {
            expectText(miscLoc->GetLocationValue(category->id, L::Loc_Qte_Category::Name), category->id);
        }
        for (const auto& achievement : *misc.achievements->achievementsList) {
            expectText(miscLoc->GetLocationValue(achievement->id, L::Loc_Achievement::Title), achievement->id);
            expectText(miscLoc->GetLocationValue(achievement->id, L::Loc_Achievement::Description), achievement->id);
        }

        for (const std::string& id : data.GetAllMissionIDs()) {
            // Each mission has a text container of its own, in which the mission's id is the
            // object id. Walking the values table covers each field of the mission texts.
            for (std::string_view value : LocEnumInfo<L::Loc_Mission>::values) {
                expectText(data.GetMissionLoc(id)->GetLocationValue(LocFullName<L::Loc_Mission>(), id, value), id);
            }
            for (const auto& tutorial : *data.GetMission(id)->tutorials) {
                for (const auto& step : *tutorial->tutorialSteps) {
                    // The steps of a mission's tutorials keep their texts in that mission's
                    // container, not in the map texts, so the lookup takes both the mission id and
                    // the step id.
                    expectText(data.GetMissionLoc_Value(id, L::Loc_Tuto_Step::TutoText, step->id), step->id);
                    expectText(data.GetMissionLoc_Value(id, L::Loc_Tuto_Step::TutoTextMobile, step->id), step->id);
                }
            }
        }
        // Adds to expectText(): that one sees an empty result, this one sees any message the
        // lookups wrote on the way.
        EXPECT_TRUE(console.Lines().empty()) << console.Lines().front().text;
        EXPECT_TRUE(log->Lines().empty());
        // The menu and game texts survive this reset. The next pass overwrites them through their
        // setters, while the missions have to be gone before they can be added again.
        data.ResetLocAndProfileValues(true);
    }
}

}  // namespace
