// The full-size cards of the zoomed card popup, filled in place on the shipped scene.
#include <gtest/gtest.h>

#include "core/log/LogCategory.h"
#include "data/model/LocMarevoConsts.h"
#include "engine/object/Lifetime.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/mission_views/CardVisualsFixture.h"

namespace cardtest {
namespace {

using jyr::model::LocMarevoConsts;

// A text media with nothing but its id, which is the key under which the tip's text is looked up.
// It is returned as the base type, because that is what a card's medias list holds.
std::shared_ptr<jyr::model::Media> Tip(const std::string& id) {
    auto media = std::make_shared<jyr::model::MediaText>();
    media->id = id;
    return media;
}

// Adds access to the popup's two holders, to the list of tips on a holder's back, and a small
// imitation of the game boards from which bonus links are copied.
class FullSizeCardTest : public CardVisualsTest {
protected:
    eng::SceneObject& Holder(const std::string& name) {
        return *uiRoot->RequireChild("Canvas/UI/Popups/FullCard_Popup/" + name);
    }
    eng::SceneObject& TipList(eng::SceneObject& holder) {
        return *holder.RequireChild("Back/Scroll View/Viewport/Content");
    }

    // A card as played on a board, with bonus-link indicators named as given.
    eng::SceneObject& Boards(const std::string& cardId, const std::vector<std::string>& links) {
        eng::SceneObject& boards = eng::CreateObject("GameBoards");
        eng::RectTransform::Of(boards);
        // The card's object is named after its id, and its links sit below "BonusLinks", giving
        // paths such as Board_1/ItemCard_Cathedral/BonusLinks/Link_2.
        eng::SceneObject& played = boards.CreateChild("Board_1").CreateChild(cardId);
        eng::SceneObject& playedLinks = played.CreateChild("BonusLinks");
        // Links stand 40 apart, at x 0, 40, 80 and so on, so a copy put at the wrong link's place
        // is noticed.
        float x = 0.0f;
        for (const std::string& link : links) {
            eng::RectTransform::Of(playedLinks.CreateChild(link)).anchoredPosition = {x, 5.0f};
            x += 40.0f;
        }
        return boards;
    }
};

TEST_F(FullSizeCardTest, AnItemCardFillsBothSidesOfItsHolder) {
    const jyr::model::ItemCard card = Item("ItemCard_Cathedral");
    eng::SceneObject& holder = Holder("Card");
    // These boards hold only a card named "Other", so there are no links to repeat for the
    // cathedral.
    ItemFactory().SetFullSizeCard(&card, &holder, &Boards("Other", {}));

    EXPECT_EQ(holder.Name(), "Card");
    // The same colour name gives two colours: with true as second argument the one expected on
    // texts and bullets, with false the one expected on the picture area.
    const eng::Color text = ItemFactory().GetColor("Ochre", true, true);
    EXPECT_EQ(TextAt(holder, "Front/Title_Text")->text, CardText(card.id, LocMarevoConsts::Loc_Item_Card::Name));
    EXPECT_EQ(TextAt(holder, "Front/Text")->text, CardText(card.id, LocMarevoConsts::Loc_Item_Card::Description));
    EXPECT_EQ(TextAt(holder, "Front/Target_Indicator/Value")->text, "40");
    // The separator shows that several profiles were joined into one text, without fixing which
    // ones.
    EXPECT_EQ(TextAt(holder, "Front/Info_Profil/Text")->text.find(", ") != std::string::npos, true);
    EXPECT_EQ(TextAt(holder, "Back/Title_Text")->text, CardText(card.id, LocMarevoConsts::Loc_Item_Card::Name));
    EXPECT_TRUE(Near(ImageAt(holder, "Back/Image_Color")->color, ItemFactory().GetColor("Ochre", false, true)));
    EXPECT_EQ(TextAt(holder, "Back/Title2_Text")->text, "More information");
    EXPECT_TRUE(Near(TextAt(holder, "Back/Title2_Text")->color, text));

    // One row per media. Fatal, because the first row is read right below.
    ASSERT_EQ(TipList(holder).ChildCount(), card.medias->size());
    eng::SceneObject& tip = *TipList(holder).GetChild(0);
    EXPECT_TRUE(Near(ImageAt(tip, "Puce")->color, text));
    EXPECT_EQ(TextAt(tip, "Text")->text, CardText(card.medias->front()->id, LocMarevoConsts::Loc_Media_Text::Tips));
    // Each unexpected message becomes a failure of its own, so the test output names it instead of
    // only giving a count.
    for (const std::string& line : kit.Log().Texts(jyr::utils::LogCategory::WARNING)) ADD_FAILURE() << line;
    for (const std::string& line : kit.Console().Texts(eng::ConsoleStream::Error)) ADD_FAILURE() << line;
}

// Filled again: exactly the second card's tips, and the bonus links of the second card only.
TEST_F(FullSizeCardTest, FillingAgainReplacesTheTipsAndTheBonusLinks) {
    jyr::model::ItemCard first = Item("ItemCard_Cathedral");
    // Two tips for the first card and three for the second make leftovers visible: if the old rows
    // stayed, the second fill would show 5 instead of 3.
    first.medias = std::make_shared<std::vector<std::shared_ptr<jyr::model::Media>>>(
        std::vector{Tip("ItemCard_Cathedral_Media_Text_1"), Tip("ItemCard_Old_Town_Walk_Media_Text_1")});
    jyr::model::ItemCard second = Item("ItemCard_Old_Town_Walk");
    second.medias =
        std::make_shared<std::vector<std::shared_ptr<jyr::model::Media>>>(std::vector{Tip("A"), Tip("B"), Tip("C")});
    eng::SceneObject& holder = Holder("Card");
    // Only the first card is on the boards to begin with, so the second fill has to end with no
    // links at all.
    eng::SceneObject& boards = Boards("ItemCard_Cathedral", {"Link_1", "Link_2"});

    ItemFactory().SetFullSizeCard(&first, &holder, &boards);
    EXPECT_EQ(TipList(holder).ChildCount(), 2u);
    eng::SceneObject& links = *holder.RequireChild("Front/BonusLinks");
    ASSERT_EQ(links.ChildCount(), 2u);
    EXPECT_EQ(links.GetChild(0)->Name(), "Link_1");
    EXPECT_EQ(links.GetChild(1)->Name(), "Link_2");
    // Each copy keeps the place on screen of the link it copies.
    const eng::Rect original =
        eng::RectTransform::Of(*boards.RequireChild("Board_1/ItemCard_Cathedral/BonusLinks/Link_2")).GetWorldRect();
    // World rectangles are compared because the copy hangs below another parent, where equal
    // anchored positions would not mean the same place on screen.
    const eng::Rect copy = eng::RectTransform::Of(*links.GetChild(1)).GetWorldRect();
    EXPECT_NEAR(copy.min.x, original.min.x, 0.01f);
    EXPECT_NEAR(copy.min.y, original.min.y, 0.01f);

    ItemFactory().SetFullSizeCard(&second, &holder, &boards);
    // A tick runs before counting, so that children whose removal waits for the end of a frame are
    // gone.
    kit.Tick();
    EXPECT_EQ(TipList(holder).ChildCount(), 3u);
    EXPECT_EQ(links.ChildCount(), 0u);  // the second card is not on the boards

    // Once the second card is played with a link of its own, only that one is repeated.
    eng::SceneObject& secondLinks = boards.RequireChild("Board_1")->CreateChild(second.id).CreateChild("BonusLinks");
    eng::RectTransform::Of(secondLinks.CreateChild("Link_3"));
    // Filling with the first card once more puts its two links back, so the single Link_3
    // afterwards proves both that the old links were removed and that the new one was copied.
    ItemFactory().SetFullSizeCard(&first, &holder, &boards);
    ItemFactory().SetFullSizeCard(&second, &holder, &boards);
    kit.Tick();
    ASSERT_EQ(links.ChildCount(), 1u);
    EXPECT_EQ(links.GetChild(0)->Name(), "Link_3");
}

TEST_F(FullSizeCardTest, ABonusCardFillsItsHolderInTheTemplatesBonusColour) {
    jyr::model::BonusCard card = Bonus("BonusCard_Happy_Hour");
    // Replacing the list makes the number of tips known, whatever the sample content gives this
    // card.
    card.medias = std::make_shared<std::vector<std::shared_ptr<jyr::model::Media>>>(
        std::vector{Tip("ItemCard_Cathedral_Media_Text_1")});
    eng::SceneObject& holder = Holder("BonusCard");
    // Read before filling: a bonus card has no colour name of its own here, and the colour that
    // the holder's title already has is the one expected on the back's heading and bullets.
    const eng::Color bonusColor = TextAt(holder, "Front/Title_Text")->color;
    BonusFactory().SetFullSizeCard(&card, &holder, nullptr);

    EXPECT_EQ(TextAt(holder, "Front/Title_Text")->text, CardText(card.id, LocMarevoConsts::Loc_Bonus_Card::Name));
    EXPECT_EQ(TextAt(holder, "Front/Text")->text, CardText(card.id, LocMarevoConsts::Loc_Bonus_Card::Description));
    // The effect text is looked up by the effect's id and not by the card's, so cards with the
    // same effect can share it.
    EXPECT_EQ(TextAt(holder, "Front/Effect_Text")->text,
              CardText("Effect_Turn_Satisfaction_x2", LocMarevoConsts::Loc_Effect::EffectDescription));
    EXPECT_EQ(TextAt(holder, "Front/Bonus_Indicator/Value")->text, "x2");
    EXPECT_EQ(TextAt(holder, "Front/Bonus_Info/Text")->text, "x2");
    // Comparing the whole list also proves that the other pictos are hidden.
    EXPECT_EQ(ActiveChildren(*holder.RequireChild("Front/Bonus_Info/Pictos")),
              std::vector<std::string>{"SatisfactionMulti_Picto"});
    EXPECT_EQ(TextAt(holder, "Back/Title_Text")->text, CardText(card.id, LocMarevoConsts::Loc_Bonus_Card::Name));
    EXPECT_EQ(TextAt(holder, "Back/Title2_Text")->text, "More information");
    EXPECT_TRUE(Near(TextAt(holder, "Back/Title2_Text")->color, bonusColor));
    ASSERT_EQ(TipList(holder).ChildCount(), 1u);
    EXPECT_TRUE(Near(ImageAt(*TipList(holder).GetChild(0), "Puce")->color, bonusColor));
    for (const std::string& line : kit.Log().Texts(jyr::utils::LogCategory::WARNING)) ADD_FAILURE() << line;
    for (const std::string& line : kit.Console().Texts(eng::ConsoleStream::Error)) ADD_FAILURE() << line;
}

// A layout without "Bonus_Indicator" shows the effect in "Target_Indicator"; with both, "Bonus_Indicator" wins.
TEST_F(FullSizeCardTest, TheEffectGoesToTheBonusIndicatorOrElseTheTargetIndicator) {
    const jyr::model::BonusCard card = Bonus("BonusCard_Discount");  // Add 3 to the turn's budget
    for (bool withBonusIndicator : {false, true}) {
        // A new holder for each round, so nothing written in the first round can satisfy the
        // second.
        eng::SceneObject& holder = eng::CreateObject("Holder");
        eng::SceneObject& front = holder.CreateChild("Front");
        for (const char* name : {"Target_Indicator", "Bonus_Indicator"}) {
            if (std::string(name) == "Bonus_Indicator" && !withBonusIndicator) continue;
            eng::SceneObject& indicator = front.CreateChild(name);
            // A marker text: an indicator that still reads "template" was not touched by the
            // factory.
            indicator.CreateChild("Value").AddComponent<eng::Text>().text = "template";
            eng::SceneObject& pictos = indicator.CreateChild("Pictos");
            // The starting state is the reverse of the wanted one, so the factory must both hide
            // the score picto and show the budget picto to pass.
            pictos.CreateChild("Score_Picto");
            pictos.CreateChild("Budget_Picto").SetActive(false);
        }
        BonusFactory().SetFullSizeCard(&card, &holder, nullptr);
        // In the first round only the target indicator exists and takes "+3". In the second the
        // bonus indicator takes it and the target indicator keeps its marker.
        EXPECT_EQ(TextAt(front, "Target_Indicator/Value")->text, withBonusIndicator ? "template" : "+3");
        if (withBonusIndicator) {
            EXPECT_EQ(TextAt(front, "Bonus_Indicator/Value")->text, "+3");
        }
        const char* shown = withBonusIndicator ? "Bonus_Indicator/Pictos" : "Target_Indicator/Pictos";
        EXPECT_EQ(ActiveChildren(*front.RequireChild(shown)), std::vector<std::string>{"Budget_Picto"});
    }
}

// A layout missing children: each required miss is reported, its step skipped, and the rest still filled;
// a card without texts shows the localisation's "ERROR".
TEST_F(FullSizeCardTest, MissingChildrenAndTextsLeaveTheRestOfTheCardBuilt) {
    jyr::model::ItemCard card = Item("ItemCard_Cathedral");
    // Only the id changes, so the text lookups find nothing while the card's own values stay,
    // which is why the target below still reads 40.
    card.id = "ItemCard_Without_Texts";
    eng::SceneObject& holder = eng::CreateObject("Holder");
    eng::SceneObject& front = holder.CreateChild("Front");
    // The layout has just a title and a target value. "Back" is missing as a whole, and the blocks
    // expected on the front are missing one by one.
    front.CreateChild("Title_Text").AddComponent<eng::Text>();
    front.CreateChild("Target_Indicator").CreateChild("Value").AddComponent<eng::Text>();
    ItemFactory().SetFullSizeCard(&card, &holder, nullptr);

    EXPECT_EQ(TextAt(front, "Title_Text")->text, "ERROR");
    EXPECT_EQ(TextAt(front, "Target_Indicator/Value")->text, "40");
    for (const char* missing : {"Image_Color", "Diamond_Indicator", "Info_Loc", "Info_Stopover", "Back"}) {
        EXPECT_TRUE(kit.Console().Contains("Missing Component " + std::string(missing))) << missing;
    }
}

// Covers four refusals: an item factory given a bonus card, a bonus factory given an item card, no
// holder, and no card.
TEST_F(FullSizeCardTest, ACardOfTheOtherKindOrNoHolderFillsNothing) {
    const jyr::model::ItemCard item = Item("ItemCard_Cathedral");
    const jyr::model::BonusCard bonus = Bonus("BonusCard_Discount");
    eng::SceneObject& itemHolder = Holder("Card");
    eng::SceneObject& bonusHolder = Holder("BonusCard");
    ItemFactory().SetFullSizeCard(&bonus, &itemHolder, nullptr);
    BonusFactory().SetFullSizeCard(&item, &bonusHolder, nullptr);
    ItemFactory().SetFullSizeCard(&item, nullptr, nullptr);
    BonusFactory().SetFullSizeCard(nullptr, &bonusHolder, nullptr);
    EXPECT_EQ(TextAt(itemHolder, "Front/Title_Text")->text, "");
    EXPECT_EQ(TextAt(bonusHolder, "Front/Title_Text")->text, "");
    // Lines() is read without choosing a category, so these refusals must be silent and not merely
    // free of warnings. This relies on SetUp having cleared the log.
    EXPECT_TRUE(kit.Log().Lines().empty());
}

}  // namespace
}  // namespace cardtest
