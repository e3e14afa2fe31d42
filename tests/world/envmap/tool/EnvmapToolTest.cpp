// The capture tool as an author runs it: the executable on a scene of its
// own assets folder, drawing on the display or on an Xvfb it starts itself.
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/Png.h"
#include "tests/kit/TempDir.h"
#include "tests/world/envmap/EnvmapScene.h"

namespace {

// The exit code stays -1 when the tool could not be started or did not exit normally, which keeps
// those cases apart from the 0, 1 and 2 the tests expect.
struct ToolRun {
    int exitCode = -1;
    std::string output;
};

// An empty DISPLAY counts as no display; then an executable Xvfb is enough, since the tool starts
// it itself.
bool CanDraw() {
    const char* display = std::getenv("DISPLAY");
    return (display != nullptr && *display != '\0') || access("/usr/bin/Xvfb", X_OK) == 0;
}

class EnvmapToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        // GTEST_SKIP returns from SetUp, so no assets are written and the test body does not run.
        if (!CanDraw()) GTEST_SKIP() << "no display and no Xvfb (scripts/install-deps installs it)";
        envmaptest::WriteCaptureAssets(folder / "assets", MAREVO_SOURCE_DIR_PATH);
    }

    // The operations go to the shell unquoted, so that they split into separate arguments.
    // Standard error is merged into the pipe, which lets the tests find log lines and listing in
    // one string.
    ToolRun Tool(const std::string& operations) const {
        const std::string command = std::string(MAREVO_ENVMAP_TOOL) + " --assets '" + (folder / "assets").string() +
                                    "' --scene Capture " + operations + " 2>&1";
        ToolRun run;
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr) return run;
        // Output is read to its end before pclose waits for the tool; a line longer than the
        // buffer simply arrives in pieces.
        std::array<char, 512> buffer{};
        while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) run.output += buffer.data();
        const int status = pclose(pipe);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return run;
    }
    std::filesystem::path Picture(const std::string& name) const {
        return folder / "assets" / "3D_Assets" / "Environments" / "Envmap" / (name + ".png");
    }

    kit::TempDir folder;
};

TEST_F(EnvmapToolTest, ItRunsTheOperationsInOrderAndWritesEveryEntrysPicture) {
    // create-at appends Harbour as entry 1, which the next resize then addresses. move-up 1 puts
    // it before Plaza, and the final list shows that swapped order.
    const ToolRun run = Tool("show-env -1 resize 0 create-at Harbour resize 1 generate-all move-up 1 list");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    for (const char* name : {"ENVMAP_Plaza", "ENVMAP_Harbour"}) {
        const auto picture = eng::Png::ReadFile(Picture(name));
        ASSERT_TRUE(picture.Ok()) << name << ": " << picture.error << "\n" << run.output;
        EXPECT_EQ(picture->width, envmaptest::TARGET_SIDE) << name;
        EXPECT_EQ(picture->height, envmaptest::TARGET_SIDE) << name;
    }
    EXPECT_NE(run.output.find("0: ENVMAP_RENDER_Harbour (ENVMAP_Harbour), size 500\n"
                              "marevo-envmap: 1: ENVMAP_RENDER_Plaza (ENVMAP_Plaza), size 500"),
              std::string::npos)
        << run.output;
}

TEST_F(EnvmapToolTest, ACaptureThatWritesNothingOrABadCommandLineFailsTheRun) {
    // The scene has a single entry, so index 4 is outside. A failed operation ends with code 1,
    // while a command line that cannot be read ends with 2.
    const ToolRun outside = Tool("generate 4");
    EXPECT_EQ(outside.exitCode, 1) << outside.output;
    EXPECT_NE(outside.output.find("GenerateOne - index 4 is outside the list of 1 entries: nothing done"),
              std::string::npos)
        << outside.output;
    EXPECT_FALSE(std::filesystem::exists(folder / "assets" / "3D_Assets"));

    const ToolRun noReference = Tool("create-at Nowhere");
    EXPECT_EQ(noReference.exitCode, 1) << noReference.output;
    EXPECT_NE(noReference.output.find("create-at: no object 'Nowhere' in the scene"), std::string::npos);

    const ToolRun usage = Tool("resize");
    EXPECT_EQ(usage.exitCode, 2) << usage.output;
    EXPECT_NE(usage.output.find("resize needs an entry index"), std::string::npos) << usage.output;
}

}  // namespace
