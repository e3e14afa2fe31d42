// A downloaded prize picture and tournament logo drawn in the game's window:
// the tournament popup shows the pixels of a PNG and of a JPEG, both made
// here and served from a loopback web server, where its picture is.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "backend/BackendManager.h"
#include "backend/MarevoServices.h"
#include "backend/services/WebRequestServices.h"
#include "core/managers/GlobalManager.h"
#include "core/managers/GlobalViewsManager.h"
#include "data/managers/DataManager.h"
#include "data/managers/PlayerProfilBackupManager.h"
#include "engine/object/Lifetime.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/Png.h"
#include "engine/render/PixelTextures.h"
#include "engine/render/UiRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "mission/PlayerManager.h"
#include "progression/TournamentManager.h"
#include "progression/TournamentPopupView.h"
#include "tests/desktop/ShippedGameWindow.h"
#include "tests/desktop/VirtualDisplay.h"
#include "tests/kit/SampleContent.h"
#include "tests/kit/loopback/LoopbackPeer.h"

namespace {

using desktop_test::Near;
using desktop_test::PixelAt;
using desktop_test::ShippedGameWindow;
using jyr::managers::TournamentManager;

// The three colours lie much further apart than the tolerances of 12 and 16 used below, so one
// cannot pass for another.
constexpr std::uint8_t TOP[3] = {230, 40, 170};
constexpr std::uint8_t BOTTOM[3] = {250, 210, 20};
constexpr std::uint8_t PHOTO[3] = {30, 180, 60};

// Taking the array by reference keeps its length in the type, so only three-channel colours fit.
// The bytes are scaled to the range 0 to 1: 230 becomes about 0.9.
eng::Color ColourOf(const std::uint8_t (&rgb)[3]) {
    return eng::Color{rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f, 1.0f};
}

// Its upper half one colour, its lower half another: drawn upside down or
// not at all, the test sees it.
std::string TwoBandPng() {
    eng::PixelImage image;
    image.width = 8;
    image.height = 8;
    // Rows are written from the top down, four bytes a pixel: rows 0 to 3 get the first colour and
    // rows 4 to 7 the second, 256 bytes in all.
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* rgb = y < image.height / 2 ? TOP : BOTTOM;
            image.rgba.insert(image.rgba.end(), {rgb[0], rgb[1], rgb[2], 255});
        }
    const auto bytes = eng::Png::Encode(image);
    return std::string(bytes.value->begin(), bytes.value->end());
}

std::string FlatJpeg() {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The error handler has to be in place before the compressor is created, because the library
    // reports its errors through it from the first call on.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Given a null buffer, the library allocates one itself. Pointer and size are final once the
    // compression is finished, so they are not read before that.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = 16;
    info.image_height = 16;
    info.input_components = 3;
    // Has to be set before jpeg_set_defaults, which chooses the file's colour space from it.
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    // A high quality keeps the loss small, so that the decoded colour stays close to the one put
    // in.
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row;
    for (int x = 0; x < 16; ++x) row.insert(row.end(), {PHOTO[0], PHOTO[1], PHOTO[2]});
    // The same row is written 16 times. The loop ends because jpeg_write_scanlines moves
    // next_scanline on.
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    // The bytes are copied out before the buffer is released.
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    jpeg_destroy_compress(&info);
    // Destroying the compressor does not release the output buffer; it belongs to the caller and
    // goes back with free.
    std::free(buffer);
    return bytes;
}

