#pragma once
#include <map>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/ComponentFields.h"

// The older clip table of the rifle scenes: it loads a fixed set of clips by resource path when
// created and hands them out by path. It plays nothing itself.
class SoundControll : public engine::Behaviour {
public:
    float volume = 1.0f;

    ENGINE_COMPONENT(SoundControll, volume)

    // The table; null before one is created and after it is destroyed.
    [[nodiscard]] static SoundControll* sound();

    // The clip loaded under `path`; null when it is not in the table or failed to load.
    [[nodiscard]] engine::AudioClip* getClip(std::string_view path) const;
    void playSound() {}

    // Lifecycle
    void Awake() override;
    void OnDestroy() override;

private:
    std::map<std::string, engine::Ref<engine::AudioClip>, std::less<>> _allSound; // by resource path
};
