// What the location popups show for one location: the accommodation toggles,
// the paged strip of videos with their playback, and the building buttons.
#include <algorithm>

#include "core/log/JLog.h"
#include "core/managers/GlobalManager.h"
#include "core/ui/VideoStripPaging.h"
#include "core/utils/Collation.h"
#include "core/utils/SceneObjectUtils.h"
#include "core/utils/UIConsts.h"
#include "core/views/LocalisedText.h"
#include "data/managers/DataManager.h"
#include "data/managers/LocalisationManager.h"
#include "data/managers/PlayerProfilBackupManager.h"
#include "data/managers/TrackingManager.h"
#include "data/model/Cards.h"
#include "data/model/Effect.h"
#include "data/model/LocMarevoConsts.h"
#include "data/model/Location.h"
#include "data/xml/ValueConvert.h"
#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "menus/VideoPlayerView.h"
#include "mission_screens/MissionSelectionPictures.h"
#include "mission_screens/MissionSelectionRebuild.h"
#include "mission_views/MissionLocationSelectionView.h"

namespace jyr::views {

using utils::SceneObjectUtils;
using Consts = model::LocMarevoConsts;

namespace {

// Fills the popups of one location in three passes: accommodation toggles, video buttons with page
// indicators, and building buttons. A pass marks its old children for removal at the end of the
// frame, then instantiates a template for each entry and names the new object after the entry's
// id. That name leads back to the data: the accommodation choice and the building refresh read the
// id from the object. The video pass also resets the focus index, arrows and strip position that
// paging works on, so it has to run before a page is turned.
managers::GlobalManager* Registry() { return managers::GlobalManager::Instance(); }

void SetInteractable(eng::Button* button, bool interactable) {
    if (button != nullptr) button->SetInteractable(interactable);
}

std::string_view TypeName(model::Accomodation_Type type) {
    const auto& names = utils::xml::EnumNames<model::Accomodation_Type>::names;
    // A negative or too large value becomes an index past the table, and the empty name it yields
    // matches no picto that has a name.
    const auto index = static_cast<std::size_t>(type);
    return index < names.size() ? names[index] : std::string_view();
}

// The text in the children of the named descendant of `root`.
eng::Text* TextUnder(eng::SceneObject& root, const std::string& name) {
    eng::SceneObject* holder = SceneObjectUtils::GetSceneObjectInChildrenRecursivly(&root, name, false);
    return holder ? holder->GetComponentInChildren<eng::Text>(true) : nullptr;
}

}  // namespace

// --- Accommodations ---------------------------------------------------------------

void MissionLocationSelectionView::BuildAccomodations(const model::Location& location) {
    eng::SceneObject* container = accomodationContainer.Get();
    // The old toggles stay in the container until the frame ends, so code that walks its children
    // in between has to skip those pending destruction, as OnAccomodationToggle does.
    DestroyChildrenAtFrameEnd(container);
    if (container == nullptr || !location.accomodations) return;
    std::vector<std::shared_ptr<model::Accomodation>> ordered;
    for (const auto& accomodation : *location.accomodations) {
        if (accomodation) ordered.push_back(accomodation);
    }
    // Dearest first; the location's own list keeps its order.
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
    // Reversing also turns round entries that compare equal: if A ranks below B and B ties with C,
    // the list A, B, C is shown as C, B, A.
    std::reverse(ordered.begin(), ordered.end());
    for (const auto& accomodation : ordered) {
        eng::SceneObject* made = eng::Instantiate(utils::UIConsts::MISSION_ACCOMODATION_TEMPLATE_PATH, container);
        if (made == nullptr) {
            utils::JLog::Error(*this,
                               "No accommodation template at " + utils::UIConsts::MISSION_ACCOMODATION_TEMPLATE_PATH);
            return;
        }
        // The id becomes the object's name because OnAccomodationToggle reads the choice from
        // there.
        made->SetName(accomodation->id);
        eng::RectTransform::Of(*made).localScale = glm::vec3(1.0f);
        if (auto* toggle = made->GetComponent<eng::Toggle>()) {
            // Switched off silently and before the listener is added, so building the list does
            // not report a choice.
            toggle->SetIsOnWithoutNotify(false);
            toggle->SetGroup(toggleGroup.Get());
            toggle->onValueChanged.Add(eng::HandlerKey::Explicit(this), *made,
                                       [this, name = made->Name()](bool value) { OnAccomodationToggle(name, value); });
        }
        SetAccomodationData(*made, *accomodation);
    }
}

// Fills the type, target and budget parts of one toggle. They are independent of one another: a
// missing child, manager or card table leaves its part as the template has it.
void MissionLocationSelectionView::SetAccomodationData(eng::SceneObject& toggleObject,
                                                       const model::Accomodation& accomodation) {
    managers::GlobalManager* registry = Registry();
    const managers::LocalisationManager* texts = registry ? registry->localisationManager.get() : nullptr;
    eng::SceneObject* type = SceneObjectUtils::GetSceneObjectInChildrenRecursivly(&toggleObject, "Info_Type", false);
    if (type != nullptr) {
        if (texts != nullptr) {
            SetLocalisedText(localisationView, type->GetComponentInChildren<eng::Text>(true),
                             texts->GetMapLoc_Value(accomodation.id, Consts::Loc_Accomodation::Type));
        }
        if (eng::SceneObject* pictos = SceneObjectUtils::GetSceneObjectInChildrenRecursivly(type, "Pictos", false)) {
            const std::string_view wanted = TypeName(accomodation.accomodationType);
            for (eng::SceneObject* picto : pictos->GetChildren()) picto->SetActive(picto->Name() == wanted);
        }
    }
    const managers::DataManager* data = registry ? registry->dataManager.get() : nullptr;
    const std::shared_ptr<model::Cards> cards = data ? data->GetCards() : nullptr;
    if (eng::Text* target = TextUnder(toggleObject, "Info_Target");
        target && cards && cards->operatorEffects && accomodation.effectsIds) {
        bool written = false;
        // The accommodation's own order of effect ids decides, not that of the table: with ids e1
        // and e2 of which the table holds just e2, e2's factor is written. Both loops end at the
        // first match, and without a match the template's text stays.
        for (const std::string& effectId : *accomodation.effectsIds) {
            for (const auto& effect : *cards->operatorEffects) {
                if (effect && effect->id == effectId) {
                    target->text = std::to_string(effect->factor);
                    written = true;
                    break;
                }
            }
            if (written) break;
        }
    }
    if (eng::Text* budget = TextUnder(toggleObject, "Info_Budget")) budget->text = std::to_string(accomodation.cost);
}

// --- Videos -----------------------------------------------------------------------

void MissionLocationSelectionView::BuildVideos(const model::Location& location) {
    eng::SceneObject* strip = videoBtnContainer.Get();
    DestroyChildrenAtFrameEnd(strip);
    DestroyChildrenAtFrameEnd(videoIndicatorContainer.Get());
    // These refer to the indicators just marked for removal. The vector must restart empty so that
    // an index again matches the video at that position.
    videoIndicators.clear();
    std::vector<std::string> ids;
    // A location without a list is treated as one with no videos: the block is hidden and both
    // arrows are disabled below.
    if (location.videoIdList) ids = *location.videoIdList;
    for (const std::string& id : ids) {
        if (strip == nullptr) break;
        eng::SceneObject* made = eng::Instantiate(utils::UIConsts::VIDEO_BUTTON_TEMPLATE, strip);
        if (made == nullptr) break;
        made->SetName(id);
        // A width of -1 means not measured yet. The first button measured sets the width and
        // spacing for later locations too; without an Image child the width becomes 0, which also
        // counts as measured.
        if (videoWidth == -1.0f) {
            eng::SceneObject* image = made->FindChild("Image");
            videoWidth = image ? eng::RectTransform::Of(*image).GetSize().x : 0.0f;
            if (auto* grid = strip->GetComponent<eng::GridLayoutGroup>()) {
                layoutSpacing = grid->spacing.x;
            } else if (auto* row = strip->GetComponent<eng::HorizontalOrVerticalLayoutGroup>()) {
                layoutSpacing = row->spacing;
            } else {
                layoutSpacing = 0.0f;
            }
        }
        if (auto* button = made->GetComponentInChildren<eng::Button>(true)) {
            // The id is captured by value, because the local list it comes from is gone by the
            // time of a click.
            button->onClick.Add(eng::HandlerKey::Explicit(this), *made, [this, id] { PlayVideo(id); });
            button->SetInteractable(true);
        }
        if (GetLocTitle) {
            SetLocalisedText(localisationView, made->GetComponentInChildren<eng::Text>(true), GetLocTitle(id));
        }
        if (eng::SceneObject* indicator =
                eng::Instantiate(utils::UIConsts::PAGE_INDICATOR_TEMPLATE, videoIndicatorContainer.Get())) {
            auto* toggle = indicator->GetComponent<eng::Toggle>();
            if (toggle != nullptr) toggle->SetIsOn(false);
            // The toggle is stored even when null, so this indicator still takes up its place and
            // later ones keep matching their videos.
            videoIndicators.emplace_back(toggle);
        }
        SetMiniatureForVideo(*made, id);
    }
    if (!ids.empty()) SetVideoIndicator(0, true);
    if (eng::SceneObject* block = videoListContainer.Get()) block->SetActive(!ids.empty());
    videoOnFocusIndex = 0;
    // The first video is in focus, so there is nothing to go back to, and going on needs a second
    // one.
    SetInteractable(videoPreviousButton.Get(), false);
    SetInteractable(videoNextButton.Get(), ids.size() >= 2);
    if (strip != nullptr && !ids.empty()) {
        // The strip is centred on its middle video; paging then brings the first one in.
        const float shift = (videoWidth + layoutSpacing) * static_cast<float>(ids.size() - 1) * 0.5f;
        // With three videos 200 wide and a spacing of 20, the shift is 220 * 2 * 0.5 = 220, one
        // whole step, which puts the first video where the middle one was. With two videos it is
        // 110, with one it is 0. Starting from the position recorded in Bind keeps the shifts of
        // earlier locations from adding up.
        eng::RectTransform::Of(*strip).SetLocalPosition(videoBtnContainerInitialPosition +
                                                        glm::vec3(shift, 0.0f, 0.0f));
    } else if (strip != nullptr) {
        eng::RectTransform::Of(*strip).SetLocalPosition(videoBtnContainerInitialPosition);
    }
}

// Shows the picture named after the video id on the button. It is looked up first, so an id
// without a picture is logged and the button keeps the template's image.
void MissionLocationSelectionView::SetMiniatureForVideo(eng::SceneObject& videoButton, const std::string& id) {
    const std::string picture = utils::UIConsts::VIDEO_MINIATURE_PATH + "/" + id;
    if (!MissionPictureExists(picture)) {
        utils::JLog::Error(*this, "There is no miniature for id " + id);
        return;
    }
    eng::SceneObject* image = SceneObjectUtils::GetSceneObjectInChildrenRecursivly(&videoButton, "Image", false);
    if (eng::Image* shown = image ? image->GetComponent<eng::Image>() : nullptr) shown->sprite = picture;
}

void MissionLocationSelectionView::OnNextVideoClicked() { TurnVideoPage(+1); }

void MissionLocationSelectionView::OnPreviousVideoClicked() { TurnVideoPage(-1); }

// Puts the strip's parts together for the paging helper. It is made anew for each call, so no
// helper has to be kept in step when BuildVideos replaces the indicators.
utils::ui::VideoStripPaging MissionLocationSelectionView::VideoStrip() {
    return {videoBtnContainer, maskTransform, videoIndicators, videoNextButton, videoPreviousButton, videoOnFocusIndex};
}

void MissionLocationSelectionView::SetVideoIndicator(int index, bool on) { VideoStrip().SetIndicator(index, on); }

void MissionLocationSelectionView::TurnVideoPage(int direction) {
    // The helper made here is a temporary, so the callback captures the view instead, and
    // OnVideoPageTurnOverLocation builds another one to settle the arrows.
    VideoStrip().TurnPage(*this, direction, videoContainerAnimationTime, [this] { OnVideoPageTurnOverLocation(); });
}

void MissionLocationSelectionView::OnVideoPageTurnOverLocation() { VideoStrip().SettleArrows(); }

// Plays the video and then records it. The two halves are independent: without a player view the
// seen mark and the tracking are still updated, and without a registry the video plays with an
// empty title and nothing is recorded.
void MissionLocationSelectionView::PlayVideo(const std::string& id) {
    PlayClick();
    managers::GlobalManager* registry = Registry();
    if (VideoPlayerView* player = videoPlayerView) {
        const managers::LocalisationManager* texts = registry ? registry->localisationManager.get() : nullptr;
        player->SetTitle(texts ? texts->GetMiscLoc_Value(id, Consts::Loc_Media_Video::Title) : LocString());
        player->SetSrc(id, false);
        player->Show();
        player->Play();
    }
    if (registry == nullptr) return;
    if (managers::PlayerProfilBackupManager* profile = registry->playerProfilBackupManager.get()) {
        profile->UpdateSavedVideoSeen(id);
    }
    if (managers::TrackingManager* tracking = registry->trackingManager.get()) {
        tracking->UpdateViewed_videos();
        tracking->SendTrackingData();
    }
}

// --- Buildings --------------------------------------------------------------------

LocString MissionLocationSelectionView::BuildingName(const std::string& id) const {
    managers::GlobalManager* registry = Registry();
    const managers::LocalisationManager* texts = registry ? registry->localisationManager.get() : nullptr;
    return texts ? texts->GetCardsLoc_Value(id, Consts::Loc_Item_Card::Name) : LocString();
}

// Gives -1 when there is no profile manager. BuildBuildings enables a button from 0 up, so the
// buildings then stay disabled.
int MissionLocationSelectionView::BuildingSavedState(const std::string& id) const {
    managers::GlobalManager* registry = Registry();
    const managers::PlayerProfilBackupManager* profile = registry ? registry->playerProfilBackupManager.get() : nullptr;
    return profile ? profile->GetCollectionItemSavedState(id, managers::SavedDataType::VisualElements) : -1;
}

// Quicksort on the localised names with the last id as pivot: names that collate below it go
// before, the others after, and both parts are sorted the same way. With Museum, Arena, Harbour
// the pivot is Harbour, Arena goes before and Museum after. Ids with equal names are all kept, but
// the pivot moves ahead of its equals, so their order can change.
std::vector<std::string> MissionLocationSelectionView::SortAlphabeticallyByLocName(
    const std::vector<std::string>& buildingIds) const {
    if (buildingIds.size() < 2) return buildingIds;
    const std::string pivot = buildingIds.back();
    const std::string pivotName = BuildingName(pivot).content;
    std::vector<std::string> before;
    std::vector<std::string> after;
    for (std::size_t i = 0; i + 1 < buildingIds.size(); ++i) {
        const std::string& id = buildingIds[i];
        (utils::CollateLess(BuildingName(id).content, pivotName) ? before : after).push_back(id);
    }
    std::vector<std::string> sorted = SortAlphabeticallyByLocName(before);
    sorted.push_back(pivot);
    const std::vector<std::string> rest = SortAlphabeticallyByLocName(after);
    sorted.insert(sorted.end(), rest.begin(), rest.end());
    return sorted;
}

void MissionLocationSelectionView::BuildBuildings(const model::Location& location) {
    eng::SceneObject* container = buildingButtonContainer.Get();
    DestroyChildrenAtFrameEnd(container);
    std::vector<std::string> ids;
    if (location.pickers) {
        for (const auto& picker : *location.pickers) {
            if (!picker || !picker->buildingIdList) continue;
            for (const std::string& id : *picker->buildingIdList) {
                // Pickers may share buildings. The first mention wins, so the lists a, b and b, c
                // give a, b, c and one button per building.
                if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
            }
        }
    }
    if (container == nullptr) return;
    for (const std::string& id : SortAlphabeticallyByLocName(ids)) {
        eng::SceneObject* made = eng::Instantiate(buildingButtonTemplate, container);
        if (made == nullptr) {
            utils::JLog::Error(*this, "No building button template at " + buildingButtonTemplate);
            return;
        }
        SetLocalisedText(localisationView, made->GetComponentInChildren<eng::Text>(true), BuildingName(id));
        // RefreshBuildings reads the id back from this name to look up the saved state.
        made->SetName(id);
        if (auto* button = made->GetComponent<eng::Button>()) {
            button->SetInteractable(BuildingSavedState(id) >= 0);
            button->onClick.Add(eng::HandlerKey::Explicit(this), *made, [this, id] { ClickOnBuilding(id); });
        }
    }
}

// Works on the buttons already built, so BuildBuildings must have run for the location. The flag
// is switched on here but not off: a state other than 1 leaves the animator as it is.
void MissionLocationSelectionView::RefreshBuildings() {
    eng::SceneObject* container = buildingButtonContainer.Get();
    if (container == nullptr) return;
    // Switching the container off and on lays its buttons out again.
    container->SetActive(false);
    container->SetActive(true);
    for (eng::SceneObject* building : container->GetChildren()) {
        // Buttons of the previous location can still be children until the frame ends and are
        // passed over.
        if (building->IsDestroyPending() || BuildingSavedState(building->Name()) != 1) continue;
        if (auto* animator = building->GetComponent<eng::Animator>()) animator->SetBool("Unlocked", true);
    }
}

}  // namespace jyr::views
