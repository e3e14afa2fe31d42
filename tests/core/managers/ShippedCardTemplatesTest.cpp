// The card templates and the full-size card holders of the shipped assets
// hold every child the card builders fill, with the component each needs,
// and every sprite they name exists.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/utils/SceneObjectUtils.h"
#include "core/utils/UIConsts.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/kit/ShellFixture.h"

namespace {

using jyr::utils::SceneObjectUtils;
using jyr::utils::UIConsts;

// Tells ExpectParts which component a part must carry. Object asks only that the node exists.
enum class Kind { Object, Text, Image };
struct Part {
    std::string path;  // names looked up one below the other, '/'-separated
    Kind kind;
};

// Shared by the mission card, the game card and the front of the zoomed item card. A name added
// here becomes required in each of them.
const std::vector<Part> ITEM_HEADER = {
    {"Image_Color", Kind::Image},
    {"Image_Color/Image", Kind::Image},
    {"Info_Text", Kind::Text},
    {"Diamond_Indicator/Value", Kind::Text},
    {"Target_Indicator/Value", Kind::Text},
    {"Title_Text", Kind::Text},
};
const std::vector<Part> ITEM_DESCRIPTION = {
    {"Info_Loc/Text", Kind::Text},       {"Info_Loc/Picto", Kind::Image},      {"Info_Purpose/Text", Kind::Text},
    {"Info_Purpose/Picto", Kind::Image}, {"Info_Profil/Text", Kind::Text},     {"Info_Profil/Picto", Kind::Image},
    {"Info_Stopover/Text", Kind::Text},  {"Info_Stopover/Picto", Kind::Image},
};
const std::vector<Part> BONUS_EFFECT_AND_HEADER = {
    {"Bonus_Indicator/Value", Kind::Text},
    {"Bonus_Indicator/Pictos", Kind::Object},
    {"Diamond_Indicator/Value", Kind::Text},
    {"Title_Text", Kind::Text},
    {"Bonus_Text", Kind::Text},
    {"Image_Color/Image", Kind::Image},
};
// Used only for the two templates of the mission side, the mission card and its bonus card; the
// in-game cards and the zoomed holders are not asked for these nodes.
const std::vector<Part> SELECTION_EXTRAS = {
    {"Info_Button", Kind::Object},
    {"Disabled", Kind::Object},
    {"ToggleSelected", Kind::Object},
    {"CardSelected", Kind::Image},
};
const std::vector<Part> BACK = {
    {"Title_Text", Kind::Text},
    {"Title2_Text", Kind::Text},
    {"Scroll View/Viewport/Content", Kind::Object},
};
// Names are matched against a picto container by ExpectPictos, which also wants an Image on each.
const std::vector<std::string> PICTOS = {"Score_Picto", "ScoreMulti_Picto", "Satisfaction_Picto",
                                         "SatisfactionMulti_Picto", "Budget_Picto"};

// Flattens several part lists into one, putting the prefix before each path: with "Front/", the
// part "Title_Text" becomes "Front/Title_Text". The kinds are kept. Calls can be nested, because a
// joined list is itself a valid element of the outer call, which is how the front and back of a
// holder are combined.
std::vector<Part> Joined(std::initializer_list<std::vector<Part>> lists, const std::string& prefix = "") {
    std::vector<Part> all;
    for (const auto& list : lists) {
        for (const Part& part : list) all.push_back({prefix + part.path, part.kind});
    }
    return all;
}

class ShippedCardTemplatesTest : public testing_support::ShellFixture {
protected:
    // Each name of the path as the builders find it: the first descendant of that name.
    static void ExpectParts(eng::SceneObject& root, const std::vector<Part>& parts, const std::string& where) {
        for (const Part& part : parts) {
            eng::SceneObject* node = &root;
            std::size_t begin = 0;
            // Walks the path one name at a time. For "Image_Color/Image", 17 characters long, the
            // first round takes characters 0 to 10 and sets begin to 12; the second finds no
            // further slash, takes the rest and sets begin to 18, which ends the loop. A name that
            // is not found makes node null and ends it early, so null is never searched.
            while (node != nullptr && begin <= part.path.size()) {
                std::size_t end = part.path.find('/', begin);
                if (end == std::string::npos) end = part.path.size();
                // The search goes to any depth below the current node, so two names joined by a
                // slash need not be parent and direct child in the asset.
                node = SceneObjectUtils::GetSceneObjectInChildrenRecursivly(node, part.path.substr(begin, end - begin),
                                                                            false);
                begin = end + 1;
            }
            // Leaves ExpectParts at the first node that cannot be found, so the parts after it go
            // unchecked; the calling test carries on. A wrong component below is only recorded,
            // and the loop continues.
            ASSERT_NE(node, nullptr) << where << ": " << part.path;
            if (part.kind == Kind::Text) {
                EXPECT_NE(node->GetComponent<eng::Text>(), nullptr) << where << ": " << part.path;
            }
            if (part.kind == Kind::Image) {
                EXPECT_NE(node->GetComponent<eng::Image>(), nullptr) << where << ": " << part.path;
            }
        }
    }
    static void ExpectPictos(eng::SceneObject& pictos, const std::string& where) {
        for (const std::string& name : PICTOS) {
            // Unlike ExpectParts, this looks the name up with FindChild from the container itself,
            // so the caller has to pass the container and not the card.
            eng::SceneObject* picto = pictos.FindChild(name);
            ASSERT_NE(picto, nullptr) << where << ": " << name;
            EXPECT_NE(picto->GetComponent<eng::Image>(), nullptr) << where << ": " << name;
        }
    }
    // Every sprite an image of the tree names is one of our SVG sources.
    void ExpectSpritesExist(eng::SceneObject& root, const std::string& where) {
        const std::filesystem::path sources = kit.AssetsRoot();
        for (eng::Image* image : root.GetComponentsInChildren<eng::Image>(true)) {
            // An image without a sprite name has nothing to look for. Otherwise the name is a path
            // relative to the assets root without its extension: "A/B" is looked up as A/B.svg.
            if (image->sprite.empty()) continue;
            EXPECT_TRUE(std::filesystem::exists(sources / (image->sprite + ".svg"))) << where << ": " << image->sprite;
        }
    }
};

TEST_F(ShippedCardTemplatesTest, EveryCardTemplateHoldsWhatItsBuilderFills) {
    struct Template {
        std::string path;
        std::vector<Part> parts;
        // Paths, from the card's root, of the nodes that must hold the five pictos. Each is also
        // listed in parts as a plain object.
        std::vector<std::string> pictoContainers;
    };
    // Each row pairs a template with the parts lists that apply to it. The in-game bonus card has
    // two picto containers, one for its indicator and one inside its infos, so both are checked.
    const std::vector<Template> templates = {
        {UIConsts::MISSION_CARD_TEMPLATE_PATH, Joined({ITEM_HEADER, SELECTION_EXTRAS}), {}},
        {UIConsts::GAME_CARD_TEMPLATE_PATH, Joined({ITEM_HEADER, ITEM_DESCRIPTION, {{"BonusLinks", Kind::Object}}}), {}},
        {UIConsts::MISSION_BONUS_CARD_TEMPLATE_PATH,
         Joined({BONUS_EFFECT_AND_HEADER, SELECTION_EXTRAS}),
         {"Bonus_Indicator/Pictos"}},
        {UIConsts::BONUS_GAME_CARD,
         Joined({BONUS_EFFECT_AND_HEADER,
                 {{"Infos/Text", Kind::Text},
                  {"Infos/Bonus_info/Text", Kind::Text},
                  {"Infos/Bonus_info/Pictos", Kind::Object}}}),
         {"Bonus_Indicator/Pictos", "Infos/Bonus_info/Pictos"}},
        {UIConsts::CARD_TIP_TEMPLATE, {{"Puce", Kind::Image}, {"Text", Kind::Text}}, {}},
    };
    for (const Template& t : templates) {
        eng::SceneObject* card = eng::Instantiate(t.path);
        ASSERT_NE(card, nullptr) << t.path;
        ExpectParts(*card, t.parts, t.path);
        // The container is dereferenced at once. ExpectParts has already reported it by path if it
        // could not be found.
        for (const std::string& container : t.pictoContainers) ExpectPictos(*card->RequireChild(container), t.path);
        ExpectSpritesExist(*card, t.path);
    }
    // Turns each console error into a failure of its own, so the output shows its text. It runs
    // after the loop and so covers the building of all five templates.
    for (const std::string& line : kit.Console().Texts(eng::ConsoleStream::Error)) ADD_FAILURE() << line;
}

// The zoomed card's two holders and the colour table, in both phone layouts.
TEST_F(ShippedCardTemplatesTest, TheUserInterfaceScenesHoldTheFullSizeCardsAndTheColourTable) {
    // Describes both faces of the holder in one list. The item's back needs an Image_Color of its
    // own, which the bonus card's back is not asked for.
    const std::vector<Part> itemHolder =
        Joined({Joined({ITEM_HEADER, ITEM_DESCRIPTION, {{"BonusLinks", Kind::Object}, {"Text", Kind::Text}}}, "Front/"),
                Joined({BACK, {{"Image_Color", Kind::Image}}}, "Back/")});
    const std::vector<Part> bonusHolder = Joined({Joined({BONUS_EFFECT_AND_HEADER,
                                                          {{"Text", Kind::Text},
                                                           {"Effect_Text", Kind::Text},
                                                           {"Bonus_Info/Text", Kind::Text},
                                                           {"Bonus_Info/Pictos", Kind::Object}}},
                                                         "Front/"),
                                                  Joined({BACK}, "Back/")});
    for (const char* scene : {"UIScene_Mobile", "UIScene_Mobile_3"}) {
        eng::SceneObject& root = LoadScene(scene);
        eng::SceneObject* item = root.RequireChild("Canvas/UI/Popups/FullCard_Popup/Card");
        eng::SceneObject* bonus = root.RequireChild("Canvas/UI/Popups/FullCard_Popup/BonusCard");
        // Both holders are dereferenced below, so the test stops here if either is null.
        ASSERT_TRUE(item && bonus) << scene;
        ExpectParts(*item, itemHolder, scene);
        ExpectParts(*bonus, bonusHolder, scene);
        ExpectPictos(*bonus->RequireChild("Front/Bonus_Indicator/Pictos"), scene);
        ExpectPictos(*bonus->RequireChild("Front/Bonus_Info/Pictos"), scene);
        ExpectSpritesExist(*item, scene);
        ExpectSpritesExist(*bonus, scene);

        eng::SceneObject* colors = root.RequireChild("Colors");
        ASSERT_NE(colors, nullptr) << scene;
        for (const char* id : {"Blue", "Gold", "Green", "Ochre", "Red", "Yellow"}) {
            // Each id stands for two images, for example "Blue" and "Blue_Text", so the six ids
            // require twelve nodes under Colors.
            for (const std::string& name : {std::string(id), std::string(id) + "_Text"}) {
                ASSERT_NE(colors->FindChild(name), nullptr) << scene << ": " << name;
                EXPECT_NE(colors->FindChild(name)->GetComponent<eng::Image>(), nullptr) << scene << ": " << name;
            }
        }
        ExpectSpritesExist(*colors, scene);
    }
    for (const std::string& line : kit.Console().Texts(eng::ConsoleStream::Error)) ADD_FAILURE() << line;
}

}  // namespace
