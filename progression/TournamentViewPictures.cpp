// The tournament manager's prize pictures: downloaded once, kept for the run,
// and shown only while the popup still shows the tournament they belong to.
#include "backend/BackendManager.h"
#include "backend/services/WebAddress.h"
#include "core/log/JLog.h"
#include "engine/net/UrlEncoding.h"
#include "engine/object/WhileAlive.h"
#include "engine/platform/Jpeg.h"
#include "engine/platform/Png.h"
#include "progression/TournamentManager.h"
#include "progression/TournamentPopupView.h"

namespace jyr::managers {

namespace {
const std::string DOWNLOAD_FAILED = "Failed to download image to reward";

}  // namespace

bool TournamentManager::IsTextureExist(const std::string& path) const { return GetTexture(path) != nullptr; }

std::shared_ptr<eng::PixelImage> TournamentManager::GetTexture(const std::string& path) const {
    for (const views::sTournamentTexture& entry : textures) {
        if (entry.path == path && entry.texture) return entry.texture;
    }
    return nullptr;
}

void TournamentManager::DownloadTournamentImage(const std::string& tournamentID, const std::string& path) {
    // The same picture already on its way: its answer will do.
    if (pendingPicture && pendingPicture->tournamentID == tournamentID && pendingPicture->path == path) return;
    const int request = ++pictureRequests;
    pendingPicture = PendingPicture{request, tournamentID, path};
    BackendManager* backend = backendManager();
    // Only web addresses are fetched: the address comes from the service's data.
    if (!Assets::Scripts::Backend::IsWebAddress(path) || backend == nullptr) {
        utils::JLog::Error(*this, "The picture address is not an http or https address: " + eng::RedactUrl(path));
        OnPictureAnswer(request, std::nullopt);
        return;
    }
    // The call's own answer, never the shared download events: another
    // download's file must not land on this tournament.
    backend->DownloadFile(path, false, eng::WhileAlive(*this, [this, request](const std::optional<Bytes>& bytes) {
                              OnPictureAnswer(request, bytes);
                          }));
}

void TournamentManager::OnPictureAnswer(int request, const std::optional<Bytes>& bytes) {
    // A download superseded by a later one is not taken.
    if (!pendingPicture || pendingPicture->request != request) return;
    if (bytes) {
        DownloadTournamentImage_Success(*bytes);
    } else {
        DownloadTournamentImage_Failure();
    }
    if (pendingPicture && pendingPicture->request == request) pendingPicture.reset();
}

void TournamentManager::DownloadTournamentImage_Success(const Bytes& bytes) {
    if (!pendingPicture || bytes.empty()) return;
    const PendingPicture picture = *pendingPicture;
    eng::Outcome<eng::PixelImage> decoded =
        eng::Jpeg::LooksLikeJpeg(bytes) ? eng::Jpeg::Decode(bytes) : eng::Png::Decode(bytes);
    if (!decoded) {
        utils::JLog::Error(*this, "The picture " + eng::RedactUrl(picture.path) + " cannot be read: " + decoded.error);
        DownloadTournamentImage_Failure();
        return;
    }
    auto texture = std::make_shared<eng::PixelImage>(std::move(*decoded.value));
    textures.push_back(views::sTournamentTexture{picture.tournamentID, picture.path, texture});
    views::TournamentPopupView* popup = tournamentPopupView.Get();
    if (popup != nullptr && popup->IsShowing(picture.tournamentID) && currentImageRewardPath == picture.path) {
        popup->SetSpecificImage(texture);
    }
}

void TournamentManager::DownloadTournamentImage_Failure() {
    utils::JLog::Error(*this, DOWNLOAD_FAILED);
    if (!pendingPicture) return;
    views::TournamentPopupView* popup = tournamentPopupView.Get();
    if (popup != nullptr && popup->IsShowing(pendingPicture->tournamentID) &&
        currentImageRewardPath == pendingPicture->path) {
        popup->SetTournamentImage(model::TournamentRewardImage::Real);
    }
}

}  // namespace jyr::managers
