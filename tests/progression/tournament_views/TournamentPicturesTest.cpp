#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "backend/services/WebAddress.h"
#include "engine/platform/Png.h"
#include "engine/ui/Button.h"
#include "tests/kit/loopback/LoopbackPeer.h"
#include "tests/progression/tournament_views/TournamentViewsFixture.h"

namespace tournamentviewstest {
namespace {

namespace fs = std::filesystem;

std::string PngOf(int width, int height, std::uint8_t red) {
    eng::PixelImage image;
    image.width = width;
    image.height = height;
    for (int i = 0; i < width * height; ++i) image.rgba.insert(image.rgba.end(), {red, 0, 0, 255});
    const auto bytes = eng::Png::Encode(image);
    return std::string(bytes.value->begin(), bytes.value->end());
}

// A JPEG of one flat colour, written with libjpeg as a camera would.
std::string JpegOf(int width, int height) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3, 0);
    for (int x = 0; x < width; ++x) row[static_cast<std::size_t>(x) * 3 + 2] = 220;
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return bytes;
}

// The pictures of the prizes come from a web server of their own on
// loopback: "/a.png" (4 x 2), "/b.png" (2 x 2, answered once the gate opens),
// "/missing.png" (404).
class TournamentPicturesTest : public TournamentViewsTest {
protected:
    void SetUp() override {
        TournamentViewsTest::SetUp();
        pictures = std::make_unique<nettest::LoopbackServer>([this](httplib::Server& s) {
            s.Get("/a.png", [](const httplib::Request&, httplib::Response& response) {
                response.set_content(PngOf(4, 2, 200), "image/png");
            });
            s.Get("/b.png", [this](const httplib::Request&, httplib::Response& response) {
                slow.Wait();
                response.set_content(PngOf(2, 2, 100), "image/png");
            });
            s.Get("/missing.png", [](const httplib::Request&, httplib::Response& response) { response.status = 404; });
            s.Get("/photo.jpg", [](const httplib::Request&, httplib::Response& response) {
                response.set_content(JpegOf(6, 4), "image/jpeg");
            });
            s.Get("/broken.jpg", [](const httplib::Request&, httplib::Response& response) {
                response.set_content(JpegOf(6, 4).substr(0, 40), "image/jpeg");
            });
            s.Get("/text.png", [](const httplib::Request&, httplib::Response& response) {
                response.set_content("not a picture", "text/plain");
            });
        });
    }
    void TearDown() override {
        slow.Open();
        pictures.reset();
        TournamentViewsTest::TearDown();
    }

    // A finished tournament whose shown prize has that picture.
    void AddWithPicture(const std::string& id, const std::string& address) {
        auto tournament = AddTournament(id, true);
        tournament->rewards->push_back(MakeReward("Reward_Tournament_Gold", "in_game", 2, 1, 3, address, "A camera"));
        AddRank(id, 1, 2, 10);
    }
    int Requests(const std::string& path) {
        int count = 0;
        for (const auto& request : pictures->Received()) count += request.target == path ? 1 : 0;
        return count;
    }
    void Open(const std::string& id) { list->OnClickOnStart.Invoke(id); }
    int Shown() const { return popup->specificTexture ? popup->specificTexture->width : 0; }

    std::unique_ptr<nettest::LoopbackServer> pictures;
    nettest::Gate slow;
};

// A picture is downloaded once, kept under the digest of its address, shown
// on the popup and, when the tournament is opened again, shown at once
// without a second download.
TEST_F(TournamentPicturesTest, APictureIsDownloadedOnceAndShownFromTheCacheOnTheNextOpening) {
    const std::string address = pictures->Url("/a.png");
    AddWithPicture("t", address);
    Open("t");
    EXPECT_EQ(ShownPicture(), "Specific");
    ASSERT_TRUE(PumpUntil([&] { return !rules->textures.empty(); }));
    EXPECT_EQ(Shown(), 4);
    EXPECT_EQ(rules->textures.front().tournamentID, "t");
    EXPECT_EQ(rules->textures.front().path, address);
    EXPECT_EQ(popup->specificTexture->height, 2);
    EXPECT_TRUE(fs::exists(kit.DataDir() / "Vandrel" / Assets::Scripts::Backend::WebAddressCacheName(address)));

    popup->closeButton->onClick.Invoke();
    popup->specificTexture = nullptr;
    Open("t");
    EXPECT_EQ(Shown(), 4);
    Settle();
    EXPECT_EQ(Requests("/a.png"), 1);
    EXPECT_EQ(rules->textures.size(), 1u);
}

