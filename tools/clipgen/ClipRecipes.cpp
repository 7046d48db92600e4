/*
 * Synthesises the game's sound clips from waves and noise and pairs them with content paths. Voice
 * fills one sound's settings, Render turns them into samples, and Mix and Then lay sample lists
 * over or after one another; sounds such as Shot, Boom and Chime are built from these. KindRecipes
 * ties sound kinds to recipes that run on demand, while OlderSceneClips returns finished clips
 * under fixed paths. All gathers both into one list, kinds first. Joining works on bare samples,
 * so the parts must share ClipRecipes::SampleRate.
 */
#include "clipgen/ClipRecipes.h"

#include <cmath>
#include <functional>
#include <map>

#include "engine/audio/ClipSynth.h"
#include "game/core/sound/AudioManager.h"

namespace {

using engine::ClipSynth;
using engine::ClipSynthSettings;
using engine::Waveform;
using Samples = std::vector<float>;

// The pitch goes from startHz to endHz over the sound; equal values hold it steady. Attack,
// release and seed keep their ClipSynthSettings defaults, so a caller that needs others sets them
// on the returned settings before rendering.
ClipSynthSettings Voice(Waveform waveform, float startHz, float endHz, float seconds, float decay, float volume) {
    ClipSynthSettings s;
    s.waveform = waveform;
    s.startFrequency = startHz;
    s.endFrequency = endHz;
    s.durationSeconds = seconds;
    s.decayPerSecond = decay;
    s.volume = volume;
    s.sampleRate = ClipRecipes::SampleRate;
    return s;
}

Samples Render(const ClipSynthSettings& s) { return ClipSynth::Render(s); }

// base is taken by value because MixInto writes into it; the caller's samples stay as they were.
// The calls here mix two renders of equal duration.
Samples Mix(Samples base, const Samples& add, float gain = 1.0f) {
    ClipSynth::MixInto(base, add, gain);
    return base;
}

// No gap or fade is added at the join, so the result is as long as both parts together.
Samples Then(Samples first, const Samples& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// A gun: a bright noise crack over a falling low thump.
Samples Shot(float crackHz, float thumpHz, float seconds, std::uint32_t seed) {
    // The crack falls to a fifth of its pitch and dies away faster than the thump, 14 against 9,
    // so the low tail is what remains. A shot of 4000 and 110 sweeps from 4000 to 800 Hz over a
    // thump from 110 to 44 Hz.
    ClipSynthSettings crack = Voice(Waveform::Noise, crackHz, crackHz * 0.2f, seconds, 14.0f, 0.9f);
    crack.seed = seed;
    return Mix(Render(crack), Render(Voice(Waveform::Sine, thumpHz, thumpHz * 0.4f, seconds, 9.0f, 0.8f)));
}

// A burst of `count` quick shots.
Samples Burst(int count, float crackHz, float gapSeconds, std::uint32_t seed) {
    Samples out;
    const auto gap = static_cast<std::size_t>(gapSeconds * ClipRecipes::SampleRate);
    for (int i = 0; i < count; ++i) {
        // Counting the seed up gives each shot its own noise: a burst of 3 from seed 12 uses 12,
        // 13 and 14.
        Samples shot = Shot(crackHz, 140.0f, gapSeconds, seed + static_cast<std::uint32_t>(i));
        // Cuts or pads the shot to exactly gap samples, so rounding in the render cannot shift the
        // shots that follow. Three shots 0.14 s apart last 0.42 s.
        shot.resize(gap, 0.0f);
        out = Then(out, shot);
    }
    return out;
}

// An explosion: a long dull rumble with a sub-bass drop.
Samples Boom(float rumbleHz, float seconds, std::uint32_t seed) {
    ClipSynthSettings rumble = Voice(Waveform::Noise, rumbleHz, rumbleHz * 0.25f, seconds, 3.0f, 1.0f);
    rumble.seed = seed;
    rumble.attackSeconds = 0.002f;
    // The drop from 90 to 30 Hz is the same for every Boom; rumble pitch, length and seed tell
    // explosions apart.
    return Mix(Render(rumble), Render(Voice(Waveform::Sine, 90.0f, 30.0f, seconds, 4.0f, 0.7f)));
}

// A hit on metal or a wall: short, high noise with a ring.
Samples Impact(float ringHz, std::uint32_t seed) {
    // The noise sweep and the length of 0.16 s are fixed, so hits differ by ringHz and seed alone.
    ClipSynthSettings noise = Voice(Waveform::Noise, 6000.0f, 2000.0f, 0.16f, 25.0f, 0.8f);
    noise.seed = seed;
    return Mix(Render(noise), Render(Voice(Waveform::Triangle, ringHz, ringHz * 0.9f, 0.16f, 20.0f, 0.4f)));
}

// The square wave follows the saw an octave lower and quieter: a laser from 2200 to 500 Hz gets
// 1100 to 250 Hz beneath it.
Samples Laser(float fromHz, float toHz, float seconds) {
    return Mix(Render(Voice(Waveform::Saw, fromHz, toHz, seconds, 4.0f, 0.5f)),
               Render(Voice(Waveform::Square, fromHz * 0.5f, toHz * 0.5f, seconds, 4.0f, 0.2f)));
}

Samples Rocket(float seconds, std::uint32_t seed) {
    ClipSynthSettings hiss = Voice(Waveform::Noise, 700.0f, 3500.0f, seconds, 1.5f, 0.8f);
    hiss.seed = seed;
    hiss.attackSeconds = 0.03f;
    return Render(hiss);
}

// A seamless loop: a whole number of cycles, no fades.
Samples EngineLoop(Waveform waveform, float hz, float wobbleHz, float volume) {
    // The clip is one second long, so a whole number of hertz gives whole cycles: 55 Hz makes 55.
    // A fractional hz or wobbleHz would end mid-cycle and jump at the loop point. Decay is 0 so
    // that the end is as loud as the start.
    ClipSynthSettings body = Voice(waveform, hz, hz, 1.0f, 0.0f, volume);
    body.attackSeconds = 0.0f;
    body.releaseSeconds = 0.0f;
    // Copied after the fades are cleared, so the second voice has none either. It is added as a
    // low sine of its own at half the volume and does not modulate the first.
    ClipSynthSettings wobble = body;
    wobble.waveform = Waveform::Sine;
    wobble.startFrequency = wobble.endFrequency = wobbleHz;
    wobble.volume = volume * 0.5f;
    return Mix(Render(body), Render(wobble));
}

Samples Tick(float hz, float seconds, Waveform waveform = Waveform::Sine) {
    return Render(Voice(waveform, hz, hz, seconds, 30.0f, 0.6f));
}

// The second tone need not be higher: GatesGetRed passes 440 and then 330, and the chime falls.
Samples Chime(float lowHz, float highHz) { return Then(Tick(lowHz, 0.1f), Tick(highHz, 0.18f)); }

Samples Step(float hz, std::uint32_t seed) {
    ClipSynthSettings scrape = Voice(Waveform::Noise, 900.0f, 200.0f, 0.22f, 18.0f, 0.5f);
    scrape.seed = seed;
    return Mix(Render(Voice(Waveform::Triangle, hz, hz * 0.5f, 0.22f, 12.0f, 0.9f)), Render(scrape));
}

Samples Whoosh(float fromHz, float toHz, float seconds, std::uint32_t seed) {
    ClipSynthSettings air = Voice(Waveform::Noise, fromHz, toHz, seconds, 0.0f, 0.6f);
    air.seed = seed;
    // With no decay the fades alone shape the loudness: 40 % of the time rising, 50 % falling and
    // a tenth at full level between. Over 2 s that is 0.8, 1 and 0.2 s.
    air.attackSeconds = seconds * 0.4f;
    air.releaseSeconds = seconds * 0.5f;
    return Render(air);
}

// A looping tune: notes in semitones above `rootHz`, each `noteSeconds` long; negative rests.
Samples Tune(float rootHz, const std::vector<int>& notes, float noteSeconds, Waveform waveform) {
    Samples out;
    for (const int note : notes) {
        // Twelve semitones double the pitch, so with a root of 220 note 12 is 440 Hz.
        const float hz = note < 0 ? 0.0f : rootHz * std::pow(2.0f, static_cast<float>(note) / 12.0f);
        // A rest is a silent note of full length, not a skipped one, so it keeps the tune's time
        // and the bass still sounds under it.
        ClipSynthSettings s = Voice(waveform, hz, hz, noteSeconds, 2.0f, note < 0 ? 0.0f : 0.35f);
        s.attackSeconds = 0.01f;
        s.releaseSeconds = 0.04f;
        // The bass stays an octave below the root whatever the note, and is struck afresh with
        // each.
        const Samples bass = Render(Voice(Waveform::Triangle, rootHz * 0.5f, rootHz * 0.5f, noteSeconds, 1.0f, 0.25f));
        out = Then(out, Mix(Render(s), bass));
    }
    return out;
}

using Kind = AudioManager::SoundTypes;

// The recipes are functions, so building the map renders nothing; samples are made when a caller
// invokes one. The map is built on first use and kept, so the reference stays valid. It is ordered
// by enum value, not as written here, and a kind left out gets no clip from All.
const std::map<Kind, std::function<Samples()>>& KindRecipes() {
    static const std::map<Kind, std::function<Samples()>> recipes = {
        {Kind::HeroFireGun, [] { return Shot(4000.0f, 110.0f, 0.45f, 11); }},
        {Kind::HeroFireGunThree, [] { return Burst(3, 4200.0f, 0.14f, 12); }},
        {Kind::HeroFireRocket, [] { return Rocket(0.7f, 13); }},
        {Kind::HeroFireLaser, [] { return Laser(2200.0f, 500.0f, 0.4f); }},
        {Kind::HeroBulletExplosionImpact, [] { return Boom(1500.0f, 0.6f, 14); }},
        {Kind::HeroWallBulletImpact, [] { return Impact(1800.0f, 15); }},
        {Kind::HeroWallRocketImpact, [] { return Boom(1100.0f, 0.5f, 16); }},
        {Kind::HeroHitImpact1, [] { return Impact(900.0f, 17); }},
        {Kind::HeroHitImpact2, [] { return Impact(700.0f, 18); }},
        {Kind::HeroReload, [] { return Then(Tick(500.0f, 0.12f, Waveform::Square), Tick(350.0f, 0.15f, Waveform::Square)); }},
        {Kind::HeroStartAim, [] { return Render(Voice(Waveform::Sine, 300.0f, 600.0f, 0.2f, 5.0f, 0.5f)); }},
        {Kind::HeroEndAim, [] { return Render(Voice(Waveform::Sine, 600.0f, 300.0f, 0.2f, 5.0f, 0.5f)); }},
        {Kind::HeroExplosion, [] { return Boom(900.0f, 1.2f, 19); }},
        {Kind::TankFireGun, [] { return Shot(3200.0f, 90.0f, 0.5f, 20); }},
        {Kind::TankEngine, [] { return EngineLoop(Waveform::Saw, 55.0f, 6.0f, 0.35f); }},
        {Kind::TankExplosion, [] { return Boom(800.0f, 1.1f, 21); }},
        {Kind::TankFireGunThree, [] { return Burst(3, 3400.0f, 0.16f, 22); }},
        {Kind::TankFireLaser, [] { return Laser(1600.0f, 350.0f, 0.45f); }},
        {Kind::FireRocket, [] { return Rocket(0.6f, 23); }},
        {Kind::JeepEngineIdle, [] { return EngineLoop(Waveform::Square, 40.0f, 4.0f, 0.2f); }},
        {Kind::JeepEngine, [] { return EngineLoop(Waveform::Square, 75.0f, 9.0f, 0.25f); }},
        {Kind::EnemyRifleFire, [] { return Shot(5000.0f, 200.0f, 0.25f, 24); }},
        {Kind::BarrelExplosion, [] { return Boom(1300.0f, 0.9f, 25); }},
        {Kind::DroneEngine, [] { return EngineLoop(Waveform::Saw, 180.0f, 30.0f, 0.2f); }},
        {Kind::DroneFire, [] { return Shot(4500.0f, 160.0f, 0.3f, 26); }},
        {Kind::HelicopterEngine, [] { return EngineLoop(Waveform::Triangle, 50.0f, 12.0f, 0.45f); }},
        {Kind::HelicopterGunFire, [] { return Burst(4, 5200.0f, 0.08f, 27); }},
        {Kind::HelicopterFall, [] { return Then(Whoosh(2000.0f, 300.0f, 0.8f, 28), Boom(700.0f, 0.8f, 29)); }},
        {Kind::CombatHelicopterEngine, [] { return EngineLoop(Waveform::Triangle, 62.0f, 15.0f, 0.45f); }},
        {Kind::CombatHelicopterGunFire, [] { return Burst(5, 4800.0f, 0.07f, 30); }},
        {Kind::RobotLeftStep, [] { return Step(70.0f, 31); }},
        {Kind::RobotRightStep, [] { return Step(78.0f, 32); }},
        {Kind::RobotAccumulatesEnergy, [] { return Render(Voice(Waveform::Saw, 120.0f, 900.0f, 1.0f, 0.0f, 0.35f)); }},
        {Kind::RobotLaserFire, [] { return Laser(900.0f, 200.0f, 0.6f); }},
        {Kind::RobotHitHero, [] { return Boom(2000.0f, 0.4f, 33); }},
        {Kind::RobotStopFire, [] { return Render(Voice(Waveform::Saw, 700.0f, 100.0f, 0.4f, 3.0f, 0.35f)); }},
        {Kind::RobotExplosionPrepear, [] { return Render(Voice(Waveform::Square, 300.0f, 1400.0f, 0.9f, 0.0f, 0.25f)); }},
        {Kind::MenuFlip, [] { return Whoosh(1500.0f, 4000.0f, 0.18f, 34); }},
        {Kind::Music, [] { return Tune(220.0f, {0, 4, 7, 12, 7, 4, 0, -1, 5, 9, 12, 17, 12, 9, 5, -1}, 0.25f, Waveform::Square); }},
        {Kind::HouseFall, [] { return Boom(500.0f, 1.4f, 35); }},
        {Kind::MechLeftStep, [] { return Step(55.0f, 36); }},
        {Kind::MechRightStep, [] { return Step(60.0f, 37); }},
        {Kind::MergeSound, [] { return Chime(660.0f, 990.0f); }},
        {Kind::MergeBuy, [] { return Chime(520.0f, 780.0f); }},
        {Kind::MergeNewTank, [] { return Then(Chime(523.0f, 659.0f), Tick(784.0f, 0.3f)); }},
        {Kind::MergeTankShootBase, [] { return Shot(3600.0f, 120.0f, 0.35f, 38); }},
        {Kind::HeroHelicopterEngine, [] { return EngineLoop(Waveform::Triangle, 45.0f, 10.0f, 0.45f); }},
        {Kind::BaseCampMusic, [] { return Tune(196.0f, {0, 7, 4, 7, 2, 9, 5, 9, 0, 7, 4, 12, 11, 7, 2, -1}, 0.3f, Waveform::Triangle); }},
        {Kind::TankExplosionNo3D, [] { return Boom(850.0f, 1.0f, 39); }},
        {Kind::GatesGetBlue, [] { return Chime(880.0f, 1320.0f); }},
        {Kind::GatesGetRed, [] { return Chime(440.0f, 330.0f); }},
        {Kind::OpenAttackWindow, [] { return Whoosh(600.0f, 2500.0f, 0.3f, 40); }},
        {Kind::CloseAttackWindow, [] { return Whoosh(2500.0f, 600.0f, 0.3f, 41); }},
        {Kind::MergrCameraIn, [] { return Whoosh(400.0f, 1800.0f, 0.5f, 42); }},
        {Kind::MergrCameraOut, [] { return Whoosh(1800.0f, 400.0f, 0.5f, 43); }},
        {Kind::BaseUpgrade, [] { return Then(Chime(392.0f, 523.0f), Tick(659.0f, 0.3f, Waveform::Triangle)); }},
        {Kind::BaseButtonsClick, [] { return Tick(1400.0f, 0.06f); }},
        {Kind::UISpawn, [] { return Tick(1800.0f, 0.09f, Waveform::Triangle); }},
        {Kind::BuildLoop, [] { return Then(Step(180.0f, 44), Step(220.0f, 45)); }},
        {Kind::WorldMap_SelectPlayer, [] { return Tick(1000.0f, 0.12f, Waveform::Triangle); }},
        {Kind::WorldMap_Collect, [] { return Chime(1046.0f, 1568.0f); }},
        {Kind::WorldMap_WindEmbient, [] { return Whoosh(300.0f, 500.0f, 2.0f, 46); }},
    };
    return recipes;
}

// These clips have no sound kind here, so they carry their full paths. Each call renders them
// anew.
std::vector<ClipRecipes::Clip> OlderSceneClips() {
    return {
        {"sound/Hero_pistol/Revolver_reload", Then(Tick(600.0f, 0.1f, Waveform::Square), Tick(450.0f, 0.1f, Waveform::Square))},
        {"sound/Hero_pistol/Revolvers_close", Impact(1200.0f, 50)},
        {"sound/Hero_riffle/Riffle_Shoot", Shot(4600.0f, 150.0f, 0.35f, 51)},
        {"sound/Hero_riffle/Riffle_Reload_after_shoot", Then(Tick(420.0f, 0.1f, Waveform::Square), Impact(1500.0f, 52))},
        {"sound/Enemy_pistol/Enemy_revolver_1", Shot(3800.0f, 220.0f, 0.22f, 53)},
        {"sound/Enemy_pistol/Enemy_revolver_2", Shot(3900.0f, 240.0f, 0.22f, 54)},
        {"sound/Enemy_riffle/Enemy_rifle_1", Shot(5200.0f, 180.0f, 0.25f, 55)},
        {"sound/Enemy_riffle/Enemy_rifle_2", Shot(5400.0f, 190.0f, 0.25f, 56)},
        {"sound/Impact_walls/bullet_impact_1", Impact(1900.0f, 57)},
        {"sound/Impact_walls/bullet_impact_2", Impact(2100.0f, 58)},
        {"sound/Impact_walls/bullet_impact_3", Impact(2300.0f, 59)},
        {"sound/Impact_walls/bullet_impact_4", Impact(2500.0f, 60)},
        {"sound/Explosions/explosion-1", Boom(1000.0f, 0.9f, 61)},
        {"sound/Explosions/explosion-2", Boom(1200.0f, 0.9f, 62)},
        {"sound/Explosions/explosion-3", Boom(900.0f, 1.0f, 63)},
    };
}

} // namespace

// Adds no extension: "Music" becomes "Audio/Music".
std::string ClipRecipes::KindPath(const std::string& kindName) { return "Audio/" + kindName; }

std::vector<ClipRecipes::Clip> ClipRecipes::All() {
    std::vector<Clip> clips;
    clips.reserve(KindRecipes().size() + OlderSceneClips().size());
    for (const auto& [kind, render] : KindRecipes()) {
        // The path follows whatever SoundTypeName returns, so a change there moves the clip.
        clips.push_back({KindPath(std::string(AudioManager::SoundTypeName(kind))), render()});
    }
    // The returned list lives until the loop ends, so its clips can be moved out, which spares a
    // copy of their samples.
    for (Clip& older : OlderSceneClips()) clips.push_back(std::move(older));
    return clips;
}
