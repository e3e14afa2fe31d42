#pragma once

#include <string>

#include "data/model/Enums.h"
#include "data/model/List.h"

namespace jyr::model {

// A collectable medium on the back of a card; the kind is the dynamic type.
class Media {
public:
    virtual ~Media() = default;

    std::string id;
    eElementState state = eElementState::Active;
    eSeason season = eSeason::Season_01;
    eExtension extension = eExtension::Extension_01;
};

// A tip: its text is its "Tips" text of the cards localisation.
class MediaText : public Media {};

class MediaVideo : public Media {
public:
    // Both lists exist from the start, so they are present even when the file omits them.
    List<std::string> missionIdList = NewList<std::string>();
    List<std::string> locationIdList = NewList<std::string>();
    // Id of the operator effect that adds points once the video has been watched.
    std::string extraPointsForVideos;
};

}  // namespace jyr::model
