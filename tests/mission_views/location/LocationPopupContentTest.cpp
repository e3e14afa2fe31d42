// What the location popups show for a location, on the shipped scene and
// templates: accommodations, the videos strip with its paging and playback,
// and the building list.
#include <gtest/gtest.h>

#include "core/managers/GlobalViewsManager.h"
#include "core/ui/UIRectUtil.h"
#include "core/utils/SceneObjectHierarchy.h"
#include "data/model/SavedData.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "menus/VideoPlayerView.h"
#include "tests/kit/DataTestKit.h"
#include "tests/mission_views/location/LocationViewFixture.h"

namespace {

using jyr::model::Accomodation_Type;
using locationtest::MakeLocation;
using Strings = std::vector<std::string>;

// Turns a document's text into the byte vector that the localisation setters take, with no closing
// zero added.
std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Feeds the view hand-made locations through SetLocation, without a running location phase, and
// reads the result back from the scene objects. The helpers below cover the parts that several
// checks share: texts inside a template copy, the building buttons, saved states and the position
// of the video strip.
class LocationPopupContentTest : public locationtest::LocationViewTest {
protected:
    // Puts two operators, worth 50 and 80, into the catalogue. The id "Unknown" used by the
    // accommodations is left out on purpose, so that an effect without a match can be tested.
    void SetUp() override {
        LocationViewTest::SetUp();
        LoadCatalogue({.operators = {missiontest::OperatorXml("Score_Add_50", 50, "Add", "Card", "Score"),
                                     missiontest::OperatorXml("Score_Add_80", 80, "Add", "Card", "Score")}});
    }
    std::string TextOf(eng::SceneObject& object, const std::string& holder) {
        return object.FindChild(holder)->GetComponentInChildren<eng::Text>(true)->text;
    }
    // Lists the building buttons in child order. Buttons already marked for destruction can still
    // hang in the container within the same frame, so they are skipped.
    Strings Buildings() {
        Strings names;
        for (eng::SceneObject* child : view->buildingButtonContainer->GetChildren()) {
            if (!child->IsDestroyPending()) names.push_back(child->Name());
        }
        return names;
    }
    // Adds a saved visual element to the profile. The states used are 1 for an unlocked building,
    // 0 for one that is locked but can be clicked, and -1 for one that cannot be clicked.
    void SaveBuilding(const std::string& id, int state) {
        auto saved = std::make_shared<jyr::model::SavedData>();
        saved->id = id;
        saved->state = state;
        profile.GetSavedDataByType(jyr::managers::SavedDataType::VisualElements)->push_back(saved);
    }
    // The local position serves the centring check, whose widths are in layout units. The world
    // position below serves paging, where the step is the mask's width on screen.
    float StripX() { return eng::RectTransform::Of(*view->videoBtnContainer).GetLocalPosition().x; }
    float StripWorldX() { return eng::RectTransform::Of(*view->videoBtnContainer).GetPosition().x; }
};

// Covers order, texts, group and pictogram of the accommodation toggles, and their replacement by
// those of a second location.
TEST_F(LocationPopupContentTest, AccommodationsComeDearestFirstWithTheirTypeEffectAndCost) {
    ASSERT_TRUE(data.SetData_LocMap(Bytes(
        datatest::LocalisationDocument({{"LocMarevoConsts+Loc_Accomodation", "Acc_Palace", "Type", "Palace hotel"},
                                        {"LocMarevoConsts+Loc_Accomodation", "Acc_Inn", "Type", "Inn"},
                                        {"LocMarevoConsts+Loc_Accomodation", "Acc_Flat", "Type", "Flat"}}))));
    // The costs come in as 10, 90 and 40, so neither the given order nor its reverse would pass
    // for dearest first. The effect lists differ too: a match in second place, two matches, and
    // none.
    const auto location = MakeLocation(
        "Location_OldTown", {{"Acc_Flat", 10, {"Unknown", "Score_Add_80"}, Accomodation_Type::Apartment},
                             {"Acc_Palace", 90, {"Score_Add_50", "Score_Add_80"}, Accomodation_Type::Five_Stars},
                             {"Acc_Inn", 40, {"Unknown"}, Accomodation_Type::Four_Stars}});
    // The two empty arguments are the title and the description. The last one is false for a
    // mission and true for the free map.
    view->SetLocation(panel, location, {}, {}, false);
    EXPECT_EQ(AccomodationNames(), (Strings{"Acc_Palace", "Acc_Inn", "Acc_Flat"}));
    // The sorting must work on a copy, because the location is shared with its other holders.
    EXPECT_EQ((*location->accomodations)[0]->id, "Acc_Flat") << "the location's own list keeps its order";

    struct Case {
        std::string id, type, target, budget, picto;
    };
    // Without a matching effect the template's "0" stays.
    const std::string templateTarget = "0";
    // The target shows the first effect found in the catalogue. Acc_Palace has 50 and 80 and shows
    // 50; Acc_Flat skips "Unknown" and shows 80; Acc_Inn has nothing to show and keeps the
    // template's text.
    for (const Case& c : {Case{"Acc_Palace", "Palace hotel", "50", "90", "Five_Stars"},
                          Case{"Acc_Inn", "Inn", templateTarget, "40", "Four_Stars"},
                          Case{"Acc_Flat", "Flat", "80", "10", "Apartment"}}) {
        SCOPED_TRACE(c.id);
        eng::SceneObject& toggle = *view->accomodationContainer->FindChild(c.id);
        // Membership in the view's toggle group is what makes the accommodations exclude one
        // another.
        EXPECT_EQ(toggle.GetComponent<eng::Toggle>()->GetGroup(), view->toggleGroup.Get());
        EXPECT_EQ(TextOf(toggle, "Info_Type"), c.type);
        EXPECT_EQ(TextOf(toggle, "Info_Target"), c.target);
        EXPECT_EQ(TextOf(toggle, "Info_Budget"), c.budget);
        Strings shown;
        // The pictograms are all present in the template and differ by being active. Comparing the
        // whole list catches a second one left on as well as a missing one.
        for (eng::SceneObject* picto : toggle.FindChild("Info_Type/Pictos")->GetChildren()) {
            if (picto->IsActiveSelf()) shown.push_back(picto->Name());
        }
        EXPECT_EQ(shown, (Strings{c.picto}));
    }

    // A new location replaces the toggles.
    view->SetLocation(panel, MakeLocation("Location_Harbour", {{"Acc_Boat", 5}}), {}, {}, false);
    EXPECT_EQ(AccomodationNames(), (Strings{"Acc_Boat"}));
}

// First checks the strip at rest for zero, one and three videos, then pages through the three
// videos left by the last case.
TEST_F(LocationPopupContentTest, TheVideoStripShowsPagesAndMovesByTheMaskWidth) {
    view->GetLocTitle = [](const std::string& id) { return jyr::views::LocString{"Title of " + id, ""}; };
    // Taken before a location is set, so it is the strip's position in the scene and the zero
    // point for the centring sum.
    const float start = StripX();
    struct Case {
        Strings videos;
        bool shown, next;
    };
    for (const Case& c : {Case{{}, false, false}, Case{{"V1"}, true, false}, Case{{"V1", "V2", "V3"}, true, true}}) {
        SCOPED_TRACE(c.videos.size());
        view->SetLocation(panel, MakeLocation("Location_OldTown", {}, c.videos), {}, {}, false);
        EXPECT_EQ(view->videoListContainer->IsActiveSelf(), c.shown);
        EXPECT_FALSE(view->videoPreviousButton->IsInteractable());
        EXPECT_EQ(view->videoNextButton->IsInteractable(), c.next);
        // Stops the test on a wrong count, because the indicators are read by index further down.
        ASSERT_EQ(view->videoIndicators.size(), c.videos.size());
        if (!c.videos.empty()) {
            EXPECT_TRUE(view->videoIndicators[0]->IsOn());
            EXPECT_FLOAT_EQ(view->videoWidth, 260.0f);
            EXPECT_FLOAT_EQ(view->layoutSpacing, 24.0f);
            eng::SceneObject& button = *view->videoBtnContainer->FindChild(c.videos.back());
            EXPECT_EQ(button.GetComponentInChildren<eng::Text>(true)->text, "Title of " + c.videos.back());
        }
        const float n = static_cast<float>(c.videos.size());
        // The strip is shifted by half the length of the extra videos so that the first one faces
        // the mask. A step is 260 + 24 = 284, so one video gives 0 and three give 284 * 2 / 2 =
        // 284. Without videos the strip is not moved; the formula alone would give -142.
        EXPECT_FLOAT_EQ(StripX(), start + (c.shown ? (260.0f + 24.0f) * (n - 1.0f) * 0.5f : 0.0f));
        // A frame between the cases lets the replaced buttons go before the next set is built.
        kit.Frames(1);
    }
    // Paging happens on the open popup; its step is the mask's width on screen.
    view->ShowPopup();
    // The popup grows from scale 0 while it opens. The mask is measured after that, since its
    // screen width during the opening would be too small.
    kit.RunFor(0.5);
    const float mask = jyr::utils::ui::UIRectUtil::GetScreenRect(*view->maskTransform, nullptr).Width();
    // With a width of 0 the distance checks below would pass without any movement.
    ASSERT_GT(mask, 0.0f);
    const float first = StripWorldX();
    view->OnNextVideoClicked();
    kit.Frames(1);
    EXPECT_LT(StripWorldX(), first) << "the move has begun";
    EXPECT_FALSE(view->videoNextButton->IsInteractable()) << "no second move during a move";
    // Long enough for the running move to end. A click made earlier would be refused, as the
    // locked next button shows.
    kit.RunFor(0.6);
    view->OnNextVideoClicked();
    kit.RunFor(0.6);
    EXPECT_NEAR(StripWorldX(), first - 2.0f * mask, 0.01f);
    // The index counts from 0, so 2 is the last of three videos. That is why next is locked here
    // and previous is free.
    EXPECT_EQ(view->videoOnFocusIndex, 2);
    EXPECT_FALSE(view->videoNextButton->IsInteractable());
    EXPECT_TRUE(view->videoPreviousButton->IsInteractable());
    EXPECT_TRUE(view->videoIndicators[2]->IsOn());
    EXPECT_FALSE(view->videoIndicators[1]->IsOn());
    // The handler is called directly and so gets past the disabled button. It has to check the end
    // of the list itself.
    view->OnNextVideoClicked();
    kit.RunFor(0.6);
    EXPECT_NEAR(StripWorldX(), first - 2.0f * mask, 0.01f) << "past the end nothing moves";
    view->OnPreviousVideoClicked();
    kit.RunFor(0.6);
    EXPECT_EQ(view->videoOnFocusIndex, 1);
    EXPECT_TRUE(view->videoNextButton->IsInteractable());
    EXPECT_TRUE(view->videoPreviousButton->IsInteractable());
    // V2 is part of the last case alone, so the missing miniature is reported once per SetLocation
    // and not again while paging.
    EXPECT_EQ(CountLogged(jyr::utils::LogCategory::ERROR, "There is no miniature for id V2"), 1U);
}

// Checks an order of events: the click feedback first, then the video counted as seen and its
// title shown.
TEST_F(LocationPopupContentTest, AVideoPlaysAfterTheClickAndIsCountedAsSeen) {
    ASSERT_TRUE(data.SetData_LocMisc(
        Bytes(datatest::LocalisationDocument({{"LocMarevoConsts+Loc_Media_Video", "V1", "Title", "The old bridge"}}))));
    // The entry is shared with the profile's list, so the test sees the view's change to the state
    // through this same pointer.
    auto seen = std::make_shared<jyr::model::SavedData>();
    seen->id = "V1";
    seen->state = 0;
    profile.GetSavedDataByType(jyr::managers::SavedDataType::Video)->push_back(seen);
    jyr::views::VideoPlayerView* player = view->videoPlayerView;
    ASSERT_NE(player, nullptr);
    jyr::utils::SceneObjectHierarchy hierarchy(*root, 100, '/');
    player->Bind(hierarchy);
    std::string atClick;
    // The feedback callback serves as a probe. It writes down the saved state and the player's
    // title as they are at the moment of the click.
    view->PlayFX = [&](jyr::managers::Sounds, bool) {
        atClick = std::to_string(seen->state) + " " + (player->titleText ? player->titleText->text : "");
    };
    view->SetLocation(panel, MakeLocation("Location_OldTown", {}, {"V1"}), {}, {}, false);
    view->videoBtnContainer->FindChild("V1")->GetComponentInChildren<eng::Button>(true)->onClick.Invoke();
    // The state is still 0 and nothing follows the space, which is the result both for a title not
    // yet bound and for an empty one.
    EXPECT_EQ(atClick, "0 ") << "the click comes first";
    EXPECT_EQ(seen->state, 1);
    ASSERT_TRUE(player->titleText);
    EXPECT_EQ(player->titleText->text, "The old bridge");
}

// Covers gathering from several lists, sorting by localised name, and the three looks a building
// button can have.
TEST_F(LocationPopupContentTest, BuildingsAreGatheredOnceInNameOrderWithTheirSavedState) {
    // The lower-case "abbey" shows that case is ignored: by plain character codes it would come
    // after "Zoo". The two equal names show what happens when the name does not decide.
    ASSERT_TRUE(data.SetData_LocCards(Bytes(datatest::LocalisationDocument({
        {"LocMarevoConsts+Loc_Item_Card", "B_Museum", "Name", "Museum"},
        {"LocMarevoConsts+Loc_Item_Card", "B_Abbey", "Name", "abbey"},
        {"LocMarevoConsts+Loc_Item_Card", "B_Cafe", "Name", "Café"},
        {"LocMarevoConsts+Loc_Item_Card", "B_Cafe2", "Name", "Café"},
        {"LocMarevoConsts+Loc_Item_Card", "B_Zoo", "Name", "Zoo"},
    }))));
    SaveBuilding("B_Museum", 1);
    SaveBuilding("B_Abbey", 0);
    SaveBuilding("B_Cafe", -1);
    // The buildings come in two lists and B_Museum is in both. They are gathered as Zoo, Cafe,
    // Museum, Cafe2, Abbey, which makes five buttons from six entries. Cafe is met before Cafe2
    // and ends up behind it.
    view->SetLocation(
        panel,
        MakeLocation("Location_OldTown", {}, {}, {{"B_Zoo", "B_Cafe", "B_Museum"}, {"B_Museum", "B_Cafe2", "B_Abbey"}}),
        {}, {}, false);
    EXPECT_EQ(Buildings(), (Strings{"B_Abbey", "B_Cafe2", "B_Cafe", "B_Museum", "B_Zoo"}))
        << "one button each, equal names in the reverse of their gathering";
    struct Case {
        std::string id;
        bool interactable;
        bool unlocked;
    };
    view->ShowPopupPart3();
    // The animator's Unlocked value and the object it controls are read after the popup has been
    // open for two frames.
    kit.Frames(2);
    // State 1 gives a clickable, unlocked button and state 0 a clickable, locked one. State -1 and
    // a building without a saved entry, such as B_Zoo, look the same: locked and not clickable.
    for (const Case& c : {Case{"B_Museum", true, true}, Case{"B_Abbey", true, false}, Case{"B_Cafe", false, false},
                          Case{"B_Zoo", false, false}}) {
        SCOPED_TRACE(c.id);
        eng::SceneObject& button = *view->buildingButtonContainer->FindChild(c.id);
        EXPECT_EQ(button.GetComponent<eng::Button>()->IsInteractable(), c.interactable);
        EXPECT_EQ(button.GetComponent<eng::Animator>()->GetBool("Unlocked"), c.unlocked);
        EXPECT_EQ(button.FindChild("Unlocked")->IsActiveSelf(), c.unlocked);
    }
    EXPECT_EQ(view->buildingButtonContainer->FindChild("B_Abbey")->GetComponentInChildren<eng::Text>(true)->text,
              "abbey");
    // Cleared so that the comparison covers this one click. B_Abbey is locked, yet its click still
    // has to be passed on with its id.
    journal.clear();
    view->buildingButtonContainer->FindChild("B_Abbey")->GetComponent<eng::Button>()->onClick.Invoke();
    EXPECT_EQ(journal, (Strings{"Building B_Abbey"}));
}

}  // namespace
