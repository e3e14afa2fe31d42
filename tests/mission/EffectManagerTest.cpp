/*
 * Looks up effects by id and applies them, either to a plain number or to the running mission and
 * the saved profile. The fixture loads operator effects and business hour effects that share one
 * id space, and the first lookup builds the index from them. Tests then check the returned value
 * together with the exact errors, since a refused effect gives its input back and shows only in
 * the log. A second fixture starts with no catalogue, to cover lookups made too early.
 */
#include "mission/EffectManager.h"

#include <gtest/gtest.h>

#include "tests/kit/MissionTestKit.h"

namespace {

using jyr::model::Target_Property;
using jyr::utils::LogCategory;
using missiontest::HoursXml;
using missiontest::OperatorXml;
using missiontest::Strings;

// Wraps the ids in the shared list type that the effect calls take; passing nullptr instead stands
// for a missing list.
jyr::model::List<std::string> Ids(const Strings& ids) { return std::make_shared<std::vector<std::string>>(ids); }

class EffectManagerTest : public missiontest::MissionRulesTest {
protected:
    void SetUp() override {
        MissionRulesTest::SetUp();
        // Twice is defined with factors 7 and 8, and Shared exists as both an operator and an
        // hours effect, so that building the index meets a duplicate within one kind and one
        // across kinds.
        LoadCatalogue({.operators = {OperatorXml("Mult3_Score", 3, "Mult", "Turn", "Score"),
                                     OperatorXml("Add5_Score", 5, "Add", "Turn", "Score"),
                                     OperatorXml("Add5_Satisfaction", 5, "Add", "Turn", "Satisfaction"),
                                     OperatorXml("Mult2_Card", 2, "Mult", "Card", "Satisfaction"),
                                     OperatorXml("Add15_Budget", 15, "Add", "Turn", "Budget"),
                                     OperatorXml("Add10_Score", 10, "Add", "Turn", "Score"),
                                     OperatorXml("Mult2_Satisfaction", 2, "Mult", "Turn", "Satisfaction"),
                                     OperatorXml("Add_Minus30_Budget", -30, "Add", "Turn", "Budget"),
                                     OperatorXml("Twice", 7, "Add", "Turn", "Score"),
                                     OperatorXml("Twice", 8, "Add", "Turn", "Score"),
                                     OperatorXml("Shared", 1, "Add", "Turn", "Score")},
                       .hours = {HoursXml("Hours4", 4), HoursXml("Hours0", 0), HoursXml("Shared", 9)}});
    }
};

TEST_F(EffectManagerTest, ApplyingOneEffectMultipliesOrAddsOnItsPropertyAndLogsEveryRefusal) {
    // One call on a plain number: the effect ids, the starting value, the property asked for, and
    // what must come back.
    struct Case {
        const char* name;
        Strings ids;
        int value;
        Target_Property property;
        int expected;
        std::vector<std::string> errors;  // every error line, in order
    };
    // An unknown id logs this line twice in one call, because the operator lookup and then the
    // business hour lookup both search for it.
    const std::string unknown = "ApplyEffect - Effect Nope doesn't exists";
    // The operator kind is tried first and the business hour kind is the fallback. Hours4 on 10
    // therefore gives 10 + 4 = 14 but still logs that it is no operator. An operator for another
    // property also falls through to the hours lookup, so it logs two errors and returns the value
    // unchanged. For the wrapped results, 3,000,000,000 - 4,294,967,296 = -1,294,967,296, and
    // 2,147,483,652 - 4,294,967,296 = -2,147,483,644.
    const std::vector<Case> cases{
        {"multiply", {"Mult3_Score"}, 15, Target_Property::Score, 45, {}},
        {"add", {"Add5_Score"}, 15, Target_Property::Score, 20, {}},
        {"multiply 0", {"Mult3_Score"}, 0, Target_Property::Score, 0, {}},
        {"add to 0", {"Add5_Score"}, 0, Target_Property::Score, 5, {}},
        {"negative factor", {"Add_Minus30_Budget"}, 10, Target_Property::Budget, -20, {}},
        {"hours on a score", {"Hours4"}, 10, Target_Property::Score, 14,
         {"GetOperatorEffect - the effect is not an OperatorEffect"}},
        {"hours on 0 as budget", {"Hours4"}, 0, Target_Property::Budget, 4,
         {"GetOperatorEffect - the effect is not an OperatorEffect"}},
        {"another property", {"Add5_Satisfaction"}, 15, Target_Property::Score, 15,
         {"ApplyOneEffectOn - Effect Add5_Satisfaction doesn't have a targetProperty Score",
          "GetBusinessHourEffect - the effect is not a BusinessHourEffect"}},
        {"budget named", {"Add5_Score"}, 15, Target_Property::Budget, 15,
         {"ApplyOneEffectOn - Effect Add5_Score doesn't have a targetProperty Budget",
          "GetBusinessHourEffect - the effect is not a BusinessHourEffect"}},
        {"two effects", {"Mult3_Score", "Add5_Score"}, 15, Target_Property::Score, 15,
         {"ApplyOneEffectOn - Only one effect can be apply"}},
        {"no effect", {}, 15, Target_Property::Score, 15, {"ApplyOneEffectOn - Only one effect can be apply"}},
        {"unknown effect", {"Nope"}, 15, Target_Property::Score, 15, {unknown, unknown}},
        // 32-bit results, as the game's integers gave them, without overflow.
        {"product past 32 bits", {"Mult3_Score"}, 1'000'000'000, Target_Property::Score, -1'294'967'296, {}},
        {"sum past 32 bits", {"Add5_Score"}, 2'147'483'647, Target_Property::Score, -2'147'483'644, {}},
    };
    effects.GetEffect("Mult3_Score");  // builds the index, with its duplicate errors
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The errors are compared as a whole list, so lines from the case before must go first.
        kit.Log().Clear();
        EXPECT_EQ(effects.ApplyOneOperatorEffectOn(Ids(c.ids), c.value, c.property), c.expected);
        EXPECT_EQ(Logged(LogCategory::ERROR), c.errors);
    }

