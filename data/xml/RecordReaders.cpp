#include "data/xml/RecordReaders.h"

#include "data/model/Consts.h"
#include "data/xml/DictionaryReader.h"
#include "data/xml/ValueConvert.h"

namespace jyr::utils::xml {

using namespace jyr::model;

namespace {

// Every record's child elements lie in the data namespace; others are skipped.
bool IsData(const XmlElement& element) { return element.ns == Consts::XML_NAMESPACE; }

template <class F>
void ForEachDataChild(const XmlElement& parent, F&& f) {
    ForEachChild(parent, [&](const XmlElement& child) {
        if (IsData(child)) f(child);
    });
}

// Calls f(name, value) for every attribute that can be a field.
template <class F>
void ForEachAttribute(const XmlElement& element, F&& f) {
    for (pugi::xml_attribute a = element.node.first_attribute(); a; a = a.next_attribute()) {
        // One pass measures the name and looks for a prefix, which a library length and search would do twice.
        const char* raw = a.name();
        std::size_t length = 0;
        bool prefixed = false;
        for (; raw[length] != '\0'; ++length) prefixed = prefixed || raw[length] == ':';
        std::string_view name(raw, length);
        if (!prefixed && name != "xmlns") f(name, std::string_view(a.value()));
    }
}

// A list wrapper: the list exists from here on (empty when the wrapper is),
// and a second wrapper of the same name adds to it.
template <class T>
bool OpenList(const XmlElement& wrapper, List<T>& list) {
    if (wrapper.IsNil()) return false;
    if (!list) list = NewList<T>();
    // Room for every child element at once, rather than growing item by item.
    std::size_t children = 0;
    for (pugi::xml_node child = wrapper.node.first_child(); child; child = child.next_sibling()) {
        children += child.type() == pugi::node_element ? 1 : 0;
    }
    list->reserve(list->size() + children);
    return true;
}

void ReadStringList(const XmlElement& wrapper, List<std::string>& list) {
    if (!OpenList(wrapper, list)) return;
    ForEachDataChild(wrapper, [&](const XmlElement& item) {
        if (item.localName == "string") list->push_back(item.Text());
    });
}

void ReadFloatList(const XmlElement& wrapper, List<float>& list) {
    if (!OpenList(wrapper, list)) return;
    ForEachDataChild(wrapper, [&](const XmlElement& item) {
        if (item.localName == "float") list->push_back(ToFloat(item.Text(), "float", item));
    });
}

template <class T>
void ReadItem(const XmlElement& element, T& record);

template <class T>
void ReadRecordList(const XmlElement& wrapper, std::string_view itemName, List<std::shared_ptr<T>>& list) {
    if (!OpenList(wrapper, list)) return;
    ForEachDataChild(wrapper, [&](const XmlElement& item) {
        if (item.localName != itemName) return;
        auto record = std::make_shared<T>();
        ReadItem(item, *record);
        list->push_back(std::move(record));
    });
}

// The "state", "season" and "extension" elements that many records share.
template <class T>
bool ReadReleaseElements(const XmlElement& child, T& record) {
    if (child.localName == "state") {
        record.state = ToEnum<eElementState>(child.Text(), "state", child);
    } else if (child.localName == "season") {
        record.season = ToEnum<eSeason>(child.Text(), "season", child);
    } else if (child.localName == "extension") {
        record.extension = ToEnum<eExtension>(child.Text(), "extension", child);
    } else {
        return false;
    }
    return true;
}

// Records whose only field is the attribute "id".
template <class T>
void ReadIdOnly(const XmlElement& element, T& record) {
    ForEachAttribute(element, [&](std::string_view name, std::string_view value) {
        if (name == "id") record.id = value;
    });
}

// --- Cards -----------------------------------------------------------------

void ReadMedia(const XmlElement& element, Media& media) {
    ForEachAttribute(element, [&](std::string_view name, std::string_view value) {
        if (name == "id") media.id = value;
    });
}

template <>
void ReadItem(const XmlElement& element, MediaText& media) {
    ReadMedia(element, media);
    ForEachDataChild(element, [&](const XmlElement& child) { ReadReleaseElements(child, media); });
}

template <>
void ReadItem(const XmlElement& element, MediaVideo& video) {
    ReadMedia(element, video);
    ForEachDataChild(element, [&](const XmlElement& child) {
        if (ReadReleaseElements(child, video)) return;
        if (child.localName == "missionIds") {
            ReadStringList(child, video.missionIdList);
        } else if (child.localName == "locationIds") {
            ReadStringList(child, video.locationIdList);
        } else if (child.localName == "extraPointsForVideos") {
            video.extraPointsForVideos = child.Text();
        }
    });
}

bool ReadCardAttribute(std::string_view name, std::string_view value, const XmlElement& element, Card& card) {
    if (name == "id") {
        card.id = value;
    } else if (name == "cost") {
        card.cost = ToInt(value, name, element);
    } else if (name == "colorId") {
        card.colorId = value;
    } else {
        return false;
    }
    return true;
}

bool ReadCardElement(const XmlElement& child, Card& card) {
    if (ReadReleaseElements(child, card)) return true;
    if (child.localName == "ReleaseDate") {
        card.releaseDate = ToDateTime(child.Text(), "ReleaseDate", child);
    } else if (child.localName == "MediaText") {
        auto media = std::make_shared<MediaText>();
        ReadItem(child, *media);
        card.medias->push_back(std::move(media));
    } else if (child.localName == "MediaVideo") {
        auto media = std::make_shared<MediaVideo>();
        ReadItem(child, *media);
        card.medias->push_back(std::move(media));
    } else {
        return false;
    }
    return true;
}

template <>
void ReadItem(const XmlElement& element, ItemCard& card) {
    ForEachAttribute(element, [&](std::string_view name, std::string_view value) {
        if (ReadCardAttribute(name, value, element, card)) return;
        if (name == "score") {
            card.score = ToInt(value, name, element);
        } else if (name == "locationId") {
            card.locationId = value;
        } else if (name == "categoriesSatisfaction") {
            card.categoriesSatisfaction = ToInt(value, name, element);
        } else if (name == "profilesSatisfaction") {
            card.profilesSatisfaction = ToInt(value, name, element);
        } else if (name == "lengthOfStaySatisfaction") {
            card.lengthOfStaySatisfaction = ToInt(value, name, element);
        } else if (name == "locationSatisfaction") {
            card.locationSatisfaction = ToInt(value, name, element);
        } else if (name == "pointOfViewId") {
            card.pointOfViewId = value;
        }
    });
    ForEachDataChild(element, [&](const XmlElement& child) {
        if (ReadCardElement(child, card)) return;
        if (child.localName == "categoriesIds") {
            ReadStringList(child, card.categoriesIds);
        } else if (child.localName == "lengthOfStaysIds") {
            ReadStringList(child, card.lengthOfStaysIds);
        } else if (child.localName == "profilesIds") {
            ReadStringList(child, card.profilesIds);
        }
    });
}

template <>
void ReadItem(const XmlElement& element, BonusCard& card) {
    ForEachAttribute(element, [&](std::string_view name, std::string_view value) {
        ReadCardAttribute(name, value, element, card);
    });
    ForEachDataChild(element, [&](const XmlElement& child) {
        if (ReadCardElement(child, card)) return;
        if (child.localName == "effectsIds") ReadStringList(child, card.effectsIds);
    });
}

template <>
void ReadItem(const XmlElement& element, Combo& combo) {
    ReadIdOnly(element, combo);
    ForEachDataChild(element, [&](const XmlElement& child) {
        if (ReadReleaseElements(child, combo)) return;
        if (child.localName == "cardsIds") {
            ReadStringList(child, combo.cardsIds);
        } else if (child.localName == "effectsIds") {
            ReadStringList(child, combo.effectsIds);
        }
    });
}

template <>
void ReadItem(const XmlElement& element, OperatorEffect& effect) {
    ForEachAttribute(element, [&](std::string_view name, std::string_view value) {
        if (name == "id") {
            effect.id = value;
        } else if (name == "factor") {
            effect.factor = ToInt(value, name, element);
        } else if (name == "operatorType") {
            effect.operatorType = ToEnum<Operator_Type>(value, name, element);
        } else if (name == "targetType") {
            effect.targetType = ToEnum<Target_Type>(value, name, element);
        } else if (name == "targetProperty") {
            effect.targetProperty = ToEnum<Target_Property>(value, name, element);
        }
    });
}

template <>
void ReadItem(const XmlElement& element, BusinessHourEffect& effect) {
    ForEachAttribute(element, [&](std::string_view name, std::string_view value) {
        if (name == "id") {
            effect.id = value;
        } else if (name == "numberOfBusinessHour") {
            effect.numberOfBusinessHour = ToInt(value, name, element);
        }
    });
}

template <>
void ReadItem(const XmlElement& element, Category& record) { ReadIdOnly(element, record); }
template <>
void ReadItem(const XmlElement& element, LengthOfStay& record) { ReadIdOnly(element, record); }
template <>
void ReadItem(const XmlElement& element, Profil& record) { ReadIdOnly(element, record); }
template <>
void ReadItem(const XmlElement& element, AppetenceToTravel& record) { ReadIdOnly(element, record); }

template <>
void ReadItem(const XmlElement& element, RewardCard& card) {
    ReadIdOnly(element, card);
    ForEachDataChild(element, [&](const XmlElement& child) {
        if (child.localName == "effectsIds") ReadStringList(child, card.effectsIds);
    });
}

template <>
void ReadItem(const XmlElement& element, Reward& reward) {
    // The only record whose id attribute has another name.
    ForEachAttribute(element, [&](std::string_view name, std::string_view value) {
        if (name == "uniqueID") {
            reward.id = value;
        } else if (name == "name") {
            reward.name = value;
        }
    });
    ForEachDataChild(element, [&](const XmlElement& child) {
        if (child.localName == "cards") {
            ReadStringList(child, reward.cards);
        } else if (child.localName == "droprates") {
            ReadFloatList(child, reward.droprates);
        } else if (child.localName == "rewardCards") {
            ReadRecordList(child, "RewardCard", reward.rewardCards);
        }
    });
}

// --- Map -------------------------------------------------------------------

template <>
void ReadItem(const XmlElement& element, Accomodation& accomodation) {
    ForEachAttribute(element, [&](std::string_view name, std::string_view value) {
        if (name == "id") {
            accomodation.id = value;
        } else if (name == "cost") {
            accomodation.cost = ToInt(value, name, element);
        } else if (name == "accomodationType") {
            accomodation.accomodationType = ToEnum<Accomodation_Type>(value, name, element);
        }
    });
    ForEachDataChild(element, [&](const XmlElement& child) {
        if (child.localName == "effectsIds") ReadStringList(child, accomodation.effectsIds);
    });
}

template <>
void ReadItem(const XmlElement& element, Location::AreasByAppetence& pair) {
    // Each area id is its own "value" element: the list exists even when there is none.
    pair.value = NewList<std::string>();
    ForEachDataChild(element, [&](const XmlElement& child) {
        if (child.localName == "key") {
            pair.key = child.Text();
        } else if (child.localName == "value") {
            pair.value->push_back(child.Text());
        }
    });
}

template <>
void ReadItem(const XmlElement& element, Picker& picker) {
    ForEachAttribute(element, [&](std::string_view name, std::string_view value) {
        if (name == "id") {
            picker.id = value;
        } else if (name == "mainBuilding") {
            picker.mainBuilding = value;
        } else if (name == "zoomLevel") {
            picker.zoomLevel = ToFloat(value, name, element);
        }
    });
    ForEachDataChild(element, [&](const XmlElement& child) {
        if (child.localName == "buildingIdList") ReadStringList(child, picker.buildingIdList);
    });
}

template <>
void ReadItem(const XmlElement& element, Location& location) {
    ReadIdOnly(element, location);
    ForEachDataChild(element, [&](const XmlElement& child) {
        if (child.localName == "accomodations") {
            ReadRecordList(child, "Accomodation", location.accomodations);
        } else if (child.localName == "locationByAppetenceIds") {
            ReadRecordList(child, "SerializableKeyValueOfStringListOfString", location.locationByAppetenceIds);
        } else if (child.localName == "videoIdList") {
            ReadStringList(child, location.videoIdList);
        } else if (child.localName == "pickers") {
            ReadRecordList(child, "Picker", location.pickers);
        }
    });
}

template <>
void ReadItem(const XmlElement& element, PointOfView& point) {
    ForEachAttribute(element, [&](std::string_view name, std::string_view value) {
        if (name == "id") {
            point.id = value;
        } else if (name == "building") {
            point.building = value;
        }
    });
}

template <>
void ReadItem(const XmlElement& element, Diorama& diorama) {
    ReadIdOnly(element, diorama);
    ForEachDataChild(element, [&](const XmlElement& child) {
        if (child.localName == "buildings") {
            ReadStringList(child, diorama.buildings);
        } else if (child.localName == "pointsOfView") {
            ReadRecordList(child, "PointOfView", diorama.pointsOfView);
        }
    });
}

template <>
void ReadItem(const XmlElement& element, TutorialStep& step) {
    ForEachAttribute(element, [&](std::string_view name, std::string_view value) {
        if (name == "id") {
            step.id = value;
        } else if (name == "eventId") {
            step.eventId = value;
        } else if (name == "clickableElement") {
            step.clickableLement = value;
        } else if (name == "isOverlayActive") {
            step.isOverlayActive = ToBool(value, name, element);
        }
    });
    ForEachDataChild(element, [&](const XmlElement& child) {
        if (child.localName == "effectsIds") ReadStringList(child, step.effectsIds);
    });
}

template <>
void ReadItem(const XmlElement& element, TutorialContainer& container) {
    ReadIdOnly(element, container);
    ForEachDataChild(element, [&](const XmlElement& child) {
        if (child.localName == "Tutorial_Steps") ReadRecordList(child, "TutorialStep", container.tutorialSteps);
    });
}

// --- Misc ------------------------------------------------------------------

// Reads one quiz field; false when the name is not one.
bool ReadQteAttribute(std::string_view name, std::string_view value, const XmlElement& element, Qte& qte) {
    if (name == "id") {
        qte.id = value;
    } else if (name == "timer") {
        qte.timer = ToInt(value, name, element);
    } else if (name == "idCategory") {
        qte.idCategory = value;
    } else {
        return false;
    }
    return true;
}

void ReadQte(const XmlElement& element, Qte& qte) {
    ForEachAttribute(element, [&](std::string_view name, std::string_view value) {
        ReadQteAttribute(name, value, element, qte);
    });
    ForEachDataChild(element, [&](const XmlElement& child) {
        if (ReadReleaseElements(child, qte)) return;
        if (child.localName == "listAnswersIds") {
            ReadStringList(child, qte.listAnswersIds);
        } else if (child.localName == "listGoodAnswersIds") {
            ReadStringList(child, qte.listGoodAnswersIds);
        } else if (child.localName == "listConditionalCardsIds") {
            ReadStringList(child, qte.listConditionalCardsIds);
        } else if (child.localName == "listEffectIds") {
            ReadStringList(child, qte.listEffectIds);
        }
    });
}

// The quiz list is the only one whose items may be of a derived kind, named by xsi:type.
void ReadQteList(const XmlElement& wrapper, List<std::shared_ptr<Qte>>& list) {
    if (!OpenList(wrapper, list)) return;
    ForEachDataChild(wrapper, [&](const XmlElement& item) {
        if (item.localName != "Qte") return;
        std::shared_ptr<Qte> qte;
        std::string_view typeNs;
        std::string_view typeName;
        if (!item.XsiType(typeNs, typeName) || (typeNs == Consts::XML_NAMESPACE && typeName == "Qte")) {
            qte = std::make_shared<Qte>();
        } else if (typeNs == Consts::XML_NAMESPACE && typeName == "QteCard") {
            qte = std::make_shared<QteCard>();
        } else if (typeNs == Consts::XML_NAMESPACE && typeName == "QteText") {
            qte = std::make_shared<QteText>();
        } else {
            throw DataFormatError("the quiz type '" + std::string(typeName) + "' in namespace '" +
                                  std::string(typeNs) + "' is not known" + item.Where());
        }
        ReadQte(item, *qte);
        list->push_back(std::move(qte));
    });
}

template <>
void ReadItem(const XmlElement& element, QteTextAnswer& answer) { ReadIdOnly(element, answer); }

template <>
void ReadItem(const XmlElement& element, QteCategory& category) {
    // The category's id is a child element, not an attribute.
    ForEachDataChild(element, [&](const XmlElement& child) {
        if (child.localName == "id") category.id = child.Text();
    });
}

template <>
void ReadItem(const XmlElement& element, Achievement& achievement) {
    ForEachAttribute(element, [&](std::string_view name, std::string_view value) {
        if (name == "id") {
            achievement.id = value;
        } else if (name == "valueToReach") {
            achievement.valueToReach = ToInt(value, name, element);
        } else if (name == "type") {
            achievement.type = ToEnum<AchievementType>(value, name, element);
        }
    });
    ForEachDataChild(element, [&](const XmlElement& child) {
        if (ReadReleaseElements(child, achievement)) return;
        if (child.localName == "rewards") {
            ReadRecordList(child, "Reward", achievement.rewards);
        } else if (child.localName == "necessaryAchievementsIds") {
            ReadStringList(child, achievement.necessaryAchievementsIds);
        } else if (child.localName == "elementsToValidate") {
            ReadStringList(child, achievement.elementsToValidateIds);
        }
    });
}

template <>
void ReadItem(const XmlElement& element, Achievements& achievements) {
    ForEachDataChild(element, [&](const XmlElement& child) {
        if (child.localName == "achievementList") {
            ReadRecordList(child, "Achievement", achievements.achievementsList);
        }
    });
}

// --- UIMenu and missions ---------------------------------------------------

template <>
void ReadItem(const XmlElement& element, LoadingTip& tip) { ReadIdOnly(element, tip); }
template <>
void ReadItem(const XmlElement& element, CountryList& country) { ReadIdOnly(element, country); }

template <>
void ReadItem(const XmlElement& element, Turn& turn) {
    ForEachAttribute(element, [&](std::string_view name, std::string_view value) {
        if (name == "id") {
            turn.id = value;
        } else if (name == "numberCardSlotAvailable") {
            turn.numberCardSlotAvailable = ToInt(value, name, element);
        }
    });
}

struct MissionIntField {
    std::string_view attribute;
    int Mission::*field;
};

// The whole-number attributes of a mission. Two are spelled with an s that their field lacks.
constexpr MissionIntField MISSION_INT_FIELDS[] = {
    {"budget", &Mission::budget},
    {"businessHourCost", &Mission::businessHourCost},
    {"numberItemCardsDeck", &Mission::numberItemCardsDeck},
    {"numberBonusCardsDeck", &Mission::numberBonusCardsDeck},
    {"numberItemCardsOnScreen", &Mission::numberItemCardOnScreen},
    {"numberBonusCardsOnScreen", &Mission::numberBonusCardOnScreen},
    {"numberMatchingItemCardGeneratedAtStart", &Mission::numberMatchingItemCardGeneratedAtStart},
    {"numberMatchingItemCardGenerated", &Mission::numberMatchingItemCardGenerated},
    {"numberMinimumItemCardToValidate", &Mission::numberMinimumItemCardToValidate},
    {"numberMaximumItemCardValidatedByGeneration", &Mission::numberMaximumItemCardValidatedByGeneration},
    {"numberMinimumBonusCardToValidate", &Mission::numberMinimumBonusCardToValidate},
    {"numberMaximumBonusCardValidatedByGeneration", &Mission::numberMaximumBonusCardValidatedByGeneration},
    {"startSatisfaction", &Mission::startSatisfaction},
    {"satisfactionDefeat", &Mission::satisfactionDefeat},
    {"satisfactionMin", &Mission::satisfactionMin},
    {"satisfactionMax", &Mission::satisfactionMax},
    {"satisfactionThresholdBonus", &Mission::satisfactionThresholdBonus},
    {"maxValueGauge", &Mission::maxValueGauge},
    {"thresholdRewards1", &Mission::thresholdRewards1},
    {"thresholdRewards2", &Mission::thresholdRewards2},
    {"thresholdRewards3", &Mission::thresholdRewards3},
    {"minNumberCardsPerTurn", &Mission::minNumberCardsPerTurn},
    {"timer", &Mission::timer},
};

struct MissionTextField {
    std::string_view attribute;
    std::string Mission::*field;
};

// The text attributes of a mission; the length of stay is read from "travellerLengthFoStayId".
constexpr MissionTextField MISSION_TEXT_FIELDS[] = {
    {"id", &Mission::id},
    {"travellerProfilId", &Mission::travellerProfilId},
    {"travellerLengthFoStayId", &Mission::travellerLengthOfStayId},
    {"appetenceToTravelId", &Mission::appetenceToTravelId},
    {"extraPointsByTurnPlayedID", &Mission::extraPointsByTurnPlayedID},
    {"extraPointsAboveSatisfactionThrsholdID", &Mission::extraPointsAboveSatisfactionThrsholdID},
    {"extraPointsForBudgetID", &Mission::extraPointsForBudgetID},
};

struct MissionListField {
    std::string_view element;
    List<std::string> Mission::*field;
};

constexpr MissionListField MISSION_LIST_FIELDS[] = {
    {"travellerMotivationsIds", &Mission::travellerMotivationsIds},
    {"availableLocationIds", &Mission::availableLocationIds},
    {"possibleFirstTurnQteIds", &Mission::possibleFirstTurnQteIds},
    {"possibleLastTurnQteIds", &Mission::possibleLastTurnQteIds},
    {"startingItemCardsIds", &Mission::startingItemCardsIds},
    {"startingBonusCardsIds", &Mission::startingBonusCardsIds},
    {"videoIdList", &Mission::videoIdList},
};

}  // namespace

// --- Root records ------------------------------------------------------------

void ReadRecord(const XmlElement& element, Cards& cards) {
    ForEachDataChild(element, [&](const XmlElement& child) {
        std::string_view name = child.localName;
        if (name == "itemCards") {
            ReadRecordList(child, "ItemCard", cards.itemCards);
        } else if (name == "bonusCards") {
            ReadRecordList(child, "BonusCard", cards.bonusCards);
        } else if (name == "categories") {
            ReadRecordList(child, "Category", cards.categories);
        } else if (name == "lengthOfStays") {
            ReadRecordList(child, "LengthOfStay", cards.lengthOfStays);
        } else if (name == "profiles") {
            ReadRecordList(child, "Profil", cards.profiles);
        } else if (name == "appentencesToTravel") {
            ReadRecordList(child, "AppetenceToTravel", cards.appentencesToTravel);
        } else if (name == "combos") {
            ReadRecordList(child, "Combo", cards.combos);
        } else if (name == "tournamentRewards") {
            ReadRecordList(child, "Reward", cards.tournamentRewards);
        } else if (name == "operatorEffects") {
            ReadRecordList(child, "OperatorEffect", cards.operatorEffects);
        } else if (name == "businessHourEffects") {
            ReadRecordList(child, "BusinessHourEffect", cards.businessHourEffects);
        }
    });
}

void ReadRecord(const XmlElement& element, Map& map) {
    ForEachDataChild(element, [&](const XmlElement& child) {
        if (child.localName == "locations") {
            ReadRecordList(child, "Location", map.locations);
        } else if (child.localName == "Tutorials") {
            ReadRecordList(child, "TutorialContainer", map.tutorials);
        } else if (child.localName == "Dioramas") {
            ReadRecordList(child, "Diorama", map.dioramas);
        } else if (child.localName == "BuildingToDiorama") {
            auto dictionary = std::make_shared<SerializableDictionary<std::string>>();
            ReadTextDictionary(child, *dictionary);
            map.buildingToDiorama = std::move(dictionary);
        }
    });
}

void ReadRecord(const XmlElement& element, Miscellaneous& misc) {
    ForEachDataChild(element, [&](const XmlElement& child) {
        std::string_view name = child.localName;
        if (name == "MediaVideos") {
            ReadRecordList(child, "MediaVideo", misc.mediaVideos);
        } else if (name == "Qtes") {
            ReadQteList(child, misc.qtes);
        } else if (name == "answersTextQte") {
            ReadRecordList(child, "QteTextAnswer", misc.answersTextQte);
        } else if (name == "categoriesQte") {
            ReadRecordList(child, "QteCategory", misc.categoriesQte);
        } else if (name == "achievements") {
            if (child.IsNil()) return;
            auto achievements = std::make_shared<Achievements>();
            ReadItem(child, *achievements);
            misc.achievements = std::move(achievements);
        } else if (name == "energyRecoveringTimers") {
            ReadStringList(child, misc.timeToWaitForBusinessHourSteps);
        } else if (name == "rewardsDay1") {
            ReadRecordList(child, "Reward", misc.rewardsDay1);
        } else if (name == "rewardsDay2") {
            ReadRecordList(child, "Reward", misc.rewardsDay2);
        } else if (name == "rewardsDay3") {
            ReadRecordList(child, "Reward", misc.rewardsDay3);
        } else if (name == "rewardsDay4") {
            ReadRecordList(child, "Reward", misc.rewardsDay4);
        } else if (name == "rewardsDay5") {
            ReadRecordList(child, "Reward", misc.rewardsDay5);
        }
    });
}

void ReadRecord(const XmlElement& element, UIMenu& uiMenu) {
    ForEachDataChild(element, [&](const XmlElement& child) {
        if (child.localName == "Display_Time_Per_Character") {
            uiMenu.displayTimePerCharacter = ToFloat(child.Text(), "Display_Time_Per_Character", child);
        } else if (child.localName == "tips") {
            ReadRecordList(child, "LoadingTip", uiMenu.loadingTips);
        } else if (child.localName == "countries") {
            ReadRecordList(child, "CountryList", uiMenu.countriesList);
        }
    });
}

void ReadRecord(const XmlElement& element, Missions& missions) {
    ForEachDataChild(element, [&](const XmlElement& child) {
        if (child.localName == "ordonnedMissions") {
            ReadStringList(child, missions.ordonnedMissions);
        } else if (child.localName == "otherMissions") {
            ReadStringList(child, missions.otherMissions);
        }
    });
}

void ReadRecord(const XmlElement& element, Mission& mission) {
    ForEachAttribute(element, [&](std::string_view name, std::string_view value) {
        for (const MissionTextField& text : MISSION_TEXT_FIELDS) {
            if (text.attribute == name) {
                mission.*text.field = value;
                return;
            }
        }
        for (const MissionIntField& number : MISSION_INT_FIELDS) {
            if (number.attribute == name) {
                mission.*number.field = ToInt(value, name, element);
                return;
            }
        }
        if (name == "satisfactionCoefficient") mission.satisfactionCoefficient = ToFloat(value, name, element);
    });
    ForEachDataChild(element, [&](const XmlElement& child) {
        if (ReadReleaseElements(child, mission)) return;
        for (const MissionListField& list : MISSION_LIST_FIELDS) {
            if (list.element == child.localName) {
                ReadStringList(child, mission.*list.field);
                return;
            }
        }
        std::string_view name = child.localName;
        if (name == "Tutorials") {
            ReadRecordList(child, "TutorialContainer", mission.tutorials);
        } else if (name == "reward1") {
            ReadRecordList(child, "Reward", mission.reward1);
        } else if (name == "reward2") {
            ReadRecordList(child, "Reward", mission.reward2);
        } else if (name == "reward3") {
            ReadRecordList(child, "Reward", mission.reward3);
        } else if (name == "turns") {
            ReadRecordList(child, "Turn", mission.turns);
        }
    });
}

void ReadRecord(const XmlElement& element, LocalizableContentContainer& container) {
    ForEachDataChild(element, [&](const XmlElement& child) {
        if (child.localName != "localizationDico") return;
        // A second table replaces the first, as reading a member again does.
        LocalizableContentContainer::KindTexts texts;
        ReadLocalisationDictionary(child, texts);
        container.localisableContent = std::move(texts);
    });
}

}  // namespace jyr::utils::xml
