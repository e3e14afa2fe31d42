/*
 * Maps the names used in the XML data to the fields of the model records, as one constexpr table
 * per record type. Each ReadRecord overload passes its record to ReadMembers, and the XmlMembers
 * specialisation for that type says which attributes and elements belong to which fields. Groups
 * of members shared by several records are built by small templates and joined with a record's own
 * entries. The quiz list, the building dictionary and the localisation table have hand-written
 * readers, which their tables refer to by function pointer. A specialisation has to be declared
 * before anything instantiates the template for its type, so tables of contained records stand
 * above those of their containers.
 */
#include "data/xml/RecordReaders.h"

#include <array>

#include "data/model/Consts.h"
#include "data/xml/DictionaryReader.h"
#include "data/xml/XmlMembers.h"

namespace jyr::utils::xml {

using namespace jyr::model;

// --- Shared groups of members -------------------------------------------------

namespace {

// The "state", "season" and "extension" elements that many records share.
template <class R>
constexpr std::array<ElementMember<R>, 3> ReleaseElements() {
    using M = Members<R>;
    // M depends on R here, so the word "template" is needed for the compiler to read the angle
    // bracket as an argument list. The full specialisations below use a concrete M and do without
    // it. A fourth entry won't compile until the 3 in the return type is raised.
    return {M::template Child<&R::state>("state"), M::template Child<&R::season>("season"),
            M::template Child<&R::extension>("extension")};
}

// Records whose only field is the attribute "id".
template <class R>
constexpr std::array<AttributeMember<R>, 1> IdAttribute() {
    // The field must be called id and the attribute "id". Reward, with its "uniqueID", and
    // QteCategory, whose id is an element, therefore write their own entries.
    return {Members<R>::template Value<&R::id>("id")};
}

// The attributes that ItemCard and BonusCard have in common. An entry added here is read for both,
// and both types then need the field.
template <class R>
constexpr std::array<AttributeMember<R>, 3> CardAttributes() {
    using M = Members<R>;
    return {M::template Value<&R::id>("id"), M::template Value<&R::cost>("cost"),
            M::template Value<&R::colorId>("colorId")};
}

template <class R>
constexpr std::array<ElementMember<R>, 6> CardElements() {
    using M = Members<R>;
    // Three release entries and three of its own give the 6 in the return type. "MediaText" and
    // "MediaVideo" both lead to `medias`, so one field receives both kinds of media. "ReleaseDate"
    // is capitalised, unlike the three names joined before it.
    return members::Join(ReleaseElements<R>(),
                         std::array{M::template Child<&R::releaseDate>("ReleaseDate"),
                                    M::template Append<&R::medias, MediaText>("MediaText"),
                                    M::template Append<&R::medias, MediaVideo>("MediaVideo")});
}

}  // namespace

// --- Cards ------------------------------------------------------------------

template <>
struct XmlMembers<MediaText> {
    // No itemName is given here; the card elements above name "MediaText" themselves when they
    // append to `medias`.
    static constexpr auto attributes = IdAttribute<MediaText>();
    static constexpr auto elements = ReleaseElements<MediaText>();
};

// Used in two places: appended to a card's medias and as the content of "MediaVideos" in
// Miscellaneous. A change to this table affects both.
template <>
struct XmlMembers<MediaVideo> {
    using M = Members<MediaVideo>;
    static constexpr std::string_view itemName = "MediaVideo";
    static constexpr auto attributes = IdAttribute<MediaVideo>();
    // The XML names are shorter than the fields: "missionIds" fills missionIdList and
    // "locationIds" fills locationIdList. Renaming a field leaves the data format alone as long as
    // the literal stays.
    static constexpr auto elements = members::Join(
        ReleaseElements<MediaVideo>(),
        std::array{M::Child<&MediaVideo::missionIdList>("missionIds"),
                   M::Child<&MediaVideo::locationIdList>("locationIds"),
                   M::Child<&MediaVideo::extraPointsForVideos>("extraPointsForVideos")});
};

// Extends both card groups: 3 shared attributes and 7 of its own make 10, and 6 shared elements
// and 3 of its own make 9. Join works out the sizes, so an entry can be added to either std::array
// without touching a count.
template <>
struct XmlMembers<ItemCard> {
    using M = Members<ItemCard>;
    static constexpr std::string_view itemName = "ItemCard";
    static constexpr auto attributes = members::Join(
        CardAttributes<ItemCard>(),
        std::array{M::Value<&ItemCard::score>("score"), M::Value<&ItemCard::locationId>("locationId"),
                   M::Value<&ItemCard::categoriesSatisfaction>("categoriesSatisfaction"),
                   M::Value<&ItemCard::profilesSatisfaction>("profilesSatisfaction"),
                   M::Value<&ItemCard::lengthOfStaySatisfaction>("lengthOfStaySatisfaction"),
                   M::Value<&ItemCard::locationSatisfaction>("locationSatisfaction"),
                   M::Value<&ItemCard::pointOfViewId>("pointOfViewId")});
    static constexpr auto elements = members::Join(
        CardElements<ItemCard>(),
        std::array{M::Child<&ItemCard::categoriesIds>("categoriesIds"),
                   M::Child<&ItemCard::lengthOfStaysIds>("lengthOfStaysIds"),
                   M::Child<&ItemCard::profilesIds>("profilesIds")});
};

// Takes the shared card attributes unchanged and adds a single element to the six shared ones.
template <>
struct XmlMembers<BonusCard> {
    using M = Members<BonusCard>;
    static constexpr std::string_view itemName = "BonusCard";
    static constexpr auto attributes = CardAttributes<BonusCard>();
    static constexpr auto elements =
        members::Join(CardElements<BonusCard>(), std::array{M::Child<&BonusCard::effectsIds>("effectsIds")});
};

template <>
struct XmlMembers<Combo> {
    using M = Members<Combo>;
    static constexpr std::string_view itemName = "Combo";
    static constexpr auto attributes = IdAttribute<Combo>();
    // Cards and effects are read as ids; nothing in this table ties them to the records that carry
    // those ids.
    static constexpr auto elements =
        members::Join(ReleaseElements<Combo>(), std::array{M::Child<&Combo::cardsIds>("cardsIds"),
                                                           M::Child<&Combo::effectsIds>("effectsIds")});
};

template <>
struct XmlMembers<OperatorEffect> {
    using M = Members<OperatorEffect>;
    static constexpr std::string_view itemName = "OperatorEffect";
    // The array's size and type are deduced from the entries. That needs all of them to have one
    // type, which is why attributes and elements are kept in two arrays instead of one mixed list.
    static constexpr std::array attributes{
        M::Value<&OperatorEffect::id>("id"), M::Value<&OperatorEffect::factor>("factor"),
        M::Value<&OperatorEffect::operatorType>("operatorType"), M::Value<&OperatorEffect::targetType>("targetType"),
        M::Value<&OperatorEffect::targetProperty>("targetProperty")};
};

// A separate type from OperatorEffect, with a list of its own in Cards ("businessHourEffects"), so
// the two effect tables need no common fields beyond the id.
template <>
struct XmlMembers<BusinessHourEffect> {
    using M = Members<BusinessHourEffect>;
    static constexpr std::string_view itemName = "BusinessHourEffect";
    static constexpr std::array attributes{
        M::Value<&BusinessHourEffect::id>("id"),
        M::Value<&BusinessHourEffect::numberOfBusinessHour>("numberOfBusinessHour")};
};

// Only the id is mapped and no `elements` array is declared. A table may leave out either array:
// this one has attributes alone, while Map has elements alone. The next three records have the
// same shape.
template <>
struct XmlMembers<Category> {
    static constexpr std::string_view itemName = "Category";
    static constexpr auto attributes = IdAttribute<Category>();
};

template <>
struct XmlMembers<LengthOfStay> {
    static constexpr std::string_view itemName = "LengthOfStay";
    static constexpr auto attributes = IdAttribute<LengthOfStay>();
};

template <>
struct XmlMembers<Profil> {
    static constexpr std::string_view itemName = "Profil";
    static constexpr auto attributes = IdAttribute<Profil>();
};

template <>
struct XmlMembers<AppetenceToTravel> {
    static constexpr std::string_view itemName = "AppetenceToTravel";
    static constexpr auto attributes = IdAttribute<AppetenceToTravel>();
};

// Holds effects by id, whereas Reward below refers to this type through its "rewardCards" element.
template <>
struct XmlMembers<RewardCard> {
    using M = Members<RewardCard>;
    static constexpr std::string_view itemName = "RewardCard";
    static constexpr auto attributes = IdAttribute<RewardCard>();
    static constexpr std::array elements{M::Child<&RewardCard::effectsIds>("effectsIds")};
};

template <>
struct XmlMembers<Reward> {
    using M = Members<Reward>;
    static constexpr std::string_view itemName = "Reward";
    // The only record whose id attribute has another name.
    static constexpr std::array attributes{M::Value<&Reward::id>("uniqueID"), M::Value<&Reward::name>("name")};
    // These are three separate fields. The table doesn't compare the lengths of what is read into
    // them, so code that pairs them up has to check that itself.
    static constexpr std::array elements{M::Child<&Reward::cards>("cards"), M::Child<&Reward::droprates>("droprates"),
                                         M::Child<&Reward::rewardCards>("rewardCards")};
};

// --- Map --------------------------------------------------------------------

template <>
struct XmlMembers<Accomodation> {
    using M = Members<Accomodation>;
    // The single "m" is the spelling used in the data as well as in the type, here and in
    // "accomodationType" and "accomodations". Correcting a literal would stop it matching existing
    // files.
    static constexpr std::string_view itemName = "Accomodation";
    static constexpr std::array attributes{M::Value<&Accomodation::id>("id"), M::Value<&Accomodation::cost>("cost"),
                                           M::Value<&Accomodation::accomodationType>("accomodationType")};
    static constexpr std::array elements{M::Child<&Accomodation::effectsIds>("effectsIds")};
};

template <>
struct XmlMembers<Location::AreasByAppetence> {
    using Pair = Location::AreasByAppetence;
    using M = Members<Pair>;
    // The element name differs from the C++ type, so it can't be derived from it and has to stay
    // as written.
    static constexpr std::string_view itemName = "SerializableKeyValueOfStringListOfString";
    // Each area id is its own "value" element: the list exists even when there is none.
    static void Begin(Pair& pair) { pair.value = NewList<std::string>(); }
    // "key" fills one field, while "value" may repeat: a pair with key "k" and values "a" and "b"
    // ends up with a two-entry list. Appending relies on the list that Begin creates, so the two
    // belong together.
    static constexpr std::array elements{M::Child<&Pair::key>("key"), M::AppendText<&Pair::value>("value")};
};

template <>
struct XmlMembers<Picker> {
    using M = Members<Picker>;
    static constexpr std::string_view itemName = "Picker";
    // The main building is an attribute, while the list of building ids is an element.
    static constexpr std::array attributes{M::Value<&Picker::id>("id"), M::Value<&Picker::mainBuilding>("mainBuilding"),
                                           M::Value<&Picker::zoomLevel>("zoomLevel")};
    static constexpr std::array elements{M::Child<&Picker::buildingIdList>("buildingIdList")};
};

template <>
struct XmlMembers<Location> {
    using M = Members<Location>;
    static constexpr std::string_view itemName = "Location";
    static constexpr auto attributes = IdAttribute<Location>();
    // The entries for accomodations, appetence pairs and pickers lead to the three tables above,
    // which must stay ahead of this one. Videos are held by id only.
    static constexpr std::array elements{M::Child<&Location::accomodations>("accomodations"),
                                         M::Child<&Location::locationByAppetenceIds>("locationByAppetenceIds"),
                                         M::Child<&Location::videoIdList>("videoIdList"),
                                         M::Child<&Location::pickers>("pickers")};
};

template <>
struct XmlMembers<PointOfView> {
    using M = Members<PointOfView>;
    static constexpr std::string_view itemName = "PointOfView";
    static constexpr std::array attributes{M::Value<&PointOfView::id>("id"),
                                           M::Value<&PointOfView::building>("building")};
};

// Points of view are nested inside their diorama and read with the table above.
// Map::buildingToDiorama is a separate member, read from its own element, and isn't derived from
// `buildings` here.
template <>
struct XmlMembers<Diorama> {
    using M = Members<Diorama>;
    static constexpr std::string_view itemName = "Diorama";
    static constexpr auto attributes = IdAttribute<Diorama>();
    static constexpr std::array elements{M::Child<&Diorama::buildings>("buildings"),
                                         M::Child<&Diorama::pointsOfView>("pointsOfView")};
};

template <>
struct XmlMembers<TutorialStep> {
    using M = Members<TutorialStep>;
    static constexpr std::string_view itemName = "TutorialStep";
    // The field is spelled clickableLement but the attribute is "clickableElement". The literal is
    // what the data must match, so the field can be renamed without changing the format.
    static constexpr std::array attributes{M::Value<&TutorialStep::id>("id"),
                                           M::Value<&TutorialStep::eventId>("eventId"),
                                           M::Value<&TutorialStep::clickableLement>("clickableElement"),
                                           M::Value<&TutorialStep::isOverlayActive>("isOverlayActive")};
    static constexpr std::array elements{M::Child<&TutorialStep::effectsIds>("effectsIds")};
};

template <>
struct XmlMembers<TutorialContainer> {
    using M = Members<TutorialContainer>;
    static constexpr std::string_view itemName = "TutorialContainer";
    static constexpr auto attributes = IdAttribute<TutorialContainer>();
    // The underscore and capitals of "Tutorial_Steps" belong to the data format; the field name
    // gives no hint of them.
    static constexpr std::array elements{M::Child<&TutorialContainer::tutorialSteps>("Tutorial_Steps")};
};

namespace {

eng::Status ReadBuildingToDiorama(const XmlElement& child, Map& map) {
    // Reading goes into a new dictionary, so a failure leaves the map's current one untouched.
    // Keys are checked for repeats within this one element only.
    auto dictionary = std::make_shared<SerializableDictionary<std::string>>();
    if (eng::Status read = ReadTextDictionary(child, *dictionary); !read) return read;
    // A second "BuildingToDiorama" element replaces the first instead of merging with it. An
    // element without items still leaves a non-null, empty dictionary, whereas without the element
    // this pointer is never set here.
    map.buildingToDiorama = std::move(dictionary);
    return eng::Status::Success();
}

}  // namespace

template <>
struct XmlMembers<Map> {
    using M = Members<Map>;
    // The dictionary needs its own function because its item, key and value layout has no record
    // table behind it. Capitals vary within this list: "locations" is lower case, the other three
    // names are not.
    static constexpr std::array elements{M::Child<&Map::locations>("locations"),
                                         M::Child<&Map::tutorials>("Tutorials"), M::Child<&Map::dioramas>("Dioramas"),
                                         M::Element{"BuildingToDiorama", &ReadBuildingToDiorama}};
};

// --- Misc -------------------------------------------------------------------

// Every kind of quiz reads the same members; QteCard and QteText add none.
template <>
struct XmlMembers<Qte> {
    using M = Members<Qte>;
    // Like MediaText, this table has no itemName: ReadQteItem compares the element name with "Qte"
    // itself. An entry added here is read for all three quiz types.
    static constexpr std::array attributes{M::Value<&Qte::id>("id"), M::Value<&Qte::timer>("timer"),
                                           M::Value<&Qte::idCategory>("idCategory")};
    // Answers, good answers, conditional cards and effects are four independent id lists. Whether
    // the good answers also occur among the answers isn't checked while reading.
    static constexpr auto elements = members::Join(
        ReleaseElements<Qte>(),
        std::array{M::Child<&Qte::listAnswersIds>("listAnswersIds"),
                   M::Child<&Qte::listGoodAnswersIds>("listGoodAnswersIds"),
                   M::Child<&Qte::listConditionalCardsIds>("listConditionalCardsIds"),
                   M::Child<&Qte::listEffectIds>("listEffectIds")});
};

template <>
struct XmlMembers<QteTextAnswer> {
    // The answer record carries just its id; the quiz table above lists answers by id as well.
    static constexpr std::string_view itemName = "QteTextAnswer";
    static constexpr auto attributes = IdAttribute<QteTextAnswer>();
};

template <>
struct XmlMembers<QteCategory> {
    using M = Members<QteCategory>;
    static constexpr std::string_view itemName = "QteCategory";
    // The category's id is a child element, not an attribute.
    static constexpr std::array elements{M::Child<&QteCategory::id>("id")};
};

template <>
struct XmlMembers<Achievement> {
    using M = Members<Achievement>;
    static constexpr std::string_view itemName = "Achievement";
    static constexpr std::array attributes{M::Value<&Achievement::id>("id"),
                                           M::Value<&Achievement::valueToReach>("valueToReach"),
                                           M::Value<&Achievement::type>("type")};
    // "elementsToValidate" lacks the "Ids" that its field has, while "necessaryAchievementsIds"
    // keeps it. "rewards" leads to the Reward table, which is why that one stands earlier.
    static constexpr auto elements = members::Join(
        ReleaseElements<Achievement>(),
        std::array{M::Child<&Achievement::rewards>("rewards"),
                   M::Child<&Achievement::necessaryAchievementsIds>("necessaryAchievementsIds"),
                   M::Child<&Achievement::elementsToValidateIds>("elementsToValidate")});
};

template <>
struct XmlMembers<Achievements> {
    using M = Members<Achievements>;
    // The element is "achievementList", without the s of the field. This record is a wrapper
    // around that list: Miscellaneous reaches it through its own "achievements" element, so the
    // data has two levels before the first achievement.
    static constexpr std::array elements{M::Child<&Achievements::achievementsList>("achievementList")};
};

namespace {

// The quiz list is the only one whose items may be of a derived kind, named by xsi:type.
eng::Status ReadQteItem(const XmlElement& item, List<std::shared_ptr<Qte>>& list) {
    // An element with another name is skipped without an error, unlike a stray element in a
    // dictionary. Comparing the local name means a prefix makes no difference.
    if (item.localName != "Qte") return eng::Status::Success();
    std::string_view typeNs;
    std::string_view typeName;
    bool typed = false;
    // The two views count only when `typed` is true. An item without the attribute becomes a plain
    // Qte.
    if (eng::Status type = item.XsiType(typeNs, typeName, typed); !type) return type;
    std::shared_ptr<Qte> qte;
    // Name and namespace must both match: "QteCard" in Consts::XML_NAMESPACE creates a QteCard,
    // while the same name in another namespace falls through to the failure below. A new quiz type
    // needs a branch here.
    if (!typed || (typeNs == Consts::XML_NAMESPACE && typeName == "Qte")) {
        qte = std::make_shared<Qte>();
    } else if (typeNs == Consts::XML_NAMESPACE && typeName == "QteCard") {
        qte = std::make_shared<QteCard>();
    } else if (typeNs == Consts::XML_NAMESPACE && typeName == "QteText") {
        qte = std::make_shared<QteText>();
    } else {
        // An unknown type stops the reading, because treating it as a plain Qte would lose what
        // kind of quiz it is.
        return eng::Status::Failure("the quiz type '" + std::string(typeName) + "' in namespace '" +
                                    std::string(typeNs) + "' is not known" + item.Where());
    }
    // The static type is Qte whichever object was created, so the Qte table is used. A field added
    // to QteCard or QteText would stay unread until this call tells the types apart.
    if (eng::Status read = ReadMembers(item, *qte); !read) return read;
    // The quiz joins the list only after it has been read in full, and in file order. The list
    // must exist by now, which is what the OpenList call in ReadQteList is for.
    list->push_back(std::move(qte));
    return eng::Status::Success();
}

eng::Status ReadQteList(const XmlElement& wrapper, Miscellaneous& misc) {
    // When OpenList returns false there are no items to read, and that counts as success. This has
    // to come before the loop, since ReadQteItem dereferences the list.
    if (!members::OpenList(wrapper, misc.qtes)) return eng::Status::Success();
    return members::ForEachDataChild(wrapper, [&](const XmlElement& item) { return ReadQteItem(item, misc.qtes); });
}

}  // namespace

template <>
struct XmlMembers<Miscellaneous> {
    using M = Members<Miscellaneous>;
    // "Qtes" has its own reader because its items can be of three types. "energyRecoveringTimers"
    // fills timeToWaitForBusinessHourSteps, a pairing the names don't reveal. Each of the five
    // reward days is a field of its own, so a sixth would need a new field and a new entry.
    static constexpr std::array elements{
        M::Child<&Miscellaneous::mediaVideos>("MediaVideos"),
        M::Element{"Qtes", &ReadQteList},
        M::Child<&Miscellaneous::answersTextQte>("answersTextQte"),
        M::Child<&Miscellaneous::categoriesQte>("categoriesQte"),
        M::Child<&Miscellaneous::achievements>("achievements"),
        M::Child<&Miscellaneous::timeToWaitForBusinessHourSteps>("energyRecoveringTimers"),
        M::Child<&Miscellaneous::rewardsDay1>("rewardsDay1"),
        M::Child<&Miscellaneous::rewardsDay2>("rewardsDay2"),
        M::Child<&Miscellaneous::rewardsDay3>("rewardsDay3"),
        M::Child<&Miscellaneous::rewardsDay4>("rewardsDay4"),
        M::Child<&Miscellaneous::rewardsDay5>("rewardsDay5")};
};

// --- Cards file -------------------------------------------------------------

template <>
struct XmlMembers<Cards> {
    using M = Members<Cards>;
    // The two effect types have separate lists, so resolving an id from an "effectsIds" element
    // may mean looking in both. "appentencesToTravel" has an extra "n" compared with its record
    // AppetenceToTravel, and the literal has to keep it.
    static constexpr std::array elements{M::Child<&Cards::itemCards>("itemCards"),
                                         M::Child<&Cards::bonusCards>("bonusCards"),
                                         M::Child<&Cards::categories>("categories"),
                                         M::Child<&Cards::lengthOfStays>("lengthOfStays"),
                                         M::Child<&Cards::profiles>("profiles"),
                                         M::Child<&Cards::appentencesToTravel>("appentencesToTravel"),
                                         M::Child<&Cards::combos>("combos"),
                                         M::Child<&Cards::tournamentRewards>("tournamentRewards"),
                                         M::Child<&Cards::operatorEffects>("operatorEffects"),
                                         M::Child<&Cards::businessHourEffects>("businessHourEffects")};
};

// --- UIMenu and missions ----------------------------------------------------

template <>
struct XmlMembers<LoadingTip> {
    // Only the id is read; the table has no entry for the text of a tip.
    static constexpr std::string_view itemName = "LoadingTip";
    static constexpr auto attributes = IdAttribute<LoadingTip>();
};

template <>
struct XmlMembers<CountryList> {
    // Despite its name, one CountryList is a single record with an id; the list of them is the
    // countriesList field of UIMenu.
    static constexpr std::string_view itemName = "CountryList";
    static constexpr auto attributes = IdAttribute<CountryList>();
};

template <>
struct XmlMembers<UIMenu> {
    using M = Members<UIMenu>;
    // Three naming styles meet here: "Display_Time_Per_Character" has underscores, while "tips"
    // and "countries" are shorter than the fields loadingTips and countriesList.
    static constexpr std::array elements{M::Child<&UIMenu::displayTimePerCharacter>("Display_Time_Per_Character"),
                                         M::Child<&UIMenu::loadingTips>("tips"),
                                         M::Child<&UIMenu::countriesList>("countries")};
};

template <>
struct XmlMembers<Missions> {
    using M = Members<Missions>;
    // Keeps two groups of missions apart. The contents of a mission are not read through this
    // table but through the one for Mission, which has its own ReadRecord overload.
    static constexpr std::array elements{M::Child<&Missions::ordonnedMissions>("ordonnedMissions"),
                                         M::Child<&Missions::otherMissions>("otherMissions")};
};

// Turns are contained in a Mission through its "turns" element, so this table has to precede the
// one for Mission.
template <>
struct XmlMembers<Turn> {
    using M = Members<Turn>;
    static constexpr std::string_view itemName = "Turn";
    static constexpr std::array attributes{M::Value<&Turn::id>("id"),
                                           M::Value<&Turn::numberCardSlotAvailable>("numberCardSlotAvailable")};
};

template <>
struct XmlMembers<Mission> {
    using M = Members<Mission>;
    // Two numbers are spelled with an s that their field lacks, and the length
    // of stay is read from "travellerLengthFoStayId".
    static constexpr std::array attributes{
        M::Value<&Mission::id>("id"),
        M::Value<&Mission::travellerProfilId>("travellerProfilId"),
        M::Value<&Mission::travellerLengthOfStayId>("travellerLengthFoStayId"),
        M::Value<&Mission::appetenceToTravelId>("appetenceToTravelId"),
        M::Value<&Mission::extraPointsByTurnPlayedID>("extraPointsByTurnPlayedID"),
        M::Value<&Mission::extraPointsAboveSatisfactionThrsholdID>("extraPointsAboveSatisfactionThrsholdID"),
        M::Value<&Mission::extraPointsForBudgetID>("extraPointsForBudgetID"),
        M::Value<&Mission::budget>("budget"),
        M::Value<&Mission::businessHourCost>("businessHourCost"),
        M::Value<&Mission::numberItemCardsDeck>("numberItemCardsDeck"),
        M::Value<&Mission::numberBonusCardsDeck>("numberBonusCardsDeck"),
        M::Value<&Mission::numberItemCardOnScreen>("numberItemCardsOnScreen"),
        M::Value<&Mission::numberBonusCardOnScreen>("numberBonusCardsOnScreen"),
        M::Value<&Mission::numberMatchingItemCardGeneratedAtStart>("numberMatchingItemCardGeneratedAtStart"),
        M::Value<&Mission::numberMatchingItemCardGenerated>("numberMatchingItemCardGenerated"),
        M::Value<&Mission::numberMinimumItemCardToValidate>("numberMinimumItemCardToValidate"),
        M::Value<&Mission::numberMaximumItemCardValidatedByGeneration>("numberMaximumItemCardValidatedByGeneration"),
        M::Value<&Mission::numberMinimumBonusCardToValidate>("numberMinimumBonusCardToValidate"),
        M::Value<&Mission::numberMaximumBonusCardValidatedByGeneration>("numberMaximumBonusCardValidatedByGeneration"),
        M::Value<&Mission::startSatisfaction>("startSatisfaction"),
        M::Value<&Mission::satisfactionDefeat>("satisfactionDefeat"),
        M::Value<&Mission::satisfactionMin>("satisfactionMin"),
        M::Value<&Mission::satisfactionMax>("satisfactionMax"),
        M::Value<&Mission::satisfactionThresholdBonus>("satisfactionThresholdBonus"),
        M::Value<&Mission::maxValueGauge>("maxValueGauge"),
        M::Value<&Mission::thresholdRewards1>("thresholdRewards1"),
        M::Value<&Mission::thresholdRewards2>("thresholdRewards2"),
        M::Value<&Mission::thresholdRewards3>("thresholdRewards3"),
        M::Value<&Mission::minNumberCardsPerTurn>("minNumberCardsPerTurn"),
        M::Value<&Mission::timer>("timer"),
        M::Value<&Mission::satisfactionCoefficient>("satisfactionCoefficient")};
    // Three release entries and twelve of its own. The rewards are three separate fields, matching
    // the three thresholdRewards attributes in number; nothing here checks that a threshold has
    // its reward. "Tutorials" is capitalised as it is in Map.
    static constexpr auto elements = members::Join(
        ReleaseElements<Mission>(),
        std::array{M::Child<&Mission::travellerMotivationsIds>("travellerMotivationsIds"),
                   M::Child<&Mission::availableLocationIds>("availableLocationIds"),
                   M::Child<&Mission::possibleFirstTurnQteIds>("possibleFirstTurnQteIds"),
                   M::Child<&Mission::possibleLastTurnQteIds>("possibleLastTurnQteIds"),
                   M::Child<&Mission::startingItemCardsIds>("startingItemCardsIds"),
                   M::Child<&Mission::startingBonusCardsIds>("startingBonusCardsIds"),
                   M::Child<&Mission::videoIdList>("videoIdList"), M::Child<&Mission::tutorials>("Tutorials"),
                   M::Child<&Mission::reward1>("reward1"), M::Child<&Mission::reward2>("reward2"),
                   M::Child<&Mission::reward3>("reward3"), M::Child<&Mission::turns>("turns")});
};

namespace {

// A second table replaces the first, as reading a member again does.
eng::Status ReadLocalisationTable(const XmlElement& child, LocalizableContentContainer& container) {
    // The table is read into a local first, so a failure halfway leaves the container's present
    // content as it was.
    LocalizableContentContainer::KindTexts texts;
    if (eng::Status read = ReadLocalisationDictionary(child, texts); !read) return read;
    container.localisableContent = std::move(texts);
    return eng::Status::Success();
}

}  // namespace

template <>
struct XmlMembers<LocalizableContentContainer> {
    // The literal is spelled with a z and the field with an s, so a search for one won't find the
    // other.
    static constexpr std::array elements{
        Members<LocalizableContentContainer>::Element{"localizationDico", &ReadLocalisationTable}};
};

// --- Root records -------------------------------------------------------------

eng::Status ReadRecord(const XmlElement& element, Cards& cards) { return ReadMembers(element, cards); }
// The overload follows from the static type of the second argument, which in turn selects the
// table. A new root record needs both a table above and an overload here. Members are written
// straight into the caller's record and nothing here rolls them back, so a record may be partly
// filled after a failure.
eng::Status ReadRecord(const XmlElement& element, Map& map) { return ReadMembers(element, map); }
eng::Status ReadRecord(const XmlElement& element, Miscellaneous& misc) { return ReadMembers(element, misc); }
eng::Status ReadRecord(const XmlElement& element, UIMenu& uiMenu) { return ReadMembers(element, uiMenu); }
eng::Status ReadRecord(const XmlElement& element, Missions& missions) { return ReadMembers(element, missions); }
eng::Status ReadRecord(const XmlElement& element, Mission& mission) { return ReadMembers(element, mission); }
// Goes through the general member reader like the other roots, which reaches ReadLocalisationTable
// when it meets "localizationDico".
eng::Status ReadRecord(const XmlElement& element, LocalizableContentContainer& container) {
    return ReadMembers(element, container);
}

}  // namespace jyr::utils::xml