    // A missing list is refused like an empty one.
    EXPECT_EQ(effects.ApplyOneOperatorEffectOn(nullptr, 3, Target_Property::Score), 3);

    // The named forms ask for their own property.
    EXPECT_EQ(effects.ApplyOneOperatorEffectOnScore("Mult3_Score", 15), 45);
    // The score form takes either a single id, as above, or a list of ids.
    EXPECT_EQ(effects.ApplyOneOperatorEffectOnScore(Ids({"Add5_Score"}), 15), 20);
    EXPECT_EQ(effects.ApplyOneOperatorEffectOnSatisfaction(Ids({"Add5_Satisfaction"}), 1), 6);
    EXPECT_EQ(effects.ApplyOneOperatorEffectOnBudget(Ids({"Add15_Budget"}), 0), 15);
    // Add5_Score targets the score, so the budget form refuses it and 0 comes back.
    EXPECT_EQ(effects.ApplyOneOperatorEffectOnBudget(Ids({"Add5_Score"}), 0), 0);
}

TEST_F(EffectManagerTest, FactorTextNamesTheOperatorOfASingleOperatorEffect) {
    // A multiplication is written with "x" and an addition with "+", whatever the sign of the
    // factor, hence "+-30". An hours effect, a list of two ids and an unknown id each give an
    // empty text.
    const std::vector<std::pair<Strings, std::string>> cases{
        {{"Mult2_Card"}, "x2"},
        {{"Add15_Budget"}, "+15"},
        {{"Add_Minus30_Budget"}, "+-30"},
        {{"Hours4"}, ""},
        {{"Mult2_Card", "Add15_Budget"}, ""},
        {{"Nope"}, ""},
    };
    for (const auto& [ids, text] : cases) {
        SCOPED_TRACE(ids.empty() ? "" : ids.front());
        EXPECT_EQ(effects.GetOneOperatorFactor(Ids(ids)), text);
    }
    // The log is not cleared between the cases, so the error from the two-effect case is still
    // there.
    EXPECT_TRUE(kit.Log().ContainsError("GetOneOperatorEffet - Only one effect can be evaluate"));
}

