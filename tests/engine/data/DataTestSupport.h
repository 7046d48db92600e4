/*
 * Shared support for the data tests: sample components with listed fields, a journal of lifecycle
 * callbacks, a collector of logged errors and a temporary content folder. A test derived from
 * ContentTest writes JSON with PutFile or PutTemplate, lets the engine load it through the content
 * root that SetUp sets, and then compares live objects, the journal or the error lines. The
 * journal and the content root are shared by the whole process, so SetUp clears the one and
 * TearDown resets the other.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/ComponentFields.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/ContentFolder.h"
#include "engine/data/Template.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace datatest {

// The values are explicit because files hold the number: "mode": 2 in a scene file stands for
// Attack.
enum class MechMode { Idle = 0, Patrol = 1, Attack = 2 };

class Turret : public engine::Behaviour {
public:
    float damage = 1.0f;
    int ammo = 10;
    ENGINE_COMPONENT(Turret, damage, ammo)
};

// Not a component, only a value nested inside Mech. It carries a reference of its own, so reading
// and cloning have to follow references below the top level of a component's fields.
struct PatrolSettings {
    float wait = 0.5f;
    engine::Ref<engine::GameObject> lookAt;
    std::vector<engine::Vector3> points;
    ENGINE_FIELDS(PatrolSettings, wait, lookAt, points)
};

// One field of each kind the data layer reads, writes and clones.
class Mech : public engine::Behaviour {
public:
    float speed = 5.0f;
    int level = 1;
    bool boss = false;
    double weight = 2.5;
    std::string label = "mech";
    MechMode mode = MechMode::Idle;
    engine::Vector3 offset{0.0f, 1.0f, 0.0f};
    engine::Color tint{1.0f, 1.0f, 1.0f, 1.0f};
    engine::AnimationCurve speedCurve;
    std::vector<int> levels;
    std::optional<float> overdrive;
    std::map<std::string, int> loot;
    PatrolSettings patrol;
    engine::Ref<engine::GameObject> target;
    engine::Ref<Turret> turret;
    engine::Ref<engine::Transform> muzzle;
    std::vector<engine::Ref<engine::GameObject>> route;
    engine::AssetRef<engine::Template> bullet;
    // Fields reach the data layer through this list, so a new member has to be named here as well
    // to be read, written and cloned.
    ENGINE_COMPONENT(Mech, speed, level, boss, weight, label, mode, offset, tint, speedCurve, levels, overdrive, loot, patrol,
                     target, turret, muzzle, route, bullet)
};

// Writes "<object>.<callback>" to the journal, and in Awake whether the object named in `probe`
// already exists.
class LifecycleProbe : public engine::Behaviour {
public:
    std::string probe;
    ENGINE_COMPONENT(LifecycleProbe, probe)

    static std::vector<std::string>& Journal() {
        // One list for all probes, so callbacks of different objects land in the order they ran.
        // It outlives any World, which is why the fixtures clear it before each test.
        static std::vector<std::string> journal;
        return journal;
    }
    void Awake() override {
        Note("Awake");
        // With probe "Yard/Truck" on the object Gate, the journal gets "Gate.Awake" and then
        // "Yard/Truck found" or "Yard/Truck missing". An empty probe adds no second line.
        if (!probe.empty()) Journal().push_back(probe + (engine::GameObject::Find(probe) != nullptr ? " found" : " missing"));
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }

private:
    // Uses the object's own name without its parents: a Truck below Yard writes "Truck.Awake".
    void Note(const char* what) { Journal().push_back(name() + "." + what); }
};

// Registered nowhere: clones cannot make it again.
class Unregistered : public engine::Behaviour {
public:
    int value = 0;
    ENGINE_COMPONENT(Unregistered, value)
};

// Called from the SetUp of each fixture, so the same names may be registered more than once in one
// process.
inline void RegisterTestComponents() {
    engine::ComponentRegistry::Register<Turret>("Turret");
    engine::ComponentRegistry::Register<Mech>("Mech");
    engine::ComponentRegistry::Register<LifecycleProbe>("LifecycleProbe");
}

// Collects the error lines the engine logs and keeps stderr quiet.
class ErrorLog {
public:
    ErrorLog() {
        engine::Debug::SetStderrEnabled(false);
        // The callback captures this, so the object must stay at its address until the destructor
        // unsubscribes; copying is deleted for that reason. Warnings and plain messages are
        // dropped.
        id_ = engine::Debug::Subscribe([this](const std::string& message, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Error || type == engine::LogType::Exception) lines.push_back(message);
        });
    }
    ~ErrorLog() {
        engine::Debug::Unsubscribe(id_);
        engine::Debug::SetStderrEnabled(true);
    }
    ErrorLog(const ErrorLog&) = delete;
    ErrorLog& operator=(const ErrorLog&) = delete;

    std::vector<std::string> lines;

private:
    std::uint64_t id_ = 0;
};

// A fresh content folder in /tmp for one test, with a world and the test components.
class ContentTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterTestComponents();
        // mkdtemp writes the generated name over the X characters in place, so it needs a mutable
        // string, and root may be taken from it only after the call.
        std::string pattern = (std::filesystem::temp_directory_path() / "tankwar-content-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        engine::ContentFolder::SetRoot(root);
        LifecycleProbe::Journal().clear();
    }

    void TearDown() override {
        engine::ContentFolder::SetRoot({});
        // The error_code overload reports a failure instead of throwing, so a folder that cannot
        // be removed does not fail the test.
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    // Missing parent folders are created and an existing file is replaced. The stream is a
    // temporary that closes at the end of its statement, so the text is written out before the
    // caller goes on to load it.
    void PutFile(const std::string& name, const std::string& text) const {
        const std::filesystem::path path = root / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    // A template file at resources/<path>.json with the given root entry.
    void PutTemplate(const std::string& path, const std::string& rootEntry) const {
        PutFile("resources/" + path + ".json", R"({"type": "Template", "root": )" + rootEntry + "}");
    }

    // Bad text marks the test as failed but does not stop it: a fatal ASSERT needs a function
    // returning void, so the caller still gets parsed.json.
    static engine::Json Parse(const std::string& text) {
        engine::JsonParseResult parsed = engine::ParseJsonText(text);
        EXPECT_TRUE(parsed.ok) << parsed.error;
        return parsed.json;
    }

    std::filesystem::path root;
    // Declared before errors, so the collector starts once the world exists and unsubscribes
    // before the world is destroyed.
    engine::World world;
    ErrorLog errors;
};

} // namespace datatest
