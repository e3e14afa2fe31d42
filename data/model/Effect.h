#pragma once

#include <string>

#include "data/model/Enums.h"

namespace jyr::model {

// Base of the two effect kinds; the kind is the dynamic type.
class Effect {
public:
    virtual ~Effect() = default;

    std::string id;
};

// Multiplies or adds to the score, budget or satisfaction of a card or a turn.
class OperatorEffect : public Effect {
public:
    int factor = 0;
    Operator_Type operatorType = Operator_Type::Mult;
    Target_Type targetType = Target_Type::Card;
    Target_Property targetProperty = Target_Property::Score;
};

// Gives business hours.
class BusinessHourEffect : public Effect {
public:
    int numberOfBusinessHour = 0;
};

}  // namespace jyr::model
