/*
 * Exercises the rewards screen by adding bonus, business-hour and item cards and reading back the
 * objects built for them under the view's container. Small helpers turn a card's parts into
 * strings, with a placeholder text for a missing part, so a failed comparison shows what was
 * absent. Covers are set after a card is added, so frames must pass before they are read. Taps
 * enter through the interface driver and come back as card ids collected from the view's click
 * event. The carousel's list is compared next to the container, since the two must stay in step.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "tests/mission_screens/rewards/RewardsViewKit.h"

namespace {

using jyr::managers::RewardType;
using jyr::model::Operator_Type;
using jyr::views::LocString;
using jyr::views::MissionRewardsView;
using rewards_view_test::Bonus;
using rewards_view_test::Effect;

class MissionRewardsViewTest : public rewards_view_test::RewardsViewFixture {
protected:
    std::string TextOf(eng::SceneObject* card, const std::string& block, const std::string& name) {
        // Looked up in two steps because names such as Value occur in several blocks of one card.
        eng::SceneObject* text = Below(Below(card, block), name);
        auto* shown = text ? text->GetComponent<eng::Text>() : nullptr;
        return shown ? shown->text : "<none>";
    }
    bool Active(eng::SceneObject* card, const std::string& name) {
        eng::SceneObject* part = Below(card, name);
        // A missing part counts as inactive, so a false result alone doesn't prove that the part
        // exists.
        return part != nullptr && part->IsActiveSelf();
    }
    std::string FrontState(eng::SceneObject* card) {
        eng::SceneObject* front = Below(card, "Front");
        auto* animator = front ? front->GetComponent<eng::Animator>() : nullptr;
        return animator ? animator->GetCurrentAnimatorStateInfo(0).ShortName() : "<none>";
    }
    // The pictograms shown in a bonus card's effect.
    std::vector<std::string> ShownPictos(eng::SceneObject* card) {
        std::vector<std::string> shown;
        // No Pictos block gives the same empty list as a block with all its pictograms hidden.
        if (eng::SceneObject* pictos = Below(card, "Pictos")) {
            for (eng::SceneObject* picto : pictos->GetChildren()) {
                if (picto->IsActiveSelf()) shown.push_back(picto->Name());
            }
        }
        return shown;
    }
    std::vector<std::string> clicked;
    // This initializer runs while the fixture is constructed, so the base class must have set view
    // by then, before any SetUp. Declared after clicked, the connection is destroyed first and the
    // list its handler writes to outlives it.
    eng::Connection clicks = view->OnClickOnReward.Add(eng::HandlerKey::Explicit(this),
                                                       [this](const std::string& id) { clicked.push_back(id); });
};

TEST_F(MissionRewardsViewTest, EachBackShowsWhatWasWonAndEachCoverItsKind) {
    view->InitLocalisation(nullptr, LocString{"Features", ""}, LocString{"More", ""}, LocString{"BONUS", ""},
                           LocString{"Extra energy", ""});
    view->SetVisibilityRewardsInstantly(true);
    // Cards name their effects by id, and the list supplies kind and value: Op_Mult2 is Mult with
    // 2 and shows x2, Op_Add15 is Add with 15 and shows +15.
    const auto effects = std::make_shared<std::vector<std::shared_ptr<jyr::model::OperatorEffect>>>(
        std::vector<std::shared_ptr<jyr::model::OperatorEffect>>{Effect("Op_Mult2", Operator_Type::Mult, 2),
                                                                 Effect("Op_Add15", Operator_Type::Add, 15)});
    struct Case {
        const char* name;
        jyr::model::BonusCard card;
        RewardType type;
        std::string value;  // the effect's value; "" for none
        std::vector<std::string> pictos;
        std::string cover;
    };
    // The reward type, not the card, chooses the cover: a bonus card won as a Gift gets Luck. An
    // id with no match in the list, Op_Elsewhere, is expected to look the same as no effect.
    const std::vector<Case> cases{
        {"x2", Bonus("Bonus_Mult", 4, {"Op_Mult2"}), RewardType::BonusCard, "x2", {"Score_Picto"}, "Bonus"},
        {"+15", Bonus("Bonus_Add", 2, {"Op_Add15"}), RewardType::Gift, "+15", {"Score_Picto"}, "Luck"},
        {"no effect", Bonus("Bonus_None", 3, {}), RewardType::BonusCard, "", {}, "Bonus"},
        {"unmatched effect", Bonus("Bonus_Other", 5, {"Op_Elsewhere"}), RewardType::BonusCard, "", {}, "Bonus"},
    };
    for (const Case& c : cases) view->AddBonusCard(c.card, LocString{c.card.id + " name", ""}, effects, c.type);
    // Zero hours still make a card, which shows +0 instead of a blank.
    view->AddBusinessHourCard("Hours_None", 0, RewardType::BusinessHour);
    jyr::model::ItemCard item;
    item.id = "Item_A";
    view->AddItemCard(item, LocString{"Old town museum", ""});
    kit.Frames(2);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::SceneObject* card = Card(c.card.id);
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(Active(card, "Card"));
        EXPECT_TRUE(Active(card, "Bonus_Image_Color"));
        EXPECT_FALSE(Active(card, "Image_Color"));
        EXPECT_FALSE(Active(card, "BusinessHour"));
        EXPECT_EQ(TextOf(card, "Diamond_Indicator", "Value"), std::to_string(c.card.cost));
        // An empty expected value means the text is there but blank, since a missing one would
        // come back as the placeholder.
        EXPECT_EQ(TextOf(card, "Target_Indicator", "Value"), c.value);
        EXPECT_EQ(ShownPictos(card), c.pictos);
        EXPECT_EQ(TextOf(card, "Card", "Title_Text"), c.card.id + " name");
        EXPECT_EQ(FrontState(card), c.cover);
    }
    eng::SceneObject* hours = Card("Hours_None");
    ASSERT_NE(hours, nullptr);
    EXPECT_FALSE(Active(hours, "Card"));
    EXPECT_TRUE(Active(hours, "BusinessHour"));
    EXPECT_EQ(TextOf(hours, "BusinessHour", "Value"), "+0");
    EXPECT_EQ(TextOf(hours, "BusinessHour", "ExtraEnergy"), "Extra energy");
    EXPECT_EQ(FrontState(hours), "BH");

    eng::SceneObject* itemCard = Card("Item_A");
    ASSERT_NE(itemCard, nullptr);
    EXPECT_TRUE(Active(itemCard, "Image_Color"));
    EXPECT_FALSE(Active(itemCard, "Bonus_Image_Color"));
    EXPECT_EQ(TextOf(itemCard, "Card", "Title_Text"), "Old town museum");
    EXPECT_EQ(FrontState(itemCard), "Building");
    // Four cards from the cases, one of hours and one item.
    EXPECT_EQ(carousel->elements.size(), 6u);
}

TEST_F(MissionRewardsViewTest, ACardAndTheOverlayTurnCardsOverAndRaiseTheirIds) {
    view->AddBusinessHourCard("Hours_A", 3, RewardType::BusinessHour);
    view->AddBonusCard(Bonus("Bonus_A", 2, {}), LocString{"A", ""}, nullptr, RewardType::BonusCard);
    view->SetVisibilityRewardsInstantly(true);
    kit.Frames(2);

    // The card's object carries its id as name, so the id is part of the path.
    ASSERT_TRUE(ui.Tap("UIScene/Canvas/UI/Rewards/Rewards_Container/Hours_A/ReturnCard_Button"));
    EXPECT_EQ(clicked, std::vector<std::string>{"Hours_A"});
    kit.Frames(30);
    EXPECT_EQ(FrontState(Card("Hours_A")), "Turned");
    // Only the tapped card turned; the other still shows its cover.
    EXPECT_EQ(FrontState(Card("Bonus_A")), "Bonus");

    // The overlay turns every card over, the one already turned included.
    clicked.clear();
    ASSERT_TRUE(ui.Tap("UIScene/Canvas/UI/Rewards/Overlay"));
    EXPECT_EQ(carousel->turnAll, 1);
    EXPECT_EQ(clicked, (std::vector<std::string>{"Hours_A", "Bonus_A"}));
    kit.Frames(30);
    EXPECT_EQ(FrontState(Card("Bonus_A")), "Turned");
}

TEST_F(MissionRewardsViewTest, ASecondShowingStartsWithoutTheCardsOfTheFirst) {
    view->AddBusinessHourCard("Hours_A", 3, RewardType::BusinessHour);
    view->AddBonusCard(Bonus("Bonus_A", 2, {}), LocString{"A", ""}, nullptr, RewardType::BonusCard);
    kit.Tick();
    // Init empties the container as well as the carousel; the tick after it lets the removal take
    // effect before the children are counted.
    view->Init();
    kit.Tick();
    EXPECT_TRUE(Object(MissionRewardsView::CONTAINER).GetChildren().empty());
    EXPECT_TRUE(carousel->elements.empty());
    view->AddBonusCard(Bonus("Bonus_B", 2, {}), LocString{"B", ""}, nullptr, RewardType::BonusCard);
    kit.Tick();
    EXPECT_EQ(Object(MissionRewardsView::CONTAINER).GetChildren().size(), 1u);
    EXPECT_EQ(carousel->elements.size(), 1u);

    // Emptied before its cover was set: the waiting cover finds its card gone.
    view->AddItemCard(jyr::model::ItemCard{}, LocString{"C", ""});
    view->Init();
    kit.Frames(2);
    EXPECT_TRUE(Object(MissionRewardsView::CONTAINER).GetChildren().empty());
}

TEST_F(MissionRewardsViewTest, TheScreenShowsHidesAndLocksValidateAndHidesPreviousAndNext) {
    EXPECT_FALSE(Object("Canvas/UI/Rewards/Previous_Button").IsActiveSelf());
    EXPECT_FALSE(Object("Canvas/UI/Rewards/Next_Button").IsActiveSelf());
    int validated = 0;
    eng::Connection validate =
        view->OnClickOnValidateButton.Add(eng::HandlerKey::Explicit(this), [&validated] { ++validated; });

    view->SetVisibilityRewardsInstantly(true);
    view->SetVisibilityRewards(true);
    view->SetInteractibilityCloseButton(false);
    kit.Frames(30);
    EXPECT_TRUE(Object(MissionRewardsView::SCREEN).IsActiveSelf());
    // Locked: a tap does nothing.
    (void)ui.Tap("UIScene/Canvas/UI/Rewards/ValidateButton");
    // The tap's result is discarded above, because the counter alone decides whether the lock
    // held.
    EXPECT_EQ(validated, 0);
    view->SetInteractibilityCloseButton(true);
    ASSERT_TRUE(ui.Tap("UIScene/Canvas/UI/Rewards/ValidateButton"));
    EXPECT_EQ(validated, 1);

    view->SetVisibilityRewardsInstantly(false);
    // Read with no frame in between: hiding instantly has to work within the call.
    EXPECT_FALSE(Object(MissionRewardsView::SCREEN).IsActiveSelf());
}

TEST_F(MissionRewardsViewTest, ACardWhoseTemplateDoesNotLoadIsReportedAndNotAdded) {
    // The template is deleted from the kit's asset folder before the first card is added, so the
    // load fails.
    std::filesystem::remove(kit.AssetsRoot() / (MissionRewardsView::REWARD_CARD_TEMPLATE + ".template"));
    view->AddBusinessHourCard("Hours_A", 3, RewardType::BusinessHour);
    // No frame has run, so neither list may hold even a half-built card.
    EXPECT_TRUE(Object(MissionRewardsView::CONTAINER).GetChildren().empty());
    EXPECT_TRUE(carousel->elements.empty());
    EXPECT_EQ(kit.Log().Texts(jyr::utils::LogCategory::ERROR).size(), 1u);
    EXPECT_NE(kit.Log().Texts(jyr::utils::LogCategory::ERROR).front().find("Failed to instantiate the reward prefab"),
              std::string::npos);
}

}  // namespace
