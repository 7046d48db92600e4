#pragma once
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class GameObject;
} // namespace engine

// The level music of GameManager: one source on the manager's object, silent until the first
// shot of a level, faded out at the win, silenced while an interstitial shows.
class LevelMusic {
public:
    static constexpr float musicFadePerSecond = 0.2f; // volume lost per second of game time

    engine::Ref<engine::AudioSource> music; // null without a sound catalogue
    bool isMusicFade = false;
    float musicMaxVolume = 0.0f; // the music's configured volume, 0..1
    bool isFirst = false;        // the music has started in this level

    // Makes the silent source on `owner` from the sound catalogue.
    void Create(engine::GameObject& owner);
    // Starts the music at full volume once per level.
    void StartOnce();
    // The win: the music fades out by musicFadePerSecond.
    void FadeOut() { isMusicFade = true; }
    // One frame of the fade.
    void Step(float deltaTime);
    // Silent at once, and any fade ends.
    void Stop();
};
