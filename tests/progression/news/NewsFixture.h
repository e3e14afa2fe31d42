/*
 * Boots the game against a local service seeded with five news items, and gives the news tests a
 * signed-in player and helpers to feed news in and read the popup back. A test either calls
 * GetNews and lets the service reply, or hands its own list to Answer. Both ways end in the news
 * manager, whose kept items, badge and popup the string helpers turn into plain values to compare.
 * The clock is fixed because publication depends on the present time, and the manager and view
 * pointers can be used once SetUp has passed.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/wire/records/News.h"
#include "core/managers/GlobalManager.h"
#include "core/managers/GlobalViewsManager.h"
#include "core/views/CommunElementsView.h"
#include "data/managers/PlayerProfilBackupManager.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "menus/MenuView.h"
#include "progression/NewsManager.h"
#include "progression/NewsView.h"
#include "progression/TournamentManager.h"
#include "tests/backend/manager/BackendFixture.h"
#include "tests/kit/UiDriver.h"

namespace newstest {

using jyr::managers::NewsManager;
using jyr::views::NewsView;
using NewsRecord = Assets::Scripts::Backend::News;

// The service's news: two published (one with a link, one without an end
// date), one ended, one not started and one without a start date, on the
// test's local clock of 2024-03-10 15:00.
inline const std::string SEED = R"({
  "version": {"major": 0, "minor": 2, "patch": 0},
  "assets": [], "tournaments": [],
  "news": [
    {"title": "Spring cup", "text": "Join the spring tournament.", "icon": "Cup",
     "link": "https://marevo.example/cup", "start_date": "2021-03-05 14:30:00", "end_date": "2030-12-31 23:59:59"},
    {"title": "Tip", "text": "Read the traveller's card.", "icon": "Bulb", "link": "",
     "start_date": "2024-03-01 00:00:00", "end_date": ""},
    {"title": "Ended", "text": "Gone.", "icon": "Info", "link": "",
     "start_date": "2023-01-01 00:00:00", "end_date": "2024-01-01 00:00:00"},
    {"title": "Soon", "text": "Not yet.", "icon": "Info", "link": "",
     "start_date": "2024-03-11 00:00:00", "end_date": "2030-12-31 23:59:59"},
    {"title": "Undated", "text": "No start.", "icon": "Info", "link": "",
     "start_date": "", "end_date": "2030-12-31 23:59:59"}
  ]
})";

// The shipped scenes booted against the local game service with that seed, a
// signed-in player with a fresh profile, the news set up as a launch sets it
// up.
class NewsTest : public backendtest::BackendFixture {
protected:
    static inline const eng::LocalDateTime NOW{2024, 3, 10, 15, 0, 0, 0};
    static inline const std::string NEWS_BUTTON = "Canvas/UI/UpperRigth_Buttons/News_Button";

    NewsTest() : BackendFixture(SEED) {}

    // The order matters: the account has to exist before the log-in, the managers are read after
    // the boot, and the clock is set before the news is initialised, so that the seed's dates are
    // judged against it.
    void SetUp() override {
        Boot();
        CreateAccount(backendtest::EMAIL, backendtest::PASSWORD);
        LogIn();
        kit.Clock().Set(NOW);
        registry = jyr::managers::GlobalManager::Instance();
        ASSERT_NE(registry, nullptr);
        views = jyr::managers::GlobalViewsManager::Instance();
        views->menuView->ClosePhase();
        // A fresh profile has no viewed marks, so a fetched item starts as unseen.
        profile().CreateProfilPlayer(nullptr, false);
        ASSERT_TRUE(profile().IsPlayerProfilBackupExist());
        view = views->newsView.Get();
        ASSERT_NE(view, nullptr);
        news().InitData();
        news().SetNewsButtonActive(true);
        Settle(0.5);
    }

    NewsManager& news() { return *registry->newsManager; }
    jyr::managers::PlayerProfilBackupManager& profile() { return *registry->playerProfilBackupManager; }

    // The news as the service would answer them, published over the test's clock.
    static std::shared_ptr<NewsRecord> Item(const std::string& icon, const std::string& title,
                                            const std::string& link = "") {
        // The dates lie on both sides of NOW, so the item counts as published. Its id will be the
        // icon and the title joined, such as "Info - First".
        auto item = std::make_shared<NewsRecord>();
        item->icon = icon;
        item->title = title;
        item->text = "About " + title + ".";
        item->link = link;
        item->start_date = "2024-03-01 09:00:00";
        item->end_date = "2030-12-31 23:59:59";
        return item;
    }
    void Answer(const NewsManager::NewsList& items) {
        // Starting a fetch attaches the manager to the backend's events. The success event is then
        // raised by hand with the given items; without the fetch there would be no listener to
        // take them.
        news().GetNews();
        registry->backendManager->OnGetNewsSuccess.Invoke(items);
        Settle(0.1);
    }

    std::vector<std::string> KeptIds() {
        std::vector<std::string> ids;
        for (const jyr::managers::sNews& item : news().currentNews) ids.push_back(item.id);
        return ids;
    }
    // Paths under the user-interface scene's root.
    eng::SceneObject* Find(const std::string& path) { return ui.Find("UIScene/" + path); }
    bool Tap(const std::string& path) { return ui.Tap("UIScene/" + path); }
    std::string Shown(const std::string& path) {
        eng::SceneObject* object = Find(path);
        auto* text = object != nullptr ? object->GetComponent<eng::Text>() : nullptr;
        return text != nullptr ? text->text : "<none>";
    }
    std::string ShownTitle() { return Shown(NewsView::TITLE_TEXT); }
    // The badge's count, or "hidden".
    std::string Badge() {
        eng::SceneObject* badge = Find(NEWS_BUTTON + "/Pastille");
        // The badge's visibility is tested here because Shown ignores it and would return the
        // count of a hidden badge.
        if (badge == nullptr || !badge->IsActiveInHierarchy()) return "hidden";
        return Shown(NEWS_BUTTON + "/Pastille/Value");
    }
    bool NewsButtonInteractable() { return views->communElementsView->newsButton->IsInteractable(); }
    // The indicators that stay, and which of them is on.
    std::vector<std::string> Indicators() {
        std::vector<std::string> shown;
        for (eng::SceneObject* child : Find(NewsView::PAGE_INDICATORS)->GetChildren()) {
            // Destroyed indicators stay among the children until the destruction is carried out,
            // and listing them would mix old pages with new ones.
            if (child->IsDestroyPending()) continue;
            auto* toggle = child->GetComponent<eng::Toggle>();
            // With two items and the first on show the result is "0*", "1".
            shown.push_back(child->Name() + (toggle != nullptr && toggle->IsOn() ? "*" : ""));
        }
        return shown;
    }
    // A running total of the service's request lines, so a test takes it beforehand and compares
    // the difference.
    int Uploads() const { return ServiceLines("POST setGameData"); }
    bool LoggedError(const std::string& text) {
        // A part of the line is enough for a match, and lines logged earlier in the test count
        // too.
        for (const std::string& line : kit.Log().Texts(jyr::utils::LogCategory::ERROR)) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }

    jyr::managers::GlobalManager* registry = nullptr;
    jyr::managers::GlobalViewsManager* views = nullptr;
    NewsView* view = nullptr;
    kit::UiDriver ui{kit};
};

}  // namespace newstest
