#include "game/hero/Custom_Laser.h"

#include "engine/core/Transform.h"

namespace {

std::vector<engine::Ref<engine::ParticleSystem>> SystemsBelow(const engine::GameObject* node) {
    std::vector<engine::Ref<engine::ParticleSystem>> systems;
    if (node == nullptr) return systems;
    for (engine::ParticleSystem* system : node->GetComponentsInChildren<engine::ParticleSystem>(true)) systems.emplace_back(system);
    return systems;
}

} // namespace

void Custom_Laser::Awake() { RegisterOperation("DisablePrepare", [this] { DisablePrepare(); }); }

void Custom_Laser::Start() {
    Laser = GetComponent<engine::LineRenderer>();
    Effects = SystemsBelow(gameObject());
    Hit = SystemsBelow(HitEffect.Get());
}

void Custom_Laser::Update() {
    // TODO: the ray-cast beam of the old laser system (texture scales, the end on the ray's hit,
    // the effects started and stopped) comes with the laser beam; until then such a beam keeps
    // the line its shot gives it.
    if (!_oldLaserSystem) FollowTrail();
}

void Custom_Laser::FollowTrail() {
    engine::LineRenderer* line = Laser.Get();
    const engine::GameObject* start = startPointPos.Get();
    const engine::GameObject* end = HitEffect.Get();
    if (line == nullptr || start == nullptr || end == nullptr) return;
    if (line->positionCount() < 2) line->SetPositionCount(2);
    line->SetPosition(0, start->transform()->position());
    line->SetPosition(1, end->transform()->position());
}

void Custom_Laser::DisablePrepare() {
    if (engine::LineRenderer* line = Laser.Get()) line->SetEnabled(false);
    UpdateSaver = true;
    for (const auto& system : Effects) {
        if (engine::ParticleSystem* s = system.Get(); s != nullptr && s->isPlaying()) s->Stop();
    }
}
