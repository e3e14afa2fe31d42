#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/BackendManager.h"
#include "core/managers/GlobalViewsManager.h"
#include "core/managers/SoundManager.h"
#include "data/managers/TrackingManager.h"
#include "engine/platform/VideoPlayer.h"
#include "engine/ui/Text.h"
#include "menus/VideoPlayerView.h"
#include "tests/progression/collection/CollectionFixture.h"

namespace collectiontest {
namespace {

using jyr::managers::SavedDataType;
using jyr::managers::Sounds;

// Notes the sound effects asked for, and plays none.
struct RecordingSounds final : jyr::managers::SoundManager {
    void PlayFX(Sounds id, bool loop) override { played.push_back({id, loop}); }
    std::vector<std::pair<Sounds, bool>> played;
};

class CollectionVideosTest : public CollectionTest {
protected:
    void SetUp() override {
        CollectionTest::SetUp();
        auto recording = std::make_unique<RecordingSounds>();
        sounds = recording.get();
        registry->soundManager = std::move(recording);
        collection->OpenCollectionPopup();
        view->switchCollectionType(true, CollectionMode::Videos);
    }
    int Viewed() const { return registry->trackingManager->GetTrackingData()->viewed_videos; }
    jyr::views::VideoPlayerView& Player() { return *jyr::managers::GlobalViewsManager::Instance()->videoPlayerView; }

    RecordingSounds* sounds = nullptr;
};

// Every tap plays the video and counts it, in the profile and the tracking
// record, and uploads both records, also for a video watched before.
TEST_F(CollectionVideosTest, TappingAVideoTwiceCountsTwoViewingsAndUploadsTwice) {
    ASSERT_EQ(profile->GetCollectionItemSavedState("Video_Market", SavedDataType::Video), 0);
    const int viewed = Viewed();
    const int uploads = Uploads();
    const int trackingUploads = TrackingUploads();

    view->OnClickOnVideo("Video_Market");
    EXPECT_EQ(profile->GetCollectionItemSavedState("Video_Market", SavedDataType::Video), 1);
    EXPECT_TRUE(Player().IsVisible());
    EXPECT_EQ(Player().titleText->text, "Market day");
    ASSERT_TRUE(Player().player);
    EXPECT_EQ(Player().player->Source(), backend->GetSDVideosURL() + "Video_Market.mp4");
    EXPECT_FALSE(Player().isHD);
    Settle();
    view->OnClickOnVideo("Video_Market");
    ASSERT_TRUE(PumpUntil([&] { return Uploads() == uploads + 2 && TrackingUploads() == trackingUploads + 2; }));
    Settle();

    EXPECT_EQ(profile->GetCollectionItemSavedState("Video_Market", SavedDataType::Video), 2);
    EXPECT_EQ(Viewed(), viewed + 2);
    EXPECT_EQ(Uploads(), uploads + 2);
    EXPECT_EQ(TrackingUploads(), trackingUploads + 2);
    EXPECT_EQ(sounds->played, (std::vector<std::pair<Sounds, bool>>(2, {Sounds::clic, false})));
    EXPECT_NE(StoredRecord(backendtest::EMAIL, "game").find("Video_Market"), std::string::npos);
}

// A video the profile does not list is played and counted by the tracking
// record, which is uploaded with the game record; the profile only reports it.
TEST_F(CollectionVideosTest, AVideoMissingFromTheProfileIsReportedAndStillCountedAndUploaded) {
    const int viewed = Viewed();
    const int uploads = Uploads();
    const int trackingUploads = TrackingUploads();

    view->OnClickOnVideo("Video_Unlisted");
    ASSERT_TRUE(PumpUntil([&] { return Uploads() == uploads + 1 && TrackingUploads() == trackingUploads + 1; }));
    EXPECT_TRUE(kit.Log().ContainsError("Saved Video with id Video_Unlisted doesn't exist in profilPlayer"));
    EXPECT_EQ(profile->GetCollectionItemSavedState("Video_Unlisted", SavedDataType::Video), -1);
    EXPECT_EQ(Viewed(), viewed + 1);
    EXPECT_TRUE(Player().IsVisible());
}

// In discovery mode a tap counts and sends the tracking record; the game
// record stays on the device.
TEST_F(CollectionVideosTest, InDiscoveryModeATapSendsTheTrackingButNoGameRecord) {
    backend->SetGameInDiscoveryMode();
    const int viewed = Viewed();
    const int uploads = Uploads();
    const int trackingUploads = TrackingUploads();

    view->OnClickOnVideo("Video_Hills");
    ASSERT_TRUE(PumpUntil([&] { return TrackingUploads() == trackingUploads + 1; }));
    Settle();
    EXPECT_EQ(profile->GetCollectionItemSavedState("Video_Hills", SavedDataType::Video), 1);
    EXPECT_EQ(Viewed(), viewed + 1);
    EXPECT_EQ(Uploads(), uploads);
}

}  // namespace
}  // namespace collectiontest
