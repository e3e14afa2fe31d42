// The tournament list and the tournament popup in the game's window at
// 1920 x 1080 and 2340 x 1080, as the start-up binds them: a page of three
// cards, a running tournament with its division's leaderboard, and a
// finished one with its top players and its prize.
#include <gtest/gtest.h>

#include "backend/BackendManager.h"
#include "core/managers/GlobalManager.h"
#include "core/managers/GlobalViewsManager.h"
#include "data/managers/DataManager.h"
#include "data/managers/PlayerProfilBackupManager.h"
#include "mission/PlayerManager.h"
#include "progression/TournamentManager.h"
#include "progression/TournamentPopupView.h"
#include "progression/TournamentSelectionPopupView.h"
#include "tests/desktop/ShippedGameWindow.h"
#include "tests/desktop/ShippedPalette.h"
#include "tests/desktop/VirtualDisplay.h"
#include "tests/kit/SampleContent.h"

namespace {

using desktop_test::Layout;
using desktop_test::Near;
using desktop_test::PixelAt;
using desktop_test::ShippedGameWindow;
using jyr::managers::TournamentManager;
using namespace desktop_test::palette;

// Runs against a real game window, once per layout. SetUp starts the game and prepares a player
// and the manager; Add then lists tournaments with fixed dates far in the past or future, so the
// outcome does not hinge on the day the test runs. A failed assertion in SetUp keeps the test body
// from running.
class TournamentViewsWindowTest : public ::testing::TestWithParam<Layout> {
protected:
    void SetUp() override {
        REQUIRE_VIRTUAL_DISPLAY();
        window = std::make_unique<ShippedGameWindow>(GetParam());
        ASSERT_TRUE(window->Opened()) << window->Error();
        // The condition tells Start when the game is ready: the views manager, the popup view and
        // its animator must all exist. The checks go in that order so that no null is dereferenced
        // while the scenes are still loading.
        ASSERT_TRUE(window->Start([] {
            auto* views = jyr::managers::GlobalViewsManager::Instance();
            return views != nullptr && views->tournamentPopupView && views->tournamentPopupView->animator;
        }));
        window->HideLogin();
        registry = jyr::managers::GlobalManager::Instance();
        datatest::LoadSampleGameData(*registry->dataManager);
        registry->playerProfilBackupManager->CreateProfilPlayer(nullptr, false);
        registry->backendManager->SetGameInGameMode();
        // No account logs in here, so the login is hidden and the player's profile is filled in by
        // hand.
        auto player = std::make_shared<Assets::Scripts::Backend::Profile>();
        player->username = "ana_travels";
        registry->playerManager->player = player;
        manager = registry->tournamentManager.get();
        manager->InitData();
        // In milliseconds, as the manager keeps it. The year 2030 lies after the finished
        // tournaments' publication in 2021 and before the running ones' in 2099, so the rankings
        // count as newer than the published results only.
        const std::int64_t now = eng::LocalDateTime{2030, 1, 1}.SecondsSince1970() * 1000;
        manager->dateLastUpdate = now;
    }

    // Lists one tournament and, when place is 0 or more, the player's rank in it. A negative place
    // returns early and leaves the tournament without a rank, which makes division irrelevant.
    void Add(const std::string& id, const std::string& name, bool finished, int place, int division) {
        auto tournament = std::make_shared<TournamentManager::Tournament>();
        tournament->id = id;
        tournament->name = name;
        tournament->description = "Plan the best stay for a family of four in the old town, within budget.";
        tournament->start_date = "2020-01-01 00:00:00";
        tournament->end_date = finished ? "2020-12-31 23:59:00" : "2099-12-31 23:59:00";
        tournament->pub_date = finished ? "2021-01-02 00:00:00" : "2099-12-31 23:59:00";
        tournament->divisions.emplace();
        for (int type : {1, 2, 3, 4}) {
            tournament->divisions->push_back(std::make_shared<Assets::Scripts::Backend::Tournament::Division>());
            tournament->divisions->back()->type = type;
        }
        tournament->rewards.emplace();
        auto prize = std::make_shared<TournamentManager::TournamentReward>();
        prize->id = "Reward_Tournament_Gold";
        prize->type = "in_game";
        // The prize covers places 1 to 3 of division 1. The finished "oldtown" at place 2 in
        // division 1 falls inside that range; "harbour" at place 4 in division 2 does not.
        prize->division = 1;
        prize->from_place = 1;
        prize->to_place = 3;
        prize->description = "Five business hours";
        tournament->rewards->push_back(prize);
        manager->currentTournaments.push_back(tournament);
        if (place < 0) return;
        auto rank = std::make_shared<TournamentManager::Rank>();
        rank->tournament = id;
        rank->position = std::make_shared<Assets::Scripts::Backend::Position>();
        rank->position->position = place;
        rank->position->division = division;
        rank->position->score = 2480;
        rank->leader.emplace();
        // Gives a board for the top division as well as one for the player's own: "harbour" in
        // division 2 gets boards 1 and 2, told apart by the "platinum_" and "agent_" names.
        for (int board : {1, division}) {
            auto leader = std::make_shared<Assets::Scripts::Backend::Leader>();
            leader->division = board;
            leader->ranking.emplace();
            for (int i = 0; i < 8; ++i) {
                auto row = std::make_shared<Assets::Scripts::Backend::Ranking>();
                row->username = (board == 1 ? "platinum_" : "agent_") + std::to_string(i + 1);
                // Scores fall by 120 a row, from 3000 for the first to 2160 for the eighth, so the
                // rows are already in ranking order.
                row->score = 3000 - 120 * i;
                leader->ranking->push_back(row);
            }
            rank->leader->push_back(leader);
        }
        manager->currentRanks.push_back(rank);
    }

