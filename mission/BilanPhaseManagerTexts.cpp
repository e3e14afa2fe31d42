/*
 * Looks up the texts and cards that the detail page shows. A null quiz is logged as an error and
 * gives an empty result, while a missing manager gives an empty result without a log entry.
 */
#include "core/log/JLog.h"
#include "data/managers/LocalisationManager.h"
#include "data/model/LocMarevoConsts.h"
#include "mission/BilanPhaseManager.h"
#include "mission/CardManager.h"

namespace jyr::managers {

using model::LocMarevoConsts;
using utils::JLog;

views::LocString BilanPhaseManager::GetQTEQuestion(const std::shared_ptr<model::Qte>& qte) {
    if (!qte) {
        JLog::Error(*this, "GetQuestionFromQTE - qte is empty");
        return views::LocString("", "");
    }
    LocalisationManager* localisation = localisationManager();
    if (localisation == nullptr) return views::LocString("", "");
    return localisation->GetMiscLoc_Value(qte->id, LocMarevoConsts::Loc_Qte::Question);
}

// Returns the answer texts and fills idArray in step with them, so the text at index 2 belongs to
// the id at index 2.
std::vector<views::LocString> BilanPhaseManager::GetQTEAnswers(const std::shared_ptr<model::Qte>& qte,
                                                               std::vector<std::string>& idArray) {
    // Emptied first, so ids from an earlier call do not survive an early return.
    idArray = {};
    if (!qte) {
        JLog::Error(*this, "GetAnswers - qte is empty");
        return {};
    }
    LocalisationManager* localisation = localisationManager();
    std::vector<views::LocString> answers;
    if (localisation == nullptr || !qte->listAnswersIds) return answers;
    for (const std::string& id : *qte->listAnswersIds) {
        answers.push_back(localisation->GetMiscLoc_Value(id, LocMarevoConsts::Loc_Qte_Text_Answer::Answer));
        idArray.push_back(id);
    }
    return answers;
}

views::LocString BilanPhaseManager::GetQTEName(const std::shared_ptr<model::Qte>& qte) {
    if (!qte) {
        JLog::Error(*this, "GetNameFromQTE - qte is empty");
        return views::LocString("", "");
    }
    LocalisationManager* localisation = localisationManager();
    if (localisation == nullptr) return views::LocString("", "");
    return localisation->GetMiscLoc_Value(qte->id, LocMarevoConsts::Loc_Qte::Name);
}

// Returns null when there is no card manager, so callers must accept a missing card.
std::shared_ptr<model::Card> BilanPhaseManager::GetCard(const std::string& id) {
    CardManager* cards = cardManager();
    return cards != nullptr ? cards->GetCard(id) : nullptr;
}

}  // namespace jyr::managers
