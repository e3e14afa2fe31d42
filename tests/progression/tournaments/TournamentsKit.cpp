/*
 * Builds the tournament data and screen readings that tournament tests work from. MakeTournament
 * and MakeRank fill model objects by hand, so a test can choose missions, dates, cost and place.
 * ReadTournamentButton copies the state of the mission selection screen's button into a plain
 * value, and SetCertified writes the player's level into the tracking manager. The makers touch no
 * shared state, while the other two go through the global views and the given registry.
 */
#include "tests/progression/tournaments/TournamentsKit.h"

#include "data/managers/TrackingManager.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace tournamentstest {

namespace B = Assets::Scripts::Backend;

std::shared_ptr<Tournament> MakeTournament(const std::string& id, const std::vector<MissionEntry>& missions,
                                           const Dates& dates, int cost) {
    auto tournament = std::make_shared<Tournament>();
    tournament->id = id;
    tournament->name = "Cup " + id;
    tournament->description = "About " + id;
    tournament->cost = cost;
    tournament->start_date = dates.start;
    tournament->end_date = dates.end;
    tournament->pub_date = dates.publication;
    tournament->achieve_date = dates.achieve;
    // The list must exist before the loop pushes into it. With no entries it stays present but
    // empty, which is not the same as absent.
    tournament->missions = std::vector<std::shared_ptr<TournamentMission>>{};
    for (const MissionEntry& entry : missions) {
        auto mission = std::make_shared<TournamentMission>();
        mission->id = entry.id;
        mission->name = entry.name;
        mission->title = entry.title;
        mission->pitch = entry.pitch;
        tournament->missions->push_back(mission);
    }
    return tournament;
}

std::shared_ptr<Rank> MakeRank(const std::string& tournamentId, std::optional<int> place, int division, int score) {
    auto rank = std::make_shared<Rank>();
    rank->tournament = tournamentId;
    // Without a place no Position is made, and the division and score arguments are ignored.
    if (place) {
        rank->position = std::make_shared<B::Position>();
        rank->position->position = *place;
        rank->position->division = division;
        rank->position->score = score;
    }
    return rank;
}

TournamentButton ReadTournamentButton() {
    TournamentButton read;
    jyr::managers::GlobalViewsManager* views = jyr::managers::GlobalViewsManager::Instance();
    jyr::views::MissionSelectionView* selection = views ? views->missionSelectionView.Get() : nullptr;
    eng::Button* button = selection ? selection->tournamentButton.Get() : nullptr;
    // When a link of the chain is missing, the defaults come back: not interactable, with an empty
    // badge. A test that expects those values cannot tell this case from a disabled button.
    if (button == nullptr) return read;
    read.interactable = button->IsInteractable();
    if (eng::Text* value = button->Object().FindChild<eng::Text>("Pastille/Value")) read.badge = value->text;
    return read;
}

void SetCertified(jyr::managers::GlobalManager& registry, bool certified) {
    // A complete record, which the tracking manager keeps as it is.
    registry.trackingManager->SetTrackingDataNewProfile();
    // The level is changed on a copy of the fresh record, which is then handed over whole, so the
    // object the manager holds is not edited in place.
    auto data = std::make_shared<jyr::managers::BackendManager::Data>(*registry.trackingManager->GetTrackingData());
    data->level = certified;
    registry.trackingManager->SetTrackingData(data);
}

}  // namespace tournamentstest
