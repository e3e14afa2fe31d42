#pragma once

#include <memory>
#include <string>

#include "data/model/Combo.h"
#include "data/model/List.h"
#include "data/model/Qte.h"
#include "mission/records/DetailledCard.h"

namespace jyr::managers {

// One played turn. A value: a copy keeps its own numbers, while the lists
// stay shared between the copies.
struct DetailledTurn {
    int turnNumber = 0;
    model::List<std::shared_ptr<DetailledCard>> detailledCards = model::NewList<std::shared_ptr<DetailledCard>>();
    model::List<std::string> bonusCards = model::NewList<std::string>();
    int nbSelectedCards = 0;
    int nbUnselectedCards = 0;
    int score = 0;
    int satisfactionAddedToScore = 0;
    model::List<std::shared_ptr<model::Combo>> combos = model::NewList<std::shared_ptr<model::Combo>>();
    model::List<std::shared_ptr<model::Qte>> qte = model::NewList<std::shared_ptr<model::Qte>>();
};

}  // namespace jyr::managers
