/*
 * Connects the mission rules to the views through small adapter objects, so the rules call
 * abstract screens and not view classes. A call goes from a rule through the published link to a
 * face, which passes it to the view it references; events travel back from the view to the face's
 * own event of the same name. LinkMissionViews needs a registry that already holds its views: it
 * links each face first and then publishes its address. The faces also add what the rules do not
 * pass, such as the localisation view and the long argument lists.
 */
#include "core/managers/MissionViewLinks.h"

#include "core/managers/GlobalViewsManager.h"
#include "core/managers/ViewEventForwarding.h"
#include "core/views/CommunElementsView.h"
#include "core/views/PopupView.h"
#include "data/views/LocalisationView.h"
#include "engine/object/Ref.h"
#include "menus/VideoPlayerView.h"
#include "mission/seams/BusinessHourScreen.h"
#include "mission/seams/MissionLinks.h"
#include "mission/seams/MissionScreens.h"
#include "mission/seams/QuizScreen.h"
#include "mission_screens/MissionPopupView.h"
#include "mission_screens/MissionSelectionPopupView.h"
#include "mission_screens/MissionSelectionView.h"
#include "mission_views/MissionDeckView.h"
#include "mission_views/MissionGameBoardView.h"
#include "mission_views/MissionLeftPanelView.h"
#include "mission_views/MissionLocationSelectionView.h"
#include "mission_views/QteView.h"

