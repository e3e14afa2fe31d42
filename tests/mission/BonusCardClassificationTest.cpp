/*
 * Checks how a bonus card is sorted into a kind and a target property from its list of effects,
 * and what is logged when that fails. The fixture loads a small catalogue in which each card takes
 * a different path: one usable operator, an hours effect, two effects, or an effect id that
 * resolves to nothing. The first test runs all of them through the two classifying calls and the
 * yes/no questions built on the same answers, so the two views cannot drift apart. The second pins
 * the exact error behind each refusal.
 */
#include <gtest/gtest.h>

#include "mission/CardManager.h"
#include "tests/kit/MissionTestKit.h"

namespace {

using jyr::managers::BonusCardTargetProperty;
using jyr::managers::BonusCardType;
using missiontest::BonusXml;
using missiontest::HoursXml;
using missiontest::OperatorXml;
using missiontest::Strings;

class BonusCardClassificationTest : public missiontest::MissionRulesTest {
protected:
    void SetUp() override {
        MissionRulesTest::SetUp();
        // A bonus card only names its effects; the operators and hours lists define them. "Nope"
        // is in neither list, so B_Unknown loads as a card but its effect cannot be resolved.
        LoadCatalogue({.bonus = {BonusXml("B_Target", {"Card_Mult_Satisfaction"}),
                                 BonusXml("B_Mult", {"Turn_Mult_Score"}), BonusXml("B_Add", {"Turn_Add_Budget"}),
                                 BonusXml("B_CardAdd", {"Card_Add_Score"}), BonusXml("B_Hours", {"Hours"}),
                                 BonusXml("B_Two", {"Turn_Mult_Score", "Turn_Add_Budget"}),
                                 BonusXml("B_Unknown", {"Nope"})},
                       .operators = {OperatorXml("Card_Mult_Satisfaction", 2, "Mult", "Card", "Satisfaction"),
                                     OperatorXml("Turn_Mult_Score", 2, "Mult", "Turn", "Score"),
                                     OperatorXml("Turn_Add_Budget", 20, "Add", "Turn", "Budget"),
                                     OperatorXml("Card_Add_Score", 5, "Add", "Card", "Score")},
                       .hours = {HoursXml("Hours", 2)}});
    }
};

TEST_F(BonusCardClassificationTest, KindAndTargetPropertyComeFromTheSingleOperatorEffect) {
    struct Case {
        const char* card;
        BonusCardType type;
        BonusCardTargetProperty property;
    };
    const std::vector<Case> cases{
        {"B_Target", BonusCardType::TargetCard, BonusCardTargetProperty::Satisfaction},
        {"B_Mult", BonusCardType::MultValue, BonusCardTargetProperty::Score},
        {"B_Add", BonusCardType::AddValue, BonusCardTargetProperty::Budget},
        // An adding effect on one card fits no kind, though it has a property.
        {"B_CardAdd", BonusCardType::None, BonusCardTargetProperty::Score},
        {"B_Hours", BonusCardType::None, BonusCardTargetProperty::None},
        {"B_Two", BonusCardType::None, BonusCardTargetProperty::None},
        {"B_Unknown", BonusCardType::None, BonusCardTargetProperty::None},
        {"Missing", BonusCardType::None, BonusCardTargetProperty::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        // The false keeps a failed lookup quiet, and "Missing" yields a null card that goes
        // through every check below. The log is cleared after the lookup so that only the
        // classifying calls are judged.
        const auto card = cards.GetBonusCard(c.card, false);
        kit.Log().Clear();
        EXPECT_EQ(cards.GetBonusCardType(card), c.type);
        // The comparison works both ways: the error must appear for None and must be absent for a
        // real kind. B_CardAdd logs this one but not the property error below, because its
        // property is Score.
        EXPECT_EQ(kit.Log().ContainsError("GetBonusCardType - bonusCard is an unknown type of bonusCard"),
                  c.type == BonusCardType::None);
        EXPECT_EQ(cards.GetBonusCardTargetProperty(card), c.property);
        EXPECT_EQ(kit.Log().ContainsError("GetBonusCardTargetProperty - bonusCard is an unknown type of bonusCard"),
                  c.property == BonusCardTargetProperty::None);

        // Each question must agree with the classifier, so at most one of the three kinds and one
        // of the three properties holds for a card. For B_Mult only the Mult and Score questions
        // are true.
        EXPECT_EQ(cards.IsBonusCardTargetType(card), c.type == BonusCardType::TargetCard);
        EXPECT_EQ(cards.IsBonusCardMultType(card), c.type == BonusCardType::MultValue);
        EXPECT_EQ(cards.IsBonusCardAddType(card), c.type == BonusCardType::AddValue);
        EXPECT_EQ(cards.IsBonusCardOnScore(card), c.property == BonusCardTargetProperty::Score);
        EXPECT_EQ(cards.IsBonusCardOnBudget(card), c.property == BonusCardTargetProperty::Budget);
        EXPECT_EQ(cards.IsBonusCardOnSatisfaction(card), c.property == BonusCardTargetProperty::Satisfaction);

        // None is never a kind or a property of any effect list.
        EXPECT_FALSE(effects.IsOneEffectCardType(card ? card->effectsIds : nullptr, BonusCardType::None));
        // The card may be null here, so a null effect list is passed in its place and must also
        // give false.
        EXPECT_FALSE(effects.IsOneEffectTargetProperty(card ? card->effectsIds : nullptr, BonusCardTargetProperty::None));
    }
}

TEST_F(BonusCardClassificationTest, RefusalsAreLoggedWithTheirReason) {
    // Clears the log, runs the call and returns the errors it left. The callers compare the whole
    // list, so a second, unexpected error fails the test as well.
    auto errorsOf = [this](const std::function<void()>& call) {
        kit.Log().Clear();
        call();
        return Logged(jyr::utils::LogCategory::ERROR);
    };
    // B_Two does contain a multiplying effect, yet the number of effects is checked first and the
    // card is refused for having two.
    EXPECT_EQ(errorsOf([this] { cards.IsBonusCardMultType(cards.GetBonusCard("B_Two", false)); }),
              (Strings{"IsOneEffectCardType - Only one effect can be evaluate"}));
    EXPECT_EQ(errorsOf([this] { cards.IsBonusCardOnScore(cards.GetBonusCard("B_Two", false)); }),
              (Strings{"IsOneEffectTargetProperty - Only one effect can be evaluate"}));
    // Here the single effect exists but is of the hours kind, which gives a different reason from
    // an id that is not found at all.
    EXPECT_EQ(errorsOf([this] { cards.IsBonusCardAddType(cards.GetBonusCard("B_Hours", false)); }),
              (Strings{"GetOperatorEffect - the effect is not an OperatorEffect"}));
    EXPECT_EQ(errorsOf([this] { cards.IsBonusCardOnBudget(cards.GetBonusCard("B_Unknown", false)); }),
              (Strings{"ApplyEffect - Effect Nope doesn't exists"}));
    EXPECT_EQ(errorsOf([this] { cards.IsBonusCardTargetType(nullptr); }),
              (Strings{"IsBonusCardTargetType - bonusCard is empty"}));
    // A card that suits a kind logs nothing.
    EXPECT_TRUE(errorsOf([this] { cards.GetBonusCardType(cards.GetBonusCard("B_Add", false)); }).empty());
}

}  // namespace
