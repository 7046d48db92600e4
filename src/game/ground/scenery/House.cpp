/*
 * Watches window-and-wall pairs and runs a countdown for the collapse sound. Windows register
 * through AddWindowsConnections, which stores wall positions in partsList; Update drops the first
 * pair whose wall is gone, inactive or displaced and bursts its window. The burst shows the pieces
 * at once, and a coroutine pushes them after a physics step. PlayHouseFall resets the timer and
 * volume, while Update does the fading and the stop.
 */
#include "game/ground/scenery/House.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/sound/AudioManager.h"
#include "game/hero/level/LevelContainer.h"

namespace {

constexpr float kSamePointSqr = 0.00001f * 0.00001f;

// One decimal, halves to the even neighbour.
double RoundToTenth(float value) { return std::nearbyint(static_cast<double>(value) * 10.0) / 10.0; }

// The active descendants of `root` that carry rigid bodies, `root` included.
std::vector<engine::Ref<engine::Rigidbody>> BodiesBelow(const engine::GameObject& root) {
    std::vector<engine::Ref<engine::Rigidbody>> bodies;
    for (engine::Rigidbody* body : root.GetComponentsInChildren<engine::Rigidbody>()) bodies.emplace_back(body);
    return bodies;
}

} // namespace

// Compares rounded values, not distance: 1.06 and 1.14 both round to 1.1 and agree, while 1.04 and
// 1.06 round apart and differ.
bool House::CompareVectors(engine::Vector3 vectorA, engine::Vector3 vectorB) {
    return RoundToTenth(vectorA.x) == RoundToTenth(vectorB.x) && RoundToTenth(vectorA.y) == RoundToTenth(vectorB.y) &&
           RoundToTenth(vectorA.z) == RoundToTenth(vectorB.z);
}

void House::Start() {
    AudioManager* audio = AudioManager::Instance();
    engine::AudioSource* source = audio != nullptr ? audio->GetAudioSourceByType(AudioManager::SoundTypes::HouseFall, gameObject(), false)
                                                   : nullptr;
    houseFallSound = source;
    // Saved before any fade, because FadeFallSound lowers the source's own volume and
    // PlayHouseFall needs this value to restore it.
    if (source != nullptr) houseFallMaxVloume = source->volume;
}

void House::AddWindowsConnections(WindowsConnections* newWindowsConnections) {
    if (newWindowsConnections == nullptr) return;
    for (const auto& wall : newWindowsConnections->connectedWalls) {
        const engine::GameObject* object = wall.Get();
        if (object == nullptr) continue;
        // A window on two walls gets two entries, so whichever wall changes first bursts it.
        partsList.push_back({engine::Ref<WindowsConnections>(newWindowsConnections), wall, object->transform()->position()});
    }
}

void House::Update() {
    WatchWindows();
    if (houseFallSoundPlayTime > 0.0f) FadeFallSound(engine::Time::deltaTime());
}

// At most one entry a frame, so a house that comes down at once bursts its windows one by one.
void House::WatchWindows() {
    for (std::size_t i = 0; i < partsList.size(); ++i) {
        const WindowParts& entry = partsList[i];
        const engine::GameObject* wall = entry.part.Get();
        const bool stands = wall != nullptr && wall->activeInHierarchy() && CompareVectors(wall->transform()->position(), entry.oldPosPart);
        if (stands) continue;
        WindowsConnections* window = entry.windowsConnections.Get();
        // The window is read out first, since `entry` refers into the vector and the erase shifts
        // or removes what it refers to.
        partsList.erase(partsList.begin() + static_cast<std::ptrdiff_t>(i));
        ExplodeWindow(window);
        return;
    }
}

void House::FadeFallSound(float deltaTime) {
    houseFallSoundPlayTime -= deltaTime;
    engine::AudioSource* sound = houseFallSound.Get();
    if (houseFallSoundPlayTime <= 0.0f && sound != nullptr) sound->Stop();
    if (sound == nullptr) return;
    // The share is the frame time, so the volume approaches its target gradually: a 0.02 s frame
    // takes 1.0 to 0.984. From 1.0, the 1.5 s stretch ends near 0.38 rather than at 0.2. It then
    // holds until 1 s is left and sinks towards 0 until the stop.
    const float blend = engine::Mathf::Clamp01(deltaTime);
    if (houseFallSoundPlayTime > 1.5f && houseFallSoundPlayTime < 3.0f) sound->volume += (fallQuietVolume - sound->volume) * blend;
    if (houseFallSoundPlayTime < 1.0f) sound->volume += (0.0f - sound->volume) * blend;
}

void House::PlayHouseFall() {
    houseFallSoundPlayTime = fallSoundSeconds;
    engine::AudioSource* sound = houseFallSound.Get();
    if (sound == nullptr) return;
    if (!sound->isPlaying()) sound->Play();
    if (sound->volume < houseFallMaxVloume) sound->volume = houseFallMaxVloume;
}

void House::ExplodeWindow(WindowsConnections* window) {
    if (window == nullptr || !window->gameObject()->activeInHierarchy()) return;
    // Only the renderer and collider go off; the object must stay active because the pieces are
    // its child.
    if (auto* pane = window->GetComponent<engine::MeshRenderer>()) pane->SetEnabled(false);
    if (auto* box = window->GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    engine::Transform* own = window->transform();
    if (own->childCount() == 0) return;
    engine::GameObject* pieces = own->GetChild(0)->gameObject();
    pieces->SetActive(true);
    StartCoroutine(LateAddVelocity(pieces));
}

engine::Routine House::LateAddVelocity(engine::Ref<engine::GameObject> windows) {
    co_await engine::WaitForFixedUpdate{};
    const engine::GameObject* holder = windows.Get();
    if (holder == nullptr) co_return;
    const engine::GameObject* from = center.Get();
    const engine::Vector3 origin = from != nullptr ? from->transform()->position() : transform()->position();
    const LevelContainer* container = LevelContainer::Instance();
    engine::GameObject* debris = container != nullptr ? container->PartsContainer() : nullptr;
    // The bodies are listed before the loop because SetParent moves them out of the holder while
    // it runs.
    for (const auto& entry : BodiesBelow(*holder)) {
        engine::Rigidbody* body = entry.Get();
        if (body == nullptr) continue;
        const engine::Vector3 offset = body->position() - origin;
        // The push ignores distance: a piece 3 units away along x gets the impulse (2, 0, 0), and
        // one at the origin gets none.
        const engine::Vector3 away = offset.sqrMagnitude() < kSamePointSqr ? engine::Vector3::zero : offset.normalized();
        body->AddForce(away * windowPiecePush, engine::ForceMode::Impulse);
        LevelContainer::AddBrokenPart(body->gameObject());
        if (debris != nullptr) body->transform()->SetParent(debris->transform(), true);
    }
}
