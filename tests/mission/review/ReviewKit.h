#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/managers/SoundManager.h"
#include "mission/PickersOnMapPhaseManager.h"
#include "mission/records/DetailledCard.h"
#include "mission/seams/ReviewScreens.h"
#include "tests/kit/MissionTestKit.h"
#include "world/EnvironmentManager.h"

// The review on the map on the registry's real card rules and localisation,
// with a recording end-of-turn map, environment and sound manager. Every
// stand-in writes "<name>.<call>" into one journal.
namespace reviewtest {

using missiontest::Strings;

inline std::string Flag(bool value) { return value ? "true" : "false"; }

struct Journal {
    Strings calls;
    void Note(const std::string& call) { calls.push_back(call); }
    int Count(const std::string& call) const;
    // The calls that start with the prefix, in order.
    Strings Starting(const std::string& prefix) const;
    // Every call, then forgets them.
    Strings Taken();
};

// A placed card as the map saw it, with the game time of its arrival.
struct Placement {
    std::string call;
    double time = 0;
};

class RecordingMap final : public jyr::managers::ReviewScreens {
public:
    RecordingMap(Journal& journal, const eng::Time& clock) : journal(journal), clock(clock) {}

    void InitLocalisation() override { Note("Map.InitLocalisation"); }
    void InitView() override { Note("Map.InitView"); }
    void CleanLocationPickers() override { Note("Map.CleanLocationPickers"); }
    void CleanLocationPickersNormal() override { Note("Map.CleanLocationPickersNormal"); }
    void CleanToggleInteractionOnPickers() override { Note("Map.CleanToggleInteractionOnPickers"); }
    void ShowAllLocationPinsInAccomodationMode() override { Note("Map.ShowAllLocationPinsInAccomodationMode"); }
    void SetVisibilityLocationPin_Instantly(const std::string& id, bool visible) override {
        Note("Map.SetVisibilityLocationPin_Instantly " + id + " " + Flag(visible));
    }
    void AddCardToLocationPicker(const std::string& id, eng::SceneObject* cardGO, bool isSelected,
                                 int nbCards) override;
    void ShowPopup(const std::string& id, const jyr::views::LocString& name) override {
        Note("Map.ShowPopup " + id + " " + name.content);
    }
    void ShowCards(const jyr::views::LocString& locationName,
                   const std::vector<jyr::managers::CardPicker>& cardPickers) override;
    void SetVisibilityEndTurnPhase(bool value) override { Note("Map.SetVisibilityEndTurnPhase " + Flag(value)); }
    void SetVisibilityMapSelection(bool value) override { Note("Map.SetVisibilityMapSelection " + Flag(value)); }
    void SetVisibilityLocationPinsContainer(bool value) override {
        Note("Map.SetVisibilityLocationPinsContainer " + Flag(value));
    }
    void SetVisibilityCardsContainerAnimator(bool value) override {
        Note("Map.SetVisibilityCardsContainerAnimator " + Flag(value));
    }
    void SetActiveOverlayImage(bool value) override { Note("Map.SetActiveOverlayImage " + Flag(value)); }
    void SetActiveNextButton(bool value) override { Note("Map.SetActiveNextButton " + Flag(value)); }
    void SetInteractableNextButton(bool value) override;

    std::vector<Placement> placements;
    bool nextInteractable = false;
    double nextEnabledAt = -1;
    Journal& journal;

private:
    void Note(const std::string& call) { journal.Note(call); }
    const eng::Time& clock;
};

struct RecordingEnvironment final : jyr::managers::EnvironmentManager {
    explicit RecordingEnvironment(Journal& journal) : journal(journal) {}
    void ShowLocationAreaInRollover(const std::string& id) override { journal.Note("Env.Rollover " + id); }
    void ShowLocationAreaInRollout(const std::string& id) override { journal.Note("Env.Rollout " + id); }
    void HideAllLocationArea() override { journal.Note("Env.HideAllLocationArea"); }
    void SetVisibilityAreas(bool visibility, const std::string& mainAreaID,
                            const std::vector<std::string>& areaIDs) override;
    Journal& journal;
};

struct RecordingSound final : jyr::managers::SoundManager {
    explicit RecordingSound(Journal& journal) : journal(journal) {}
    void PlayFX(jyr::managers::Sounds id, bool loop) override {
        journal.Note("Sound.PlayFX " + jyr::managers::SoundTable::Name(id) + " " + Flag(loop));
    }
    Journal& journal;
};

class ReviewTest : public missiontest::MissionRegistryTest {
protected:
    ReviewTest();
    void SetUp() override;

    // A played card's scene object, named by its card id.
    eng::Ref<eng::SceneObject> CardGO(const std::string& id);
    // The evaluation record of a played item card.
    std::shared_ptr<jyr::managers::DetailledCard> Record(const std::string& id, bool isSelected);
    // Starts a review of those cards with those records.
    void Launch(const Strings& ids, const std::vector<std::shared_ptr<jyr::managers::DetailledCard>>& records);
    // Runs frames of a tenth of a second for that long.
    void Run(double seconds);
    // A whole review that ends with Next usable, and the journal emptied.
    void Review(const Strings& ids, const std::vector<std::shared_ptr<jyr::managers::DetailledCard>>& records);
    double Now() { return kit.Time().time; }

    Journal journal;
    jyr::managers::PickersOnMapPhaseManager& review;
    std::unique_ptr<RecordingMap> map;
    // The caller's list of the running review.
    std::vector<eng::Ref<eng::SceneObject>> cardGOs;
    jyr::model::List<std::shared_ptr<jyr::managers::DetailledCard>> records;
    double launchedAt = 0;
};

}  // namespace reviewtest
