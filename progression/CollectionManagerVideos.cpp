#include "backend/BackendManager.h"
#include "core/managers/SoundManager.h"
#include "data/managers/PlayerProfilBackupManager.h"
#include "data/managers/TrackingManager.h"
#include "menus/VideoPlayerView.h"
#include "progression/CollectionManager.h"

namespace jyr::managers {

// Every tap counts a viewing and uploads, also for a video watched before:
// the count is how many times it was played, not whether it was.
void CollectionManager::PlayVideo(const std::string& id) {
    if (SoundManager* sound = soundManager()) sound->PlayFX(Sounds::clic, false);
    if (views::VideoPlayerView* player = videoPlayerView.Get()) {
        player->SetTitle(GetVideoTitleLoc(id));
        player->SetSrc(id, false);
        player->Show();
        player->Play();
    }
    PlayerProfilBackupManager* profile = playerProfilBackupManager();
    if (profile != nullptr) profile->UpdateSavedVideoSeen(id);
    if (TrackingManager* tracking = trackingManager()) {
        tracking->UpdateViewed_videos();
        tracking->SendTrackingData();
    }
    BackendManager* backend = backendManager();
    if (backend != nullptr && profile != nullptr) backend->SetGameData(profile->GetGameFromProfilPlayer());
}

}  // namespace jyr::managers
