/*
 * Replaces the collection popup with a view that logs what the manager asks of it, and prepares
 * the game around that view for each test. SetUp signs a player in, loads the sample content,
 * creates a profile, registers the view and launches the manager, whose InitData puts its hooks on
 * the view. A test then acts on the view: switching mode calls the mode hook, rebuilds the
 * dropdowns and hands them to the filter hook, and a changed dropdown calls back with the current
 * mode. What happened is read from the view's public vectors, which hold call names, texts and
 * frame numbers.
 */
#include "tests/progression/collection/CollectionFixture.h"

#include "core/managers/GlobalViewsManager.h"
#include "data/managers/DataManager.h"
#include "data/managers/TrackingManager.h"
#include "data/model/LocMarevoConsts.h"
#include "engine/anim/Animator.h"
#include "engine/object/Lifetime.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Waits.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "menus/MenuView.h"
#include "tests/kit/SampleContent.h"

namespace collectiontest {

namespace {

std::string ModeName(CollectionMode mode) {
    switch (mode) {
        case CollectionMode::Items: return "Items";
        case CollectionMode::Combos: return "Combos";
        case CollectionMode::QTE: return "QTE";
        case CollectionMode::Videos: return "Videos";
        case CollectionMode::Bonus: return "Bonus";
    }
    // Reached only by a value outside the enumerators, so the log still gets a readable entry.
    return "?";
}

// How many dropdowns the popup makes for a mode.
std::size_t FilterCount(CollectionMode mode) {
    // Bonus takes the default. With 0, switchCollectionType makes no dropdown and does not call
    // FillFilters.
    switch (mode) {
        case CollectionMode::Items: return 4;
        case CollectionMode::Combos: return 1;
        case CollectionMode::QTE: return 1;
        case CollectionMode::Videos: return 2;
        default: return 0;
    }
}

int Frame() { return static_cast<int>(eng::Runtime::Current()->time.frameCount); }

}  // namespace

void RecordingCollectionView::InitLocalisation(
    jyr::views::LocalisationView* /*localisationView*/, const jyr::views::LocString& title,
    const jyr::views::LocString& toggleCards, const jyr::views::LocString& toggleCombos,
    const jyr::views::LocString& toggleBonus, const jyr::views::LocString& toggleQte,
    const jyr::views::LocString& toggleVideos, const jyr::views::LocString& frontHeader,
    const jyr::views::LocString& backHeader, const jyr::views::LocString& bonus,
    const jyr::views::LocString& resetFilters, const jyr::views::LocString& noResultTitle,
    const jyr::views::LocString& noResultText) {
    // Emptied first, so a second launch leaves twelve texts and not twenty-four.
    localisation.clear();
    // The order is that of the parameters, so a test can rely on positions: title is at 0 and
    // noResultText at 11.
    for (const auto* text : {&title, &toggleCards, &toggleCombos, &toggleBonus, &toggleQte, &toggleVideos, &frontHeader,
                             &backHeader, &bonus, &resetFilters, &noResultTitle, &noResultText}) {
        localisation.push_back(text->content);
    }
    calls.push_back("InitLocalisation");
}

void RecordingCollectionView::SetVisibilityPopup(bool visible) {
    calls.push_back(std::string("SetVisibilityPopup(") + (visible ? "true" : "false") + ")");
}

void RecordingCollectionView::Show() { calls.push_back("Show"); }

void RecordingCollectionView::switchCollectionType(bool isOn, CollectionMode mode) {
    // Logged before the early return, so switching a mode off leaves an entry too, such as
    // "switchCollectionType(false, Items)", though it changes nothing else.
    calls.push_back(std::string("switchCollectionType(") + (isOn ? "true" : "false") + ", " + ModeName(mode) + ")");
    if (!isOn) return;
    // The hook runs while currentMode still holds the previous mode; the new one reaches it only
    // as the argument.
    if (OnModeToggle) OnModeToggle(mode);
    currentMode = mode;
    for (const eng::Ref<eng::SceneObject>& object : dropdownObjects) {
        // The old dropdowns go at once, before new ones take the same names. From Items to Combos,
        // Filter_0 to Filter_3 are destroyed and one new Filter_0 is made. Get is checked because
        // an object may already be gone.
        if (eng::SceneObject* dropdown = object.Get()) eng::DestroyImmediate(*dropdown);
    }
    dropdownObjects.clear();
    listFilters.clear();
    for (std::size_t i = 0; i < FilterCount(mode); ++i) {
        eng::Dropdown& dropdown = MakeDropdown(Object(), "Filter_" + std::to_string(i));
        // The handler ignores the chosen index and reads currentMode when it fires. That is the
        // mode the dropdown was made for, since each switch to a mode replaces the dropdowns.
        dropdown.onValueChanged.Add(eng::HandlerKey::Explicit(&dropdown), *this, [this](int) {
            if (DropDownValueChanged) DropDownValueChanged(currentMode);
        });
        dropdownObjects.emplace_back(&dropdown.Object());
        listFilters.emplace_back(&dropdown);
    }
    // Called once, after the last dropdown exists, so the hook receives the complete list in
    // position order.
    if (FilterCount(mode) > 0 && FillFilters) FillFilters(mode, listFilters);
}

void RecordingCollectionView::ZoomCardView_OnPrevious(const std::string& /*oldId*/, const std::string& /*newId*/) {
    calls.push_back("ZoomCardView_OnPrevious");
}

void RecordingCollectionView::ZoomCardView_OnNext(const std::string& /*oldId*/, const std::string& /*newId*/) {
    calls.push_back("ZoomCardView_OnNext");
}

eng::Routine RecordingCollectionView::WaitToOpenZoomedEntry() {
    co_await eng::WaitForFixedUpdate();
    zoomedEntryOpenedAt.push_back(Frame());
}

eng::Routine RecordingCollectionView::WaitForPageLoaded() {
    co_await eng::WaitForFixedUpdate();
    pageLoadedAt.push_back(Frame());
}

// The reference is taken by value because the coroutine outlives the call that started it. The
// animator is looked up only after the wait; if it has gone, the trigger is skipped but the frame
// is still noted.
eng::Routine RecordingCollectionView::WaitToSetInCollection(eng::Ref<eng::Animator> cardAnimator) {
    co_await eng::WaitForFixedUpdate();
    if (eng::Animator* animator = cardAnimator.Get()) animator->SetTrigger("InCollection");
    inCollectionSetAt.push_back(Frame());
}

// Builds the child objects first, then adds the dropdown and points it at its caption and list
// template. The row takes its name from the dropdown's own constant, so the two cannot drift
// apart.
eng::Dropdown& RecordingCollectionView::MakeDropdown(eng::SceneObject& parent, const std::string& name) {
    eng::SceneObject& object = parent.CreateChild(name);
    eng::Text& caption = object.CreateChild("Label").AddComponent<eng::Text>();
    eng::SceneObject& list = object.CreateChild("Template");
    list.CreateChild(eng::Dropdown::ITEM_NAME).CreateChild("Item Label").AddComponent<eng::Text>();
    eng::Dropdown& dropdown = object.AddComponent<eng::Dropdown>();
    dropdown.captionText = eng::Ref<eng::Text>(caption);
    dropdown.listTemplate = eng::Ref<eng::SceneObject>(list);
    return dropdown;
}

std::vector<std::string> RecordingCollectionView::Options(std::size_t position) const {
    std::vector<std::string> texts;
    // A position out of range or a dropdown that has gone gives an empty list, the same answer as
    // a dropdown without options.
    if (position >= listFilters.size() || !listFilters[position]) return texts;
    for (const auto& option : listFilters[position]->GetOptions()) texts.push_back(option.text);
    return texts;
}

void RecordingCollectionView::Choose(std::size_t position, int option) {
    if (position < listFilters.size() && listFilters[position]) listFilters[position]->SetValue(option);
}

void RecordingCollectionView::PutFiltersOnLabels() {
    // Sets option 0 one dropdown at a time, so later filters still hold their old choice while
    // earlier ones are being reset.
    for (const eng::Ref<eng::Dropdown>& dropdown : listFilters) {
        if (dropdown) dropdown->SetValue(0);
    }
}

void CollectionTest::SetUp() {
    Boot();
    CreateAccount(backendtest::EMAIL, backendtest::PASSWORD);
    LogIn();
    registry = jyr::managers::GlobalManager::Instance();
    // A failed assertion leaves SetUp before the registry is dereferenced, and GoogleTest then
    // skips the test body.
    ASSERT_NE(registry, nullptr);
    jyr::managers::DataManager& data = *registry->dataManager;
    datatest::LoadSampleGameData(data);
    datatest::LoadSampleMissions(data, {"Mission1", "Mission2", "Mission3", "Mission4", "Mission5"});
    jyr::managers::GlobalViewsManager* views = jyr::managers::GlobalViewsManager::Instance();
    views->menuView->ClosePhase();
    profile = registry->playerProfilBackupManager.get();
    profile->CreateProfilPlayer(nullptr, false);
    ASSERT_TRUE(profile->IsPlayerProfilBackupExist());
    registry->trackingManager->SetTrackingDataNewProfile();
    collection = registry->collectionManager.get();
    view = &eng::CreateObject("Collection_Under_Test").AddComponent<RecordingCollectionView>();
    // InitData takes no argument, so the view has to be registered here before Launch for the
    // hooks to land on it.
    views->collectionView = view;
    Launch();
    Settle();
}

void CollectionTest::Launch() {
    // Cleared first, so calls holds only what this launch and later steps cause.
    view->calls.clear();
    collection->InitData();
}

// The catalogue and the caller share one card object, so a test can go on changing the returned
// card. Its name is stored under the card's id and the item card name key. A repeated id is not
// checked for and adds a second entry.
std::shared_ptr<jyr::model::ItemCard> CollectionTest::AddItemCard(const std::string& id, const std::string& name,
                                                                  const std::string& locationId) {
    auto card = std::make_shared<jyr::model::ItemCard>();
    card->id = id;
    card->locationId = locationId;
    card->profilesIds = jyr::model::NewList<std::string>();
    card->lengthOfStaysIds = jyr::model::NewList<std::string>();
    card->categoriesIds = jyr::model::NewList<std::string>();
    jyr::managers::DataManager& data = *registry->dataManager;
    data.GetCards()->itemCards->push_back(card);
    data.GetCardsLoc()->AddLocalizableElement(id, jyr::model::LocMarevoConsts::Loc_Item_Card::Name, name);
    return card;
}

int CollectionTest::FrameCount() const { return Frame(); }

}  // namespace collectiontest
