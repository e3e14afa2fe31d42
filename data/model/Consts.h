#pragma once

#include <string_view>

namespace jyr::model {

// Constants shared by the data files and the rules.
struct Consts {
    // Every data file's document element and record elements lie in this namespace.
    static constexpr std::string_view XML_NAMESPACE = "urn:marevo:game-data";

    static constexpr std::string_view APPETENCE_LOW = "Appetence_Low";
    static constexpr std::string_view APPETENCE_MEDIUM = "Appetence_Medium";
    static constexpr std::string_view APPETENCE_HIGH = "Appetence_High";

    // Seconds before a request to the game service or the content host gives up.
    static constexpr int REQUEST_TIME_OUT = 50;
    // Where the links file is fetched from; the content host serves content/ at its root.
    static constexpr std::string_view LINKS_URL = "http://127.0.0.1:8080/links.json";
    static constexpr std::string_view SHADER_PARAMETER_TRANSITION = "_Transition";
    static constexpr int MINIMUM_NUMBERS_OF_CARDS_FOR_A_COMBO = 2;
    static constexpr int NUMBER_DAY_IN_DAILY_REWARDS = 5;
    static constexpr int QTE_MAX_ANSWER = 6;
};

}  // namespace jyr::model