// Runs the whole path of a picture: a local web server hands it out, the game downloads and
// decodes it, and the test reads it back from the drawn frame. Tournaments are put straight into
// the manager's lists, so the game service does not have to supply them.
class PrizePictureWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_VIRTUAL_DISPLAY();
        // The server is up before the game starts, because its address is needed both for the
        // probe and for the pictures' links.
        pictures = std::make_unique<nettest::LoopbackServer>([](httplib::Server& s) {
            s.Get("/prize.png", [](const httplib::Request&, httplib::Response& response) {
                response.set_content(TwoBandPng(), "image/png");
            });
            // The connectivity probe asks the links file's folder.
            s.Get("/StreamingAssets/", [](const httplib::Request&, httplib::Response& response) {
                response.set_content("ok", "text/plain");
            });
            s.Get("/logo.jpg", [](const httplib::Request&, httplib::Response& response) {
                response.set_content(FlatJpeg(), "image/jpeg");
            });
        });
        window = std::make_unique<ShippedGameWindow>(desktop_test::StandardLayout());
        ASSERT_TRUE(window->Opened()) << window->Error();
        // Holds once the tournament popup has its animator; the manager and the view are checked
        // first because the last test reads through them.
        ASSERT_TRUE(window->Start([] {
            auto* views = jyr::managers::GlobalViewsManager::Instance();
            return views != nullptr && views->tournamentPopupView && views->tournamentPopupView->animator;
        }));
        window->HideLogin();
        registry = jyr::managers::GlobalManager::Instance();
        // Pictures are fetched only while the service's host answers the probe.
        auto* transport =
            dynamic_cast<Assets::Scripts::Backend::WebRequestServices*>(registry->marevoServices->Transport());
        // The links file's address can be set on this type of transport alone, so another type
        // ends the set-up here.
        ASSERT_NE(transport, nullptr);
        // The probe asks the folder of this address, which is the "/StreamingAssets/" that the
        // server above answers with "ok".
        transport->SetLinksFileAddress(pictures->Url("/StreamingAssets/links.txt"));
        datatest::LoadSampleGameData(*registry->dataManager);
        registry->playerProfilBackupManager->CreateProfilPlayer(nullptr, false);
        registry->backendManager->SetGameInGameMode();
        auto player = std::make_shared<Assets::Scripts::Backend::Profile>();
        player->username = "ana_travels";
        registry->playerManager->player = player;
        manager = registry->tournamentManager.get();
        manager->InitData();
        // The time of the last update is held in milliseconds, hence the factor 1000.
        manager->dateLastUpdate = eng::LocalDateTime{2030, 1, 1}.SecondsSince1970() * 1000;
        popup = jyr::managers::GlobalViewsManager::Instance()->tournamentPopupView.Get();
    }
    void TearDown() override {
        // The window goes first, so the server outlives the game that downloads from it. The raw
        // pointers into the game are not to be used after this.
        window.reset();
        pictures.reset();
    }

    // A tournament with that logo; finished and won at second place, with a
    // prize of that picture.
    void Add(const std::string& id, const std::string& logo, bool finished, const std::string& prizePicture) {
        auto tournament = std::make_shared<TournamentManager::Tournament>();
        tournament->id = id;
        tournament->name = "Harbour cup";
        tournament->description = "Plan the best stay for a family of four in the old town.";
        tournament->start_date = "2020-01-01 00:00:00";
        // A finished tournament ended and was published in the past; a running one has both dates
        // far in the future, so the outcome does not hang on the day the test runs.
        tournament->end_date = finished ? "2020-12-31 23:59:00" : "2099-12-31 23:59:00";
        tournament->pub_date = finished ? "2021-01-02 00:00:00" : "2099-12-31 23:59:00";
        tournament->logo = logo;
        // The list is optional, so it has to be created before anything is added to it.
        tournament->divisions.emplace();
        tournament->divisions->push_back(std::make_shared<Assets::Scripts::Backend::Tournament::Division>());
        // Division 1 is used here, in the prize and in the rank, so that the three belong
        // together.
        tournament->divisions->back()->type = 1;
        tournament->rewards.emplace();
        auto prize = std::make_shared<TournamentManager::TournamentReward>();
        prize->id = "Reward_Tournament_Gold";
        prize->type = "real";
        prize->division = 1;
        // Places 1 to 3 share the prize, so the second place given below wins it.
        prize->from_place = 1;
        prize->to_place = 3;
        prize->description = "A camera";
        prize->image = prizePicture;
        tournament->rewards->push_back(prize);
        manager->currentTournaments.push_back(tournament);
        // A running tournament gets no rank, so no prize is won and the popup has the logo to show
        // instead.
        if (!finished) return;
        auto rank = std::make_shared<TournamentManager::Rank>();
        rank->tournament = id;
        rank->position = std::make_shared<Assets::Scripts::Backend::Position>();
        rank->position->position = 2;
        rank->position->division = 1;
        rank->position->score = 2480;
        manager->currentRanks.push_back(rank);
        // Marks the reward as not claimed yet.
        registry->playerProfilBackupManager->UpdateSavedRewardsClaimedForTournament(id, false);
    }

    // Opens the tournament, waits for its picture to come and be drawn, and
    // answers the frame with where the picture is.
    eng::PixelImage OpenAndShoot(const std::string& id, const std::string& shot, desktop_test::PixelRect& where) {
        // Remembered because the popup may still hold the picture of the tournament opened before.
        // Waiting for just any picture would end at once on a second call and shoot the old one.
        const auto before = popup->specificTexture;
        manager->OpenPopupTournament(id);
        // A plain expectation, since an assertion that returns early cannot be used in a function
        // that returns a value. The wait gives up after 600 frames.
        EXPECT_TRUE(
            window->FramesUntil(600, [&] { return popup->specificTexture && popup->specificTexture != before; }));
        // The picture has arrived, but the popup still needs some frames to show it in its final
        // place.
        window->Frames(40);
        where = window->PixelsOf(jyr::views::TournamentPopupView::ROOT + "/Content/Rewards/Images/Specific");
        return window->Shot(shot);
    }

    std::unique_ptr<nettest::LoopbackServer> pictures;
    std::unique_ptr<ShippedGameWindow> window;
    jyr::managers::GlobalManager* registry = nullptr;
    TournamentManager* manager = nullptr;
    jyr::views::TournamentPopupView* popup = nullptr;
};