// A JPEG picture is decoded as well as a PNG one.
TEST_F(TournamentPicturesTest, AJpegPictureIsShownToo) {
    AddWithPicture("t", pictures->Url("/photo.jpg"));
    Open("t");
    ASSERT_TRUE(PumpUntil([&] { return !rules->textures.empty(); }));
    ASSERT_TRUE(popup->specificTexture);
    EXPECT_EQ(popup->specificTexture->width, 6);
    EXPECT_EQ(popup->specificTexture->height, 4);
    // Blue, within the codec's rounding.
    EXPECT_GT(popup->specificTexture->rgba[2], 200);
    EXPECT_LT(popup->specificTexture->rgba[0], 30);
    EXPECT_EQ(popup->specificTexture->rgba[3], 255);
}

// A picture that cannot be had or read shows the Real picture, with the
// error; an address that is not a web address is never fetched.
TEST_F(TournamentPicturesTest, APictureThatCannotBeHadShowsTheRealPicture) {
    for (const std::string& address :
         {pictures->Url("/missing.png"), pictures->Url("/broken.jpg"), pictures->Url("/text.png"),
          std::string("file:///etc/hostname"), std::string("javascript:alert(1)")}) {
        SCOPED_TRACE(address);
        const std::string id = "t" + std::to_string(rules->currentTournaments.size());
        AddWithPicture(id, address);
        kit.Log().Clear();
        Open(id);
        ASSERT_TRUE(PumpUntil([&] { return kit.Log().ContainsError("Failed to download image to reward"); }));
        EXPECT_EQ(ShownPicture(), "Real");
        EXPECT_TRUE(rules->textures.empty());
    }
    EXPECT_EQ(pictures->Received().size(), 3u);
}

// A picture arriving after the popup was closed is kept but not shown; a
// failure then changes nothing on the popup either.
TEST_F(TournamentPicturesTest, APictureArrivingAfterThePopupClosedIsKeptButNotShown) {
    AddWithPicture("t", pictures->Url("/b.png"));
    Open("t");
    popup->closeButton->onClick.Invoke();
    slow.Open();
    ASSERT_TRUE(PumpUntil([&] { return !rules->textures.empty(); }));
    EXPECT_EQ(Shown(), 0);

    AddWithPicture("m", pictures->Url("/missing.png"));
    Open("m");
    popup->closeButton->onClick.Invoke();
    ASSERT_TRUE(PumpUntil([&] { return kit.Log().ContainsError("Failed to download image to reward"); }));
    EXPECT_EQ(ShownPicture(), "Specific");
}

// Opening another tournament while a picture is on its way: only the answer
// of the newer download is taken, and the older one lands on no tournament.
TEST_F(TournamentPicturesTest, OnlyTheAnswerOfThePendingDownloadIsTaken) {
    AddWithPicture("slow", pictures->Url("/b.png"));
    AddWithPicture("fast", pictures->Url("/a.png"));
    Open("slow");
    popup->closeButton->onClick.Invoke();
    Open("fast");
    ASSERT_TRUE(PumpUntil([&] { return !rules->textures.empty(); }));
    EXPECT_EQ(Shown(), 4);
    slow.Open();
    ASSERT_TRUE(PumpUntil([&] { return Requests("/b.png") == 1; }));
    Settle();
    EXPECT_EQ(Shown(), 4);
    ASSERT_EQ(rules->textures.size(), 1u);
    EXPECT_EQ(rules->textures.front().tournamentID, "fast");
}

// Reopening the same tournament while its picture is on its way starts no
// second download; the one answer is shown.
TEST_F(TournamentPicturesTest, ReopeningWhileThePictureIsOnItsWayDownloadsItOnce) {
    AddWithPicture("t", pictures->Url("/b.png"));
    Open("t");
    popup->closeButton->onClick.Invoke();
    Open("t");
    slow.Open();
    ASSERT_TRUE(PumpUntil([&] { return !rules->textures.empty(); }));
    EXPECT_EQ(Shown(), 2);
    Settle();
    EXPECT_EQ(Requests("/b.png"), 1);
}

}  // namespace
}  // namespace tournamentviewstest
