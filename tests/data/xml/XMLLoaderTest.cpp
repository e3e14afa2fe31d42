/*
 * Runs whole documents through the XML loader and checks the records that come out: lists, dates,
 * numbers, enumerations, polymorphic items and dictionaries. A document is written inline with
 * DataDocument or read from a fixture file, turned into bytes and passed to LoadDatas, which
 * returns the record or null. The log and a stored preference show the other half of the contract:
 * a document that fails to read yields an error and marks the connection as lost, while unknown
 * content passes in silence. Both outlast a single load, so loops over failing cases clear what
 * they are about to check.
 */
#include "data/xml/XMLLoader.h"

#include <functional>

#include <gtest/gtest.h>

#include "data/model/Cards.h"
#include "data/model/LocalizableContentContainer.h"
#include "data/model/Map.h"
#include "data/model/Miscellaneous.h"
#include "data/model/Mission.h"
#include "data/model/Missions.h"
#include "data/model/UIMenu.h"
#include "tests/kit/DataTestKit.h"

namespace {

using namespace jyr::model;
using datatest::DataDocument;
using datatest::ToBytes;
using jyr::utils::XMLLoader;

// The caller has to name the record type, as it occurs in the result and not in the arguments. The
// document element must carry that type's name.
template <class T>
std::shared_ptr<T> Load(const std::string& text) {
    auto bytes = ToBytes(text);
    return XMLLoader::LoadDatas<T>(bytes);
}

class XMLLoaderTest : public datatest::DataTest {
protected:
    // A failed read stores 1 under this key. A preference that was never written does not compare
    // equal to it, so a good load after DeleteAll counts as not lost.
    bool ConnectionMarkedLost() const { return eng::PlayerPrefs::GetString("wasConnectionLost") == "1"; }
};

TEST_F(XMLLoaderTest, CardsOfEachKindReadIntoTheirTypesInFileOrder) {
    auto bytes = datatest::ReadFileBytes(datatest::SourceDir() / "tests/data/fixtures/CardsOfEachKind.xml");
    std::shared_ptr<Cards> cards = XMLLoader::LoadDatas<Cards>(bytes);
    ASSERT_TRUE(cards);
    EXPECT_TRUE(log->Lines().empty());

    // Asserted, not expected: a list pointer is null when its wrapper is absent from the file, and
    // the next lines read through it.
    ASSERT_TRUE(cards->itemCards);
    ASSERT_EQ(cards->itemCards->size(), 1U);
    const ItemCard& item = *cards->itemCards->at(0);
    EXPECT_EQ(item.id, "Card_Harbour_Walk");
    EXPECT_EQ(item.cost, 3);
    EXPECT_EQ(item.colorId, "Blue");
    EXPECT_EQ(item.score, 40);
    EXPECT_EQ(item.locationId, "Area_Harbour");
    EXPECT_EQ(item.categoriesSatisfaction, 5);
    EXPECT_EQ(item.profilesSatisfaction, 4);
    EXPECT_EQ(item.lengthOfStaySatisfaction, 3);
    EXPECT_EQ(item.locationSatisfaction, 2);
    EXPECT_EQ(item.pointOfViewId, "Pov_Harbour_1");
    EXPECT_EQ(*item.categoriesIds, (std::vector<std::string>{"Category_Culture", "Category_Nature"}));
    // An empty wrapper is an empty list; no wrapper is no list at all.
    ASSERT_TRUE(item.lengthOfStaysIds);
    EXPECT_TRUE(item.lengthOfStaysIds->empty());
    EXPECT_FALSE(item.profilesIds);
    EXPECT_EQ(item.releaseDate, MinDateTime());
    EXPECT_EQ(item.state, eElementState::Active);

    // The media keep file order across their two kinds.
    ASSERT_EQ(item.medias->size(), 2U);
    // The two kinds share one list of pointers to a common base, so the cast shows which type was
    // built, and the index shows that its place matches the file.
    auto video = std::dynamic_pointer_cast<MediaVideo>(item.medias->at(0));
    ASSERT_TRUE(video);
    EXPECT_EQ(video->id, "Video_Harbour");
    EXPECT_EQ(*video->missionIdList, std::vector<std::string>{"Mission1"});
    ASSERT_TRUE(video->locationIdList);
    EXPECT_TRUE(video->locationIdList->empty());
    EXPECT_EQ(video->extraPointsForVideos, "Effect_Video_Points");
    auto tip = std::dynamic_pointer_cast<MediaText>(item.medias->at(1));
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->id, "Card_Harbour_Walk_Media_Text_1");

