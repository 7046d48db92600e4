/*
 * Gives the map tests a shared fixture, a log recorder and short ways to build regions. MapTest
 * makes its log and world as members, before SetUp points the content folder at the source tree
 * and registers the component kinds; a test then adds objects and can step the world with Frame.
 * Region and Square need none of this and work in plain tests.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/ContentFolder.h"
#include "engine/data/ContentResources.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "worldmap/WorldMapComponents.h"
#include "worldmap/template/WorldMapData.h"

namespace maptest {

// Collects log lines and keeps stderr quiet.
class LogLines {
public:
    LogLines() {
        engine::Debug::SetStderrEnabled(false);
        // The callback holds this, so the object must stay where it was built until the destructor
        // unsubscribes.
        id = engine::Debug::Subscribe([this](const std::string& m, const std::string&, engine::LogType) { lines.push_back(m); });
    }
    ~LogLines() {
        engine::Debug::Unsubscribe(id);
        engine::Debug::SetStderrEnabled(true);
    }
    [[nodiscard]] int Count(const std::string& part) const {
        int n = 0;
        // A line counts once, however often it holds the part.
        for (const std::string& line : lines) n += line.find(part) != std::string::npos ? 1 : 0;
        return n;
    }
    std::vector<std::string> lines;

private:
    std::uint64_t id = 0;
};

// A world on the shipped content with the map's kinds known.
class MapTest : public testing::Test {
protected:
    void SetUp() override {
        engine::ContentFolder::SetRoot(std::filesystem::path(TANK_SOURCE_DIR) / "content");
        engine::RegisterRenderComponents();
        engine::RegisterPhysicsComponents();
        RegisterWorldMapComponents();
        engine::ContentResources::Install();
    }
    void TearDown() override {
        // The world goes first, while the content root is still set.
        world.reset();
        engine::ContentFolder::SetRoot({});
    }
    void Frame() { world->Step(1.0f / 60.0f); }

    // Declared before the world, so it is already listening while the world is built.
    LogLines log;
    std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
};

// A region from its corners (x, y), with no triangle array.
inline WorldMapData::MeshData Region(std::vector<engine::Vector2> corners, int colorId = 0, std::vector<int> neighbors = {}) {
    WorldMapData::MeshData region;
    region.vertices = std::move(corners);
    region.colorId = colorId;
    region.neighbors = std::move(neighbors);
    return region;
}

// The unit square with its lower left corner at (x, y), counter-clockwise.
inline WorldMapData::MeshData Square(float x, float y, int colorId = 0) {
    return Region({{x, y}, {x + 1, y}, {x + 1, y + 1}, {x, y + 1}}, colorId);
}

} // namespace maptest