    std::unique_ptr<ShippedGameWindow> window;
    jyr::managers::GlobalManager* registry = nullptr;
    TournamentManager* manager = nullptr;
};

TEST_P(TournamentViewsWindowTest, TheListAndThePopupOfARunningAndAFinishedTournamentAreDrawn) {
    // The four entries cover a running tournament with a rank, two running ones without, and a
    // finished one with a rank. Four is one more than a page of three cards holds.
    Add("harbour", "Harbour cup", false, 4, 2);
    Add("hills", "Hills weekend", false, -1, 0);
    Add("oldtown", "Old town classic", true, 2, 1);
    Add("next", "Next season", false, -1, 0);
    manager->OpenPopupSelection();
    // Lets 40 frames pass after the opening call, so the shot does not catch the view on its first
    // frame.
    window->Frames(40);
    const eng::PixelImage list = window->Shot("TournamentList");
    const desktop_test::PixelRect header = window->PixelsOf(jyr::views::TournamentSelectionPopupView::ROOT + "/Header");
    // The sample point is worked out from the drawn rectangle, not from fixed screen coordinates,
    // so the same check holds in both layouts. The last argument is the colour tolerance.
    EXPECT_TRUE(Near(PixelAt(list, header.left + 60, (header.top + header.bottom) / 2), LAGOON, 14));
    const desktop_test::PixelRect panel = window->PixelsOf(jyr::views::TournamentSelectionPopupView::ROOT);
    EXPECT_TRUE(Near(PixelAt(list, panel.left + 20, (panel.top + panel.bottom) / 2), SAND, 14));

    manager->OpenPopupTournament("harbour");
    window->Frames(40);
    const eng::PixelImage running = window->Shot("TournamentPopupRunning");
    const desktop_test::PixelRect start = window->PixelsOf(jyr::views::TournamentPopupView::ROOT + "/Content/Start");
    EXPECT_TRUE(Near(PixelAt(running, start.left + 30, (start.top + start.bottom) / 2), LAGOON, 14));
    const desktop_test::PixelRect rank =
        window->PixelsOf(jyr::views::TournamentPopupView::ROOT + "/Content/Infos/PlayerRank");
    EXPECT_TRUE(Near(PixelAt(running, rank.right - 20, rank.top + 20), HARBOUR, 14));

    // Records the prize as unclaimed before the popup opens, so that the finished tournament is
    // shown with its prize still to be collected.
    registry->playerProfilBackupManager->UpdateSavedRewardsClaimedForTournament("oldtown", false);
    // The running tournament's popup is closed first, because the same view is used again for the
    // finished one.
    manager->ClosePopupTournament();
    manager->OpenPopupTournament("oldtown");
    window->Frames(40);
    const eng::PixelImage finished = window->Shot("TournamentPopupFinished");
    const desktop_test::PixelRect title = window->PixelsOf(jyr::views::TournamentPopupView::ROOT + "/Header");
    EXPECT_TRUE(Near(PixelAt(finished, title.left + 20, (title.top + title.bottom) / 2), LAGOON, 14));
}

// Each layout becomes a test instance of its own, named by LayoutName, so a failure tells which
// window shape it belongs to.
INSTANTIATE_TEST_SUITE_P(Layouts, TournamentViewsWindowTest,
                         ::testing::Values(desktop_test::StandardLayout(), desktop_test::WideLayout()),
                         desktop_test::LayoutName);

}  // namespace
