/*
 * Draws the popup of one tournament from values that are already composed, and reports its clicks
 * as events. Bind comes first, since it resolves the scene parts the other methods write to;
 * InitLocalisation then stores the captions, and SetPopup chooses among them by tournament state.
 * The popup is reused from one tournament to the next, so SetPopup resets what an earlier state
 * may have changed. The stored tournamentID and visible flag let IsShowing tell whether a late
 * picture still belongs on screen.
 */
#include "progression/TournamentPopupView.h"

#include <algorithm>

#include "core/input/MouseCursorReplacer.h"
#include "core/log/JLog.h"
#include "core/utils/SceneObjectHierarchy.h"
#include "core/utils/UIConsts.h"
#include "core/views/LocalisedText.h"
#include "engine/anim/Animator.h"
#include "engine/object/Lifetime.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace jyr::views {

namespace {
using model::TournamentDivision;
using model::TournamentRewardImage;
using model::TournamentState;

// Empties a container before it is filled again; a missing container is ignored.
void DestroyChildren(eng::SceneObject* parent) {
    if (parent == nullptr) return;
    for (eng::SceneObject* child : parent->GetChildren()) eng::Destroy(*child);
}

// Tolerates a null object, so callers can pass the result of a lookup without testing it.
void SetActive(eng::SceneObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

// Existing listeners are dropped before the new one is added, so binding again does not make one
// click fire twice.
template <class Handler>
void Rewire(TournamentPopupView* view, eng::Button* button, Handler handler) {
    if (button == nullptr) return;
    button->onClick.RemoveAllListeners();
    button->onClick.Add(view, handler);
}

void HideButton(utils::SceneObjectHierarchy& hierarchy, const std::string& path) {
    if (eng::Button* button = hierarchy.GetComponent<eng::Button>(path, true)) button->Object().SetActive(false);
}
}  // namespace

// Parts are found by their path in the scene, so renaming or moving an object there means changing
// the matching string here.
void TournamentPopupView::Bind(utils::SceneObjectHierarchy& hierarchy) {
    const std::string content = ROOT + "/Content";
    const std::string rank = content + "/Infos/PlayerRank";
    const std::string lists = content + "/Infos/Container";
    animator = hierarchy.GetComponent<eng::Animator>(ROOT, true);
    tournamentNameText = hierarchy.GetComponent<eng::Text>(ROOT + "/Header/Title_Text", true);
    endTournamentText = hierarchy.GetComponent<eng::Text>(ROOT + "/Header/Tournament_End", true);
    descriptionText = hierarchy.GetComponent<eng::Text>(content + "/Description/Text", true);
    rewardImageContainerT = hierarchy.GetSceneObject(content + "/Rewards/Images", true);
    rewardSpecifiImage = hierarchy.GetComponent<eng::RawImage>(content + "/Rewards/Images/Specific", true);
    rewardTitleText = hierarchy.GetComponent<eng::Text>(content + "/Rewards/Title", true);
    // The popup shows one reward picture at a time without pages, so the paging controls in the
    // scene are switched off.
    HideButton(hierarchy, content + "/Rewards/Previous_Button");
    HideButton(hierarchy, content + "/Rewards/Next_Button");
    SetActive(hierarchy.GetSceneObject(content + "/Rewards/Page_indicators", true), false);
    cupsContainerPlayerInfoT = hierarchy.GetSceneObject(rank + "/Cups", true);
    // This background sits among the cups themselves, which is why SetPopup has to switch it on
    // again after choosing a cup.
    cupsBackgroundPlayerInfoGO = hierarchy.GetSceneObject(rank + "/Cups/Background", true);
    rankMessageText = hierarchy.GetComponent<eng::Text>(rank + "/Title/Text", true);
    positionText = hierarchy.GetComponent<eng::Text>(rank + "/Rank/Place", true);
    playerNameText = hierarchy.GetComponent<eng::Text>(rank + "/Rank/Pseudo", true);
    scoreText = hierarchy.GetComponent<eng::Text>(rank + "/Rank/Score", true);
    cupsContainerT = hierarchy.GetSceneObject(content + "/Infos/Cups", true);
    messageOfNotParticipationText = hierarchy.GetComponent<eng::Text>(lists + "/Message", true);
    topPlayersRootGO = hierarchy.GetSceneObject(lists + "/TopRanks", true);
    topPlayersText = hierarchy.GetComponent<eng::Text>(lists + "/TopRanks/Title_Background/Text", true);
    topPlayersContainerGO = hierarchy.GetSceneObject(lists + "/TopRanks/Content/Viewport/Grid", true);
    leaderboardRootGO = hierarchy.GetSceneObject(lists + "/Leaderboard", true);
    leaderboardText = hierarchy.GetComponent<eng::Text>(lists + "/Leaderboard/Title/Text", true);
    leaderboardContainerGO = hierarchy.GetSceneObject(lists + "/Leaderboard/Content/Viewport/Grid", true);
    startButton = hierarchy.GetComponent<eng::Button>(content + "/Start", true);
    startText = hierarchy.GetComponent<eng::Text>(content + "/Start/Text", true);
    closeButton = hierarchy.GetComponent<eng::Button>(ROOT + "/Close_Button", true);

    // The tournament's cups only show its divisions: they take no click and change no cursor.
    if (eng::SceneObject* cups = cupsContainerT.Get()) {
        for (eng::SceneObject* cup : cups->GetChildren()) {
            if (eng::Button* button = cup->GetComponent<eng::Button>()) {
                button->onClick.RemoveAllListeners();
                button->SetEnabled(false);
            }
            if (auto* cursor = cup->GetComponent<utils::MouseCursorReplacer>()) cursor->SetEnabled(false);
        }
    }
    // The buttons must already be looked up here, because Rewire skips a null one and its clicks
    // would then go nowhere.
    Rewire(this, startButton.Get(), &TournamentPopupView::ClickOnNext);
    Rewire(this, closeButton.Get(), &TournamentPopupView::ClickOnClose);
}

// Needs the parts found by Bind. Three captions never vary and are written at once; the other five
// are kept because SetPopup picks among them by state and claim.
void TournamentPopupView::InitLocalisation(LocalisationView* view, const LocString& yourRank,
                                           const LocString& yourFinalRank, const LocString& messageNoParticipation,
                                           const LocString& topPlatinum, const LocString& leaderboard,
                                           const LocString& play, const LocString& claim, const LocString& claimed) {
    localisationView = view;
    SetLocalisedText(localisationView, messageOfNotParticipationText.Get(), messageNoParticipation);
    SetLocalisedText(localisationView, topPlayersText.Get(), topPlatinum);
    SetLocalisedText(localisationView, leaderboardText.Get(), leaderboard);
    loc_playerRankInfo = yourRank;
    loc_playerRankFinalInfo = yourFinalRank;
    loc_play = play;
    loc_claim = claim;
    loc_claimed = claimed;
}

// Rewrites the content without showing the popup; that is left to SetVisibility. The state decides
// which block is visible and what the action button says.
void TournamentPopupView::SetPopup(const std::string& id, const LocString& name, const LocString& endText,
                                   const LocString& description, const LocString& place, const LocString& playerName,
                                   const std::string& score, TournamentDivision division, TournamentState state,
                                   const std::vector<std::string>& divisions,
                                   const std::vector<sLeaderboard>& leaderboard,
                                   const std::vector<sLeaderboard>& platinumLeaderboard, bool isClaimed,
                                   const LocString& rewardDescription, TournamentRewardImage image,
                                   const std::string& imagePath) {
    tournamentID = id;
    SetLocalisedText(localisationView, tournamentNameText.Get(), name);
    SetLocalisedText(localisationView, endTournamentText.Get(), endText);
    SetLocalisedText(localisationView, descriptionText.Get(), description);
    // Only published results are headed as the final rank; both other states use the ordinary
    // heading.
    SetLocalisedText(localisationView, rankMessageText.Get(),
                     state == TournamentState::Finished ? loc_playerRankFinalInfo : loc_playerRankInfo);
    SetLocalisedText(localisationView, positionText.Get(), place);
    SetLocalisedText(localisationView, playerNameText.Get(), playerName);
    if (eng::Text* text = scoreText.Get()) text->text = score;

    if (eng::SceneObject* cups = cupsContainerPlayerInfoT.Get()) {
        const std::string shown = model::TournamentDivisionName(division);
        // The cup is matched by object name: for Gold, the child called "Gold" stays active and
        // its siblings go off, the background among them.
        for (eng::SceneObject* cup : cups->GetChildren()) cup->SetActive(cup->Name() == shown);
        // Has to follow the loop, which has just switched the background off. With no division it
        // stays off.
        if (division != TournamentDivision::None) SetActive(cupsBackgroundPlayerInfoGO.Get(), true);
    }

    // The message and both lists are hidden before the switch turns on the one that fits, so
    // nothing remains from the tournament shown before.
    if (eng::Text* text = messageOfNotParticipationText.Get()) text->Object().SetActive(false);
    SetActive(topPlayersRootGO.Get(), false);
    SetActive(leaderboardRootGO.Get(), false);
    // A claimed tournament leaves the button disabled, so it is enabled here before the state is
    // considered.
    if (eng::Button* button = startButton.Get()) button->SetInteractable(true);
    SetLocalisedText(localisationView, startText.Get(), loc_play);
    switch (state) {
        case TournamentState::Finished:
            // The block is activated before its rows are created because SetLeaderboard rebuilds
            // the layout only for a container active in the hierarchy.
            SetActive(topPlayersRootGO.Get(), true);
            SetLeaderboard(platinumLeaderboard, topPlayersContainerGO.Get(), TOP_PLAYERS_SHOWN);
            // A claimed reward keeps the button visible but disabled; an unclaimed one leaves it
            // clickable with the claim caption.
            if (isClaimed) {
                SetLocalisedText(localisationView, startText.Get(), loc_claimed);
                if (eng::Button* button = startButton.Get()) button->SetInteractable(false);
            } else {
                SetLocalisedText(localisationView, startText.Get(), loc_claim);
            }
            break;
        case TournamentState::Started:
            SetActive(leaderboardRootGO.Get(), true);
            // The limit is the size of the list itself, so the division leaderboard is shown
            // whole, unlike the top players above.
            SetLeaderboard(leaderboard, leaderboardContainerGO.Get(), static_cast<int>(leaderboard.size()));
            break;
        // With no division yet there is no list to show; the button keeps the play caption set
        // before the switch.
        case TournamentState::Unstarted:
            if (eng::Text* text = messageOfNotParticipationText.Get()) text->Object().SetActive(true);
            break;
    }

    // The image path only decides whether the reward title appears; the pixels arrive separately
    // through SetSpecificImage.
    if (eng::Text* title = rewardTitleText.Get()) {
        title->Object().SetActive(!imagePath.empty());
        if (!imagePath.empty()) SetLocalisedText(localisationView, title, rewardDescription);
    }
    if (eng::SceneObject* cups = cupsContainerT.Get()) {
        for (eng::SceneObject* cup : cups->GetChildren()) {
            // Several cups may be lit at once, one for each division name in the list. A name
            // without a matching object has no effect.
            cup->SetActive(std::find(divisions.begin(), divisions.end(), cup->Name()) != divisions.end());
        }
    }
    SetTournamentImage(image);
}

void TournamentPopupView::SetLeaderboard(const std::vector<sLeaderboard>& rows, eng::SceneObject* container,
                                         int limit) {
    // Without a container there is nothing to clear or fill. An empty list still clears the old
    // rows.
    if (container == nullptr) return;
    DestroyChildren(container);
    // Takes the smaller of limit and row count: a limit of 3 with 10 rows gives 3 slots, with 2
    // rows gives 2.
    const int shown = std::min(limit, static_cast<int>(rows.size()));
    // The number shown is the row's place in the vector plus one, so the rows must arrive in rank
    // order; equal scores still get different numbers.
    for (int i = 0; i < shown; ++i) CreateLeaderboardSlot(rows[static_cast<std::size_t>(i)], i + 1, *container);
    // An inactive container is left alone, so a caller should activate it before filling it.
    if (container->IsActiveInHierarchy()) eng::RebuildLayout(*container);
}

void TournamentPopupView::CreateLeaderboardSlot(const sLeaderboard& row, int number, eng::SceneObject& container) {
    eng::SceneObject* slot = eng::Instantiate(utils::UIConsts::TOURNAMENT_POPUP_LEADERBOARD_TEMPLATE, &container);
    // A slot that cannot be created is skipped and the following rows keep their own numbers.
    if (slot == nullptr) return;
    if (auto* rect = slot->GetComponent<eng::RectTransform>()) rect->localScale.x = 1.0f;
    SetLocalisedText(localisationView, slot->FindChild<eng::Text>("Place"), LocString("#" + std::to_string(number)));
    SetLocalisedText(localisationView, slot->FindChild<eng::Text>("Pseudo"), row.loc_name);
    SetLocalisedText(localisationView, slot->FindChild<eng::Text>("Score"), LocString(std::to_string(row.score)));
}

// Replaces the pixels but does not make the picture visible; SetTournamentImage does that when it
// is called with Specific.
void TournamentPopupView::SetSpecificImage(const std::shared_ptr<const eng::PixelImage>& texture) {
    if (!rewardSpecifiImage) return;
    // A missing texture is logged and the previous picture stays as it was.
    if (!texture) {
        utils::JLog::Error(*this, "Texture is empty");
        return;
    }
    // The view keeps a shared reference, so the pixels live on while the popup displays them, even
    // if the giver drops its own.
    specificTexture = texture;
    if (eng::RawImage* shown = rewardSpecifiImage.Get()) shown->SetPixels(texture);
}

void TournamentPopupView::SetTournamentImage(TournamentRewardImage image) {
    eng::SceneObject* container = rewardImageContainerT.Get();
    if (container == nullptr) return;
    // The name must equal that of a child of the image container: Real activates "Real" and hides
    // the other pictures.
    const std::string shown = model::TournamentRewardImageName(image);
    for (eng::SceneObject* picture : container->GetChildren()) picture->SetActive(picture->Name() == shown);
}

void TournamentPopupView::SetVisibility(bool show) {
    // Recorded before the animator is tested, so IsShowing follows the last request even when
    // there is nothing to animate.
    visible = show;
    eng::Animator* shown = animator.Get();
    if (shown == nullptr) return;
    // NOTE: hidden and shown again in one frame (closed and reopened, a claim
    // that pays nothing) must end shown: the older trigger is taken back.
    shown->ResetTrigger(show ? "Hide" : "Show");
    shown->SetTrigger(show ? "Show" : "Hide");
}

void TournamentPopupView::ClickOnClose() {
    if (!OnClickOnClose.IsEmpty()) OnClickOnClose.Invoke();
}

// Start, claim and replay clicks all come through here without saying which was meant; the
// listener has to know the tournament's state.
void TournamentPopupView::ClickOnNext() {
    if (!OnClickOnNext.IsEmpty()) OnClickOnNext.Invoke();
}

}  // namespace jyr::views
