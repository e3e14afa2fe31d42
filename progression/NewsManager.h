#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/managers/BaseManager.h"
#include "data/views/LocString.h"
#include "engine/object/Ref.h"
#include "progression/NewsView.h"

namespace Assets::Scripts::Backend {
struct News;
}

namespace jyr::views {
class CommunElementsView;
class LocalisationView;
}  // namespace jyr::views

namespace jyr::managers {

// One news item kept for the popup.
struct sNews {
    // The icon, " - " and the title: the key of the item's viewed mark.
    std::string id;
    views::TypeNews type = views::TypeNews::Info;
    // As the service sends them; they are not looked up in the game texts.
    views::LocString loc_title;
    views::LocString loc_content;
    std::string link;
    // The item's start date, "yyyy-MM-dd HH:mm:ss".
    std::string date;
};

// The news of the game service: fetched each time the mission list starts,
// kept while published, counted unseen on the news button's badge and shown
// one at a time in the news popup. Items shown are marked viewed in the
// profile, which is uploaded when the popup closes.
class NewsManager : public BaseManager {
public:
    using NewsList = std::vector<std::shared_ptr<Assets::Scripts::Backend::News>>;

    // Start-up calls it at each launch; virtual so that start-up tests can stand in for it.
    virtual void InitData();
    void Localize();
    // The mission rules call it each time the mission list starts.
    virtual void GetNews();
    void GetNews_Success(const NewsList& news);
    void GetNews_Failure();

    views::TypeNews GetTypeNews(const std::string& name);
    int GetNumberOfNewsUnseen() const;

    void OpenPopup();
    void ShowPopup(int index);
    void PreviousPopup();
    void NextPopup();
    void ChangeDirectlyPopup(int index);
    void ClosePopup();
    // Opens the address in the system's browser: only an absolute http or
    // https address without control characters; anything else is refused.
    void OpenHyperlink(const std::string& link);
    void SetNewsButtonActive(bool active);

    // Whether the link may be handed to the system's browser.
    static bool IsOpenableLink(const std::string& link);

    eng::Ref<views::NewsView> newsView;
    eng::Ref<views::CommunElementsView> communElementsView;
    views::LocalisationView* localisationView = nullptr;
    std::vector<sNews> currentNews;
    int indexCurrentNews = 0;

private:
    void Subscribe();
    void Unsubscribe();
    // Counts an answer off the fetches under way; true for the latest one's,
    // which ends the subscription.
    bool IsAnswerToLatestRequest();
    void UpdateBadge();

    int pendingRequests = 0;
};

}  // namespace jyr::managers