    ASSERT_EQ(cards->bonusCards->size(), 1U);
    const BonusCard& bonus = *cards->bonusCards->at(0);
    EXPECT_EQ(bonus.id, "Bonus_Flyer");
    EXPECT_EQ(*bonus.effectsIds, std::vector<std::string>{"Effect_Score_x2"});
    EXPECT_EQ(bonus.releaseDate, MakeDateTime(2019, 3, 1));
    EXPECT_EQ(bonus.state, eElementState::Inactive);
    EXPECT_EQ(bonus.season, eSeason::Season_02);
    EXPECT_EQ(bonus.extension, eExtension::Extension_03);
    EXPECT_TRUE(bonus.medias && bonus.medias->empty());

    EXPECT_EQ(cards->categories->at(0)->id, "Category_Culture");
    EXPECT_EQ(cards->lengthOfStays->at(0)->id, "LengthOfStay_Weekend");
    EXPECT_EQ(cards->profiles->at(0)->id, "Profil_Family");
    EXPECT_EQ(cards->appentencesToTravel->at(0)->id, "Appetence_Low");

    const Combo& combo = *cards->combos->at(0);
    EXPECT_EQ(combo.id, "Combo_Seaside");
    EXPECT_EQ(combo.cardsIds->size(), 2U);
    EXPECT_EQ(combo.season, eSeason::Season_05);

    const Reward& reward = *cards->tournamentRewards->at(0);
    EXPECT_EQ(reward.id, "Reward_Tournament_Gold");
    EXPECT_EQ(reward.name, "Gold prize");
    // Both rates are exact in binary, their fraction being one half, so plain equality holds
    // without a tolerance.
    EXPECT_EQ(*reward.droprates, (std::vector<float>{25.5F, 74.5F}));
    EXPECT_EQ(reward.rewardCards->at(0)->id, "RewardCard_Hours_3");
    EXPECT_EQ(*reward.rewardCards->at(0)->effectsIds, std::vector<std::string>{"Effect_Hours_3"});

    const OperatorEffect& effect = *cards->operatorEffects->at(0);
    EXPECT_EQ(effect.factor, 2);
    EXPECT_EQ(effect.operatorType, Operator_Type::Add);
    EXPECT_EQ(effect.targetType, Target_Type::Turn);
    EXPECT_EQ(effect.targetProperty, Target_Property::Satisfaction);
    EXPECT_EQ(cards->businessHourEffects->at(0)->numberOfBusinessHour, 3);
}

