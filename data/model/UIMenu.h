#pragma once

#include <memory>
#include <string>

#include "data/model/List.h"

namespace jyr::model {

class LoadingTip {
public:
    std::string id;
};

class CountryList {
public:
    std::string id;
};

// Loading tips, countries and the tip reading speed: the "UIMenu" data file.
class UIMenu {
public:
    // Seconds a loading tip stays per character of its text.
    float displayTimePerCharacter = 0.0F;
    List<std::shared_ptr<LoadingTip>> loadingTips;
    List<std::shared_ptr<CountryList>> countriesList;
};

}  // namespace jyr::model
