#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/managers/GameManager.h"
#include "core/managers/GlobalManager.h"
#include "core/managers/GlobalViewsManager.h"
#include "core/managers/SceneManager.h"
#include "engine/platform/Screen.h"
#include "core/utils/SceneObjectHierarchy.h"
#include "core/managers/LoadingManager.h"
#include "core/managers/SoundManager.h"
#include "core/views/CommunElementsView.h"
#include "core/views/FadeController.h"
#include "core/views/PauseView.h"
#include "core/views/PopupView.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneSystem.h"
#include "tests/kit/MarevoFixture.h"

namespace {

using jyr::managers::ESceneType;
using jyr::managers::GlobalManager;
using jyr::managers::GlobalViewsManager;

// What the views bind in the menu scene and in the user-interface scene. Each
// view adds its widgets' paths here when it is built.
const std::vector<std::string> MENU_PATHS = {
    "Canvas/Login", "Canvas/BackendFailure", "Canvas/GamePaused", "Canvas/GamePaused/Popup/Header/Title_Text",
    "Canvas/Loading", "Canvas/Loading/Tips", "Canvas/Loading/Tips/Title", "Canvas/Loading/Tips/Text",
};
const std::vector<std::string> UI_PATHS = {
    "Canvas/UI", "Canvas/UI/Profil_Selection", "Canvas/UI/Missions", "Canvas/UI/Profil_Selection/Profil_Popup",
    "Canvas/UI/LeftPanel", "Canvas/UI/CardsOverlay", "Canvas/UI/OverlayForPopupLocation",
    "Canvas/UI/Popups/Hood_Popup", "Canvas/UI/Cards_Selection", "Canvas/UI/Deck", "Canvas/UI/DeckOver",
    "Canvas/UI/OverlayForTargetCard", "Canvas/UI/GameBoards", "Canvas/UI/Map_Selection", "Canvas/UI/EndTurn",
    "Canvas/UI/Victory", "Canvas/UI/Backgrounds", "Canvas/UI/Victory_Details", "Canvas/UI/Rewards",
    "Canvas/UI/Popups/FullCard_Popup", "Canvas/UI/Map/MapZoom", "Canvas/UI/Map", "Canvas/UI/Zoom",
    "Canvas/UI/QTE", "Canvas/UI/Popups/Info_Popup", "Canvas/UI/Popups/Info_Popup/Popup/Color",
    "Canvas/UI/Popups/Info_Popup/Popup/Color/Deck_Picto", "Canvas/UI/Popups/Info_Popup/Popup/Color/Appetance_Picto",
    "Canvas/UI/Popups/Info_Popup/Popup/Color/Turn_Picto", "Canvas/UI/Popups/Info_Popup/Popup/Title_Text",
    "Canvas/UI/Popups/Info_Popup/Popup/Color/Turn_Picto/Text", "Canvas/UI/Popups/Info_Popup/Popup/Diamond_Indicator",
    "Canvas/UI/Popups/Info_Popup/Popup/Diamond_Indicator/Value", "Canvas/UI/Popups/Info_Popup/Popup/Text",
    "Canvas/UI/Popups/Info_Popup2", "Canvas/UI/Popups/Info_Popup2/Popup/Title_Text",
    "Canvas/UI/Popups/Info_Popup2/Popup/Main_Text", "Canvas/UI/Popups/Info_Popup2/Popup/Consigne_Text",
    "Canvas/UI/Consigne", "Canvas/UI/Consigne/Background/Text", "Canvas/UI/Video", "Canvas/UI/Map_Toggle",
    "Canvas/UI/UpperRigth_Buttons/News_Button", "Canvas/UI/UpperRigth_Buttons/News_Button/Pastille",
    "Canvas/UI/UpperRigth_Buttons/News_Button/Pastille/Value", "Canvas/UI/Collection", "Canvas/UI/Achievements",
    "Canvas/UI/DailyRewards", "Canvas/UI/Settings", "Canvas/UI/Settings_Button", "Canvas/UI/Popups/News_Popup",
    "Canvas/UI/Tournaments/Tournaments_List", "Canvas/UI/Tournaments/Tournament_Popup",
    "Canvas/UI/Fading/Game_Fading",
    // The zoom map and its controls.
    "Canvas/UI/Map/MapZoom/Picture", "Canvas/UI/Map/MapZoom/Pins_Diorama", "Canvas/UI/Map/Areas",
    "Canvas/UI/Map/MapImage", "Canvas/UI/Map_Selection/Pins_Container", "Canvas/UI/Zoom/Slider",
    "Canvas/UI/Zoom/Button-", "Canvas/UI/Zoom/Button+",
    // The map screen's layers, areas and pins.
    "Canvas/UI/Diorama", "Canvas/UI/Diorama/Close_Button", "Canvas/UI/Diorama/Infos", "Canvas/UI/UpperRigth_Buttons",
};
// --- card visuals: the zoomed card's full-size card holders and the colour table
const std::vector<std::string> CARD_PATHS = {
    "Canvas/UI/Popups/FullCard_Popup/Card", "Canvas/UI/Popups/FullCard_Popup/Card/Front",
    "Canvas/UI/Popups/FullCard_Popup/Card/Back", "Canvas/UI/Popups/FullCard_Popup/Card/Back/Scroll View/Viewport/Content",
    "Canvas/UI/Popups/FullCard_Popup/BonusCard", "Canvas/UI/Popups/FullCard_Popup/BonusCard/Front",
    "Canvas/UI/Popups/FullCard_Popup/BonusCard/Back",
    "Canvas/UI/Popups/FullCard_Popup/BonusCard/Back/Scroll View/Viewport/Content", "Colors",
};

class ShippedScenesTest : public testing_support::MarevoFixture, public ::testing::WithParamInterface<int> {
protected:
    bool AnyMissing() {
        for (const kit::LoggedLine& line : kit.Log().Lines()) {
            if (line.text.find("Missing") != std::string::npos) return true;
        }
        return kit.Console().Contains("Missing");
    }
};

// From the boot scene down the start-up road: both scenes are bound, and no
// lookup of the binding or of the scene loading misses anything.
TEST_P(ShippedScenesTest, TheStartUpRoadBindsEveryViewWithoutAMiss) {
    UseShippedScenes();
    eng::Screen::SetResolution(GetParam(), 1080);
    GameManager::SetConnectivityProbe([](std::function<void(bool)> answer) -> eng::Routine {
        answer(true);
        co_return;
    });

    auto boot = kit.Engine().Scenes().LoadSceneAsync("Boot");
    ASSERT_TRUE(kit.UpdateUntil(120, [&] {
        GlobalManager* registry = GlobalManager::backendGO() ? GlobalManager::Instance() : nullptr;
        return registry && registry->sceneManager->scenesInLoading == 0 &&
               registry->sceneManager->sceneNameBySceneType.count(ESceneType::Building) == 1;
    }));
    EXPECT_TRUE(kit.Log().Contains("SceneLoaded"));
    EXPECT_FALSE(AnyMissing());
    EXPECT_TRUE(kit.Log().Texts(jyr::utils::LogCategory::ERROR).empty());

    GlobalViewsManager* views = GlobalViewsManager::Instance();
    ASSERT_NE(views, nullptr);
    auto menu = views->GetSceneObjectHierarchyFromUIMenu();
    auto ui = views->GetSceneObjectHierarchyFromUIScene();
    ASSERT_TRUE(menu && ui);
    for (const std::string& path : MENU_PATHS) menu->GetSceneObject(path, true);
    for (const std::string& path : UI_PATHS) ui->GetSceneObject(path, true);
    for (const std::string& path : CARD_PATHS) ui->GetSceneObject(path, true);
    EXPECT_FALSE(AnyMissing());
    for (const std::string& line : kit.Log().Texts(jyr::utils::LogCategory::ERROR)) ADD_FAILURE() << line;
}

// What the shell plays and shows: the sound roots with their mixer, every
// clip of the sound table, the popups' animators with the triggers they are
// sent, and the fade panel.
TEST_P(ShippedScenesTest, TheShellFindsItsSoundsAnimatorsAndPanels) {
    UseShippedScenes();
    eng::Screen::SetResolution(GetParam(), 1080);
    GameManager::SetConnectivityProbe([](std::function<void(bool)> answer) -> eng::Routine {
        answer(true);
        co_return;
    });
    auto boot = kit.Engine().Scenes().LoadSceneAsync("Boot");
    GlobalManager* registry = nullptr;
    ASSERT_TRUE(kit.UpdateUntil(120, [&] {
        registry = GlobalManager::backendGO() ? GlobalManager::Instance() : nullptr;
        return registry && registry->sceneManager->scenesInLoading == 0 &&
               registry->sceneManager->sceneNameBySceneType.count(ESceneType::Building) == 1;
    }));

    jyr::managers::SoundManager& sound = *registry->soundManager;
    ASSERT_TRUE(sound.isInit);
    ASSERT_NE(sound.audioMixer, nullptr);
    EXPECT_TRUE(sound.audioInUIScene);
    for (int id = 0; id < jyr::managers::SoundTable::COUNT; ++id) {
        const auto sound_id = static_cast<jyr::managers::Sounds>(id);
        if (sound_id == jyr::managers::Sounds::FXLimit) continue;
        sound.PlayFX(sound_id, false);
        eng::AudioSource* source = sound.SourceOf(sound_id);
        ASSERT_NE(source, nullptr) << id;
        EXPECT_NE(source->Clip(), nullptr) << jyr::managers::SoundTable::ClipPath(sound_id);
        EXPECT_NE(source->OutputAudioMixerGroup(), nullptr) << id;
    }
    sound.SetMixerVolume(jyr::managers::AudioGroup::Music, 0.0f);
    for (int group = 0; group <= static_cast<int>(jyr::managers::AudioGroup::MusicGameplay); ++group) {
        EXPECT_TRUE(sound.audioMixer->HasParameter(
            jyr::managers::SoundTable::ExposedParameter(static_cast<jyr::managers::AudioGroup>(group))));
    }

    GlobalViewsManager* views = GlobalViewsManager::Instance();
    jyr::views::PopupView& popup = *views->popupView;
    popup.ShowPopup({"Turn", ""}, {"Go", ""}, 0.0f, true, jyr::views::TypePicto::Turn, 3, 10);
    popup.ShowBigPopup({"Welcome", ""}, {"Main", ""}, {"Tap", ""}, -1.0f);
    popup.ShowConsigne({"Warning", ""}, 2.0f);
    popup.HideConsigne();
    views->communElementsView->SetNotificationsOnNews(3);
    views->fadeController->StartFadeIn(true);
    registry->loadingManager->ShowLoading();
    registry->loadingManager->HideLoading();
    kit.Frames(5);
    EXPECT_TRUE(views->fadeController->fadePanel);
    EXPECT_TRUE(views->pauseView->overlayGO);
    EXPECT_EQ(popup.turnGOBynumberMaxTurn.size(), 10u);

    EXPECT_FALSE(AnyMissing());
    for (const std::string& line : kit.Log().Texts(jyr::utils::LogCategory::ERROR)) ADD_FAILURE() << line;
    for (const std::string& line : kit.Console().Texts(eng::ConsoleStream::Error)) ADD_FAILURE() << line;
}

INSTANTIATE_TEST_SUITE_P(Layouts, ShippedScenesTest, ::testing::Values(2160, 2340),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param > 2160 ? std::string("Wide") : std::string("Standard");
                         });

}  // namespace
