/*
 * Points the engine log at a FIFO without a reader, where an ordinary open for writing would hang
 * the test, then at a regular file that must receive the line.
 */
#include <gtest/gtest.h>

#include <string>

#include "TempDataFolder.h"
#include "engine/base/Log.h"

class LogFile : public TempDataFolder {};

TEST_F(LogFile, GoesOnlyToARegularFileAndNeverWaitsOnAFifo) {
    PutFifo(root / "player.log");
    engine::Debug::SetLogFile((root / "player.log").string());
    engine::Debug::Log("a line no reader waits for");
    engine::Debug::SetLogFile("");

    engine::Debug::SetLogFile((root / "window.log").string());
    engine::Debug::Log("written");
    engine::Debug::SetLogFile("");
    EXPECT_NE(FileText(root / "window.log").find("written"), std::string::npos);
}
