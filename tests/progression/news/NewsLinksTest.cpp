/*
 * Checks which links of news items are opened and how an address reaches the system. The three
 * steps are tested apart: the plain check of the address, the tap in the popup that applies it and
 * either requests the link or logs a refusal, and the system opener that starts a child process
 * with the address as its argument.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/Links.h"
#include "tests/kit/TempDir.h"
#include "tests/progression/news/NewsFixture.h"

namespace newstest {
namespace {

TEST(NewsLinkTest, OnlyAbsoluteWebAddressesWithoutControlCharactersAreOpened) {
    struct Case {
        std::string link;
        bool openable;
    };
    const std::vector<Case> cases = {
        {"https://marevo.example/cup", true},
        {"http://marevo.example", true},
        {"HTTPS://MAREVO.EXAMPLE/A?b=1&c=2#d", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"marevo.example/cup", false},
        {"//marevo.example", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"ftp://marevo.example", false},
        {" https://marevo.example", false},
        {"https://marevo.example/a b", false},
        {"https://marevo.example/\nrm", false},
        {std::string("https://marevo.example/\x7f", 24), false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(NewsManager::IsOpenableLink(c.link), c.openable) << c.link;
}

TEST_F(NewsTest, ATapOnTheTextOpensAWebLinkAndRefusesAnyOther) {
    // The requests are kept outside the fixture, so earlier ones are cleared before any are
    // counted.
    eng::Links::Reset();
    Answer({Item("Info", "Web", "https://marevo.example/news"), Item("Info", "Script", "javascript:alert(1)"),
            Item("Info", "Plain")});
    news().ShowPopup(0);
    Settle(0.5);
    ASSERT_TRUE(Tap(NewsView::CONTENT_TEXT));
    EXPECT_EQ(eng::Links::Requested(), (std::vector<std::string>{"https://marevo.example/news"}));

    news().ShowPopup(1);
    Settle(0.5);
    EXPECT_EQ(Shown(NewsView::CONTENT_TEXT), "About Script. <i> <color=blue>(javascript:alert(1))</color></i>")
        << "the shown text stays as the service sent it";
    ASSERT_TRUE(Tap(NewsView::CONTENT_TEXT));
    // Still the one request from the first item: the refused link added none.
    EXPECT_EQ(eng::Links::Requested().size(), 1u);
    EXPECT_TRUE(LoggedError("is not opened: javascript:alert(1)"));

    // Without a link the text has no brackets and a tap does nothing.
    news().ShowPopup(2);
    Settle(0.5);
    EXPECT_EQ(Shown(NewsView::CONTENT_TEXT), "About Plain.");
    EXPECT_TRUE(view->currentHyperLink.empty());
    ASSERT_TRUE(Tap(NewsView::CONTENT_TEXT));
    EXPECT_EQ(eng::Links::Requested().size(), 1u);
}

// The system opener hands the address over as one argument, never through a
// shell: a stand-in "xdg-open" first on the PATH writes what it was given.
TEST(SystemLinkOpenerTest, TheAddressIsOneArgumentAndNoShellReadsIt) {
    kit::TempDir folder;
    const std::filesystem::path script = folder / "xdg-open";
    const std::filesystem::path written = folder / "arguments";
    const std::filesystem::path injected = folder / "injected";
    {
        // The inner block closes the file, so the script is complete before it is run.
        std::ofstream out(script);
        out << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << written.string() << "'\n";
    }
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    const char* oldPath = std::getenv("PATH");
    // Copied, because setenv may invalidate the pointer that getenv returned.
    const std::string kept = oldPath != nullptr ? oldPath : "";
    setenv("PATH", (folder.Path().string() + ":" + kept).c_str(), 1);

    // A shell would end a command at the semicolon and run touch, which would create the injected
    // file. As a single argument it is just text.
    const std::string address = "https://marevo.example/?a=1;touch " + injected.string() + "&$(id)";
    std::unique_ptr<eng::LinkOpener> opener = eng::Links::SystemOpener();
    const bool opened = opener->Open(address);
    // Put back before the first assertion, since a failed one leaves the test at once.
    setenv("PATH", kept.c_str(), 1);
    ASSERT_TRUE(opened);
    int status = 0;
    // Blocks until the child has ended, so its output is complete when it is read below.
    ASSERT_GT(wait(&status), 0) << "the opener ran as a child of the game";

    std::ifstream in(written);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "1\n" + address + "\n");
    EXPECT_FALSE(std::filesystem::exists(injected));
}

}  // namespace
}  // namespace newstest
