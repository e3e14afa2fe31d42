// The tutorial's set-up: the scene objects, the done flags and their binding
// to the profile store, and the hooks found by name.
#include "progression/TutorialManager.h"

#include "core/log/JLog.h"
#include "core/managers/GlobalViewsManager.h"
#include "data/managers/PlayerProfilBackupManager.h"
#include "data/views/LocalisationView.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TemplateAsset.h"
#include "progression/TutorialSceneObjects.h"

namespace jyr::managers {

using utils::JLog;

// The macro list turns each hook name into both its text and its member pointer, so the two cannot
// drift apart. A new hook is added to MAREVO_TUTORIAL_HOOKS, not here. The table is built on the
// first call and kept.
const std::vector<TutorialManager::HookEntry>& TutorialManager::HookTable() {
#define MAREVO_TUTORIAL_HOOK_ENTRY(name) HookEntry{#name, &TutorialManager::name},
    static const std::vector<HookEntry> table = {MAREVO_TUTORIAL_HOOKS(MAREVO_TUTORIAL_HOOK_ENTRY)};
#undef MAREVO_TUTORIAL_HOOK_ENTRY
    return table;
}

// Returns a pointer to this manager's own event, so callers can add to it directly but must not
// keep it longer than the manager. The name has to match exactly; an unknown one gives null.
TutorialManager::OnNextTutorialStep* TutorialManager::FindHook(std::string_view eventId) {
    for (const HookEntry& entry : HookTable()) {
        if (entry.name == eventId) return &(this->*entry.hook);
    }
    return nullptr;
}

// Wraps a step method, chosen by its text name, in an event with that single handler. A null
// target or an unknown name is logged and gives an event without handlers. A new step method must
// be added to this chain before it can be found.
TutorialManager::OnNextTutorialStep TutorialManager::GetByName(TutorialManager* target, const std::string& methodName) {
    OnNextTutorialStep handler;
    if (target == nullptr) {
        JLog::Error("GetByName - no target for the method " + methodName);
    } else if (methodName == "NextTutorialStep") {
        handler.Add(target, &TutorialManager::NextTutorialStep);
    } else if (methodName == "ShowTutoComboPopup") {
        handler.Add(target, &TutorialManager::ShowTutoComboPopup);
    } else {
        JLog::Error("GetByName - the tutorial has no step method named " + methodName);
    }
    return handler;
}

// Only the three map parts count; the collection and achievement tutorials may still be open.
bool TutorialManager::IsTutorialMapDone() const { return tutorialMap1IsDone && tutorialMap2IsDone && tutorialMap3IsDone; }

// The scene lookup runs once, guarded by tutoViewInitDone, while the binding, the reading of the
// flags and the localisation are repeated on every call. Without a profile the flags keep the
// values they have.
void TutorialManager::InitData() {
    if (!tutoViewInitDone) LookUpSceneObjects();
    BindFlagsToProfile();
    if (PlayerProfilBackupManager* profile = playerProfilBackupManager()) {
        bool map1 = false, map2 = false, map3 = false, collection = false, achievement = false;
        profile->getTutorialsState(map1, map2, map3, collection, achievement);
        // Read straight into the fields: the profile already holds these values.
        tutorialMap1IsDone.SetWithoutNotify(map1);
        tutorialMap2IsDone.SetWithoutNotify(map2);
        tutorialMap3IsDone.SetWithoutNotify(map3);
        tutorialCollectionIsDone.SetWithoutNotify(collection);
        tutorialAchievementIsDone.SetWithoutNotify(achievement);
    }
    Localize();
}

void TutorialManager::LookUpSceneObjects() {
    overlay = FindInLoadedScenes(TUTORIAL_OVERLAY);
    container = FindInLoadedScenes(TUTORIAL_CONTAINER);
    if (!overlay) JLog::Error(*this, "InitData - no scene object " + std::string(TUTORIAL_OVERLAY));
    if (!container) JLog::Error(*this, "InitData - no scene object " + std::string(TUTORIAL_CONTAINER));
    invisibleTutoButtonTemplate = eng::Runtime::Get().GetResources().Load<eng::TemplateAsset>(INVISIBLE_TUTO_BUTTON);
    SetOverlayVisible(false);
    // Set even when an object was not found, so the search and its error messages are not repeated
    // by the next InitData.
    tutoViewInitDone = true;
}

void TutorialManager::BindFlagsToProfile() {
    PlayerProfilBackupManager* profile = playerProfilBackupManager();
    // Nothing is marked as done here, so a later InitData binds the flags once a profile exists.
    if (profile == nullptr) return;
    using P = PlayerProfilBackupManager;
    // Removed before added: InitData runs at every launch and must never bind twice.
    auto bind = [profile](OnTutorialStateChanged& changed, void (P::*setter)(bool)) {
        changed.Remove(profile, setter);
        changed.Add(profile, setter);
    };
    // Each flag has its own event and its own setter in the profile. A new flag needs a line here
    // as well as its reading in InitData, or its changes would not be stored.
    bind(OnTutorialMap1HasChanged, &P::UpdateSavedDataTutorialMap1);
    bind(OnTutorialMap2HasChanged, &P::UpdateSavedDataTutorialMap2);
    bind(OnTutorialMap3HasChanged, &P::UpdateSavedDataTutorialMap3);
    bind(OnTutorialCollectionHasChanged, &P::UpdateSavedDataTutorialCollection);
    bind(OnTutorialAchievementHasChanged, &P::UpdateSavedDataTutorialAchievement);
}

void TutorialManager::Localize() {
    GlobalViewsManager* views = GlobalViewsManager::Instance();
    // A name before :: is looked up only among namespaces and types, so the local variable views
    // does not hide the namespace. When there is no views manager the reference is emptied rather
    // than left on an earlier view.
    localisationView = views ? views->localisationView : eng::Ref<views::LocalisationView>();
}

}  // namespace jyr::managers
