#pragma once

#include <string>
#include <vector>

#include "data/views/LocString.h"

namespace jyr::managers {

// The texts of a quiz, its answers in the quiz's order.
struct QTELocalization {
    views::LocString QTEQuestion;
    std::vector<views::LocString> QTEAnswers;
    std::vector<std::string> QTEAnswersId;
    views::LocString QTEName;
};

}  // namespace jyr::managers
