#pragma once

#include <memory>
#include <vector>

#include "core/managers/GlobalManager.h"
#include "progression/CollectionView.h"

namespace collectionviewtest {

// The lists a test shows, one per mode.
struct Catalogue {
    std::vector<std::shared_ptr<jyr::model::ItemCard>> items;
    std::vector<std::shared_ptr<jyr::model::BonusCard>> bonus;
    std::vector<std::shared_ptr<jyr::model::Combo>> combos;
    std::vector<std::shared_ptr<jyr::model::Qte>> qtes;
    std::vector<std::shared_ptr<jyr::model::MediaVideo>> videos;
};

// Answers the view's lookups as the collection manager answers them: states
// from the real profile, cards from the card manager, names from the
// localisation, quiz texts from the results manager, the deferred steps on
// the registry, and a mode prepared with a phone's page sizes from the
// catalogue. Actions a test records are left for the test to set.
void AnswerLookupsAsTheManager(jyr::views::CollectionView& view, jyr::managers::GlobalManager& registry,
                               const Catalogue& catalogue);

}  // namespace collectionviewtest
