#include "mission/seams/MissionLinks.h"

#include <memory>

#include "mission/seams/PlayerProfilMissionProfile.h"

namespace jyr::managers {

namespace {

std::unique_ptr<PlayerProfilMissionProfile>& RegistryProfil() {
    static std::unique_ptr<PlayerProfilMissionProfile> adapter;
    return adapter;
}

}  // namespace

MissionProfile* RegistryMissionProfile(PlayerProfilBackupManager* manager) {
    std::unique_ptr<PlayerProfilMissionProfile>& adapter = RegistryProfil();
    if (manager == nullptr) {
        adapter.reset();
        return nullptr;
    }
    // A new registry (a new game, or the next test) brings a new manager.
    if (!adapter || &adapter->Manager() != manager) adapter = std::make_unique<PlayerProfilMissionProfile>(*manager);
    return adapter.get();
}

MissionLinks& GetMissionLinks() {
    static MissionLinks links;
    return links;
}

void ResetMissionLinks() {
    GetMissionLinks() = MissionLinks{};
    RegistryProfil().reset();
}

}  // namespace jyr::managers
