#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/views/LocString.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/platform/PixelImage.h"
#include "engine/runtime/Event.h"
#include "progression/TournamentRecords.h"

namespace eng {
class Animator;
class Button;
class RawImage;
class Text;
}  // namespace eng

namespace jyr::utils {
class SceneObjectHierarchy;
}

namespace jyr::views {

class LocalisationView;

// The popup of one tournament ("Canvas/UI/Tournaments/Tournament_Popup"): its
// title, end text and description, the player's rank block with its cup, the
// tournament's division cups, the top players or the division leaderboard,
// the prize picture with its title, and the action button. It holds no rules:
// the tournament manager composes it and listens to its two events.
class TournamentPopupView : public eng::Component {
public:
    static inline const std::string ROOT = "Canvas/UI/Tournaments/Tournament_Popup";
    // The Finished popup lists at most this many top players.
    static constexpr int TOP_PLAYERS_SHOWN = 3;

    eng::Event<> OnClickOnClose;
    eng::Event<> OnClickOnNext;

    eng::Ref<eng::Animator> animator;
    eng::Ref<eng::Text> tournamentNameText;
    eng::Ref<eng::Text> endTournamentText;
    eng::Ref<eng::Text> descriptionText;
    eng::Ref<eng::SceneObject> rewardImageContainerT;
    eng::Ref<eng::Text> rewardTitleText;
    eng::Ref<eng::RawImage> rewardSpecifiImage;
    eng::Ref<eng::SceneObject> cupsContainerPlayerInfoT;
    eng::Ref<eng::SceneObject> cupsBackgroundPlayerInfoGO;
    eng::Ref<eng::Text> rankMessageText;
    eng::Ref<eng::Text> positionText;
    eng::Ref<eng::Text> playerNameText;
    eng::Ref<eng::Text> scoreText;
    eng::Ref<eng::SceneObject> cupsContainerT;
    eng::Ref<eng::Text> messageOfNotParticipationText;
    eng::Ref<eng::SceneObject> topPlayersRootGO;
    eng::Ref<eng::Text> topPlayersText;
    eng::Ref<eng::SceneObject> topPlayersContainerGO;
    eng::Ref<eng::SceneObject> leaderboardRootGO;
    eng::Ref<eng::Text> leaderboardText;
    eng::Ref<eng::SceneObject> leaderboardContainerGO;
    eng::Ref<eng::Button> startButton;
    eng::Ref<eng::Text> startText;
    eng::Ref<eng::Button> closeButton;
    LocalisationView* localisationView = nullptr;
    LocString loc_playerRankInfo;
    LocString loc_playerRankFinalInfo;
    LocString loc_play;
    LocString loc_claim;
    LocString loc_claimed;

    // The tournament last composed, and whether the popup is shown: a picture
    // that arrives later is shown only while it still shows that tournament.
    std::string tournamentID;
    bool visible = false;
    // The downloaded picture the specific image shows (the raw image names no resource for it).
    std::shared_ptr<const eng::PixelImage> specificTexture;

    virtual void Bind(utils::SceneObjectHierarchy& hierarchy);
    void InitLocalisation(LocalisationView* view, const LocString& yourRank, const LocString& yourFinalRank,
                          const LocString& messageNoParticipation, const LocString& topPlatinum,
                          const LocString& leaderboard, const LocString& play, const LocString& claim,
                          const LocString& claimed);
    void SetPopup(const std::string& id, const LocString& name, const LocString& endText, const LocString& description,
                  const LocString& place, const LocString& playerName, const std::string& score,
                  model::TournamentDivision division, model::TournamentState state,
                  const std::vector<std::string>& divisions, const std::vector<sLeaderboard>& leaderboard,
                  const std::vector<sLeaderboard>& platinumLeaderboard, bool isClaimed,
                  const LocString& rewardDescription, model::TournamentRewardImage image, const std::string& imagePath);
    void SetSpecificImage(const std::shared_ptr<const eng::PixelImage>& texture);
    void SetTournamentImage(model::TournamentRewardImage image);
    void SetVisibility(bool show);
    // True while the popup is shown with that tournament.
    bool IsShowing(const std::string& id) const { return visible && !id.empty() && id == tournamentID; }

    void ClickOnClose();
    void ClickOnNext();

private:
    void SetLeaderboard(const std::vector<sLeaderboard>& rows, eng::SceneObject* container, int limit);
    void CreateLeaderboardSlot(const sLeaderboard& row, int number, eng::SceneObject& container);
};

}  // namespace jyr::views
