/*
 * Boots the game with a signed-in player and fills the tournament manager by hand, so tests can
 * drive the tournament list and popup without a tournament fetch. SetUp must have finished before
 * the helpers that reach the manager or the popup, since it sets the pointers they go through.
 * Tournaments and ranks are appended to the manager's own lists and also handed back, so a test
 * can still change an entry after listing it. The checks then read the state of the popup's scene
 * objects directly.
 */
#include "tests/progression/tournament_views/TournamentViewsFixture.h"

#include "core/managers/GlobalViewsManager.h"
#include "core/views/PopupView.h"
#include "data/managers/DataManager.h"
#include "data/managers/TrackingManager.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menus/MenuView.h"
#include "mission/PlayerManager.h"
#include "mission/RewardsPhaseManager.h"
#include "tests/kit/SampleContent.h"

namespace tournamentviewstest {

void TournamentViewsTest::SetUp() {
    Boot();
    CreateAccount(backendtest::EMAIL, backendtest::PASSWORD);
    LogIn();
    registry = jyr::managers::GlobalManager::Instance();
    ASSERT_NE(registry, nullptr);
    jyr::managers::DataManager& data = *registry->dataManager;
    datatest::LoadSampleGameData(data);
    datatest::LoadSampleMissions(data, {"Mission4", "Mission5"});
    auto* views = jyr::managers::GlobalViewsManager::Instance();
    views->menuView->ClosePhase();
    registry->rewardsPhaseManager->InitData();
    profile = registry->playerProfilBackupManager.get();
    profile->CreateProfilPlayer(nullptr, false);
    registry->trackingManager->SetTrackingDataNewProfile();

    rules = registry->tournamentManager.get();
    rules->InitData();
    popup = views->tournamentPopupView.Get();
    list = views->tournamentSelectionPopupView.Get();
    // The helpers below dereference popup without testing it, so a missing view has to stop the
    // test here.
    ASSERT_TRUE(popup != nullptr && list != nullptr);
    // The signed-in player's name, as the login's profile gives it.
    auto player = std::make_shared<Assets::Scripts::Backend::Profile>();
    player->username = PLAYER_NAME;
    registry->playerManager->player = player;
    // Puts the last fetch at the present clock time, later than PAST. A test that wants rankings
    // older than the results calls this again with false.
    RankingsFetched(true);
    Settle();
}

std::shared_ptr<Tournament> TournamentViewsTest::AddTournament(const std::string& id, bool published) {
    auto tournament = std::make_shared<Tournament>();
    tournament->id = id;
    tournament->name = "Tournament " + id;
    tournament->description = "About " + id;
    tournament->logo = "";
    tournament->start_date = PAST;
    // With the clock at 2024-01-01 12:00:00, a published tournament ended and gave its results at
    // 10:00 that day, while an unpublished one runs until 2024-06-30 18:00:00. Both have already
    // started.
    tournament->end_date = published ? PAST : FUTURE;
    tournament->pub_date = published ? PAST : FUTURE;
    // Rewards and divisions are present but empty, so a test can push into them straight away.
    tournament->rewards.emplace();
    tournament->divisions.emplace();
    rules->currentTournaments.push_back(tournament);
    return tournament;
}

std::shared_ptr<Reward> TournamentViewsTest::MakeReward(const std::string& id, const std::string& type, int division,
                                                        int fromPlace, int toPlace, const std::string& image,
                                                        const std::string& description) {
    auto reward = std::make_shared<Reward>();
    reward->id = id;
    reward->type = type;
    reward->division = division;
    reward->from_place = fromPlace;
    reward->to_place = toPlace;
    reward->image = image;
    // An empty description is replaced by a built one: type "in_game" with id "R1" gives "in_game
    // prize R1".
    reward->description = description.empty() ? type + " prize " + id : description;
    return reward;
}

std::shared_ptr<Rank> TournamentViewsTest::AddRank(const std::string& tournamentID, int place, int division, int score,
                                                   const std::vector<Board>& boards) {
    auto rank = std::make_shared<Rank>();
    rank->tournament = tournamentID;
    // A negative place leaves position null, and division and score are then ignored. Place 0
    // still creates a position.
    if (place >= 0) {
        rank->position = std::make_shared<Assets::Scripts::Backend::Position>();
        rank->position->position = place;
        rank->position->division = division;
        rank->position->score = score;
    }
    rank->leader.emplace();
    for (const Board& board : boards) {
        auto leader = std::make_shared<Assets::Scripts::Backend::Leader>();
        leader->division = board.division;
        leader->ranking.emplace();
        for (const auto& [name, points] : board.rows) {
            auto row = std::make_shared<Assets::Scripts::Backend::Ranking>();
            row->username = name;
            row->score = points;
            leader->ranking->push_back(row);
        }
        rank->leader->push_back(leader);
    }
    rules->currentRanks.push_back(rank);
    return rank;
}

void TournamentViewsTest::RankingsFetched(bool afterPublication) {
    // dateLastUpdate is in milliseconds, hence the factor of 1000. The fixed date, 2023-12-01, is
    // a month before PAST and so precedes either publication date that AddTournament gives.
    const eng::LocalDateTime when = afterPublication ? kit.Clock().Now() : eng::LocalDateTime{2023, 12, 1};
    rules->dateLastUpdate = when.SecondsSince1970() * 1000;
}

std::vector<std::string> TournamentViewsTest::Rows(eng::SceneObject* grid, const std::string& part) const {
    std::vector<std::string> rows;
    if (grid == nullptr) return rows;
    for (eng::SceneObject* row : grid->GetChildren()) {
        // A row marked for destruction can still be among the children; counting it would mix old
        // rows with the current ones.
        if (row->IsDestroyPending()) continue;
        eng::Text* text = row->FindChild<eng::Text>(part);
        // A row lacking the named text yields "?" rather than being skipped, so the result keeps
        // one entry per live row.
        rows.push_back(text != nullptr ? text->text : "?");
    }
    return rows;
}

std::string TournamentViewsTest::StartCaption() const { return popup->startText->text; }

bool TournamentViewsTest::StartInteractable() const { return popup->startButton->GetInteractable(); }

std::string TournamentViewsTest::ShownPicture() const {
    std::string shown;
    int active = 0;
    for (eng::SceneObject* picture : popup->rewardImageContainerT->GetChildren()) {
        if (!picture->IsActiveSelf()) continue;
        shown = picture->Name();
        ++active;
    }
    // Two pictures left active give the same empty result as none, so a picture that was not
    // switched off makes a comparison by name fail.
    return active == 1 ? shown : "";
}

void TournamentViewsTest::ClickStart() { popup->startButton->onClick.Invoke(); }

bool TournamentViewsTest::ObsoletePopupShown() const {
    jyr::views::PopupView* shared = jyr::managers::GlobalViewsManager::Instance()->popupView.Get();
    // Compares with the manager's own localised title, so the check does not depend on its
    // wording.
    return shared != nullptr && shared->popupBigTitleText &&
           shared->popupBigTitleText->text == rules->loc_title_DataObsolete.content;
}

}  // namespace tournamentviewstest
