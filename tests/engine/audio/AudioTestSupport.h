#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

// A world whose sound goes to a NullAudioBackend the test can read, with the log kept off
// stderr and its warnings and errors collected.
class AudioWorld : public testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetStderrEnabled(false);
        logId_ = engine::Debug::Subscribe([this](const std::string& message, const std::string&, engine::LogType type) {
            if (type != engine::LogType::Log) problems.push_back(message);
        });
        auto null = std::make_unique<engine::NullAudioBackend>();
        backend = null.get();
        engine::AudioSystem::Current()->SetBackend(std::move(null));
    }

    void TearDown() override {
        engine::Debug::Unsubscribe(logId_);
        engine::Debug::SetStderrEnabled(true);
    }

    // A mono clip of `seconds` holding `level`, at 1000 Hz so lengths are exact in frames.
    static std::unique_ptr<engine::AudioClip> Clip(const std::string& name, float seconds, float level = 0.5f) {
        return engine::AudioClip::Create(name, 1, 1000, std::vector<float>(static_cast<std::size_t>(seconds * 1000.0f), level));
    }

    engine::AudioSource* Source(const std::string& name, engine::Vector3 position = engine::Vector3::zero) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetPosition(position);
        auto* source = object->AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
        return source;
    }

    engine::World world;
    engine::NullAudioBackend* backend = nullptr; // owned by the world's audio system
    std::vector<std::string> problems;

private:
    std::uint64_t logId_ = 0;
};
