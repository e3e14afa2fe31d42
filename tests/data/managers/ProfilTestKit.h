#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "data/managers/DataManager.h"
#include "data/managers/PlayerProfilBackupManager.h"
#include "tests/data/DataTestKit.h"

namespace profiltest {

// The catalogue the profile tests build on: three item cards, two bonus
// cards, one combo, two videos, two quizzes, two achievements, five ordered
// missions (three of them the tutorial missions) and one other mission.
std::string CardsDocument();
std::string MiscDocument();
std::string MissionsDocument();

// 2026-12-26 10:30:00 on the local wall clock, and the same in seconds since 1970.
jyr::model::DateTime FixedNow();
int FixedNowSeconds();

// A profile manager over the catalogue above, on the fixed clock.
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

    jyr::managers::DataManager data;
    jyr::managers::PlayerProfilBackupManager profil;
};

}  // namespace profiltest
