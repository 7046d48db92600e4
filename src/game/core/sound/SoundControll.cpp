/*
 * Loads a fixed list of audio clips into a map when the component awakes, then answers lookups
 * from that map by path. Awake is the only writer and getClip only reads, so a lookup made before
 * Awake finds nothing. The singleton claim in Awake is paired with the release in OnDestroy.
 */
#include "game/core/sound/SoundControll.h"

#include <array>

#include "engine/core/Resources.h"
#include "engine/core/Singleton.h"
#include "engine/data/ContentResources.h"

namespace {

constexpr std::array<const char*, 13> kClipPaths = {
    "sound/Hero_riffle/Riffle_Shoot",
    "sound/Hero_riffle/Riffle_Reload_after_shoot",
    "sound/Enemy_pistol/Enemy_revolver_1",
    "sound/Enemy_pistol/Enemy_revolver_2",
    "sound/Enemy_riffle/Enemy_rifle_1",
    "sound/Enemy_riffle/Enemy_rifle_2",
    "sound/Impact_walls/bullet_impact_1",
    "sound/Impact_walls/bullet_impact_2",
    "sound/Impact_walls/bullet_impact_3",
    "sound/Impact_walls/bullet_impact_4",
    "sound/Explosions/explosion-1",
    "sound/Explosions/explosion-2",
    "sound/Explosions/explosion-3",
};

} // namespace

SoundControll* SoundControll::sound() { return engine::Singleton<SoundControll>::Get(); }

void SoundControll::Awake() {
    (void)engine::Singleton<SoundControll>::ClaimForScene(*this);
    engine::ContentResources::Install();
    for (const char* path : kClipPaths) _allSound[path] = engine::Resources::Load<engine::AudioClip>(path);
}

void SoundControll::OnDestroy() { engine::Singleton<SoundControll>::Release(*this); }

// The transparent std::less<> lets find compare the string_view with the keys without building a
// std::string.
engine::AudioClip* SoundControll::getClip(std::string_view path) const {
    const auto found = _allSound.find(path);
    return found != _allSound.end() ? found->second.Get() : nullptr;
}
