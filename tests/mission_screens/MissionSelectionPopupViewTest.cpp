/*
 * Drives the paged mission list popup in the shipped phone scene and checks what the player would
 * see and touch. A test builds a page with InitPopup, adds missions to it, lets the kit run some
 * frames, then reads child names, texts and animator states from the scene. SetUp hooks the view's
 * page, close and mission events into pages, closes and clicked, so a tap is judged by what it
 * recorded there. Tests that tap call ShowList first, once the page is built.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/utils/UIConsts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/mission_screens/MissionScreensFixture.h"

namespace {

using jyr::managers::RewardType;
using jyr::views::LocString;
using mission_screens_test::MissionScreensFixture;

// Both paths start below the scene root, as Object() wants them; the tap driver's paths need
// "UIScene/" put in front.
const std::string CONTENT = "Canvas/UI/Missions/Popup/Mask/Content";
const std::string INDICATORS = "Canvas/UI/Missions/Popup/Page_indicators";
const std::vector<RewardType> KINDS = {RewardType::Gift, RewardType::BusinessHour, RewardType::BonusCard};
// Runs parallel to KINDS: entry k is the animator state expected for reward kind k, so the two
// lists must be reordered together.
const std::vector<std::string> KIND_STATES = {"Luck", "Stamina", "Bonus"};

class MissionSelectionPopupViewTest : public MissionScreensFixture {
protected:
    void SetUp() override {
        // The first string of each pair is the text the tests later find on screen: "Missions" as
        // the title, "Perfect!" on a perfect button and "GO" on one not finished.
        list->InitLocalisation(nullptr, LocString{"Missions", "TITLE"}, LocString{"Perfect!", "PERFECT"},
                               LocString{"GO", "GO"});
        // The three handlers share the owner this, and the number tells them apart. A test that
        // adds its own handler takes another number, as the appearance test does with 4.
        list->OnClickOnPage.Add(eng::HandlerKey::Explicit(this, 1), [this](int page) { pages.push_back(page); })
            .Release();
        list->OnClickOnClose.Add(eng::HandlerKey::Explicit(this, 2), [this] { ++closes; }).Release();
        list->OnClickOnMission
            .Add(eng::HandlerKey::Explicit(this, 3), [this](const std::string& id) { clicked.push_back(id); })
            .Release();
    }

    // The mission list rules' page filling, as they call the view: the page
    // count over every saved mission, and no button for the first three.
    void FillPage(const std::vector<std::string>& saved, int page, int perPage) {
        // The division rounds up so that a part-filled page counts: 11 missions at 10 a page give
        // (11 + 9) / 10 = 2, and an empty list gives 0. perPage must be above zero.
        list->InitPopup(page, static_cast<int>((saved.size() + perPage - 1) / perPage));
        // The second bound stops a short last page: page 1 of 11 missions covers index 10 alone.
        for (int i = page * perPage; i < (page + 1) * perPage && i < static_cast<int>(saved.size()); ++i) {
            const std::string& id = saved[static_cast<std::size_t>(i)];
            if (id == "Mission1" || id == "Mission2" || id == "Mission3") continue;
            list->AddMission(id, 0, 0, KINDS, true);
        }
    }

    // A destroyed child can still hang under its parent for a while, so those waiting for
    // destruction are left out. The names come in child order, which the tests compare too.
    std::vector<std::string> LiveChildren(const std::string& path) {
        std::vector<std::string> names;
        eng::SceneObject& parent = Object(path);
        for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
            if (!parent.GetChild(i)->IsDestroyPending()) names.push_back(parent.GetChild(i)->Name());
        }
        return names;
    }
    // Indicators are named after their page, counted from 0, so i is the page index itself. The
    // indicator must exist, since the toggle is dereferenced unchecked.
    eng::Toggle& Indicator(int i) { return *Object(INDICATORS + "/" + std::to_string(i)).GetComponent<eng::Toggle>(); }
    // Half a second is run after the call so that the taps that follow meet a list that has
    // appeared, not one still on its way in.
    void ShowList() {
        list->SetVisibilityPopup(true);
        kit.RunFor(0.5);
    }

    std::vector<int> pages;
    int closes = 0;
    std::vector<std::string> clicked;
};

// One popup is rebuilt for all cases, so every InitPopup must also clear the indicators of the one
// before: going from three pages to none has to leave an empty row. In that last case previous is
// hidden and next is shown.
TEST_F(MissionSelectionPopupViewTest, ThePageFrameShowsThePagingButtonsAndLightsTheCurrentIndicator) {
    struct Case {
        int page, pageMax;
        bool previous, next;
    };
    const Case cases[] = {{0, 3, false, true}, {1, 3, true, true}, {2, 3, true, false}, {0, 0, false, true}};
    for (const Case& c : cases) {
        list->InitPopup(c.page, c.pageMax);
        kit.Tick();
        EXPECT_EQ(list->previousButton->Object().IsActiveSelf(), c.previous) << c.page << "/" << c.pageMax;
        EXPECT_EQ(list->nextButton->Object().IsActiveSelf(), c.next) << c.page << "/" << c.pageMax;
        std::vector<std::string> expected;
        for (int i = 0; i < c.pageMax; ++i) expected.push_back(std::to_string(i));
        // An assertion and not an expectation, because the loop below dereferences one toggle per
        // page and must not run when one is absent.
        ASSERT_EQ(LiveChildren(INDICATORS), expected);
        for (int i = 0; i < c.pageMax; ++i) EXPECT_EQ(Indicator(i).IsOn(), i == c.page) << i;
        EXPECT_EQ(list->GetPageNumber(), c.page);
        EXPECT_TRUE(list->canTurnPages);
    }
    // Lighting an indicator from code must not count as a tap on it, or building a page would ask
    // for a page again.
    EXPECT_TRUE(pages.empty()) << "building a page asks for none";
}

TEST_F(MissionSelectionPopupViewTest, IndicatorsPreviousNextAndCloseAskTheRules) {
    list->InitPopup(1, 3);
    ShowList();
    const std::string popup = "UIScene/Canvas/UI/Missions/Popup/";
    ASSERT_TRUE(ui.Tap("UIScene/" + INDICATORS + "/1"));
    EXPECT_TRUE(Indicator(1).IsOn()) << "the current page's indicator stays on";
    EXPECT_TRUE(pages.empty());
    ui.Tap("UIScene/" + INDICATORS + "/2");
    ui.Tap(popup + "Previous_Button");
    ui.Tap(popup + "Next_Button");
    // The view only asks and does not turn the page itself. After the request for page 2 it is
    // still on page 1, so Previous asks for 0 and Next for 2, both counted from 1.
    EXPECT_EQ(pages, (std::vector<int>{2, 0, 2}));
    ui.Tap(popup + "Close_Button");
    ui.TapAt({60.0f, 540.0f});  // the overlay, beside the panel
    EXPECT_EQ(closes, 2);

    // Hidden, the list takes no touch.
    list->SetVisibilityPopup(false);
    // Gives the hiding time to play before the taps that must go unheard.
    kit.RunFor(0.3);
    ui.Tap(popup + "Close_Button");
    ui.TapAt({60.0f, 540.0f});
    ui.Tap(popup + "Next_Button");
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(pages.size(), 3u);
}

// The first three missions take places on the page but get no button.
TEST_F(MissionSelectionPopupViewTest, ElevenMissionsStartingWithTheFirstShowNineThenOne) {
    // Eleven ids: Mission1 and Mission4 to Mission13. Page 0 takes indexes 0 to 9, which end at
    // Mission12, and loses Mission1, leaving nine buttons; index 10, Mission13, falls on page 1.
    std::vector<std::string> saved = {"Mission1"};
    for (int i = 4; i <= 13; ++i) saved.push_back("Mission" + std::to_string(i));
    FillPage(saved, 0, 10);
    kit.Tick();
    EXPECT_EQ(LiveChildren(CONTENT).size(), 9u);
    EXPECT_EQ(LiveChildren(CONTENT).front(), "Mission4");
    EXPECT_EQ(LiveChildren(INDICATORS).size(), 2u);
    FillPage(saved, 1, 10);
    kit.Tick();
    EXPECT_EQ(LiveChildren(CONTENT), (std::vector<std::string>{"Mission13"}));
    // LiveChildren already skips the old buttons, but the raw child count drops only when they are
    // really removed, hence one more tick.
    kit.Tick();
    EXPECT_EQ(Object(CONTENT).ChildCount(), 1u) << "the old page is gone";
}

// A mission button's look: finished perfect, finished, not finished, locked.
TEST_F(MissionSelectionPopupViewTest, AMissionButtonShowsItsResultAndRewards) {
    struct Case {
        std::string id;
        int score, nbRewards;
        bool unlock;
        std::string state, text;
        std::vector<std::string> icons;
    };
    // Three rewards make the perfect look and one lights only the first icon. Mission8 has a score
    // and two rewards, yet being locked wins: no text, no lit icon and no reward kind.
    const Case cases[] = {
        {"Mission5", 120, 3, true, "Finished_Perfect", "120", {"Perfect", "Perfect", "Perfect"}},
        {"Mission6", 40, 1, true, "Finished_NotPerfect", "40", {"ON", "OFF", "OFF"}},
        {"Mission7", 0, 0, true, "Not_Finished", "GO", {"OFF", "OFF", "OFF"}},
        {"Mission8", 12, 2, false, "Locked", "", {"OFF", "OFF", "OFF"}},
    };
    list->InitPopup(0, 1);
    for (const Case& c : cases) list->AddMission(c.id, c.score, c.nbRewards, KINDS, c.unlock);
    kit.Frames(3);
    EXPECT_TRUE(Errors().empty());
    for (const Case& c : cases) {
        const std::string button = CONTENT + "/" + c.id;
        EXPECT_EQ(StateOn(AnimatorAt(button)), c.state) << c.id;
        EXPECT_EQ(Object(button + "/Text").GetComponent<eng::Text>()->text, c.text) << c.id;
        EXPECT_EQ(Object(button).GetComponent<eng::Button>()->IsInteractable(), c.unlock) << c.id;
        for (int k = 0; k < 3; ++k) {
            // Each icon animator carries two things at once: layer 0 holds the kind of reward,
            // layer 1 whether it was obtained.
            eng::Animator& icon = AnimatorAt(button + "/Content/Reward" + std::to_string(k + 1));
            EXPECT_EQ(StateOn(icon, 1), c.icons[static_cast<std::size_t>(k)]) << c.id << " icon " << k;
            const std::string kind = c.unlock ? KIND_STATES[static_cast<std::size_t>(k)] : "Unknown";
            EXPECT_EQ(StateOn(icon, 0), kind) << c.id;
        }
    }
    EXPECT_EQ(Object(CONTENT + "/Mission5/Picto_Background/Perfect_Text").GetComponent<eng::Text>()->text, "Perfect!");
    EXPECT_TRUE(Object(CONTENT + "/Mission5/Picto_Background/Perfect_Text").IsActiveSelf());
    EXPECT_FALSE(Object(CONTENT + "/Mission6/Picto_Background/Perfect_Text").IsActiveSelf());
    EXPECT_TRUE(Object(CONTENT + "/Mission6/Text").IsActiveSelf()) << "the finished states show the score";

    ShowList();
    // The locked button is tapped first; had it answered, Mission8 would stand ahead of Mission7
    // in the record.
    ui.Tap("UIScene/" + CONTENT + "/Mission8");
    ui.Tap("UIScene/" + CONTENT + "/Mission7");
    EXPECT_EQ(clicked, (std::vector<std::string>{"Mission7"}));
}

TEST_F(MissionSelectionPopupViewTest, UnlockingOneOfTheFirstThreeMissionsUnlocksTheFourth) {
    list->InitPopup(0, 1);
    list->AddMission("Mission4", 0, 0, KINDS, false);
    list->AddMission("Mission9", 0, 0, KINDS, false);
    kit.Frames(2);
    // Mission2 has no button here, so the call must act on Mission4 and leave Mission9 alone. No
    // frame runs before the checks, so the button and its text have to change within the call.
    list->UnlockMission("Mission2");
    EXPECT_TRUE(Object(CONTENT + "/Mission4").GetComponent<eng::Button>()->IsInteractable());
    EXPECT_EQ(Object(CONTENT + "/Mission4/Text").GetComponent<eng::Text>()->text, "GO");
    EXPECT_FALSE(Object(CONTENT + "/Mission9").GetComponent<eng::Button>()->IsInteractable());
    EXPECT_EQ(StateOn(AnimatorAt(CONTENT + "/Mission4")), "Locked") << "the look is left as it was";
    list->UnlockMission("Mission9");
    EXPECT_TRUE(Object(CONTENT + "/Mission9").GetComponent<eng::Button>()->IsInteractable());
    list->UnlockMission("Mission99");  // not on the page: nothing
}

// The appearance's end is reported when the animation ends; ON and OFF show
// and hide at once.
TEST_F(MissionSelectionPopupViewTest, ShowingReportsTheEndOfTheAppearance) {
    int ended = 0;
    list->OnAnimationEnded.Add(eng::HandlerKey::Explicit(this, 4), [&] { ++ended; }).Release();
    list->SetVisibilityPopup(true);
    kit.Tick();
    EXPECT_EQ(ended, 0);
    kit.RunFor(0.5);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(StateOn(*list->popupAnimator), "Shown");
    list->SetVisibilityPopup(false);
    kit.Tick();
    EXPECT_EQ(StateOn(*list->popupAnimator), "Hidden");
    list->SetVisibilityInstantlyPopup(true);
    kit.Tick();
    EXPECT_EQ(StateOn(*list->popupAnimator), "Shown");
    // Still 1: neither the hiding nor the instant showing since then has reported an end.
    EXPECT_EQ(ended, 1);
    list->SetVisibilityInstantlyPopup(false);
    kit.Tick();
    EXPECT_EQ(StateOn(*list->popupAnimator), "Hidden");
    EXPECT_EQ(list->titleText->text, "Missions");

    // An animator without the end behaviour ends the appearance at once.
    list->popupAnimator = &AnimatorAt("Canvas/UI/Profil_Selection/Buttons_Container/Missions_Button/Pastille");
    list->SetVisibilityPopup(true);
    // Checked without a tick, so the end is raised inside the call itself. It adds one to the
    // earlier 1, which also shows that the instant hiding reported nothing.
    EXPECT_EQ(ended, 2);
    EXPECT_TRUE(kit.Log().ContainsError("FeedbackEndStateMachine is missing on animator Pastille"));
}

// The reward is an index from 0 and obtained is a count. A count of 3 gives InPerfect; below that,
// a reward is obtained when its index is less than the count, so with 1 obtained reward 0 is
// InNotPerfect and reward 1 is None.
TEST_F(MissionSelectionPopupViewTest, RewardObtentionFollowsTheRewardsObtained) {
    using jyr::managers::RewardObtention;
    struct Case {
        int reward, obtained;
        RewardObtention expected;
    };
    const Case cases[] = {{0, 3, RewardObtention::InPerfect},    {2, 3, RewardObtention::InPerfect},
                          {0, 1, RewardObtention::InNotPerfect}, {1, 1, RewardObtention::None},
                          {1, 2, RewardObtention::InNotPerfect}, {2, 2, RewardObtention::None},
                          {0, 0, RewardObtention::None}};
    for (const Case& c : cases) {
        EXPECT_EQ(jyr::views::MissionSelectionPopupView::GetRewardObtention(c.reward, c.obtained), c.expected)
            << c.reward << "/" << c.obtained;
    }
}

}  // namespace

namespace {

// A template that cannot make a whole mission button is reported by what it lacks.
TEST_F(MissionSelectionPopupViewTest, AMissionTemplateThatLacksAPartIsReported) {
    struct Case {
        std::string templateText;
        std::string error;
    };
    // The empty text writes no asset at all, so instantiation itself fails. The second template
    // has a button but no animator, the third an animator but no button.
    const Case cases[] = {
        {"", "Failed to instantiate mission prefab for mission selection menu"},
        {R"(<template><object name="Bare"><component type="Button"/></object></template>)",
         "Prefab mission doesn't have a component animator"},
        {R"(<template><object name="NoButton"><component type="Animator">)"
         R"(<field name="controller">Animations/MissionButton</field></component></object></template>)",
         "Prefab mission doesn't have a component button"},
    };
    int made = 0;
    for (const Case& c : cases) {
        // A new path for each round keeps one template from standing in for the next.
        const std::string path = "Gui_Assets/Prefabs/Broken" + std::to_string(made++);
        if (!c.templateText.empty()) kit.WriteAsset(path + ".template", c.templateText);
        jyr::utils::UIConsts::MISSION_SELECTION_MISSION_BUTTON_TEMPLATE = path;
        list->InitPopup(0, 1);
        list->AddMission("Mission5", 10, 1, KINDS, true);
        kit.Frames(2);
        EXPECT_TRUE(kit.Log().ContainsError(c.error)) << c.error;
    }
}

// A mission's own picture replaces the template's when it exists; reward
// lists of another length than three leave the icons as they are.
TEST_F(MissionSelectionPopupViewTest, TheMissionPictureAndIconsAreSetOnlyWhenThereIsSomethingToShow) {
    kit.WriteAsset("Gui_Assets/Profils/Mission5.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
    list->InitPopup(0, 1);
    list->AddMission("Mission5", 50, 3, KINDS, true);
    // Two kinds instead of three, with all three rewards obtained: the icons stay Unknown and OFF,
    // yet the button still reaches Finished_Perfect, as its look follows the count and not the
    // list.
    list->AddMission("Mission6", 50, 3, {RewardType::Gift, RewardType::Gift}, true);
    kit.Frames(3);
    // The sprite is named by its path without the extension. Mission6 has no picture written for
    // it and keeps the template's.
    EXPECT_EQ(Object(CONTENT + "/Mission5/Picto_Background/Picto").GetComponent<eng::Image>()->sprite,
              "Gui_Assets/Profils/Mission5");
    EXPECT_EQ(Object(CONTENT + "/Mission6/Picto_Background/Picto").GetComponent<eng::Image>()->sprite,
              "Sprites/Traveller");
    EXPECT_EQ(StateOn(AnimatorAt(CONTENT + "/Mission6")), "Finished_Perfect");
    for (int k = 1; k <= 3; ++k) {
        eng::Animator& icon = AnimatorAt(CONTENT + "/Mission6/Content/Reward" + std::to_string(k));
        EXPECT_EQ(StateOn(icon, 0), "Unknown");
        EXPECT_EQ(StateOn(icon, 1), "OFF");
    }
}

}  // namespace
