/*
 * Checks which links LinkOpener::OpenURL passes on and what reaches the program that opens them.
 * Most tests install a handler that records the links, so nothing is launched. The last test
 * removes the handler and lets the real system path run against a small script placed first on
 * PATH.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "TempDataFolder.h"
#include "engine/base/LinkOpener.h"

namespace {

namespace fs = std::filesystem;
using engine::LinkOpener;

class LinkOpenerTest : public TempDataFolder {
protected:
    void SetUp() override {
        TempDataFolder::SetUp();
        // The handler is global to LinkOpener and captures this fixture, so it must be removed
        // before the fixture is destroyed.
        LinkOpener::SetHandler([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }

    void TearDown() override {
        LinkOpener::SetHandler({});
        TempDataFolder::TearDown();
    }

    std::vector<std::string> opened;
};

// The links must arrive unchanged and in order. The upper-case scheme shows that schemes are
// matched without regard to case and that the link is not rewritten in lower case.
TEST_F(LinkOpenerTest, OpensWebAndStoreLinks) {
    const std::vector<std::string> links{"https://example.com/privacy?lang=en&v=2", "http://example.com/terms",
                                         "market://details?id=com.studio.tankwar", "HTTPS://Example.com/Caps"};
    for (const std::string& link : links) EXPECT_TRUE(LinkOpener::OpenURL(link)) << link;
    EXPECT_EQ(opened, links);
    EXPECT_TRUE(errors.empty());
}

TEST_F(LinkOpenerTest, RefusesOtherSchemesAndControlCharacters) {
    // The string with the explicit length 21 holds the 20 characters up to the last slash plus the
    // NUL byte. Built from the bare literal it would end before the NUL and lose what it tests.
    // The final entry is refused for its length of 5020 characters.
    const std::string refused[] = {"",
                                   "file:///etc/passwd",
                                   "javascript:alert(1)",
                                   "ftp://example.com",
                                   "mailto:someone@example.com",
                                   "https://",
                                   " https://example.com",
                                   "-https://example.com",
                                   "https://example.com/a b",
                                   "https://example.com/\nrm -rf ~",
                                   std::string("https://example.com/\0x", 21),
                                   "https://example.com/\x7f",
                                   "https://example.com/" + std::string(5000, 'a')};
    for (const std::string& link : refused) {
        // Cleared for each link, so that the count of 1 below belongs to this link alone.
        errors.clear();
        EXPECT_FALSE(LinkOpener::OpenURL(link)) << link;
        EXPECT_EQ(errors.size(), 1u) << "refusing is logged: " << link;
    }
    EXPECT_TRUE(opened.empty());
}

TEST_F(LinkOpenerTest, AHandlerThatFailsIsReportedAsFailure) {
    LinkOpener::SetHandler([](const std::string&) { return false; });
    EXPECT_FALSE(LinkOpener::OpenURL("https://example.com"));
}

// The system path: a stand-in xdg-open on PATH records its arguments. Shell syntax in the link
// must arrive as one literal argument.
TEST_F(LinkOpenerTest, SystemOpenerGetsTheLinkAsOneArgument) {
    LinkOpener::SetHandler({});
    const fs::path bin = root / "bin";
    fs::create_directories(bin);
    const fs::path record = root / "args.txt";
    // The script writes the argument count and each argument, followed by '|', to a .part file and
    // then renames it. The record therefore appears complete, and the loop below cannot read it
    // half written.
    std::ofstream(bin / "xdg-open") << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > \"" << record.string() << ".part\"\nmv \""
                                    << record.string() << ".part\" \"" << record.string() << "\"\n";
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    // Copied into a string because setenv may invalidate the pointer that getenv returned.
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (bin.string() + ":" + oldPath).c_str(), 1);

    const std::string link = "https://example.com/?q=$(touch${IFS}pwned);x=`id`&y='1'";
    // The result is stored and asserted after PATH is restored. A failing ASSERT returns from the
    // test at once and would leave the changed PATH to later tests.
    const bool started = LinkOpener::OpenURL(link);
    ::setenv("PATH", oldPath.c_str(), 1);
    ASSERT_TRUE(started);

    // The opener may still be running when OpenURL returns, so this polls for up to 500 times 10
    // ms, about five seconds.
    for (int i = 0; i < 500 && !fs::exists(record); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream file(record);
    const std::string args{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    EXPECT_EQ(args, "1|" + link + "|");
    // Had a shell interpreted the link, its touch command would have created this file.
    EXPECT_FALSE(fs::exists(root / "pwned"));
    EXPECT_FALSE(fs::exists("pwned"));
}

} // namespace