TEST_F(PrizePictureWindowTest, TheDownloadedPrizePictureAndLogoAreDrawnWhereThePictureIs) {
    // Both tournaments have the same logo, while the first also has a prize picture; seeing the
    // two bands there shows that the prize is preferred to the logo.
    Add("won", pictures->Url("/logo.jpg"), true, pictures->Url("/prize.png"));
    Add("running", pictures->Url("/logo.jpg"), false, "");

    desktop_test::PixelRect where{};
    const eng::PixelImage prize = OpenAndShoot("won", "PrizePicturePng", where);
    // The samples lie a quarter of the height from each edge, which needs an area of some size to
    // stay clear of the border between the bands.
    ASSERT_GT(where.right - where.left, 8);
    ASSERT_GT(where.bottom - where.top, 8);
    const int middle = (where.left + where.right) / 2;
    const int height = where.bottom - where.top;
    // The prize's picture, upright: its upper band above its lower one.
    EXPECT_TRUE(Near(PixelAt(prize, middle, where.top + height / 4), ColourOf(TOP), 12));
    // Bottom is just past the last row, hence the 1. From 200 to 300 the samples are rows 225 and
    // 274, on either side of the middle at 250.
    EXPECT_TRUE(Near(PixelAt(prize, middle, where.bottom - 1 - height / 4), ColourOf(BOTTOM), 12));

    // Uploaded once, not once a frame.
    const eng::PixelTextures& uploaded = window->Platform().Renderer().Pictures();
    const int uploads = uploaded.Uploads();
    EXPECT_GE(uploads, 1);
    // The picture stays on show for five more frames, and the count must not move.
    window->Frames(5);
    EXPECT_EQ(uploaded.Uploads(), uploads);

    // Another tournament's logo replaces the picture in the same image: one
    // more upload, still one texture held.
    manager->ClosePopupTournament();
    const eng::PixelImage logo = OpenAndShoot("running", "PrizePictureJpeg", where);
    // The tolerance is wider than for the PNG because JPEG does not keep colours exactly.
    EXPECT_TRUE(
        Near(PixelAt(logo, (where.left + where.right) / 2, (where.top + where.bottom) / 2), ColourOf(PHOTO), 16));
    // A second point where the first colour was before: a leftover of the old picture would show
    // here.
    EXPECT_TRUE(Near(PixelAt(logo, (where.left + where.right) / 2, where.top + (where.bottom - where.top) / 4),
                     ColourOf(PHOTO), 16));
    EXPECT_EQ(uploaded.Uploads(), uploads + 1);
    // Two uploads but one texture: the prize picture's texture has been let go.
    EXPECT_EQ(uploaded.Held(), 1u);

    // A picture's texture is freed with the last image that shows it.
    eng::SceneObject& canvas = eng::CreateObject("PictureCanvas");
    auto& own = canvas.AddComponent<eng::Canvas>();
    // A high order sets this canvas apart from the game's own ones when they are sorted.
    own.sortingOrder = 1000;
    eng::SceneObject& box = canvas.CreateChild("Picture");
    eng::RectTransform::Of(box).sizeDelta = glm::vec2(40.0f);
    // Takes the pixels the popup is showing, yet the number of held textures rises from 1 to 2
    // once the box is drawn.
    box.AddComponent<eng::RawImage>().SetPixels(popup->specificTexture);
    window->Frames(2);
    EXPECT_EQ(uploaded.Held(), 2u);
    eng::Destroy(canvas);
    // The frames let the destruction and the release of the texture take place; the popup's own
    // texture remains.
    window->Frames(2);
    EXPECT_EQ(uploaded.Held(), 1u);
}

}  // namespace
