#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/DataFolder.h"
#include "engine/base/Log.h"

// While it lives, file permissions hold for this process: root passes every permission check, so
// a test run as root takes the identity (user, group, no other groups) of the unprivileged
// "nobody" meanwhile.
class WithoutRootRights {
public:
    WithoutRootRights() {
        if (::geteuid() != 0) return;
        groups.resize(static_cast<std::size_t>(std::max(0, ::getgroups(0, nullptr))));
        if (::getgroups(static_cast<int>(groups.size()), groups.data()) < 0) groups.clear();
        group = ::getegid();
        switched = ::setgroups(0, nullptr) == 0 && ::setegid(nobody) == 0 && ::seteuid(nobody) == 0;
    }
    ~WithoutRootRights() {
        if (!switched) return;
        (void)::seteuid(0);
        (void)::setegid(group);
        (void)::setgroups(groups.size(), groups.data());
    }
    WithoutRootRights(const WithoutRootRights&) = delete;
    WithoutRootRights& operator=(const WithoutRootRights&) = delete;

private:
    static constexpr uid_t nobody = 65534; // and its group, nogroup
    std::vector<gid_t> groups;
    gid_t group = 0;
    bool switched = false;
};

// Points the data folder at a fresh temp folder for one test and collects the error lines the
// engine logs meanwhile.
class TempDataFolder : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "tankwar-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        engine::DataFolder::SetRoot(root);
        engine::Debug::SetStderrEnabled(false);
        logId = engine::Debug::Subscribe([this](const std::string& message, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Error) errors.push_back(message);
        });
    }

    void TearDown() override {
        engine::Debug::Unsubscribe(logId);
        engine::Debug::SetStderrEnabled(true);
        engine::DataFolder::SetRoot({});
        std::error_code ec;
        std::filesystem::permissions(root, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(root, ec);
    }

    static std::string FileText(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    static void PutFile(const std::filesystem::path& path, const std::string& text) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    // The file stays where it is but nobody may read it; the folders on the way stay open to
    // everyone, so the refusal comes from the file itself (see WithoutRootRights).
    void MakeUnreadable(const std::filesystem::path& path) const {
        OpenRootToEveryone();
        std::filesystem::permissions(path, std::filesystem::perms::none);
    }

    // Lets an unprivileged user (WithoutRootRights) reach the files inside.
    void OpenRootToEveryone() const {
        namespace fs = std::filesystem;
        fs::permissions(root, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                                  fs::perms::others_exec);
    }

    static void PutFifo(const std::filesystem::path& path) {
        std::filesystem::create_directories(path.parent_path());
        ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0) << path;
    }

    std::vector<std::string> Entries(const std::filesystem::path& folder) const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::filesystem::path root;
    std::vector<std::string> errors;

private:
    std::uint64_t logId = 0;
};
