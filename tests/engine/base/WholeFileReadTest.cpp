#include <gtest/gtest.h>

#include <string>

#include "TempDataFolder.h"
#include "engine/base/WholeFile.h"

class WholeFileRead : public TempDataFolder {};

TEST_F(WholeFileRead, ReadsEveryByteOrNothing) {
    const std::string bytes("plain\0\xff\r\nend", 13);
    PutFile(root / "blob.bin", bytes);
    EXPECT_EQ(engine::ReadWholeFile(root / "blob.bin"), bytes) << "binary bytes and line ends come back as they are";
    PutFile(root / "empty.txt", "");
    EXPECT_EQ(engine::ReadWholeFile(root / "empty.txt"), std::string());

    EXPECT_FALSE(engine::ReadWholeFile(root / "missing.txt").has_value());
    EXPECT_FALSE(engine::ReadWholeFile(root).has_value()) << "a folder is not a file";
    EXPECT_FALSE(engine::ReadWholeFile(root / "blob.bin", 12).has_value()) << "one byte over the cap";
    EXPECT_TRUE(engine::ReadWholeFile(root / "blob.bin", 13).has_value());
}
