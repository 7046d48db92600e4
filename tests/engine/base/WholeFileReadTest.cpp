/*
 * Checks whole-file reading through two entry points: one returns the bytes or nothing, the other
 * also names the reason for a refusal. Real files, folders, a FIFO and kernel files are read under
 * different size caps.
 */
#include <gtest/gtest.h>

#include <string>

#include "TempDataFolder.h"
#include "engine/base/WholeFile.h"

class WholeFileRead : public TempDataFolder {};

TEST_F(WholeFileRead, ReadsEveryByteOrNothing) {
    // The length 13 counts the 12 characters written plus the literal's closing zero. Without a
    // length, the string would end at the embedded zero after "plain".
    const std::string bytes("plain\0\xff\r\nend", 13);
    PutFile(root / "blob.bin", bytes);
    EXPECT_EQ(engine::ReadWholeFile(root / "blob.bin"), bytes) << "binary bytes and line ends come back as they are";
    PutFile(root / "empty.txt", "");
    // An empty file yields a present but empty string, which differs from the missing result
    // below.
    EXPECT_EQ(engine::ReadWholeFile(root / "empty.txt"), std::string());

    EXPECT_FALSE(engine::ReadWholeFile(root / "missing.txt").has_value());
    EXPECT_FALSE(engine::ReadWholeFile(root).has_value()) << "a folder is not a file";
    // The cap is inclusive, and a file above it is refused whole rather than cut short: 13 bytes
    // fail at 12 and pass at 13.
    EXPECT_FALSE(engine::ReadWholeFile(root / "blob.bin", 12).has_value()) << "one byte over the cap";
    EXPECT_TRUE(engine::ReadWholeFile(root / "blob.bin", 13).has_value());
}

TEST_F(WholeFileRead, RefusesWhatIsNoFileOfItsOwnWithoutWaiting) {
    // Opening a FIFO for reading normally blocks until a writer appears, so a reader that did so
    // would hang here.
    PutFifo(root / "fifo");
    PutFile(root / "big.bin", std::string(100, 'x'));
    PutFile(root / "secret.txt", "kept from us");
    MakeUnreadable(root / "secret.txt");
    struct Case {
        const char* name;
        std::filesystem::path path;
        std::uintmax_t maxBytes;
        engine::FileReadOutcome outcome;
    };
    const Case cases[] = {
        {"a FIFO with no writer", root / "fifo", 1000, engine::FileReadOutcome::NotRegular},
        {"a folder", root, 1000, engine::FileReadOutcome::NotRegular},
        {"a device", "/dev/zero", 1000, engine::FileReadOutcome::NotRegular},
        {"over the cap", root / "big.bin", 99, engine::FileReadOutcome::TooLarge},
        {"a kernel file that reports size 0, over the cap", "/proc/self/maps", 16, engine::FileReadOutcome::TooLarge},
        {"missing", root / "missing.txt", 1000, engine::FileReadOutcome::Missing},
        {"without read permission", root / "secret.txt", 1000, engine::FileReadOutcome::Failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Root can read a file whatever its permission bits say, which would spoil the last case.
        // The guard lasts for one pass of the loop.
        const WithoutRootRights asUser;
        const engine::FileRead read = engine::ReadWholeFileOrError(c.path, c.maxBytes);
        EXPECT_EQ(read.outcome, c.outcome);
        EXPECT_TRUE(read.bytes.empty());
        EXPECT_FALSE(read.error.empty());
    }
}
