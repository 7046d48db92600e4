/*
 * Turns a gun's meshes into burnt, loose debris in two steps. BreakOff swaps in the wreck
 * materials, readies the pieces for physics and returns them, and PushAtEndOfFrame takes such a
 * list and throws the pieces outward. They are kept as Refs, so a piece destroyed between the
 * steps is skipped.
 */
#include "game/ground/kit/EnemyWreck.h"

#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/hero/level/LevelContainer.h"

engine::Transform* EnemyWreck::LevelRoot() {
    LevelContainer* container = LevelContainer::Instance();
    return container != nullptr ? container->transform() : nullptr;
}

void EnemyWreck::PlayOn(engine::GameObject* owner, AudioManager::SoundTypes type) {
    AudioManager* audio = AudioManager::Instance();
    if (audio == nullptr) return;
    if (engine::AudioSource* sound = audio->GetAudioSourceByType(type, owner, true)) sound->Play();
}

namespace {

// Climbs from the node itself to the root, so `skip` and everything below it match. With a null
// `skip` no renderer is left out.
bool Under(const engine::Transform* node, const engine::GameObject* skip) {
    if (skip == nullptr) return false;
    for (; node != nullptr; node = node->parent())
        if (node == skip->transform()) return true;
    return false;
}

} // namespace

std::vector<engine::Ref<engine::GameObject>> EnemyWreck::BreakOff(engine::GameObject& root, const engine::Material* crashTemplate,
                                                                  const engine::GameObject* skip, KeepBase keepBase) {
    const EnemyDeath::CrashMaterials materials(crashTemplate);
    std::vector<engine::Ref<engine::MeshRenderer>> renderers;
    // The renderers are gathered before any part is touched, because AddToBrokenPartsList moves
    // parts to another parent, and Under has to see the parents they started with.
    for (engine::MeshRenderer* renderer : root.GetComponentsInChildren<engine::MeshRenderer>(true))
        if (!Under(renderer->transform(), skip)) renderers.emplace_back(renderer);
    std::vector<engine::Ref<engine::GameObject>> parts;
    for (const auto& entry : renderers) {
        engine::MeshRenderer* renderer = entry.Get();
        if (renderer == nullptr) continue;
        // Comes before the base test, so a kept base is burnt too although it is not among the
        // returned pieces.
        if (engine::Material* burnt = materials.For(renderer->sharedMaterial())) renderer->SetSharedMaterial(burnt);
        engine::GameObject* part = renderer->gameObject();
        if (keepBase == KeepBase::Yes && part->name().find("Base") != std::string::npos) continue;
        if (part->GetComponent<engine::BoxCollider>() == nullptr) part->AddComponent<engine::BoxCollider>();
        if (engine::Rigidbody* body = EnemyDeath::AddToBrokenPartsList(part, true)) body->SetIsKinematic(false);
        parts.emplace_back(part);
    }
    return parts;
}

// The list and the position are taken by value: the coroutine resumes after its caller has moved
// on, when references to the caller's locals could dangle.
engine::Routine EnemyWreck::PushAtEndOfFrame(std::vector<engine::Ref<engine::GameObject>> parts, engine::Vector3 position, float power) {
    co_await engine::WaitForEndOfFrame{};
    for (const auto& entry : parts) {
        engine::GameObject* part = entry.Get();
        auto* body = part != nullptr ? part->GetComponent<engine::Rigidbody>() : nullptr;
        if (body != nullptr)
            body->AddExplosionForce(power, position, EnemyDeath::pushRadius, EnemyDeath::pushUpwards, engine::ForceMode::Impulse);
    }
}
