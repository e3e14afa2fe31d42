#pragma once

#include <memory>

#include "data/model/Card.h"

namespace jyr::managers {

// One combo page of the detailed results: the combo's first two cards and
// the index of the page shown for it (-1 until a view places it).
struct comboInfo {
    int pageId = -1;
    std::shared_ptr<model::Card> card1;
    std::shared_ptr<model::Card> card2;

    void SetpageId(int id) { pageId = id; }
};

}  // namespace jyr::managers
