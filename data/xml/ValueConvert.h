#pragma once

#include <array>
#include <string>
#include <string_view>
#include <type_traits>

#include "data/model/DateTime.h"
#include "data/model/Enums.h"
#include "data/xml/XmlElement.h"
#include "engine/runtime/Outcome.h"

namespace jyr::utils::xml {

// The conversions of field values, chosen by the field's type. Each leaves
// `out` alone and fails, naming the field and where it stands, when the text
// is not a value of its type; one such value fails the whole file.

eng::Status ReadValue(std::string_view text, std::string_view field, const XmlElement& owner, std::string& out);
eng::Status ReadValue(std::string_view text, std::string_view field, const XmlElement& owner, int& out);
eng::Status ReadValue(std::string_view text, std::string_view field, const XmlElement& owner, float& out);
eng::Status ReadValue(std::string_view text, std::string_view field, const XmlElement& owner, bool& out);
eng::Status ReadValue(std::string_view text, std::string_view field, const XmlElement& owner, model::DateTime& out);

// The XML Schema date-time form: "2019-03-01T00:00:00", optionally with a
// fraction of a second and a zone ("Z", "+02:00"), or a date alone. A zoned
// value is turned into the device's local time. False when malformed.
bool ParseXmlDateTime(std::string_view text, model::DateTime& result);

// The exact, case-sensitive names of each enumeration's values, in order.
template <class E>
struct EnumNames;

template <>
struct EnumNames<model::eElementState> {
    static constexpr std::array<std::string_view, 3> names{"Active", "Inactive", "NotReleased"};
};
template <>
struct EnumNames<model::eSeason> {
    static constexpr std::array<std::string_view, 5> names{"Season_01", "Season_02", "Season_03", "Season_04",
                                                           "Season_05"};
};
template <>
struct EnumNames<model::eExtension> {
    static constexpr std::array<std::string_view, 5> names{"Extension_01", "Extension_02", "Extension_03",
                                                           "Extension_04", "Extension_05"};
};
template <>
struct EnumNames<model::Operator_Type> {
    static constexpr std::array<std::string_view, 2> names{"Mult", "Add"};
};
template <>
struct EnumNames<model::Target_Type> {
    static constexpr std::array<std::string_view, 2> names{"Card", "Turn"};
};
template <>
struct EnumNames<model::Target_Property> {
    static constexpr std::array<std::string_view, 3> names{"Score", "Budget", "Satisfaction"};
};
template <>
struct EnumNames<model::Accomodation_Type> {
    static constexpr std::array<std::string_view, 4> names{"Apartment", "Three_Stars", "Four_Stars", "Five_Stars"};
};
template <>
struct EnumNames<model::AchievementType> {
    static constexpr std::array<std::string_view, 13> names{
        "ScoreTurn",       "ScoreMission",   "ScoreTotal",  "MissionWon", "MissionPerfect", "Qtes",      "Buildings",
        "CollectionBonus", "CollectionItem", "DailyReward", "Videos",     "Expert",         "ExpertPlus"};
};

eng::Status BadValue(std::string_view text, std::string_view field, std::string_view what, const XmlElement& owner);

template <class E>
    requires std::is_enum_v<E>
eng::Status ReadValue(std::string_view text, std::string_view field, const XmlElement& owner, E& out) {
    const auto& names = EnumNames<E>::names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == text) {
            out = static_cast<E>(i);
            return eng::Status::Success();
        }
    }
    return BadValue(text, field, "a value of its enumeration", owner);
}

}  // namespace jyr::utils::xml
