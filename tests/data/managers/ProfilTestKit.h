#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "data/managers/DataManager.h"
#include "data/managers/PlayerProfilBackupManager.h"
#include "tests/kit/DataTestKit.h"
#include "tests/kit/ManualWallClock.h"

namespace profiltest {

// The catalogue the profile tests build on: three item cards, two bonus
// cards, one combo, two videos, two quizzes, two achievements, five ordered
// missions (three of them the tutorial missions) and one other mission.
std::string CardsDocument();
std::string MiscDocument();
std::string MissionsDocument();

// 2026-12-26 10:30:00 on the local wall clock, in seconds since 1970: where
// the tests' manual clock stands.
int FixedNowSeconds();

// A profile manager over the catalogue above, on a manual clock at the time above.
class ProfilTest : public datatest::DataTest {
protected:
    void SetUp() override;

    // Loads the catalogue files into `data`, failing the test when one does not parse.
    void LoadCatalogue();
    // A profile built fresh (not discovery) over the catalogue.
    void NewProfil() { profil.CreateProfilPlayer(nullptr, false); }
    int State(jyr::managers::SavedDataType type, const std::string& id) const {
        return profil.GetCollectionItemSavedState(id, type);
    }

    kit::ManualWallClock clock;
    jyr::managers::DataManager data;
    jyr::managers::PlayerProfilBackupManager profil;
};

}  // namespace profiltest