TEST_F(XMLLoaderTest, DocumentElementMustHaveTheRecordNameAndTheDataNamespace) {
    struct Case {
        const char* what;
        std::string text;
        bool accepted;
    };
    // The namespace decides, not the prefix: a "d" bound to the data namespace is as good as the
    // default one, while the same "d" left undeclared is refused. The name must match in full, so
    // Mission does not pass for Missions.
    const std::vector<Case> cases{
        {"default namespace", DataDocument("Missions", ""), true},
        {"prefixed namespace", "<d:Missions xmlns:d=\"urn:marevo:game-data\"/>", true},
        {"other name", DataDocument("Mission", ""), false},
        {"no namespace", "<Missions/>", false},
        {"other namespace", "<Missions xmlns=\"urn:other\"/>", false},
        {"undeclared prefix", "<d:Missions/>", false},
        {"not XML", "Missions", false},
        {"unclosed", "<Missions xmlns=\"urn:marevo:game-data\">", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reset for each row, or the mark and the error left by one refused document would let a
        // later one pass without setting its own.
        eng::PlayerPrefs::DeleteAll();
        log->Clear();
        std::shared_ptr<Missions> missions = Load<Missions>(c.text);
        // The null result, the stored mark and the logged error must agree: all three for a
        // refused document, none for an accepted one.
        EXPECT_EQ(missions != nullptr, c.accepted);
        EXPECT_EQ(ConnectionMarkedLost(), !c.accepted);
        EXPECT_EQ(log->ContainsError("Problem with scenario loading "), !c.accepted);
    }
}

TEST_F(XMLLoaderTest, ForeignAndUnknownChildrenAreSkippedAndOrderDoesNotMatter) {
    // Both documents must give the same two lists. The second scatters distractions among the
    // wanted items: an unknown element, a number in a list of strings, an element of the right
    // name in a foreign namespace, and attributes that no field takes.
    const std::string ordered = DataDocument(
        "Missions",
        "<ordonnedMissions><string>Mission1</string><string>Mission2</string></ordonnedMissions>"
        "<otherMissions><string>Mission4</string></otherMissions>");
    const std::string shuffled = DataDocument(
        "Missions",
        "<unknown a=\"1\"><string>x</string></unknown>"
        "<otherMissions><string>Mission4</string><number>5</number></otherMissions>"
        "<f:ordonnedMissions xmlns:f=\"urn:foreign\"><f:string>Intruder</f:string></f:ordonnedMissions>"
        "<ordonnedMissions extra=\"y\"><string>Mission1</string><f:string xmlns:f=\"urn:f\">No</f:string>"
        "<string>Mission2</string></ordonnedMissions>",
        "unknownAttribute=\"1\"");
    for (const std::string& text : {ordered, shuffled}) {
        std::shared_ptr<Missions> missions = Load<Missions>(text);
        ASSERT_TRUE(missions);
        EXPECT_EQ(*missions->ordonnedMissions, (std::vector<std::string>{"Mission1", "Mission2"}));
        EXPECT_EQ(*missions->otherMissions, std::vector<std::string>{"Mission4"});
    }
    EXPECT_TRUE(log->Lines().empty());
}

TEST_F(XMLLoaderTest, NoBytesIsAnErrorThatLeavesThePreferenceAlone) {
    // Empty input has a message of its own and, unlike a document that fails to read, does not
    // mark the connection as lost. HasKey is asked instead of the value, so writing anything under
    // the key would fail the test.
    EXPECT_FALSE(XMLLoader::LoadDatas<Cards>({}));
    EXPECT_TRUE(log->ContainsError("Data is empty or null"));
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("wasConnectionLost"));
}

