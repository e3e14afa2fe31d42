/*
 * Boots the game against a local service and puts a recording view in the place of the menu's own,
 * so that tests can drive the menu and read what it showed. The view keeps the latest texts and
 * appends calls to a journal. Steps that wait note a journal count, raise an event and pump until
 * the count grows. The content helpers edit the service's copy of the sample files and drop the
 * download cache first, so that the next load sees the change.
 */
#include "tests/menus/flow/FlowFixture.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "core/managers/GlobalManager.h"
#include "core/managers/GlobalViewsManager.h"
#include "core/utils/PlayerPreferencesManager.h"
#include "mission/PlayerManager.h"

namespace menuflow {

// Matches whole entries: "ClickOnChangeLanguage" does not count "ClickOnChangeLanguage:2".
int RecordingMenuView::Count(const std::string& entry) const {
    return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
}

void RecordingMenuView::InitLocalisation(
    jyr::views::LocalisationView*, const LocString& a1, const LocString& a2, const LocString& a3, const LocString& a4,
    const LocString& a5, const LocString& a6, const LocString& a7, const LocString& a8, const LocString& a9,
    const LocString& a10, const LocString& a11, const LocString& a12, const LocString& a13, const LocString& a14,
    const LocString& a15, const LocString& a16, const LocString& a17, const LocString& a18, const LocString& a19,
    const LocString& a20, const LocString& a21, const LocString& a22, const LocString& a23, const LocString& a24,
    const LocString& a25, const LocString& a26, const LocString& a27, const LocString& a28, const LocString& a29,
    const LocString& a30, const LocString& a31, const LocString& a32, const LocString& a33, const LocString& a34,
    const LocString& a35, const LocString& a36, const LocString& a37, const LocString& a38, const LocString& a39,
    const LocString& a40, const LocString& a41, const LocString& a42) {
    // Replaces the earlier texts in argument order, so a1 is texts[0] and a5 is texts[4]; tests
    // rely on these positions.
    texts = {a1,  a2,  a3,  a4,  a5,  a6,  a7,  a8,  a9,  a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21,
             a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, a32, a33, a34, a35, a36, a37, a38, a39, a40, a41, a42};
    // Tests compare this with an earlier value to see whether the menu was localised again.
    ++initLocalisations;
    journal.push_back("InitLocalisation");
}

void RecordingMenuView::InitLocalisation_Messages(const LocString& a1, const LocString& a2, const LocString& a3,
                                                  const LocString& a4, const LocString& a5, const LocString& a6,
                                                  const LocString& a7, const LocString& a8, const LocString& a9,
                                                  const LocString& a10, const LocString& a11, const LocString& a12,
                                                  const LocString& a13, const LocString& a14) {
    // Leaves no journal entry, so Count cannot be used to wait for the messages.
    messages = {a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14};
}

void RecordingMenuView::InitLangage(const std::vector<Loc_Language>& ids, const std::vector<LocString>& names,
                                    const std::vector<LocString>& idNames) {
    // The three lists are parallel: one index stands for the same language in each.
    languageIds = ids;
    languageNames = names;
    languageFontKeys = idNames;
    journal.push_back("InitLangage");
}

void RecordingMenuView::SetCountryDD(const std::vector<std::pair<LocString, LocString>>& list) { countries = list; }

void RecordingMenuView::PopupLocalisation(jyr::views::LocalisationView*, const LocString& a1, const LocString& a2,
                                          const LocString& a3, const LocString& a4, const LocString& a5,
                                          const LocString& a6, const LocString& a7, const LocString& a8) {
    popupTexts = {a1, a2, a3, a4, a5, a6, a7, a8};
}

void RecordingMenuView::ClickOnChangeLanguage(int index) {
    journal.push_back("ClickOnChangeLanguage:" + std::to_string(index));
    // The choice and its flag are set before the event, so that a listener reading them finds the
    // new language.
    setLanguage = static_cast<Loc_Language>(index);
    _isSetLanguage = true;
    OnClickOnChangeLanguage.Invoke(static_cast<Loc_Language>(index));
}

FlowFixture::FlowFixture() {
    // The sample content is the service's download root.
    const char* source = std::getenv("MAREVO_SOURCE_DIR");
    // Without the environment variable the content is looked for under the working directory.
    const std::filesystem::path content = std::filesystem::path(source ? source : ".") / "content";
    for (const char* folder : {"Game", "Missions"}) {
        // Merges into the content folder, which must exist by now, and overwrites files of the
        // same name. A missing source folder throws and so fails the test at construction.
        std::filesystem::copy(
            content / folder, serviceDir.Path() / "content" / folder,
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }
}

void FlowFixture::SetUp() {
    // The loading overlay's tips draw their order: the first tip left, always.
    for (int draw = 0; draw < 5000; ++draw) kit.Random().PushIndex(0);
    // Comes before the managers are fetched below, and after the random draws are queued, so that
    // the boot already uses them.
    Boot();
    jyr::managers::GlobalManager* registry = jyr::managers::GlobalManager::Instance();
    menu = registry->menuManager.get();
    jyr::managers::GlobalViewsManager* views = jyr::managers::GlobalViewsManager::Instance();
    // Has to be in place before InitData, so that what the menu shows from then on goes to the
    // recording view.
    view = &jyr::managers::GlobalViewsManager::viewsGO()->AddComponent<RecordingMenuView>();
    views->menuView = view;
    menu->InitData();
}

void FlowFixture::ForgetDownloadCache() { std::filesystem::remove_all(DataDir() / "Vandrel"); }

// Puts a file into the service's content, replacing one already there. Parent folders are made as
// needed, so a path such as "Game/German/..." works even when that language has no folder yet.
void FlowFixture::WriteContent(const std::string& path, const std::string& text) {
    ForgetDownloadCache();
    const std::filesystem::path file = serviceDir.Path() / "content" / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

void FlowFixture::RemoveContent(const std::string& path) {
    ForgetDownloadCache();
    // A file that is not there is no error.
    std::filesystem::remove(serviceDir.Path() / "content" / path);
}

// Copies the sample file back over a changed or removed one. It makes no folders, so the parent
// must still exist; RemoveContent leaves it in place.
void FlowFixture::RestoreContent(const std::string& path) {
    ForgetDownloadCache();
    const char* source = std::getenv("MAREVO_SOURCE_DIR");
    std::filesystem::copy_file(std::filesystem::path(source ? source : ".") / "content" / path,
                               serviceDir.Path() / "content" / path, std::filesystem::copy_options::overwrite_existing);
}

void FlowFixture::ReachLoginScreen() {
    // Counted first, so a login screen shown earlier does not end the wait.
    const int before = view->Count("ShowLoginScreen");
    menu->Launch_LoadSeverFile();
    ASSERT_TRUE(PumpUntil([&] { return view->Count("ShowLoginScreen") > before; }));
}

// Signs in through the view and tells whether a player came of it. The wait ends on a player or on
// the login screen being shown again, which is a refusal; only the first gives true.
bool FlowFixture::SignIn(const std::string& email, const std::string& password) {
    view->connection = {email, password};
    auto* players = jyr::managers::GlobalManager::Instance()->playerManager.get();
    // Clears the player of an earlier sign-in, which would otherwise pass for the result of this
    // one.
    players->player = nullptr;
    const int logins = view->Count("ShowLoginScreen");
    view->OnClickOnConnection.Invoke();
    return PumpUntil([&] { return players->player != nullptr || view->Count("ShowLoginScreen") > logins; }) &&
           players->player != nullptr;
}

std::string FlowFixture::Pref(const std::string& key) {
    jyr::utils::PlayerPreferencesManager* prefs = jyr::utils::PlayerPreferencesManager::Instance();
    // The marker keeps a missing key, or a missing manager, apart from a value stored as an empty
    // string.
    return prefs ? prefs->GetPrefValue(key).value_or("<none>") : "<none>";
}

}  // namespace menuflow