namespace jyr::managers {

namespace {

// Each face forwards the rules' calls to the registry's view and raises its
// own events when the view raises its. A face whose view is gone does nothing.

class SelectionFace final : public BusinessHourScreen {
public:
    // The screen must exist, hence the reference, while localisation may be null; InitLocalisation
    // then passes that null on to the view.
    void Link(views::MissionSelectionView& screen, views::LocalisationView* localisation) {
        view = &screen;
        localisationView = localisation;
        Forward(screen.OnAnimationOnBusinessHourEnded, OnAnimationOnBusinessHourEnded, screen);
        Forward(screen.OnClickOnMissionPetal, OnClickOnMissionPetal, screen);
        Forward(screen.OnClickOnTournamentPetal, OnClickOnTournamentPetal, screen);
        // The rules set and clear the countdown's one handler on the face.
        const eng::HandlerKey key = eng::HandlerKey::Explicit(this);
        // Removing the key before adding it makes Link repeatable: linking the same screen twice
        // still leaves one handler, so the end of the countdown is reported once.
        screen.TimerBH_Ended.Remove(key);
        screen.TimerBH_Ended.Add(key, screen, [this] {
            // The handler is read when the countdown ends, not when linking, so the rules may set
            // it later. It is copied before the call, so a handler that clears or replaces
            // TimerBH_Ended while running does not destroy itself.
            if (std::function<void()> handler = TimerBH_Ended) handler();
        });
    }
    // The rules supply only the texts; the face adds the localisation view it kept from Link, so
    // the rules need not hold that view.
    void InitLocalisation(const views::LocString& hour, const views::LocString& minute) override {
        if (view) view->InitLocalisation(localisationView.Get(), hour, minute);
    }
    void SetVisibilitySelectionMission(bool visible) override {
        if (view) view->SetVisibilitySelectionMission(visible);
    }
    void SetVisibilityBusinessHour(bool visible) override {
        if (view) view->SetVisibilityBusinessHour(visible);
    }
    void SetValuePastilleMission(int value) override {
        if (view) view->SetValuePastilleMission(value);
    }
    void SetValuePastilleSceneObject(eng::SceneObject* button, int value) override {
        if (view) view->SetValuePastilleSceneObject(button, value);
    }
    void SetEmptyBusinessHourRemaining(bool empty) override {
        if (view) view->SetEmptyBusinessHourRemaining(empty);
    }
    void SetBusinessHourRemaining(int count) override {
        if (view) view->SetBusinessHourRemaining(count);
    }
    void SetVisibilityBusinessHourTimer(bool visible) override {
        if (view) view->SetVisibilityBusinessHourTimer(visible);
    }
    void StartBusinessHourTimer(float seconds) override {
        if (view) view->StartBusinessHourTimer(seconds);
    }
    void CloseBusinessHourTimer() override {
        if (view) view->CloseBusinessHourTimer();
    }

private:
    // These refer to the views without owning them. Each call tests the reference, since the face
    // is static and can outlive the view.
    eng::Ref<views::MissionSelectionView> view;
    eng::Ref<views::LocalisationView> localisationView;
};

// Face of the mission list popup. It keeps no list or page state of its own: additions and unlocks
// go straight to the view, and the page number is read back from there.
class ListFace final : public MissionListScreen {
public:
    void Link(views::MissionSelectionPopupView& popup, views::LocalisationView* localisation) {
        view = &popup;
        localisationView = localisation;
        Forward(popup.OnClickOnMission, OnClickOnMission, popup);
        Forward(popup.OnClickOnPage, OnClickOnPage, popup);
        Forward(popup.OnClickOnClose, OnClickOnClose, popup);
        Forward(popup.OnAnimationEnded, OnAnimationEnded, popup);
    }
    void InitLocalisation(const views::LocString& title, const views::LocString& perfect,
                          const views::LocString& go) override {
        if (view) view->InitLocalisation(localisationView.Get(), title, perfect, go);
    }
    void InitPopup(int page, int numberOfPages) override {
        if (view) view->InitPopup(page, numberOfPages);
    }
    void AddMission(const std::string& missionId, int score, int nbReward, const std::vector<RewardType>& rewardTypes,
                    bool isUnlocked) override {
        if (view) view->AddMission(missionId, score, nbReward, rewardTypes, isUnlocked);
    }
    void UnlockMission(const std::string& missionId) override {
        if (view) view->UnlockMission(missionId);
    }
    void SetVisibilityPopup(bool visible) override {
        if (view) view->SetVisibilityPopup(visible);
    }
    void SetVisibilityInstantlyPopup(bool visible) override {
        if (view) view->SetVisibilityInstantlyPopup(visible);
    }
    // Asks the view each time; without a view the answer is 0 rather than the last page shown.
    int GetPageNumber() override { return view ? view->GetPageNumber() : 0; }

private:
    eng::Ref<views::MissionSelectionPopupView> view;
    eng::Ref<views::LocalisationView> localisationView;
};

// Face of the mission detail popup. Besides forwarding events it serves a request from the view,
// which asks for a video's title and gets the rules' answer through GetLocTitle.
class DetailFace final : public MissionDetailScreen {
public:
    void Link(views::MissionPopupView& popup, views::LocalisationView* localisation) {
        view = &popup;
        localisationView = localisation;
        Forward(popup.OnClickOnMission, OnClickOnMission, popup);
        Forward(popup.OnClickOnMission_NoBudget, OnClickOnMission_NoBudget, popup);
        Forward(popup.OnClickOnClose, OnClickOnClose, popup);
        Forward(popup.OnClickVideo, OnClickVideo, popup);
        // A single function slot and not an event, because the view needs a returned value;
        // assigning it replaces the former one. The rules' GetLocTitle is looked up at each
        // request and, while it is unset, the view gets a default LocString instead of a call to
        // an empty function.
        popup.GetLocTitle = [this](const std::string& videoId) {
            return GetLocTitle ? GetLocTitle(videoId) : views::LocString();
        };
    }
    void InitLocalisation(const views::LocString& missionProfile, const views::LocString& start,
                          const views::LocString& turn, const views::LocString& turns,
                          const views::LocString& perfect) override {
        if (view) view->InitLocalisation(localisationView.Get(), missionProfile, start, turn, turns, perfect);
    }
    void ShowPopup(const MissionPopupContent& c) override {
        if (view) {
            // The view takes the content as separate arguments matched by position. Keep this
            // order in step with the view's signature, as neighbouring arguments of convertible
            // types would swap unnoticed.
            view->ShowPopup(c.missionId, c.pitch, c.cost, c.numberOfTurns, c.lengthOfStay, c.name, c.travellerProfile,
                            c.motivations, c.budget, c.startEnabled, c.nbReward, c.rewardTypes, c.score, c.videoIds,
                            c.gameMode);
        }
    }
    void SetVisibilityPopup(bool visible) override {
        if (view) view->SetVisibilityPopup(visible);
    }

private:
    eng::Ref<views::MissionPopupView> view;
    eng::Ref<views::LocalisationView> localisationView;
};

// One face over three views, so Link takes the whole registry. Each call tests just the view it
// uses: with the deck gone, the panel and the board still respond.
class BoardsFace final : public MissionBoardScreens {
public:
    void Link(GlobalViewsManager& views) {
        panel = views.missionLeftPanelView;
        deck = views.missionDeckView;
        board = views.missionGameBoardView;
        localisationView = views.localisationView;
        if (views::MissionLeftPanelView* shown = panel.Get()) {
            Forward(shown->OnEndAnimationScore, OnEndAnimationScore, *shown);
        }
    }
    void InitLocalisation(const views::LocString& turn, const views::LocString& turns,
                          const views::LocString& missionProfile) override {
        if (panel) panel->InitLocalisation(localisationView.Get(), turn, turns, missionProfile);
    }
    void InitLeftPanel(const MissionPanelContent& c) override {
        if (panel) {
            // Unpacked by position like the mission popup; the four satisfaction values stand next
            // to each other, so take care to keep their order when adding a field.
            panel->InitLeftPanel(c.missionId, c.title, c.numberOfTurns, c.lengthOfStay, c.budget, c.travellerProfile,
                                 c.motivations, c.appetence, c.satisfactionMin, c.satisfactionMax, c.satisfactionDefeat,
                                 c.satisfactionThresholdBonus);
        }
    }
    void SetBudget(int value, bool animate) override {
        if (panel) panel->SetBudget(value, animate);
    }
    void SetScore(int value, bool animate) override {
        if (panel) panel->SetScore(value, animate);
    }
    void ShowWithoutPopup() override {
        if (panel) panel->ShowWithoutPopup();
    }
    void SetVisibilityLeftPanel(bool visible) override {
        if (panel) panel->SetVisibilityLeftPanel(visible);
    }
    void SetVisibilityDeck(bool visible) override {
        if (deck) deck->SetVisibilityDeck(visible);
    }
    void ClearDeck() override {
        if (deck) deck->ClearDeck();
    }
    void SetVisibilityGameBoard(bool visible, int slotCount) override {
        if (board) board->SetVisibilityGameBoard(visible, slotCount);
    }

private:
    eng::Ref<views::MissionLeftPanelView> panel;
    eng::Ref<views::MissionDeckView> deck;
    eng::Ref<views::MissionGameBoardView> board;
    eng::Ref<views::LocalisationView> localisationView;
};

// Groups what the missions borrow from the shared screens: the news visibility, the common popup
// and the video player. The popup's hiding is the one event it sends back.
class ShellFace final : public MissionShellScreens {
public:
    void Link(GlobalViewsManager& views) {
        commun = views.communElementsView;
        popup = views.popupView;
        video = views.videoPlayerView;
        localisationView = views.localisationView;
        if (views::PopupView* shared = popup.Get()) Forward(shared->OnPopupIsHided, OnPopupIsHided, *shared);
    }
    void InitLocalisation(const views::LocString& reviewArea) override {
        if (popup) popup->InitLocalisation(localisationView.Get(), reviewArea);
    }
    void SetVisibilityNews(bool visible) override {
        if (commun) commun->SetVisibilityNews(visible);
    }
    // The mission videos play in standard definition.
    void PlayVideo(const views::LocString& title, const std::string& videoId) override {
        // Resolved once, so that all four calls below reach the same player. Title and source are
        // set before Show and Play, so playback starts on the requested video.
        views::VideoPlayerView* player = video.Get();
        if (player == nullptr) return;
        player->SetTitle(title);
        player->SetSrc(videoId, false);
        player->Show();
        player->Play();
    }

private:
    eng::Ref<views::CommunElementsView> commun;
    eng::Ref<views::PopupView> popup;
    eng::Ref<views::VideoPlayerView> video;
    eng::Ref<views::LocalisationView> localisationView;
};

// Drives the location pins, the left panel and the shared popup together. SetLocation and
// ShowPopup each have two overloads that go to different views, so the argument list decides where
// a call lands.
class LocationChoiceFace final : public LocationChoiceScreens {
public:
    void Link(GlobalViewsManager& views) {
        location = views.missionLocationSelectionView;
        panel = views.missionLeftPanelView;
        popup = views.popupView;
        if (views::MissionLocationSelectionView* pins = location.Get()) {
            Forward(pins->OnClickOnLocation, OnClickOnLocation, *pins);
            Forward(pins->OnEnterOnLocation, OnEnterOnLocation, *pins);
            Forward(pins->OnExitOnLocation, OnExitOnLocation, *pins);
            Forward(pins->OnAccomodationSelected, OnAccomodationSelected, *pins);
            Forward(pins->OnLeaveLocation, OnLeaveLocation, *pins);
            // The pins request sounds through a slot that returns nothing, so while PlayFX is
            // unset the request is simply skipped.
            pins->PlayFX = [this](Sounds id, bool loop) {
                if (PlayFX) PlayFX(id, loop);
            };
            pins->GetLocTitle = [this](const std::string& videoId) {
                return GetLocTitle ? GetLocTitle(videoId) : views::LocString();
            };
        }
        if (views::MissionLeftPanelView* left = panel.Get()) {
            Forward(left->OnClick, OnClick, *left);
            Forward(left->OnEndAnimationBudget, OnEndAnimationBudget, *left);
            // BoardsFace forwards this same panel event, so one finished score animation is
            // announced on both faces.
            Forward(left->OnEndAnimationScore, OnEndAnimationScore, *left);
        }
    }
    void InitPinLocations(const std::vector<std::string>& ids) override {
        if (location) location->InitPinLocations(ids);
    }
    void ReInitPinLocations(const std::vector<std::string>& ids) override {
        if (location) location->ReInitPinLocations(ids);
    }
    void HideAllPinLocationsButOne(const std::string& id) override {
        if (location) location->HideAllPinLocationsButOne(id);
    }
    void ShowAllPinLocations() override {
        if (location) location->ShowAllPinLocations();
    }
    void SetVisibilityMapSelection(bool visible) override {
        if (location) location->SetVisibilityMapSelection(visible);
    }
    void SetVisibilityLocationPins(bool visible) override {
        if (location) location->SetVisibilityLocationPins(visible);
    }
    // This overload addresses one pin on the location view; the longer one below opens the shared
    // popup.
    void ShowPopup(const std::string& pinName, const views::LocString& text) override {
        if (location) location->ShowPopup(pinName, text);
    }
    void SetLocation(const std::shared_ptr<model::Location>& place, const views::LocString& title,
                     const views::LocString& description, bool isZoomView) override {
        // The view also receives the left panel, which may be null here, as only the location view
        // is tested.
        if (location) location->SetLocation(panel.Get(), place, title, description, isZoomView);
    }
    void ShowPopupPart2() override {
        if (location) location->ShowPopupPart2();
    }
    void SetLocation(const views::LocString& locationName) override {
        if (panel) panel->SetLocation(locationName);
    }
    void SetActiveOverlay(bool active) override {
        if (panel) panel->SetActiveOverlay(active);
    }
    void SetVisilityLeftPopup(bool visible, bool isZoomView) override {
        if (panel) panel->SetVisilityLeftPopup(visible, isZoomView);
    }
    void ShowPopup(const views::LocString& title, const views::LocString& content, float closeAfterTime,
                   bool isWithDiamond, views::TypePicto typePicto, int turn, int maxTurn) override {
        if (popup) popup->ShowPopup(title, content, closeAfterTime, isWithDiamond, typePicto, turn, maxTurn);
    }
    void ShowConsigne(const views::LocString& content, float closeAfterTime) override {
        if (popup) popup->ShowConsigne(content, closeAfterTime);
    }
    void HideConsigne() override {
        if (popup) popup->HideConsigne();
    }

private:
    eng::Ref<views::MissionLocationSelectionView> location;
    eng::Ref<views::MissionLeftPanelView> panel;
    eng::Ref<views::PopupView> popup;
};

// Face of the quiz screen. It keeps no localisation view: Link hands it to the screen directly, so
// the rules have no separate localisation call to make before InitData.
class QuizFace final : public QuizScreen {
public:
    void Link(views::QteView& screen, views::LocalisationView* localisation) {
        view = &screen;
        screen.InitLocalisation(localisation);
        Forward(screen.OnEndAnimationAnswer, OnEndAnimationAnswer, screen);
        Forward(screen.OnEndAnimation, OnEndAnimation, screen);
        Forward(screen.OnEndTimer, OnEndTimer, screen);
        Forward(screen.OnNext, OnNext, screen);
        // Here the sound request is an event passed on by Forward, unlike the location pins, whose
        // PlayFX is a slot assigned directly.
        Forward(screen.PlayFX, PlayFX, screen);
    }
    void InitData(const std::string& missionId, const views::LocString& question, float seconds,
                  const std::vector<std::string>& answerIds, const std::vector<views::LocString>& answers,
                  int score) override {
        if (view) view->InitData(missionId, question, seconds, answerIds, answers, score);
    }
    void SetTimerPlay(bool play) override {
        if (view) view->SetTimerPlay(play);
    }
    std::string getChoice() override { return view ? view->getChoice() : std::string(); }
    void ShowResult(const std::string& choice, const std::vector<std::string>& goodAnswers) override {
        if (view) view->ShowResult(choice, goodAnswers);
    }
    void LaunchScoreFeedback(const std::string& value) override {
        if (view) view->LaunchScoreFeedback(value);
    }
    void SetInteractibilityNextButton(bool value) override {
        if (view) view->SetInteractibilityNextButton(value);
    }
    // A separate call from SetInteractibilityNextButton despite the close names; each reaches the
    // view method of its own name, so the two must not be merged.
    void SetInteractableeNextButton(bool value) override {
        if (view) view->SetInteractableeNextButton(value);
    }
    void Close() override {
        if (view) view->Close();
    }

private:
    eng::Ref<views::QteView> view;
};

}  // namespace

// Can run again after the views are rebuilt: the same faces are pointed at the new views, and the
// published addresses do not change.
void LinkMissionViews(GlobalViewsManager& views) {
    // Static because the links and the views' callbacks keep the addresses of the faces after this
    // function returns; locals would leave them dangling.
    static SelectionFace selection;
    static ListFace list;
    static DetailFace detail;
    static BoardsFace boards;
    static ShellFace shell;
    static LocationChoiceFace locationChoice;
    static QuizFace quiz;

    views::LocalisationView* localisation = views.localisationView.Get();
    MissionLinks& links = GetMissionLinks();
    // This face and the next two need a view to subscribe to, so they are published only when it
    // exists. Otherwise the link keeps whatever it held before, which may be a face from an
    // earlier call whose methods do nothing once its view is gone.
    if (views::MissionSelectionView* screen = views.missionSelectionView.Get()) {
        selection.Link(*screen, localisation);
        links.missionSelectionView = &selection;
    }
    if (views::MissionSelectionPopupView* popup = views.missionSelectionPopupView.Get()) {
        list.Link(*popup, localisation);
        links.missionSelectionPopupView = &list;
    }
    if (views::MissionPopupView* popup = views.missionPopupView.Get()) {
        detail.Link(*popup, localisation);
        links.missionPopupView = &detail;
    }
    // Linked and published in every case: the boards, shell and location faces check each of their
    // views on their own, so the rules get a working face even with some views absent.
    boards.Link(views);
    links.missionBoards = &boards;
    shell.Link(views);
    links.shell = &shell;
    locationChoice.Link(views);
    links.locationChoice = &locationChoice;
    if (views::QteView* screen = views.qteView.Get()) {
        quiz.Link(*screen, localisation);
        links.qteView = &quiz;
    }
    // These calls continue the linking from the same registry and run whether or not the faces
    // above found their views.
    LinkDeckViews(views);
    LinkTurnViews(views);
    LinkResultsViews(views);
    LinkRewardsViews(views);
    LinkReviewViews(views);
}

}  // namespace jyr::managers