TEST_F(EffectManagerTest, LookupsAnswerByKindAndTheFirstEffectOfAnIdStays) {
    // The index is built on the first lookup.
    EXPECT_TRUE(kit.Log().Lines().empty());
    ASSERT_TRUE(effects.GetOperatorEffect("Twice"));
    // Factor 7 belongs to the first Twice; 8 would mean that the later one had replaced it.
    EXPECT_EQ(effects.GetOperatorEffect("Twice")->factor, 7);
    EXPECT_TRUE(kit.Log().ContainsError("InitData - Effect (operatorEffects) Twice already exists in dictionary"));
    // Both kinds share one id space: the operator effect came first.
    EXPECT_TRUE(kit.Log().ContainsError("InitData - Effect (businessHourEffects) Shared already exists in dictionary"));
    EXPECT_TRUE(effects.GetOperatorEffect("Shared"));

    kit.Log().Clear();
    // The id exists, but as an operator, so asking for the other kind gives nothing and logs the
    // mismatch.
    EXPECT_FALSE(effects.GetBusinessHourEffect("Shared"));
    EXPECT_TRUE(kit.Log().ContainsError("GetBusinessHourEffect - the effect is not a BusinessHourEffect"));
    EXPECT_EQ(effects.GetBusinessHourEffect("Hours4")->numberOfBusinessHour, 4);
    EXPECT_FALSE(effects.GetOperatorEffect("Hours4"));
    EXPECT_TRUE(kit.Log().ContainsError("GetOperatorEffect - the effect is not an OperatorEffect"));
    EXPECT_FALSE(effects.GetEffect("Nope"));
    EXPECT_TRUE(kit.Log().ContainsError("ApplyEffect - Effect Nope doesn't exists"));

    EXPECT_EQ(effects.GetOneOperatorEffet(Ids({"Mult3_Score"}))->factor, 3);
    EXPECT_EQ(effects.GetOneBusinessHourEffect(Ids({"Hours4"}))->numberOfBusinessHour, 4);
    kit.Log().Clear();
    // The single-effect lookups need exactly one id: two are refused just as an empty list is,
    // each with an error under its own method name.
    EXPECT_FALSE(effects.GetOneOperatorEffet(Ids({"Mult3_Score", "Add5_Score"})));
    EXPECT_FALSE(effects.GetOneBusinessHourEffect(Ids({})));
    EXPECT_EQ(Logged(LogCategory::ERROR),
              (Strings{"GetOneOperatorEffet - Only one effect can be evaluate",
                       "GetOneBusinessHourEffect - Only one effect can be evaluate"}));

    // Once built, the index lasts for the run.
    LoadCatalogue({.operators = {OperatorXml("Later", 1, "Add", "Turn", "Score")}});
    // A catalogue loaded after the first successful build is not picked up, and the effects of the
    // earlier one still answer. Code that needs new effects has to load them before the first
    // lookup.
    EXPECT_FALSE(effects.GetEffect("Later"));
    EXPECT_TRUE(effects.GetEffect("Mult3_Score"));
}

// Unlike the fixture above, this one loads no catalogue in SetUp, so a test can look up effects
// before any data exists.
class EffectIndexTest : public missiontest::MissionRulesTest {};

TEST_F(EffectIndexTest, LookupsBeforeTheCatalogueMissAndTheNextOneTriesAgain) {
    EXPECT_FALSE(effects.GetEffect("Hours4"));
    // With nothing to look in, the value comes back as it was.
    EXPECT_EQ(effects.ApplyOneOperatorEffectOnScore("Hours4", 10), 10);

    LoadCatalogue({.hours = {HoursXml("Hours4", 4)}});
    // The early misses did not fix an empty index: the lookup now finds Hours4 and gives 10 + 4 =
    // 14.
    EXPECT_EQ(effects.ApplyOneOperatorEffectOnScore("Hours4", 10), 14);
}

TEST_F(EffectManagerTest, ApplyEffectChangesTheRunningMissionOrTheSavedBusinessHours) {
    // An empty list means that the mission, profile or screen must not be called at all.
    struct Case {
        const char* effect;
        Strings missionCalls;
        Strings profileCalls;
        Strings screenCalls;
    };
    // From the start values set below, the mission effects give 120 + 10 = 130, 7 * 2 = 14 and 50
    // - 30 = 20. An hours effect goes to the profile instead, and the screen shows the total: 2 +
    // 4 = 6 hours.
    const std::vector<Case> cases{
        {"Add10_Score", {"SetCurrentScore 130 Replace view"}, {}, {}},
        {"Mult2_Satisfaction", {"SetCurrentSatisfaction 14 Replace view"}, {}, {}},
        {"Add_Minus30_Budget", {"SetCurrentBudget 20 Replace view animate"}, {}, {}},
        {"Hours4", {}, {"UpdateSavedBusinessHourObtain 4", "StampNow"}, {"Empty false", "Remaining 6"}},
        // No hour given, no new stamp.
        {"Hours0", {}, {"UpdateSavedBusinessHourObtain 0"}, {"Empty false", "Remaining 2"}},
        {"Nope", {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.effect);
        // Each case starts from the same numbers and empty call lists, because the recorded calls
        // would otherwise add up across cases.
        mission = {};
        mission.score = 120;
        mission.satisfaction = 7;
        mission.budget = 50;
        profile.Clear();
        profile.businessHour = 2;
        screen.calls.clear();
        effects.ApplyEffect(c.effect);
        EXPECT_EQ(mission.calls, c.missionCalls);
        EXPECT_EQ(profile.calls, c.profileCalls);
        EXPECT_EQ(screen.calls, c.screenCalls);
    }
    // The last case was the unknown effect, which must leave the score as it was set.
    EXPECT_EQ(mission.score, 120);
    EXPECT_TRUE(kit.Log().ContainsError("ApplyEffect - Effect Nope doesn't exists"));

    // The stamp is the local wall clock's now.
    profile.Clear();
    effects.ApplyEffect("Hours4");
    // The expected stamp is taken from the kit's clock, in seconds since 1970.
    EXPECT_EQ(profile.stamp, kit.Clock().NowSecondsSince1970());
}

}  // namespace
