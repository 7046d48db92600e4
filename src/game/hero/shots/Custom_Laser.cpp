/*
 * Keeps the two end points of a line renderer in place after each frame's movement, as a cast beam
 * or as a trail between two objects. Start collects the renderer and particle systems that the
 * later calls use. In beam mode, LaserSaver lets the line be switched on once and UpdateSaver
 * freezes it after DisablePrepare.
 */
#include "game/hero/shots/Custom_Laser.h"

#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"

namespace {

void PlayIdle(const std::vector<engine::Ref<engine::ParticleSystem>>& systems) {
    for (const auto& system : systems) {
        if (system && !system->isPlaying()) system->Play();
    }
}

void StopPlaying(const std::vector<engine::Ref<engine::ParticleSystem>>& systems) {
    for (const auto& system : systems) {
        if (system && system->isPlaying()) system->Stop();
    }
}

std::vector<engine::Ref<engine::ParticleSystem>> SystemsBelow(const engine::GameObject* object) {
    std::vector<engine::Ref<engine::ParticleSystem>> systems;
    if (object == nullptr) return systems;
    for (engine::ParticleSystem* system : object->GetComponentsInChildren<engine::ParticleSystem>(true)) systems.emplace_back(system);
    return systems;
}

} // namespace

void Custom_Laser::Awake() {
    RegisterOperation("DisablePrepare", [this] { DisablePrepare(); });
}

void Custom_Laser::Start() {
    Laser = GetComponent<engine::LineRenderer>();
    Effects = SystemsBelow(gameObject());
    Hit = SystemsBelow(HitEffect.Get());
}

void Custom_Laser::LateUpdate() {
    engine::LineRenderer* line = Laser.Get();
    if (line == nullptr) return;
    // Both modes write positions 0 and 1, so the line needs at least two points first.
    if (line->positionCount() < 2) line->SetPositionCount(2);
    if (_oldLaserSystem) {
        UpdateBeam(*line);
    } else {
        UpdateTrail(*line);
    }
}

void Custom_Laser::UpdateBeam(engine::LineRenderer& line) {
    // These scales come from the length measured last frame, because Length is only renewed
    // further down. With MainTextureLength 0.5, a 20 unit beam sets Length.x to 10 for the next
    // frame.
    if (engine::Material* material = line.material()) {
        material->SetTextureScale("_MainTex", {Length.x, Length.y});
        material->SetTextureScale("_Noise", {Length.z, Length.w});
    }
    if (UpdateSaver) return;
    const engine::Transform* self = transform();
    const engine::Vector3 from = self->position();
    line.SetPosition(0, from);
    engine::Vector3 end;
    engine::Transform* effect = HitEffect ? HitEffect->transform() : nullptr;
    if (const auto hit = engine::Physics::Raycast(from, self->forward(), MaxLength)) {
        end = hit->point;
        if (effect != nullptr) {
            // Only the effect is lifted off the surface by HitOffset; the line itself ends at the
            // hit point.
            effect->SetPosition(hit->point + hit->normal * HitOffset);
            if (useLaserRotation) {
                effect->SetRotation(self->rotation());
            } else {
                effect->LookAt(hit->point + hit->normal);
            }
        }
        PlayIdle(Effects);
    } else {
        end = from + self->forward() * MaxLength;
        if (effect != nullptr) effect->SetPosition(end);
        StopPlaying(Hit);
    }
    line.SetPosition(1, end);
    const float beamLength = engine::Vector3::Distance(from, end);
    Length.x = MainTextureLength * beamLength;
    Length.z = NoiseTextureLength * beamLength;
    // The line is switched on only after both ends are set, so it never shows with stale points.
    // Later frames leave its enabled state alone.
    if (!LaserSaver) {
        LaserSaver = true;
        line.SetEnabled(true);
    }
}

void Custom_Laser::UpdateTrail(engine::LineRenderer& line) const {
    if (startPointPos) line.SetPosition(0, startPointPos->transform()->position());
    if (HitEffect) line.SetPosition(1, HitEffect->transform()->position());
}

void Custom_Laser::DisablePrepare() {
    if (engine::LineRenderer* line = Laser.Get()) line->SetEnabled(false);
    // Without this flag the next LateUpdate would go on casting and start the effects again on a
    // hit.
    UpdateSaver = true;
    StopPlaying(Effects);
}
