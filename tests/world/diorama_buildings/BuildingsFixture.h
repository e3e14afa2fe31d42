#pragma once

#include <string>
#include <vector>

#include "tests/world/diorama_buildings/BuildingsKit.h"
#include "tests/world/dioramas/DioramaFixture.h"

namespace buildingstest {

// The shipped interface scenes and sample data of the diorama tests, the
// card templates, and a diorama of the hills built in place with the card
// builder the set-up gives the manager.
class BuildingsTest : public dioramas::DioramaTest {
protected:
    static inline const std::string HILLS = "D_03_Hills";
    static inline const std::string HIKE = "ItemCard_Hill_Hike";
    static inline const std::string VINEYARD = "ItemCard_Vineyard_Tour";
    static inline const std::string MONASTERY = "ItemCard_Monastery";
    // A building of the old town.
    static inline const std::string CATHEDRAL = "ItemCard_Cathedral";

    BuildingsTest();

    // The hills' record lists `listed`; each of `slots` has a slot, its
    // building hidden as the set-up leaves it.
    BuiltDiorama Build(const std::vector<std::string>& listed, const std::vector<std::string>& slots,
                       const FrontParts& parts = {});
    void SetState(const std::string& id, int state);
    int State(const std::string& id) const;
    bool HasCard(const BuiltDiorama& built, const std::string& id) const;
    // Runs the card pass to its end.
    void RunCardPass();
};

}  // namespace buildingstest
