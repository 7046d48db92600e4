/*
 * Supplies the core tests with two probes: a behaviour that journals its lifecycle callbacks, and
 * a scoped listener that keeps log lines for searching. Both leave their results in plain vectors
 * that a test compares after driving the world.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace coretest {

// Writes each lifecycle callback as "<name>.<callback>" into a shared journal.
class Recorder : public engine::Behaviour {
public:
    // The journal is borrowed and must outlive the component. Tests declare it before the World,
    // because OnDestroy still writes to it during teardown.
    explicit Recorder(std::vector<std::string>* journal) : journal_(journal) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* what) { journal_->push_back(name() + "." + what); }
    std::vector<std::string>* journal_;
};

// Collects log lines for assertions and keeps stderr quiet.
class LogCapture {
public:
    LogCapture() {
        engine::Debug::SetStderrEnabled(false);
        // The callback captures this object's address, so the capture must stay where it is until
        // the destructor unsubscribes it.
        id_ = engine::Debug::Subscribe([this](const std::string& m, const std::string&, engine::LogType t) {
            lines.push_back({m, t});
        });
    }
    ~LogCapture() {
        engine::Debug::Unsubscribe(id_);
        engine::Debug::SetStderrEnabled(true);
    }
    // Matches any part of a message and ignores the log type, so a test can look for one telling
    // word.
    [[nodiscard]] bool Contains(const std::string& part) const {
        for (const auto& l : lines) {
            if (l.message.find(part) != std::string::npos) return true;
        }
        return false;
    }
    struct Line {
        std::string message;
        engine::LogType type;
    };
    std::vector<Line> lines;

private:
    std::uint64_t id_ = 0;
};

} // namespace coretest
