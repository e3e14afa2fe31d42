/*
 * Fetches news from the backend, keeps the items whose period includes the current UTC time and
 * drives the news button, its badge and the popup. InitData connects the view events and has to
 * run before the views can be used. GetNews then empties the list and sends a request, and the
 * answer refills it. The popup methods all end in ShowPopup, which records the shown index, marks
 * the item viewed in the profile and refreshes the badge. The list, the index and the count of
 * pending requests are the shared state.
 */
#include "progression/NewsManager.h"

#include <cctype>
#include <optional>

#include "backend/BackendManager.h"
#include "backend/wire/records/News.h"
#include "core/log/JLog.h"
#include "core/managers/GlobalViewsManager.h"
#include "core/views/CommunElementsView.h"
#include "data/managers/LocalisationManager.h"
#include "data/managers/PlayerProfilBackupManager.h"
#include "data/model/LocMarevoConsts.h"
#include "data/views/LocalisationView.h"
#include "engine/platform/Links.h"
#include "progression/TournamentManager.h"

namespace jyr::managers {

using utils::JLog;
using views::TypeNews;

namespace {
// An absent field becomes an empty string, so an item without a link is kept with an empty one,
// which the popup shows as plain text.
std::string Text(const std::optional<std::string>& text) { return text.value_or(""); }
}  // namespace

// Without a GlobalViewsManager the view references become null and the steps that need them are
// skipped.
void NewsManager::InitData() {
    GlobalViewsManager* views = GlobalViewsManager::Instance();
    newsView = views != nullptr ? views->newsView.Get() : nullptr;
    communElementsView = views != nullptr ? views->communElementsView.Get() : nullptr;
    localisationView = views != nullptr ? views->localisationView.Get() : nullptr;
    // Each handler is removed before it is added, so another launch does not make one click act
    // twice.
    if (views::NewsView* view = newsView.Get()) {
        view->OnClickOnClose.Remove(this, &NewsManager::ClosePopup);
        view->OnClickOnClose.Add(this, &NewsManager::ClosePopup);
        view->OnClickOnPrevious.Remove(this, &NewsManager::PreviousPopup);
        view->OnClickOnPrevious.Add(this, &NewsManager::PreviousPopup);
        view->OnClickOnNext.Remove(this, &NewsManager::NextPopup);
        view->OnClickOnNext.Add(this, &NewsManager::NextPopup);
        view->OnClickOnText.Remove(this, &NewsManager::OpenHyperlink);
        view->OnClickOnText.Add(this, &NewsManager::OpenHyperlink);
        view->OnClickOnPage.Remove(this, &NewsManager::ChangeDirectlyPopup);
        view->OnClickOnPage.Add(this, &NewsManager::ChangeDirectlyPopup);
    }
    if (views::CommunElementsView* commun = communElementsView.Get()) {
        commun->OnClickOnNews.Remove(this, &NewsManager::OpenPopup);
        commun->OnClickOnNews.Add(this, &NewsManager::OpenPopup);
    }
    // Has to follow the lookups above, because it reads newsView and localisationView.
    Localize();
    if (views::NewsView* view = newsView.Get()) view->HidePopup();
}

// Sets only the popup's header; the items carry their own texts from the service.
void NewsManager::Localize() {
    const LocalisationManager* loc = localisationManager();
    views::NewsView* view = newsView.Get();
    if (loc == nullptr || view == nullptr) return;
    view->InitLocalisation(localisationView, loc->GetUIGameLoc_Value(model::LocMarevoConsts::Loc_News::TITLE));
}

// The list is emptied before the request goes out, so OpenPopup does nothing until an answer has
// filled it again. Without a backend it stays empty and no request is counted.
void NewsManager::GetNews() {
    currentNews.clear();
    BackendManager* backend = backendManager();
    if (backend == nullptr) return;
    // One subscription however many fetches are under way; only the answer
    // to the latest one is read.
    Subscribe();
    // Counted before the call, so that an answer delivered during the call finds its request in
    // the count.
    ++pendingRequests;
    backend->GetNews(localisationView != nullptr ? localisationView->GetLangInISOFormat() : std::string());
}

// Answers carry no mark of their request, so they are counted. With three requests pending, the
// first two answers lower the count to 2 and then 1 and are dropped; the third resets it to 0,
// unsubscribes and is read. Successes and failures share the count, so each handler must call this
// exactly once, before anything else.
bool NewsManager::IsAnswerToLatestRequest() {
    if (pendingRequests > 1) {
        --pendingRequests;
        return false;
    }
    pendingRequests = 0;
    Unsubscribe();
    return true;
}

// Items keep the order in which the service sent them, which is also the page order of the popup.
void NewsManager::GetNews_Success(const NewsList& news) {
    if (!IsAnswerToLatestRequest()) return;
    currentNews.clear();
    TournamentManager* dates = tournamentManager();
    for (const std::shared_ptr<Assets::Scripts::Backend::News>& item : news) {
        // Without the tournament manager no date can be checked, so no item is kept.
        if (!item || dates == nullptr) continue;
        // Kept only if the start has passed and the end has not: an item that starts tomorrow is
        // dropped, and so is one that ended yesterday.
        if (!dates->IsDatePassedUtcNow(Text(item->start_date)) || dates->IsDatePassedUtcNow(Text(item->end_date))) {
            continue;
        }
        sNews kept;
        // Icon "Cup" and title "Final" give "Cup - Final". Two items with the same icon and title
        // share one viewed mark, and a change of this format would make items already viewed count
        // as unseen.
        kept.id = Text(item->icon) + " - " + Text(item->title);
        // An unknown icon is shown as Info, while the id above keeps the icon as it was sent.
        kept.type = GetTypeNews(Text(item->icon));
        kept.loc_title = views::LocString(Text(item->title));
        kept.loc_content = views::LocString(Text(item->text));
        kept.link = Text(item->link);
        kept.date = Text(item->start_date);
        currentNews.push_back(std::move(kept));
    }
    views::CommunElementsView* commun = communElementsView.Get();
    if (commun == nullptr) return;
    if (currentNews.empty()) {
        commun->SetInteractableNews(false);
        return;
    }
    commun->SetInteractableNews(true);
    // Comes after the list is filled, because the badge is counted from currentNews.
    UpdateBadge();
}

// The list is already empty here, as GetNews cleared it, so the button is disabled and the badge
// goes to zero.
void NewsManager::GetNews_Failure() {
    if (!IsAnswerToLatestRequest()) return;
    if (views::CommunElementsView* commun = communElementsView.Get()) {
        commun->SetInteractableNews(false);
        commun->SetNotificationsOnNews(0);
    }
}

// The match is exact, including case: "cup" is logged as an error and shown as Info.
TypeNews NewsManager::GetTypeNews(const std::string& name) {
    for (TypeNews type : {TypeNews::Cup, TypeNews::Info, TypeNews::Bulb}) {
        if (views::TypeNewsName(type) == name) return type;
    }
    JLog::Error(*this, "No TypeNews found with name " + name);
    return TypeNews::Info;
}

// Without a profile nothing can be known as viewed, so the whole list counts as unseen.
int NewsManager::GetNumberOfNewsUnseen() const {
    const PlayerProfilBackupManager* profile = playerProfilBackupManager();
    int unseen = 0;
    for (const sNews& item : currentNews) {
        if (profile == nullptr || !profile->IsNewsAlreadyViewed(item.id)) ++unseen;
    }
    return unseen;
}

// Opens on the first unseen item, or on item 0 when all have been viewed. With three items of
// which only the first is viewed, it opens index 1.
void NewsManager::OpenPopup() {
    if (currentNews.empty()) return;
    const PlayerProfilBackupManager* profile = playerProfilBackupManager();
    indexCurrentNews = 0;
    for (std::size_t i = 0; i < currentNews.size(); ++i) {
        if (profile == nullptr || !profile->IsNewsAlreadyViewed(currentNews[i].id)) {
            indexCurrentNews = static_cast<int>(i);
            break;
        }
    }
    ShowPopup(indexCurrentNews);
}

// An index outside the list falls back to 0. The index used is stored, because PreviousPopup and
// NextPopup step from it.
void NewsManager::ShowPopup(int index) {
    if (currentNews.empty()) return;
    if (index < 0 || index >= static_cast<int>(currentNews.size())) index = 0;
    indexCurrentNews = index;
    const sNews& item = currentNews[static_cast<std::size_t>(index)];
    if (views::NewsView* view = newsView.Get()) {
        view->SetPopup(item.type, item.loc_title, item.loc_content, item.date, item.link, index,
                       static_cast<int>(currentNews.size()));
    }
    // The item is marked before the badge is counted, so the one on screen no longer counts as
    // unseen.
    if (PlayerProfilBackupManager* profile = playerProfilBackupManager()) profile->UpdateSavedNewsViewed(item.id);
    UpdateBadge();
}

void NewsManager::PreviousPopup() {
    if (currentNews.empty()) return;
    const int count = static_cast<int>(currentNews.size());
    // Wraps round at the start: with three items, index 0 leads to index 2.
    ShowPopup(indexCurrentNews <= 0 ? count - 1 : indexCurrentNews - 1);
}

void NewsManager::NextPopup() {
    if (currentNews.empty()) return;
    const int count = static_cast<int>(currentNews.size());
    // Wraps round at the end: with three items, index 2 leads to index 0.
    ShowPopup(indexCurrentNews >= count - 1 ? 0 : indexCurrentNews + 1);
}

void NewsManager::ChangeDirectlyPopup(int index) {
    if (currentNews.empty()) return;
    ShowPopup(index);
}

// Viewed marks gather in the profile while paging and are sent in one upload here. Hiding the
// popup does not depend on the backend or the profile.
void NewsManager::ClosePopup() {
    if (views::NewsView* view = newsView.Get()) view->HidePopup();
    BackendManager* backend = backendManager();
    PlayerProfilBackupManager* profile = playerProfilBackupManager();
    if (backend != nullptr && profile != nullptr) backend->SetGameData(profile->GetGameFromProfilPlayer());
}

bool NewsManager::IsOpenableLink(const std::string& link) {
    for (const char c : link) {
        // Read as unsigned, since on platforms where char is signed a byte of 0x80 or more would
        // be negative and fail the test against 0x20.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || c == ' ') return false;
    }
    for (const std::string scheme : {"http://", "https://"}) {
        // The link has to be longer than the scheme, which also keeps the reads of link[i] and of
        // the character after the scheme inside the string.
        if (link.size() <= scheme.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < scheme.size() && same; ++i) {
            same = static_cast<char>(std::tolower(static_cast<unsigned char>(link[i]))) == scheme[i];
        }
        // An address needs a host after the scheme.
        if (same && link[scheme.size()] != '/') return true;
    }
    return false;
}

void NewsManager::OpenHyperlink(const std::string& link) {
    if (!IsOpenableLink(link)) {
        JLog::Error(*this, "The news link is not an http or https address and is not opened: " + link);
        return;
    }
    eng::Links::Open(link);
}

void NewsManager::SetNewsButtonActive(bool active) {
    if (views::CommunElementsView* commun = communElementsView.Get()) commun->SetVisibilityNews(active);
}

void NewsManager::Subscribe() {
    BackendManager* backend = backendManager();
    if (backend == nullptr) return;
    // A second registration would deliver one answer twice and so take two requests off the count.
    Unsubscribe();
    backend->OnGetNewsSuccess.Add(this, &NewsManager::GetNews_Success);
    backend->OnGetNewsFailure.Add(this, &NewsManager::GetNews_Failure);
}

void NewsManager::Unsubscribe() {
    BackendManager* backend = backendManager();
    if (backend == nullptr) return;
    backend->OnGetNewsSuccess.Remove(this, &NewsManager::GetNews_Success);
    backend->OnGetNewsFailure.Remove(this, &NewsManager::GetNews_Failure);
}

// Recounts from the list and the profile instead of adjusting a stored number, so it can be called
// after any change to either.
void NewsManager::UpdateBadge() {
    if (views::CommunElementsView* commun = communElementsView.Get()) {
        commun->SetNotificationsOnNews(GetNumberOfNewsUnseen());
    }
}

}  // namespace jyr::managers