TEST_F(XMLLoaderTest, OneValueThatDoesNotConvertFailsTheWholeFile) {
    struct Case {
        const char* what;
        // Holds the load as a closure because the rows read different record types, and LoadDatas
        // needs its type at compile time.
        std::function<bool()> load;
    };
    // The inner lambdas copy the text they load: they run in the loop further down, when the outer
    // lambda's parameter is long gone.
    auto cards = [](std::string body) { return [body] { return Load<Cards>(DataDocument("Cards", body)) != nullptr; }; };
    auto mission = [](std::string attributes) {
        return [attributes] { return Load<Mission>(DataDocument("Mission", "", attributes)) != nullptr; };
    };
    // The values sit just outside what is accepted: 2147483648 is one above the largest 32-bit
    // integer, the thirtieth of February does not exist, and "mult" differs from an enumeration
    // name by its case. The quiz rows use the xsi prefix without declaring it, so DataDocument has
    // to.
    const std::vector<Case> cases{
        {"enumeration name in the wrong case",
         cards("<operatorEffects><OperatorEffect id=\"E\" operatorType=\"mult\"/></operatorEffects>")},
        {"unknown enumeration element", cards("<combos><Combo id=\"C\"><state>Retired</state></Combo></combos>")},
        {"letters after digits", cards("<itemCards><ItemCard id=\"C\" cost=\"12a\"/></itemCards>")},
        {"integer overflow", cards("<itemCards><ItemCard id=\"C\" score=\"2147483648\"/></itemCards>")},
        {"empty integer", cards("<itemCards><ItemCard id=\"C\" cost=\"\"/></itemCards>")},
        {"impossible date",
         cards("<itemCards><ItemCard id=\"C\"><ReleaseDate>2019-02-30T00:00:00</ReleaseDate></ItemCard></itemCards>")},
        {"date in another form",
         cards("<itemCards><ItemCard id=\"C\"><ReleaseDate>01/03/2019</ReleaseDate></ItemCard></itemCards>")},
        {"decimal comma", cards("<tournamentRewards><Reward><droprates><float>0,5</float></droprates></Reward>"
                                "</tournamentRewards>")},
        {"decimal comma in a mission", mission("satisfactionCoefficient=\"1,5\"")},
        {"integer with a fraction", mission("budget=\"10.5\"")},
        {"boolean word",
         [] {
             return Load<Map>(DataDocument("Map", "<Tutorials><TutorialContainer><Tutorial_Steps>"
                                                  "<TutorialStep isOverlayActive=\"yes\"/>"
                                                  "</Tutorial_Steps></TutorialContainer></Tutorials>")) != nullptr;
         }},
        {"unknown quiz type",
         [] {
             return Load<Miscellaneous>(
                        DataDocument("Miscellaneous", "<Qtes><Qte xsi:type=\"QteVideo\" id=\"Q\"/></Qtes>")) != nullptr;
         }},
        {"quiz type of another namespace",
         [] {
             // QteText is a known type name, but its prefix is bound to another namespace here, so
             // the name alone is not enough.
             return Load<Miscellaneous>(DataDocument(
                        "Miscellaneous", "<Qtes><Qte xmlns:o=\"urn:o\" xsi:type=\"o:QteText\" id=\"Q\"/></Qtes>")) !=
                    nullptr;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::PlayerPrefs::DeleteAll();
        log->Clear();
        EXPECT_FALSE(c.load());
        EXPECT_TRUE(ConnectionMarkedLost());
        // One error, since reading ends at the first bad value. The assertion also guards the
        // index on the next line, where rfind at position 0 compares the start of the message and
        // leaves the rest open.
        ASSERT_EQ(log->Texts(jyr::utils::LogCategory::ERROR).size(), 1U);
        EXPECT_EQ(log->Texts(jyr::utils::LogCategory::ERROR)[0].rfind("Problem with scenario loading ", 0), 0U);
    }
}

// The first failure anywhere in the file, however deep, is the one reported, with its own words and place.
TEST_F(XMLLoaderTest, TheFirstFailureIsReportedWithItsMessageWhereverItLies) {
    struct Case {
        const char* what;
        std::function<bool()> load;
        const char* message;
    };
    auto misc = [](std::string body) {
        return [body] { return Load<Miscellaneous>(DataDocument("Miscellaneous", body)) != nullptr; };
    };
    // The offsets count from the start of the document, including the head that DataDocument
    // writes. The two Qtes rows show it: Qte is at 144 and season at 156, 12 bytes on, because the
    // start tag of that Qte with its id is 12 bytes long. A change to that head, or to text ahead
    // of the element, moves the number.
    const std::vector<Case> cases{
        {"a number four records down",
         misc("<achievements><achievementList><Achievement id=\"A\"><rewards><Reward uniqueID=\"R\"><droprates>"
              "<float>0.5</float><float>half</float></droprates></Reward></rewards></Achievement></achievementList>"
              "</achievements>"),
         "the value 'half' of \"float\" is not a decimal number (element \"float\" at byte 248)"},
        {"an undeclared prefix on a nested element",
         misc("<MediaVideos><MediaVideo id=\"V\"><missionIds><p:string>M</p:string></missionIds></MediaVideo>"
              "</MediaVideos>"),
         "'p' is an undeclared prefix (element \"p:string\" at byte 182)"},
        {"an undeclared prefix in a quiz type",
         misc("<Qtes><Qte xsi:type=\"q:QteText\" id=\"Q\"/></Qtes>"),
         "'q' is an undeclared prefix in xsi:type (element \"Qte\" at byte 144)"},
        {"an enumeration among the release elements",
         misc("<Qtes><Qte id=\"Q\"><season>Season_9</season></Qte></Qtes>"),
         "the value 'Season_9' of \"season\" is not a value of its enumeration (element \"season\" at byte 156)"},
        {"the earlier of two bad values",
         [] {
             // Both values are bad. The timer attribute is part of the Mission start tag and so
             // comes before the nested Turn in the document, although it is the later argument
             // here.
             return Load<Mission>(DataDocument("Mission", "<turns><Turn numberCardSlotAvailable=\"x\"/></turns>",
                                               "timer=\"y\"")) != nullptr;
         },
         "the value 'y' of \"timer\" is not a 32-bit whole number (element \"Mission\" at byte 40)"},
        {"a repeated building in the dictionary",
         [] {
             // The same item goes in twice, and the error names the "value" element, not the key:
             // the repetition is noticed once the pair's value has been reached.
             const std::string item = "<item xmlns=\"\"><key><string>B</string></key><value><string>D</string></value></item>";
             return Load<Map>(DataDocument("Map", "<BuildingToDiorama>" + item + item + "</BuildingToDiorama>")) !=
                    nullptr;
         },
         "the key 'B' is already in the dictionary (element \"value\" at byte 275)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log->Clear();
        EXPECT_FALSE(c.load());
        ASSERT_EQ(log->Texts(jyr::utils::LogCategory::ERROR).size(), 1U);
        EXPECT_EQ(log->Texts(jyr::utils::LogCategory::ERROR)[0], std::string("Problem with scenario loading ") + c.message);
    }
}

TEST_F(XMLLoaderTest, NumbersAndDatesAcceptTheirXmlForms) {
    // Blanks around a number are trimmed, a sign of either kind is read, and a decimal may carry
    // an exponent: 1.5e0 is 1.5.
    std::shared_ptr<Mission> mission = Load<Mission>(
        DataDocument("Mission", "", "budget=\" 120 \" satisfactionMin=\"-20\" satisfactionMax=\"+100\" "
                                    "satisfactionCoefficient=\"1.5e0\""));
    ASSERT_TRUE(mission);
    EXPECT_EQ(mission->budget, 120);
    EXPECT_EQ(mission->satisfactionMin, -20);
    EXPECT_EQ(mission->satisfactionMax, 100);
    EXPECT_FLOAT_EQ(mission->satisfactionCoefficient, 1.5F);

    std::shared_ptr<Cards> cards = Load<Cards>(DataDocument(
        "Cards", "<itemCards>"
                 "<ItemCard id=\"A\"><ReleaseDate>2030-12-31T23:59:59.5</ReleaseDate></ItemCard>"
                 "<ItemCard id=\"B\"><ReleaseDate> 2019-03-01 </ReleaseDate></ItemCard>"
                 "</itemCards>"));
    ASSERT_TRUE(cards);
    // The fraction is a part of a second, not a count of milliseconds: .5 adds 500 of them.
    EXPECT_EQ(cards->itemCards->at(0)->releaseDate,
              MakeDateTime(2030, 12, 31, 23, 59, 59) + std::chrono::milliseconds(500));
    EXPECT_EQ(cards->itemCards->at(1)->releaseDate, MakeDateTime(2019, 3, 1));
}

// Names that differ from the field they fill: the file's spelling is read, the field's is not.
TEST_F(XMLLoaderTest, FieldsAreReadUnderTheNamesTheFilesUse) {
    // These attribute names must stay letter for letter as written, odd spelling included, because
    // the reader matches them exactly and fills fields that are spelled differently.
    std::shared_ptr<Mission> spelled = Load<Mission>(DataDocument(
        "Mission", "",
        "travellerLengthFoStayId=\"LengthOfStay_Week\" numberItemCardsOnScreen=\"6\" numberBonusCardsOnScreen=\"3\""));
    ASSERT_TRUE(spelled);
    EXPECT_EQ(spelled->travellerLengthOfStayId, "LengthOfStay_Week");
    EXPECT_EQ(spelled->numberItemCardOnScreen, 6);
    EXPECT_EQ(spelled->numberBonusCardOnScreen, 3);

    // To the reader the field names are unknown attributes, so the load succeeds and the fields
    // keep their defaults: 8 and 2 on screen, not the 6 and 3 written here.
    std::shared_ptr<Mission> fieldNames = Load<Mission>(DataDocument(
        "Mission", "",
        "travellerLengthOfStayId=\"LengthOfStay_Week\" numberItemCardOnScreen=\"6\" numberBonusCardOnScreen=\"3\""));
    ASSERT_TRUE(fieldNames);
    EXPECT_EQ(fieldNames->travellerLengthOfStayId, "");
    EXPECT_EQ(fieldNames->numberItemCardOnScreen, 8);
    EXPECT_EQ(fieldNames->numberBonusCardOnScreen, 2);
    EXPECT_EQ(fieldNames->numberMinimumBonusCardToValidate, 1);
    EXPECT_EQ(fieldNames->numberMaximumBonusCardValidatedByGeneration, 2);

    // Accepted names stand beside similar ones, so the result tells which was read. The value
    // 00:05:00 shows that timeToWaitForBusinessHourSteps is filled from energyRecoveringTimers,
    // and that the element with the field's own name is passed over.
    std::shared_ptr<Miscellaneous> misc = Load<Miscellaneous>(DataDocument(
        "Miscellaneous",
        "<energyRecoveringTimers><string>00:05:00</string></energyRecoveringTimers>"
        "<timeToWaitForBusinessHourSteps><string>01:00:00</string></timeToWaitForBusinessHourSteps>"
        "<rewardsDay1><Reward uniqueID=\"R1\"/><Reward id=\"R2\"/></rewardsDay1>"
        "<categoriesQte><QteCategory><id>QteCategory_History</id></QteCategory>"
        "<QteCategory id=\"QteCategory_Food\"/></categoriesQte>"
        "<achievements><achievementList><Achievement id=\"A1\" type=\"MissionWon\">"
        "<elementsToValidate><string>Mission1</string></elementsToValidate>"
        "<elementsToValidateIds><string>Mission2</string></elementsToValidateIds>"
        "</Achievement></achievementList>"
        "<achievementsList><Achievement id=\"A2\"/></achievementsList></achievements>"));
    ASSERT_TRUE(misc);
    EXPECT_EQ(*misc->timeToWaitForBusinessHourSteps, std::vector<std::string>{"00:05:00"});
    // A reward takes its id from the uniqueID attribute and a quiz category from a child element,
    // so a plain id attribute leaves both empty.
    EXPECT_EQ(misc->rewardsDay1->at(0)->id, "R1");
    EXPECT_EQ(misc->rewardsDay1->at(1)->id, "");
    EXPECT_EQ(misc->categoriesQte->at(0)->id, "QteCategory_History");
    EXPECT_EQ(misc->categoriesQte->at(1)->id, "");
    ASSERT_TRUE(misc->achievements);
    // The one entry comes from achievementList. Had the element achievementsList been read as
    // well, A2 would be here too or in place of A1.
    ASSERT_EQ(misc->achievements->achievementsList->size(), 1U);
    const Achievement& achievement = *misc->achievements->achievementsList->at(0);
    EXPECT_EQ(achievement.type, AchievementType::MissionWon);
    EXPECT_EQ(*achievement.elementsToValidateIds, std::vector<std::string>{"Mission1"});

    // TutorialContainer is the item name, so Map_Tuto_2 under Tutorial_Container is skipped and
    // one tutorial is left. In the step, the clickableElement attribute fills the field
    // clickableLement, and the attribute spelled like the field is ignored.
    std::shared_ptr<Map> map = Load<Map>(DataDocument(
        "Map", "<Tutorials>"
               "<TutorialContainer id=\"Map_Tuto_1\"><Tutorial_Steps>"
               "<TutorialStep id=\"01\" clickableElement=\"Button_Map\" clickableLement=\"Wrong\"/>"
               "</Tutorial_Steps></TutorialContainer>"
               "<Tutorial_Container id=\"Map_Tuto_2\"/></Tutorials>"));
    ASSERT_TRUE(map);
    ASSERT_EQ(map->tutorials->size(), 1U);
    EXPECT_EQ(map->tutorials->at(0)->tutorialSteps->at(0)->clickableLement, "Button_Map");

    // With nothing but misnamed items the list is still made, because its wrapper is present; it
    // just holds nothing.
    std::shared_ptr<Map> onlyWrongItems =
        Load<Map>(DataDocument("Map", "<Tutorials><Tutorial_Container id=\"Map_Tuto_1\"/></Tutorials>"));
    ASSERT_TRUE(onlyWrongItems);
    ASSERT_TRUE(onlyWrongItems->tutorials);
    EXPECT_TRUE(onlyWrongItems->tutorials->empty());
}

TEST_F(XMLLoaderTest, QuizItemsTakeTheirKindFromTheSchemaType) {
    // Five elements go in and four items come out: QteText as an element name is not an item.
    // Without xsi:type an item is a plain Qte, the same as one that names Qte. The third item
    // binds its prefix after the attribute that uses it, which XML allows since a declaration
    // covers its whole element.
    std::shared_ptr<Miscellaneous> misc = Load<Miscellaneous>(DataDocument(
        "Miscellaneous",
        "<Qtes>"
        "<Qte id=\"Q1\" timer=\"20\" idCategory=\"QteCategory_History\">"
        "<listAnswersIds><string>A1</string><string>A2</string></listAnswersIds>"
        "<listGoodAnswersIds><string>A2</string></listGoodAnswersIds></Qte>"
        "<Qte xsi:type=\"QteText\" id=\"Q2\"><listEffectIds><string>E</string></listEffectIds></Qte>"
        "<Qte xsi:type=\"d:QteCard\" xmlns:d=\"urn:marevo:game-data\" id=\"Q3\"/>"
        "<Qte xsi:type=\"Qte\" id=\"Q4\"/>"
        "<QteText id=\"NotAnItem\"/>"
        "</Qtes>"));
    ASSERT_TRUE(misc);
    ASSERT_EQ(misc->qtes->size(), 4U);
    const Qte& plain = *misc->qtes->at(0);
    // Applied to a reference, typeid gives the type of the object itself, and equality rules out
    // derived types. A cast would not: a QteText would pass as a Qte.
    EXPECT_EQ(typeid(plain), typeid(Qte));
    EXPECT_EQ(plain.timer, 20);
    EXPECT_EQ(plain.idCategory, "QteCategory_History");
    EXPECT_EQ(plain.listAnswersIds->size(), 2U);
    EXPECT_FALSE(plain.listConditionalCardsIds);
    const Qte& text = *misc->qtes->at(1);
    EXPECT_EQ(typeid(text), typeid(QteText));
    EXPECT_EQ(*text.listEffectIds, std::vector<std::string>{"E"});
    const Qte& card = *misc->qtes->at(2);
    EXPECT_EQ(typeid(card), typeid(QteCard));
    const Qte& named = *misc->qtes->at(3);
    EXPECT_EQ(typeid(named), typeid(Qte));
}

TEST_F(XMLLoaderTest, MapLocationsAndTheBuildingDictionary) {
    std::shared_ptr<Map> map = Load<Map>(DataDocument(
        "Map",
        "<locations><Location id=\"Location_OldTown\">"
        "<accomodations><Accomodation id=\"Acc_1\" cost=\"30\" accomodationType=\"Four_Stars\">"
        "<effectsIds><string>E</string></effectsIds></Accomodation></accomodations>"
        "<locationByAppetenceIds>"
        "<SerializableKeyValueOfStringListOfString><key>Appetence_High</key>"
        "<value>Area_A</value><value>Area_B</value><value>Area_C</value></SerializableKeyValueOfStringListOfString>"
        "<SerializableKeyValueOfStringListOfString><key>Appetence_Low</key></SerializableKeyValueOfStringListOfString>"
        "</locationByAppetenceIds>"
        "<pickers><Picker id=\"P1\" mainBuilding=\"B1\" zoomLevel=\"0.75\">"
        "<buildingIdList><string>B1</string></buildingIdList></Picker></pickers>"
        "</Location></locations>"
        "<Dioramas><Diorama id=\"D1\"><buildings><string>B1</string></buildings>"
        "<pointsOfView><PointOfView id=\"Pov_1\" building=\"Card_A\"/></pointsOfView></Diorama></Dioramas>"
        "<BuildingToDiorama><item xmlns=\"\"><key><string>B1</string></key><value><string>D1</string></value></item>"
        "</BuildingToDiorama>"));
    ASSERT_TRUE(map);
    const Location& location = *map->locations->at(0);
    const Accomodation& accomodation = *location.accomodations->at(0);
    EXPECT_EQ(accomodation.cost, 30);
    EXPECT_EQ(accomodation.accomodationType, Accomodation_Type::Four_Stars);
    // In these pairs the value element repeats directly under the entry, so Area_A, Area_B and
    // Area_C make one list under Appetence_High. A pair with no value, like Appetence_Low, gets an
    // empty list, whereas an absent wrapper such as that of videoIdList leaves null.
    ASSERT_EQ(location.locationByAppetenceIds->size(), 2U);
    EXPECT_EQ(location.locationByAppetenceIds->at(0)->key, "Appetence_High");
    EXPECT_EQ(*location.locationByAppetenceIds->at(0)->value, (std::vector<std::string>{"Area_A", "Area_B", "Area_C"}));
    EXPECT_TRUE(location.locationByAppetenceIds->at(1)->value->empty());
    EXPECT_FALSE(location.videoIdList);
    EXPECT_FLOAT_EQ(location.pickers->at(0)->zoomLevel, 0.75F);
    EXPECT_EQ(map->dioramas->at(0)->pointsOfView->at(0)->building, "Card_A");
    ASSERT_TRUE(map->buildingToDiorama);
    ASSERT_NE(map->buildingToDiorama->Find("B1"), nullptr);
    EXPECT_EQ(*map->buildingToDiorama->Find("B1"), "D1");

    // An empty Map is a valid document. Its absent parts are null, so code that uses a record has
    // to test a list or the dictionary before reading through it.
    std::shared_ptr<Map> bare = Load<Map>(DataDocument("Map", ""));
    ASSERT_TRUE(bare);
    EXPECT_FALSE(bare->buildingToDiorama);
    EXPECT_FALSE(bare->locations);
}

TEST_F(XMLLoaderTest, UIMenuRecord) {
    // Element names and fields differ here too: tips fills loadingTips and countries fills
    // countriesList. The display time is a child element, not an attribute.
    std::shared_ptr<UIMenu> menu = Load<UIMenu>(DataDocument(
        "UIMenu", "<Display_Time_Per_Character>0.08</Display_Time_Per_Character>"
                  "<tips><LoadingTip id=\"Tip_1\"/></tips><countries><CountryList id=\"Country_FR\"/></countries>"));
    ASSERT_TRUE(menu);
    EXPECT_FLOAT_EQ(menu->displayTimePerCharacter, 0.08F);
    EXPECT_EQ(menu->loadingTips->at(0)->id, "Tip_1");
    EXPECT_EQ(menu->countriesList->at(0)->id, "Country_FR");
}

}  // namespace
