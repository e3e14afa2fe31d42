/*
 * Shows the mission popup with chosen data and checks its texts, buttons, animator states and
 * video strip. Each test fills a Shown, passes it through Show, and then reads the scene objects
 * or presses them as a player would. The popup's events are bound once in SetUp and end in four
 * recorders, which tell whether a press started the mission, was refused, closed the popup or
 * played a video.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/mission_screens/MissionScreensFixture.h"

namespace {

using jyr::managers::RewardType;
using jyr::views::LocString;
using mission_screens_test::MissionScreensFixture;

// Relative to the scene root: Object takes the path as it is, while taps need UIScene/ in front.
const std::string PANEL = "Canvas/UI/Profil_Selection/Profil_Popup/Popup";
const std::vector<RewardType> KINDS = {RewardType::Gift, RewardType::BusinessHour, RewardType::BonusCard};

// What one ShowPopup call is given; each test changes what it is about.
struct Shown {
    std::string missionId = "Mission5";
    int turns = 4;
    std::vector<LocString> motivations = {{"Culture", "M1"}};
    bool enableStart = true;
    int nbRewards = 0;
    std::vector<RewardType> kinds = KINDS;
    int score = 0;
    std::vector<std::string> videos;
    bool gameMode = true;
};

class MissionPopupViewTest : public MissionScreensFixture {
protected:
    // The number in each key tells the four handlers apart, since they share this fixture as their
    // owner. Release lets go of the returned handle, as the handlers have to stay bound after the
    // statement ends.
    void SetUp() override {
        popup->InitLocalisation(nullptr, LocString{"Mission profile", "MISSION_PROFILE"}, LocString{"Start", "START"},
                                LocString{"One turn", "TURN"}, LocString{"XXX turns", "TURNS"},
                                LocString{"Perfect!", "PERFECT"});
        popup->OnClickOnMission
            .Add(eng::HandlerKey::Explicit(this, 1), [this](const std::string& id) { started.push_back(id); })
            .Release();
        popup->OnClickOnMission_NoBudget.Add(eng::HandlerKey::Explicit(this, 2), [this] { ++noBudget; }).Release();
        popup->OnClickOnClose.Add(eng::HandlerKey::Explicit(this, 3), [this] { ++closes; }).Release();
        popup->OnClickVideo
            .Add(eng::HandlerKey::Explicit(this, 4), [this](const std::string& id) { videosPlayed.push_back(id); })
            .Release();
        Object("Canvas/UI/Profil_Selection").GetComponent<eng::Animator>()->SetTrigger("Show");
    }

    // Only the fields of Shown vary; the other texts are fixed here and the tests compare against
    // them. The half second afterwards lets the popup reach its Shown state before anything is
    // read or tapped.
    void Show(const Shown& s) {
        popup->ShowPopup(s.missionId, LocString{"A family trip", "PITCH"}, "2", s.turns, LocString{"Stay", "STAY"},
                         LocString{"Lisbon with kids", "NAME"}, LocString{"Family", "PROFILE"}, s.motivations, "1200",
                         s.enableStart, s.nbRewards, s.kinds, s.score, s.videos, s.gameMode);
        kit.RunFor(0.5);
    }
    std::string TextAt(const std::string& path) { return Object(PANEL + "/" + path).GetComponent<eng::Text>()->text; }
    static std::vector<std::string> Videos(int count) {
        std::vector<std::string> ids;
        for (int i = 1; i <= count; ++i) ids.push_back("Video" + std::to_string(i));
        return ids;
    }
    // Returns the zero-based page whose indicator is lit, taking the first one found, or -1 when
    // none is lit or there are no indicators.
    int IndicatorOn() {
        for (std::size_t i = 0; i < popup->videoIndicators.size(); ++i) {
            if (popup->videoIndicators[i]->IsOn()) return static_cast<int>(i);
        }
        return -1;
    }

    std::vector<std::string> started;
    int noBudget = 0;
    int closes = 0;
    std::vector<std::string> videosPlayed;
};

TEST_F(MissionPopupViewTest, TheMissionIsShownWithItsTurnsMotivationsAndBudget) {
    struct Case {
        int turns;
        std::vector<LocString> motivations;
        std::string stay, motivationText;
    };
    // One turn takes the singular text; for the others the number replaces XXX in the plural one,
    // so 4 gives "4 turns" after the stay's label. Motivations are joined by commas in the order
    // given, and an empty list leaves the text empty.
    const Case cases[] = {
        {1, {}, "Stay - One turn", ""},
        {4, {{"A", "a"}, {"B", "b"}, {"C", "c"}}, "Stay - 4 turns", "A, B, C"},
        {12, {{"Nature", "n"}}, "Stay - 12 turns", "Nature"},
    };
    for (const Case& c : cases) {
        Shown s;
        s.turns = c.turns;
        s.motivations = c.motivations;
        Show(s);
        EXPECT_EQ(TextAt("Info_Stopover/Text"), c.stay);
        EXPECT_EQ(TextAt("Indicator_Turn/Value"), std::to_string(c.turns));
        EXPECT_EQ(TextAt("Info_Purpose/Text"), c.motivationText);
    }
    // These come from the fixed arguments of Show, so one look after the last case is enough.
    EXPECT_EQ(TextAt("Title_Text"), "Lisbon with kids");
    EXPECT_EQ(TextAt("Info_Profil/Text"), "Family");
    EXPECT_EQ(TextAt("Diamond_Indicator/Value"), "1200");
    EXPECT_EQ(TextAt("Next_Button/Value"), "2");
    EXPECT_EQ(TextAt("Next_Button/Text"), "Start");
    EXPECT_EQ(TextAt("Info_Text"), "Mission profile");
    EXPECT_EQ(TextAt("Bandeau_MOBILE/Background/Text"), "A family trip");
    EXPECT_EQ(StateOn(*popup->popupAnimator), "Shown");
    EXPECT_TRUE(Errors().empty());
}

TEST_F(MissionPopupViewTest, TheBestScoreBlockShowsTheRewardsObtained) {
    struct Case {
        int nbRewards, score;
        bool shown, perfect;
        std::vector<std::string> icons;
    };
    // Rewards light the icons from the left, and all three together turn them to Perfect. With no
    // reward the score decides: 0 hides the block, while 30 shows it with three OFF icons.
    const Case cases[] = {
        {3, 150, true, true, {"Perfect", "Perfect", "Perfect"}},
        {2, 90, true, false, {"ON", "ON", "OFF"}},
        {0, 0, false, false, {}},
        {0, 30, true, false, {"OFF", "OFF", "OFF"}},
    };
    const std::string best = PANEL + "/BestScore";
    for (const Case& c : cases) {
        Shown s;
        s.nbRewards = c.nbRewards;
        s.score = c.score;
        Show(s);
        EXPECT_EQ(Object(best).IsActiveSelf(), c.shown) << c.nbRewards << "/" << c.score;
        EXPECT_EQ(popup->popupAnimator->GetBool("Perfect"), c.perfect);
        EXPECT_EQ(Object(PANEL + "/Perfect_Text").IsActiveSelf(), c.perfect);
        if (!c.shown) continue;
        EXPECT_EQ(TextAt("BestScore/Score/Value"), std::to_string(c.score));
        for (int k = 0; k < 3; ++k) {
            eng::Animator& icon = AnimatorAt(best + "/Reward" + std::to_string(k + 1));
            EXPECT_EQ(StateOn(icon, 1), c.icons[static_cast<std::size_t>(k)]) << c.nbRewards << " icon " << k;
        }
    }
}

TEST_F(MissionPopupViewTest, StartIsGuardedByTheBusinessHoursInPlayModeAndClosedInDiscovery) {
    const std::string start = "UIScene/" + PANEL + "/Next_Button";
    Shown s;
    s.enableStart = false;
    Show(s);
    EXPECT_FALSE(popup->nextButton->IsInteractable());
    EXPECT_TRUE(popup->nextButtonOverlayGO->IsActiveSelf());
    // The tap is aimed at the button, but with Start disabled and the overlay active it is counted
    // as a refusal and not as a start.
    ASSERT_TRUE(ui.Tap(start));
    EXPECT_EQ(noBudget, 1);
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(StateOn(*popup->popupAnimator), "Shown") << "the popup stays";

    s.enableStart = true;
    Show(s);
    EXPECT_TRUE(popup->nextButton->IsInteractable());
    EXPECT_FALSE(popup->nextButtonOverlayGO->IsActiveSelf());

    // In discovery mode Start is never pressable and the overlay keeps its state.
    s.gameMode = false;
    Show(s);
    EXPECT_FALSE(popup->nextButton->IsInteractable());
    EXPECT_FALSE(popup->nextButtonOverlayGO->IsActiveSelf());
    // The overlay is first turned on in play mode. The discovery showing that follows has
    // enableStart true, so an overlay that still followed that flag would go off.
    s.gameMode = true;
    s.enableStart = false;
    Show(s);
    s.gameMode = false;
    s.enableStart = true;
    Show(s);
    EXPECT_FALSE(popup->nextButton->IsInteractable());
    EXPECT_TRUE(popup->nextButtonOverlayGO->IsActiveSelf());
}

// Start carries one handler per showing: the first press hides the popup and
// starts the mission, a second one does nothing.
TEST_F(MissionPopupViewTest, StartStartsTheMissionShownOnce) {
    const std::string start = "UIScene/" + PANEL + "/Next_Button";
    Shown s;
    // Two showings in a row must not leave two handlers on the button: a leftover one would add
    // Mission6 to the list.
    s.missionId = "Mission6";
    Show(s);
    s.missionId = "Mission7";
    Show(s);
    ASSERT_TRUE(ui.Tap(start));
    // Invoked directly, past the touch handling, so that it is the missing handler and not the
    // closing popup that stops a second start.
    popup->nextButton->onClick.Invoke();
    EXPECT_EQ(started, (std::vector<std::string>{"Mission7"}));
    kit.Tick();
    EXPECT_EQ(StateOn(*popup->popupAnimator), "Hidden");
    EXPECT_EQ(noBudget, 0);
}

TEST_F(MissionPopupViewTest, CloseAndTheOverlayHideThePopupAndTellTheRules) {
    Show(Shown{});
    ASSERT_TRUE(ui.Tap("UIScene/" + PANEL + "/Close_Button"));
    EXPECT_EQ(closes, 1);
    Show(Shown{});
    ui.TapAt({20.0f, 1060.0f});
    EXPECT_EQ(closes, 2);
    // The hiding reaches the animator with the next frame, so the state is read after a tick.
    kit.Tick();
    EXPECT_EQ(StateOn(*popup->popupAnimator), "Hidden");
    // These taps may hit nothing at all, so their results are not asserted; the unchanged counters
    // are what shows that the popup took none of them.
    ui.TapAt({20.0f, 1060.0f});
    ui.Tap("UIScene/" + PANEL + "/Close_Button");
    ui.Tap("UIScene/" + PANEL + "/Next_Button");
    EXPECT_EQ(closes, 2) << "hidden, the popup takes no touch";
    EXPECT_TRUE(started.empty());
}

// Three videos fit the mask; more are paged three at a time, the strip
// starting shifted so that its first three show.
TEST_F(MissionPopupViewTest, TheVideoStripPagesThreeVideosAtATime) {
    struct Case {
        int videos, indicators;
        bool next, blockShown;
        float shiftInCells;
    };
    // The indicators are the videos divided by three, rounded up: 7 gives 3 and 4 gives 2. The
    // shift is half of what does not fit, (7 - 3) / 2 = 2 cells and (4 - 3) / 2 = 0.5; up to three
    // videos nothing shifts and Next stays closed.
    const Case cases[] = {
        {0, 0, false, false, 0.0f}, {3, 1, false, true, 0.0f}, {7, 3, true, true, 2.0f}, {4, 2, true, true, 0.5f}};
    for (const Case& c : cases) {
        Shown s;
        s.videos = Videos(c.videos);
        Show(s);
        EXPECT_EQ(popup->videoIndicators.size(), static_cast<std::size_t>(c.indicators)) << c.videos;
        EXPECT_EQ(Object(PANEL + "/Videos").IsActiveSelf(), c.blockShown) << c.videos;
        EXPECT_EQ(popup->videoNextButton->IsInteractable(), c.next) << c.videos;
        EXPECT_FALSE(popup->videoPreviousButton->IsInteractable());
        if (c.videos == 0) continue;
        EXPECT_EQ(IndicatorOn(), 0);
        const float cell = popup->videoWidth + popup->layoutSpacing;
        // A cell is a video's width plus the spacing after it, 284 in all, which makes the
        // three-cell mask used below 852.
        EXPECT_FLOAT_EQ(cell, 260.0f + 24.0f);
        const glm::vec3 position = eng::RectTransform::Of(*popup->videoBtnContainer).GetLocalPosition();
        EXPECT_FLOAT_EQ(position.x - popup->videoBtnContainerInitialPosition.x, c.shiftInCells * cell) << c.videos;
    }

    // Seven videos: Next turns the page over half a second, both paging
    // buttons resting meanwhile, until the third page.
    Shown seven;
    seven.videos = Videos(7);
    Show(seven);
    eng::SceneObject& strip = *popup->videoBtnContainer;
    const float mask = 852.0f;  // three cells with their spacing
    for (int page = 1; page <= 2; ++page) {
        const float before = eng::RectTransform::Of(strip).GetPosition().x;
        // The state is read straight after the call, before a frame runs, which catches both
        // buttons closed while the strip has yet to move. The indicator has already changed page.
        popup->OnNextVideoClicked();
        EXPECT_FALSE(popup->videoNextButton->IsInteractable());
        EXPECT_FALSE(popup->videoPreviousButton->IsInteractable());
        EXPECT_EQ(IndicatorOn(), page);
        // Longer than the half-second move, so the strip has come to rest. It travels a full mask
        // even to the last page, which has only the seventh video left to show.
        kit.RunFor(0.6);
        EXPECT_NEAR(eng::RectTransform::Of(strip).GetPosition().x, before - mask, 0.5f) << page;
        EXPECT_TRUE(popup->videoPreviousButton->IsInteractable());
        EXPECT_EQ(popup->videoNextButton->IsInteractable(), page < 2);
    }
    popup->OnNextVideoClicked();  // already on the last page
    EXPECT_EQ(IndicatorOn(), 2);
    // Going back from the last page has to open Next again.
    popup->OnPreviousVideoClicked();
    kit.RunFor(0.6);
    EXPECT_EQ(IndicatorOn(), 1);
    EXPECT_TRUE(popup->videoNextButton->IsInteractable());
}

TEST_F(MissionPopupViewTest, TheHeaderPictureAndAMiniatureAreUsedWhenTheyExist) {
    // Both files are written before Show, which looks for them by the mission's and the video's
    // id. The sprite names expected below are the same paths without the extension.
    kit.WriteAsset("Gui_Assets/Profils/Mission8.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
    kit.WriteAsset("Gui_Assets/Videos_Icons/Video1.png", "not read headless");
    const std::string picture = PANEL + "/Bandeau_MOBILE/Bandeau/Profil_image";
    Shown s;
    s.missionId = "Mission8";
    s.videos = Videos(1);
    Show(s);
    EXPECT_EQ(Object(picture).GetComponent<eng::Image>()->sprite, "Gui_Assets/Profils/Mission8");
    EXPECT_EQ(Object(PANEL + "/Videos/VideoBtn_Mask/VideoBtnContainer/Video1/Image").GetComponent<eng::Image>()->sprite,
              "Gui_Assets/Videos_Icons/Video1");
    s.missionId = "Mission9";  // no picture of its own: the previous one stays
    Show(s);
    EXPECT_EQ(Object(picture).GetComponent<eng::Image>()->sprite, "Gui_Assets/Profils/Mission8");
    EXPECT_TRUE(Errors().empty());
}

TEST_F(MissionPopupViewTest, AVideoButtonPlaysItsVideoWithItsTitle) {
    // The title is asked for by video id, so putting the id into the text shows which video each
    // button was given.
    popup->GetLocTitle = [](const std::string& id) { return LocString{"Title of " + id, id}; };
    Shown s;
    s.videos = Videos(2);
    Show(s);
    const std::string button = PANEL + "/Videos/VideoBtn_Mask/VideoBtnContainer/Video2";
    EXPECT_EQ(Object(button + "/Title").GetComponent<eng::Text>()->text, "Title of Video2");
    // No file was written for Video2 in this test: the gap is logged as an error, yet the button
    // is still made and can be pressed.
    EXPECT_TRUE(kit.Log().ContainsError("There is no miniature for id Video2"));
    EXPECT_EQ(Object(button + "/Image").GetComponent<eng::Image>()->sprite, "Sprites/Panel")
        << "the template's picture";
    ASSERT_TRUE(ui.Tap("UIScene/" + button));
    EXPECT_EQ(videosPlayed, (std::vector<std::string>{"Video2"}));
}

}  // namespace
