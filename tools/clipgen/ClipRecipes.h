#pragma once
#include <string>
#include <vector>

// The game's sound clips as numbers: for every sound kind of the catalogue (and the older rifle
// and pistol scenes' clips) a short mono sound made with engine::ClipSynth: noise bursts for shots
// and explosions, tones for interface ticks, steady waves for engines and music loops. The same
// recipes always give the same samples.
class ClipRecipes {
public:
    static constexpr int SampleRate = 22050;

    struct Clip {
        std::string resourcePath; // "Audio/HeroFireGun": written to <out>/Audio/HeroFireGun.wav
        std::vector<float> samples;
    };

    // Every clip: one per sound kind, in the kinds' order, then the older scenes' clips.
    [[nodiscard]] static std::vector<Clip> All();
    // The resource path of the clip of a sound kind by the kind's name.
    [[nodiscard]] static std::string KindPath(const std::string& kindName);
};
