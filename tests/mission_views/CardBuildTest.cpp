// Selection and deck cards built from the shipped templates with the sample content.
#include <gtest/gtest.h>

#include "core/log/LogCategory.h"
#include "data/model/Effect.h"
#include "data/model/LocMarevoConsts.h"
#include "data/views/ShowTextID.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/mission_views/CardVisualsFixture.h"

namespace cardtest {
namespace {

using jyr::model::LocMarevoConsts;
using jyr::model::Operator_Type;
using jyr::model::OperatorEffect;
using jyr::model::Target_Property;
using jyr::model::Target_Type;
using jyr::views::BonusCardFactory;
using jyr::views::eCardType;

// Builds the same card at both sizes and expects the same header on each. The information blocks
// are then checked on the deck card alone.
TEST_F(CardVisualsTest, AnItemCardShowsItsHeaderAndItsCharacteristics) {
    const jyr::model::ItemCard card = Item("ItemCard_Old_Town_Walk");
    for (eCardType size : {eCardType::selection, eCardType::deck}) {
        eng::SceneObject* built = ItemFactory().GetCard(size, &card);
        ASSERT_NE(built, nullptr);
        EXPECT_EQ(built->Name(), "ItemCard_Old_Town_Walk");
        EXPECT_EQ(TextAt(*built, "Title_Text")->text, "Old town walk");
        EXPECT_EQ(TextAt(*built, "Info_Text")->text, "Characteristics");
        // Compared with the card's own fields, so a change to the sample numbers does not break
        // the test.
        EXPECT_EQ(TextAt(*built, "Diamond_Indicator/Value")->text, std::to_string(card.cost));
        EXPECT_EQ(TextAt(*built, "Target_Indicator/Value")->text, std::to_string(card.score));
        // The second argument of GetColor asks for the text companion, the third chooses the item
        // fallback. The background therefore takes the entry Ochre and the title the entry
        // Ochre_Text.
        EXPECT_TRUE(Near(ImageAt(*built, "Image_Color")->color, ItemFactory().GetColor("Ochre", false, true)));
        EXPECT_TRUE(Near(TextAt(*built, "Title_Text")->color, ItemFactory().GetColor("Ochre", true, true)));
    }
    eng::SceneObject* deck = ItemFactory().GetCard(eCardType::deck, &card);
    // The place name comes from the map texts, while the purpose and stopover names below come
    // from the card texts.
    EXPECT_EQ(
        TextAt(*deck, "Info_Loc/Text")->text,
        registry->localisationManager->GetMapLoc_Value("Area_OldTown", LocMarevoConsts::Loc_Location::Name).content);
    // The categories are expected in this order with a comma and a space between them, so the
    // order of the card's list matters.
    EXPECT_EQ(TextAt(*deck, "Info_Purpose/Text")->text,
              CardText("Category_Culture", LocMarevoConsts::Loc_Characteristics::Name) + ", " +
                  CardText("Category_Shopping", LocMarevoConsts::Loc_Characteristics::Name));
    EXPECT_EQ(TextAt(*deck, "Info_Stopover/Text")->text,
              CardText("LengthOfStay_Weekend", LocMarevoConsts::Loc_Characteristics::Name));
    // The four pictograms take the text colour and not the background colour, or they would vanish
    // against the card.
    for (const char* block : {"Info_Loc", "Info_Purpose", "Info_Profil", "Info_Stopover"}) {
        EXPECT_TRUE(
            Near(ImageAt(*deck, std::string(block) + "/Picto")->color, ItemFactory().GetColor("Ochre", true, true)))
            << block;
    }
    // Fails once per logged line with the line as its message, so a single run reports each
    // problem. A text or colour that fell back quietly would show up here.
    for (const std::string& line : kit.Log().Texts(jyr::utils::LogCategory::WARNING)) ADD_FAILURE() << line;
    for (const std::string& line : kit.Console().Texts(eng::ConsoleStream::Error)) ADD_FAILURE() << line;
}

// Every sample card, at every size and in every language, finds all its texts and its colours.
TEST_F(CardVisualsTest, EverySampleCardBuildsWithoutAMissingText) {
    // Full size cards are not built anew: SetFullSizeCard fills one of these two holders from the
    // scene. The same holder is filled again for the next card, so a text left over from the card
    // before would be checked as well.
    eng::SceneObject& itemHolder = *uiRoot->RequireChild("Canvas/UI/Popups/FullCard_Popup/Card");
    eng::SceneObject& bonusHolder = *uiRoot->RequireChild("Canvas/UI/Popups/FullCard_Popup/BonusCard");
    // A missing text is recognised by the word ERROR in what is displayed. The message gives
    // language, card and full object path, as the loop covers too many cards to find the spot
    // otherwise.
    const auto expectAllTexts = [](eng::SceneObject& card, const std::string& where) {
        for (eng::Text* text : card.GetComponentsInChildren<eng::Text>(true)) {
            EXPECT_EQ(text->text.find("ERROR"), std::string::npos) << where << ": " << text->Object().GetFullPath();
        }
    };
    // The texts have to be loaded before the cards of that language are built, because the
    // factories write them into the card as they build it.
    for (const std::string language : {"English", "French"}) {
        LoadTexts(language);
        for (const auto& card : *registry->dataManager->GetCards()->itemCards) {
            for (eCardType size : {eCardType::selection, eCardType::deck}) {
                expectAllTexts(*ItemFactory().GetCard(size, card.get()), language + " " + card->id);
            }
            // Checked separately from GetCard, which refuses the big size.
            ItemFactory().SetFullSizeCard(card.get(), &itemHolder, nullptr);
            expectAllTexts(itemHolder, language + " " + card->id);
        }
        for (const auto& card : *registry->dataManager->GetCards()->bonusCards) {
            for (eCardType size : {eCardType::selection, eCardType::deck}) {
                expectAllTexts(*BonusFactory().GetCard(size, card.get()), language + " " + card->id);
            }
            BonusFactory().SetFullSizeCard(card.get(), &bonusHolder, nullptr);
            expectAllTexts(bonusHolder, language + " " + card->id);
        }
    }
    // Read once after both languages, so the lines may come from any card in the loops. Here the
    // error category is checked along with the warnings.
    for (const std::string& line : kit.Log().Texts(jyr::utils::LogCategory::WARNING)) ADD_FAILURE() << line;
    for (const std::string& line : kit.Log().Texts(jyr::utils::LogCategory::ERROR)) ADD_FAILURE() << line;
    for (const std::string& line : kit.Console().Texts(eng::ConsoleStream::Error)) ADD_FAILURE() << line;
}

// A list of names joins contents and translator ids alike; no entry gives an empty text.
TEST_F(CardVisualsTest, CharacteristicNamesAreJoinedInContentAndTranslatorId) {
    // A local copy, as the test replaces its category list further down.
    jyr::model::ItemCard card = Item("ItemCard_Old_Town_Walk");
    // Each lookup gives a content and a translator id. The expected strings are put together from
    // these two values, so the test holds whatever the loaded language says.
    const auto culture = registry->localisationManager->GetCardsLoc_Value("Category_Culture",
                                                                          LocMarevoConsts::Loc_Characteristics::Name);
    const auto shopping = registry->localisationManager->GetCardsLoc_Value("Category_Shopping",
                                                                           LocMarevoConsts::Loc_Characteristics::Name);
    // The localisation view records the translator id beside the text.
    eng::SceneObject* built = ItemFactory().GetCard(eCardType::deck, &card);
    EXPECT_EQ(TextAt(*built, "Info_Purpose/Text")->text, culture.content + ", " + shopping.content);
    // Checked with an assert because the next line reads through the pointer.
    ASSERT_NE(built->FindChild<jyr::views::ShowTextID>("Info_Purpose/Text"), nullptr);
    EXPECT_EQ(built->FindChild<jyr::views::ShowTextID>("Info_Purpose/Text")->id, culture.id + ", " + shopping.id);

    // An empty list instead of a missing one. With no entries there is nothing to separate, so
    // neither the text nor the id may hold a stray comma.
    card.categoriesIds = jyr::model::NewList<std::string>();
    built = ItemFactory().GetCard(eCardType::deck, &card);
    EXPECT_EQ(TextAt(*built, "Info_Purpose/Text")->text, "");
    EXPECT_EQ(built->FindChild<jyr::views::ShowTextID>("Info_Purpose/Text")->id, "");
}

// The order matters: the cases without a picture come first, as the files written near the end
// would give the bonus card one.
TEST_F(CardVisualsTest, APictureIsShownOnlyWhenItExistsAndABonusCardWithoutOneShowsNone) {
    const jyr::model::ItemCard item = Item("ItemCard_Cathedral");
    const jyr::model::BonusCard bonus = Bonus("BonusCard_Local_Guide");
    // The shipped item cards have pictures: one under an id without any keeps the template's.
    jyr::model::ItemCard withoutPicture = item;
    // Only the id differs from the sample card, which shows that the picture is looked up by id.
    withoutPicture.id = "ItemCard_Without_Picture";
    const std::string itemTemplatePicture =
        ImageAt(*ItemFactory().GetCard(eCardType::deck, &withoutPicture), "Image_Color/Image")->sprite;
    EXPECT_EQ(itemTemplatePicture, "Sprites/CardPicture");  // no picture: the template's stays
    // Unlike the item card, a bonus card without a picture does not keep one from its template:
    // its sprite name is empty.
    EXPECT_EQ(ImageAt(*BonusFactory().GetCard(eCardType::deck, &bonus), "Image_Color/Image")->sprite, "");

    // An id that would climb out of the picture folder names no picture, even where that file exists.
    jyr::model::ItemCard climbingItem = item;
    // From Gui_Assets/Card_Images the two steps up lead to Sprites/Panel. That name differs from
    // the template's picture, so following the path would be noticed; Sprites/CardPicture would
    // look just like the normal fallback.
    climbingItem.id = "../../Sprites/Panel";
    jyr::model::BonusCard climbingBonus = bonus;
    // Here Sprites/CardPicture can be used, because the expected result for a bonus card is an
    // empty name and any sprite at all would fail the check.
    climbingBonus.id = "../../Sprites/CardPicture";
    EXPECT_EQ(ImageAt(*ItemFactory().GetCard(eCardType::deck, &climbingItem), "Image_Color/Image")->sprite,
              "Sprites/CardPicture");
    EXPECT_EQ(ImageAt(*BonusFactory().GetCard(eCardType::deck, &climbingBonus), "Image_Color/Image")->sprite, "");

    // The contents are not real pictures. The test needs the files to exist and compares sprite
    // names, not pixels.
    kit.WriteAsset("Gui_Assets/Card_Images/ItemCard_Cathedral.png", "png");
    kit.WriteAsset("Gui_Assets/BonusCard_Images/BonusCard_Local_Guide.svg", "<svg/>");
    EXPECT_EQ(ImageAt(*ItemFactory().GetCard(eCardType::selection, &item), "Image_Color/Image")->sprite,
              "Gui_Assets/Card_Images/ItemCard_Cathedral");
    // The same bonus id had no picture a few lines above, so the lookup must be made again for
    // each build and a miss must not be remembered. The sprite name carries the folder but no
    // extension, for svg as for png.
    EXPECT_EQ(ImageAt(*BonusFactory().GetCard(eCardType::selection, &bonus), "Image_Color/Image")->sprite,
              "Gui_Assets/BonusCard_Images/BonusCard_Local_Guide");
}

TEST_F(CardVisualsTest, OnlySelectionAndDeckCardsOfTheBuildersKindAreBuilt) {
    const jyr::model::ItemCard item = Item("ItemCard_Cathedral");
    const jyr::model::BonusCard bonus = Bonus("BonusCard_Local_Guide");
    // The item builder refuses the big size without a word. The empty log is checked before the
    // bonus builder is called, as that one does write an error.
    EXPECT_EQ(ItemFactory().GetCard(eCardType::big, &item), nullptr);
    EXPECT_TRUE(kit.Log().Lines().empty());
    EXPECT_EQ(BonusFactory().GetCard(eCardType::big, &bonus), nullptr);
    // Compares the whole list, so a second error or another wording fails.
    EXPECT_EQ(kit.Log().Texts(jyr::utils::LogCategory::ERROR),
              std::vector<std::string>{"Do not use GetCard for big card prefer SetFullSizeCard"});

    // The card's kind is checked against the builder: a card of the other kind gives null at a
    // size that is otherwise allowed, and so does a null card.
    EXPECT_EQ(ItemFactory().GetCard(eCardType::deck, &bonus), nullptr);
    EXPECT_EQ(BonusFactory().GetCard(eCardType::deck, &item), nullptr);
    EXPECT_EQ(ItemFactory().GetCard(eCardType::selection, nullptr), nullptr);
    // The cast gives a size that is neither selection nor deck, and the builder has to answer null
    // for it too.
    EXPECT_EQ(BonusFactory().GetCard(static_cast<eCardType>(7), &bonus), nullptr);
}

// The effect table: value text, the one pictogram shown, and the effect description on deck cards.
TEST_F(CardVisualsTest, ABonusCardShowsItsFirstEffect) {
    // One row: the effect ids put on the card, the value and pictogram expected from the first of
    // them, and whether the deck card describes that effect.
    struct Case {
        std::vector<std::string> effects;
        std::string value;
        std::string picto;
        bool described;
    };
    // The second row carries two effects. Value and pictogram still come from the first, +10 and
    // Score_Picto, but the description stays empty, since it is given only for a single effect.
    const Case cases[] = {
        {{"Effect_Score_Add_10"}, "+10", "Score_Picto", true},
        {{"Effect_Score_Add_10", "Effect_Turn_Score_x2"}, "+10", "Score_Picto", false},
        {{"Effect_Turn_Satisfaction_x2"}, "x2", "SatisfactionMulti_Picto", true},
        {{"Effect_Turn_Score_x2"}, "x2", "ScoreMulti_Picto", true},
        {{"Effect_Turn_Budget_Add_3"}, "+3", "Budget_Picto", true},
    };
    jyr::model::BonusCard card = Bonus("BonusCard_Local_Guide");
    for (const Case& c : cases) {
        // Points the card to a new list, so the list it came with is not written into.
        card.effectsIds = std::make_shared<std::vector<std::string>>(c.effects);
        for (eCardType size : {eCardType::selection, eCardType::deck}) {
            eng::SceneObject* built = BonusFactory().GetCard(size, &card);
            ASSERT_NE(built, nullptr);
            EXPECT_EQ(built->Name(), "BonusCard_Local_Guide");
            EXPECT_EQ(TextAt(*built, "Bonus_Indicator/Value")->text, c.value) << c.effects.front();
            // Comparing the full list of active children proves both that the right pictogram is
            // on and that the others are off.
            EXPECT_EQ(ActiveChildren(*built->FindChild("Bonus_Indicator/Pictos")), std::vector<std::string>{c.picto});
            // The cost must stay 2 whatever the effects are.
            EXPECT_EQ(TextAt(*built, "Diamond_Indicator/Value")->text, "2");
            EXPECT_EQ(TextAt(*built, "Title_Text")->text, CardText(card.id, LocMarevoConsts::Loc_Bonus_Card::Name));
            EXPECT_EQ(TextAt(*built, "Bonus_Text")->text, "Bonus");
            // The information block below is checked on the deck card only.
            if (size != eCardType::deck) continue;
            EXPECT_TRUE(built->FindChild("Infos")->IsActiveSelf());
            EXPECT_EQ(TextAt(*built, "Infos/Bonus_info/Text")->text, c.value);
            EXPECT_EQ(ActiveChildren(*built->FindChild("Infos/Bonus_info/Pictos")), std::vector<std::string>{c.picto});
            // For the row with Effect_Score_Add_10 alone this is that effect's description; for
            // the row with two effects it is an empty string.
            EXPECT_EQ(TextAt(*built, "Infos/Text")->text,
                      c.described ? CardText(c.effects.front(), LocMarevoConsts::Loc_Effect::EffectDescription) : "");
        }
    }
}

// No effect, or a first effect the catalogue does not hold: the template's value and pictos stay.
TEST_F(CardVisualsTest, ABonusCardWithoutAKnownEffectKeepsTheTemplatesEffect) {
    jyr::model::BonusCard card = Bonus("BonusCard_Local_Guide");
    // Three lists: no effect at all, an id the catalogue lacks, and an empty id. None of them may
    // stop the card from being built.
    for (const std::vector<std::string>& effects : {std::vector<std::string>{}, {"Effect_Unknown"}, {""}}) {
        card.effectsIds = std::make_shared<std::vector<std::string>>(effects);
        eng::SceneObject* built = BonusFactory().GetCard(eCardType::selection, &card);
        ASSERT_NE(built, nullptr);
        // An empty value and Score_Picto are what the template itself holds, so these checks show
        // that nothing was written over it.
        EXPECT_EQ(TextAt(*built, "Bonus_Indicator/Value")->text, "");
        EXPECT_EQ(ActiveChildren(*built->FindChild("Bonus_Indicator/Pictos")), std::vector<std::string>{"Score_Picto"});
        EXPECT_EQ(TextAt(*built, "Diamond_Indicator/Value")->text, "2");
    }
}

// Calls SetPicto directly, without going through a card's effect list, to cover pairs of property
// and target that the sample effects may not have.
TEST_F(CardVisualsTest, SetPictoShowsTheOneChildOfTheEffect) {
    struct Case {
        Target_Property property;
        Target_Type target;
        std::string picto;
    };
    // Satisfaction and Score have a separate pictogram for a whole turn, while Budget uses the
    // same one for both targets.
    const Case cases[] = {
        {Target_Property::Satisfaction, Target_Type::Turn, "SatisfactionMulti_Picto"},
        {Target_Property::Satisfaction, Target_Type::Card, "Satisfaction_Picto"},
        {Target_Property::Budget, Target_Type::Turn, "Budget_Picto"},
        {Target_Property::Budget, Target_Type::Card, "Budget_Picto"},
        {Target_Property::Score, Target_Type::Turn, "ScoreMulti_Picto"},
        {Target_Property::Score, Target_Type::Card, "Score_Picto"},
    };
    const jyr::model::BonusCard card = Bonus("BonusCard_Local_Guide");
    eng::SceneObject* built = BonusFactory().GetCard(eCardType::deck, &card);
    ASSERT_NE(built, nullptr);
    eng::SceneObject* pictos = built->FindChild("Bonus_Indicator/Pictos");
    // A child that belongs to no effect. It must be switched off too, or it would appear in the
    // list of active children.
    pictos->CreateChild("Other_Picto");
    // The container is reused, so each call must also hide what the call before it showed:
    // SatisfactionMulti_Picto has to go off when the second row turns Satisfaction_Picto on.
    for (const Case& c : cases) {
        OperatorEffect effect;
        // The operator is the same in all rows, so the change between the plain and the Multi
        // pictogram comes from the target type and not from the operator.
        effect.operatorType = Operator_Type::Mult;
        effect.targetProperty = c.property;
        effect.targetType = c.target;
        BonusCardFactory::SetPicto(pictos, effect);
        EXPECT_EQ(ActiveChildren(*pictos), std::vector<std::string>{c.picto});
    }
}

}  // namespace
}  // namespace cardtest
