#pragma once

#include <memory>
#include <string>

#include "data/model/Achievement.h"
#include "data/model/List.h"
#include "data/model/Media.h"
#include "data/model/Qte.h"
#include "data/model/Reward.h"

namespace jyr::model {

// Videos, quizzes, achievements, business-hour waits and daily rewards: the "Misc" data file.
class Miscellaneous {
public:
    List<std::shared_ptr<MediaVideo>> mediaVideos;
    List<std::shared_ptr<Qte>> qtes;
    List<std::shared_ptr<QteTextAnswer>> answersTextQte;
    List<std::shared_ptr<QteCategory>> categoriesQte;
    std::shared_ptr<Achievements> achievements;
    // "HH:mm:ss" texts, read from the list "energyRecoveringTimers".
    List<std::string> timeToWaitForBusinessHourSteps;
    List<std::shared_ptr<Reward>> rewardsDay1;
    List<std::shared_ptr<Reward>> rewardsDay2;
    List<std::shared_ptr<Reward>> rewardsDay3;
    List<std::shared_ptr<Reward>> rewardsDay4;
    List<std::shared_ptr<Reward>> rewardsDay5;
};

}  // namespace jyr::model
