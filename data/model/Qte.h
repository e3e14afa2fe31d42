#pragma once

#include <string>

#include "core/utils/Collation.h"
#include "data/model/Enums.h"
#include "data/model/List.h"

namespace jyr::model {

// A quiz. The forms QteCard and QteText add no field; the kind is the dynamic type.
class Qte {
public:
    virtual ~Qte() = default;

    std::string id;
    int timer = 0;
    std::string idCategory;
    List<std::string> listAnswersIds;
    List<std::string> listGoodAnswersIds;
    List<std::string> listConditionalCardsIds;
    List<std::string> listEffectIds;
    // Set at play, never read from a file: the last answer stays until the quiz is asked again.
    bool goodAnswer = false;
    std::string playerAnswer;
    eElementState state = eElementState::Active;
    eSeason season = eSeason::Season_01;
    eExtension extension = eExtension::Extension_01;

    int CompareTo(const Qte& other) const { return utils::CollateCompare(id, other.id); }
};

class QteCard : public Qte {};

class QteText : public Qte {};

class QteTextAnswer {
public:
    std::string id;
};

// Its id is a child element "id", not an attribute.
class QteCategory {
public:
    std::string id;
};

}  // namespace jyr::model
