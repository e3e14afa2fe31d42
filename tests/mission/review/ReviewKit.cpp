#include "tests/mission/review/ReviewKit.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "data/model/Location.h"
#include "engine/object/SceneObject.h"
#include "mission/MissionGameManager.h"
#include "tests/kit/DataTestKit.h"

namespace reviewtest {

// Matches the whole text including its arguments; Starting is the one to use when the arguments do
// not matter.
int Journal::Count(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

Strings Journal::Starting(const std::string& prefix) const {
    Strings found;
    for (const std::string& call : calls) {
        // Searching backwards from position 0 can match only at the start, so a prefix found later
        // in the text does not count.
        if (call.rfind(prefix, 0) == 0) found.push_back(call);
    }
    return found;
}

Strings Journal::Taken() {
    // The swap leaves the journal empty, so the next call returns only what was noted in between.
    Strings taken;
    taken.swap(calls);
    return taken;
}

// --- Stand-ins ----------------------------------------------------------------------------

void RecordingMap::AddCardToLocationPicker(const std::string& id, eng::SceneObject* cardGO, bool isSelected,
                                           int nbCards) {
    // A null card object is written as "null", so a missing card shows in the journal instead of
    // crashing the recorder.
    const std::string call = "Map.AddCardToLocationPicker " + id + " " + (cardGO ? cardGO->Name() : "null") + " " +
                             Flag(isSelected) + " " + std::to_string(nbCards);
    // The same text goes into both records, so a timed placement can be matched to its place in
    // the journal.
    placements.push_back({call, clock.time});
    Note(call);
}

void RecordingMap::ShowCards(const jyr::views::LocString& locationName,
                             const std::vector<jyr::managers::CardPicker>& cardPickers) {
    std::string call = "Map.ShowCards " + locationName.content + " |";
    for (const jyr::managers::CardPicker& card : cardPickers) call += " " + card.cardID + "=" + Flag(card.isSelected);
    Note(call);
}

void RecordingMap::SetInteractableNextButton(bool value) {
    nextInteractable = value;
    // Only enabling sets the time, so after a later disable it still tells when Next was last made
    // usable.
    if (value) nextEnabledAt = clock.time;
    Note("Map.SetInteractableNextButton " + Flag(value));
}

void RecordingEnvironment::SetVisibilityAreas(bool visibility, const std::string& mainAreaID,
                                              const std::vector<std::string>& areaIDs) {
    // The main area stands before the bar and the listed areas after it, so an area moved from one
    // to the other changes the text.
    std::string call = "Env.SetVisibilityAreas " + Flag(visibility) + " " + mainAreaID + " |";
    for (const std::string& id : areaIDs) call += " " + id;
    journal.Note(call);
}

// --- Fixture ---------------------------------------------------------------------------------

ReviewTest::ReviewTest() : review(*registry.pickersOnMapPhaseManager) {
    // The recorders are installed in the constructor, so they are already there when SetUp
    // initialises the review.
    registry.environmentManager = std::make_unique<RecordingEnvironment>(journal);
    registry.soundManager = std::make_unique<RecordingSound>(journal);
}

void ReviewTest::SetUp() {
    MissionRegistryTest::SetUp();
    map = std::make_unique<RecordingMap>(journal, kit.Time());
    // The link holds a plain pointer while the fixture owns the map. It must be set before
    // InitData below, which works through it.
    jyr::managers::GetMissionLinks().review = map.get();
    // Without the variable, the path is taken from the current directory.
    const char* source = std::getenv("MAREVO_SOURCE_DIR");
    const std::filesystem::path root = std::filesystem::path(source ? source : ".") / "content" / "Game" / "English";
    ASSERT_TRUE(data.SetData_LocMap(datatest::ReadFileBytes(root / "Map_English.xml")));
    // Two items share the beach, one is in the hills and one has "All" as its place, which gives a
    // shared area, a single one and an item tied to none.
    LoadCatalogue({.items = {missiontest::ItemXml({.id = "Item_Beach1", .locationId = "Area_Beach"}),
                             missiontest::ItemXml({.id = "Item_Beach2", .locationId = "Area_Beach"}),
                             missiontest::ItemXml({.id = "Item_Hills", .locationId = "Area_Hills"}),
                             missiontest::ItemXml({.id = "Item_Anywhere", .locationId = "All"})}});

    // The traveller stays at the harbour; the low appetence suits its area and the beach.
    auto harbour = std::make_shared<jyr::model::Location>();
    harbour->id = "Location_Harbour";
    harbour->locationByAppetenceIds = jyr::model::NewList<std::shared_ptr<jyr::model::Location::AreasByAppetence>>();
    auto high = std::make_shared<jyr::model::Location::AreasByAppetence>();
    high->key = "Appetence_High";
    high->value = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"Area_Hills"});
    auto low = std::make_shared<jyr::model::Location::AreasByAppetence>();
    low->key = "Appetence_Low";
    low->value = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"Area_Harbour", "Area_Beach"});
    harbour->locationByAppetenceIds->push_back(high);
    harbour->locationByAppetenceIds->push_back(low);
    // A reference, so the changes below reach the game manager's own traveller and not a copy.
    jyr::managers::ProfilTraveller& traveller = registry.missionGameManager->currentProfil;
    traveller.selectedLocation = harbour;
    traveller.appetenceToTravelId = "Appetence_Low";
    records = jyr::model::NewList<std::shared_ptr<jyr::managers::DetailledCard>>();
    // Initialised last, once the links, texts, catalogue and traveller are ready; the calls it
    // makes are then thrown away.
    review.InitData();
    journal.Taken();
}

eng::Ref<eng::SceneObject> ReviewTest::CardGO(const std::string& id) {
    return eng::Ref<eng::SceneObject>(&eng::CreateObject(id));
}

std::shared_ptr<jyr::managers::DetailledCard> ReviewTest::Record(const std::string& id, bool isSelected) {
    // One argument drives three of the record's flags, and the other two stay false.
    return std::make_shared<jyr::managers::DetailledCard>(cards.GetItemCard(id, true), isSelected, isSelected, false,
                                                          isSelected, false);
}

void ReviewTest::Launch(const Strings& ids,
                        const std::vector<std::shared_ptr<jyr::managers::DetailledCard>>& turnRecords) {
    cardGOs.clear();
    for (const std::string& id : ids) cardGOs.push_back(CardGO(id));
    // A new list for each launch, so records handed to an earlier review are not overwritten.
    records = jyr::model::NewList<std::shared_ptr<jyr::managers::DetailledCard>>();
    *records = turnRecords;
    // Taken before the phase starts, so that delays can be measured from the launch itself.
    launchedAt = Now();
    review.LaunchPhase(cardGOs, records);
}

void ReviewTest::Run(double seconds) {
    // The small tolerance in the loop avoids an extra frame when the summed tenths land just short
    // of the end.
    const double end = Now() + seconds;
    while (Now() + 1e-6 < end) kit.Tick(0.1f);
}

void ReviewTest::Review(const Strings& ids,
                        const std::vector<std::shared_ptr<jyr::managers::DetailledCard>>& turnRecords) {
    Launch(ids, turnRecords);
    // Two seconds, then 0.4 for each card and a margin of 0.2: three cards run for 3.4 seconds.
    Run(2.0 + 0.4 * static_cast<double>(ids.size()) + 0.2);
    EXPECT_TRUE(map->nextInteractable) << "the review ends with Next usable";
    journal.Taken();
}

}  // namespace reviewtest
