/*
 * Flies icons from a start point to an end point and recycles them. A launch takes icons from a
 * queue per kind, or makes new ones when it is empty, and puts them in the first activeCount slots
 * of a fixed array. Update moves those slots each frame and returns landed icons to their queue.
 * Both points are converted to this object's local space at launch, so a target that moves later
 * is not followed.
 */
#include "game/screens/MoneySpawn.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/core/sound/AudioManager.h"

namespace {

using Types = MoneySpawn::SpawnTypes;
constexpr float steerDoneDegrees = 10.0f;
constexpr float maxTurnRate = 7.0f;
constexpr int maxSoundTicks = 3;
constexpr float soundTickSeconds = 0.075f;
constexpr float pitchBackSeconds = 1.0f;

const char* KindName(Types type) { return type == Types::Money ? "Money" : "Oil"; }

// The camera a canvas is drawn with: its own for a camera canvas, the main one for a world
// canvas, none for an overlay.
const engine::Camera* CanvasCamera(const engine::Canvas& canvas) {
    switch (canvas.renderMode) {
    case engine::RenderMode::ScreenSpaceCamera: return canvas.worldCamera.Get();
    case engine::RenderMode::WorldSpace: return engine::Camera::main();
    default: return nullptr;
    }
}

engine::Vector2 Unit(engine::Vector2 v) { return v.magnitude() > 0.00001f ? v.normalized() : engine::Vector2(); }

// The spherical blend of two unit directions in the screen plane.
engine::Vector2 Slerp(engine::Vector2 from, engine::Vector2 to, float t) {
    const engine::Vector3 v = engine::Vector3::Slerp(engine::Vector3(from.x, from.y, 0.0f), engine::Vector3(to.x, to.y, 0.0f), t);
    return {v.x, v.y};
}

} // namespace

void MoneySpawn::Start() {
    for (const Types type : {Types::Money, Types::Oil}) Init(type);
    // On a screen 960 high this gives 0.5, so icons cover half the units per second they would at
    // 1920.
    speedAdjust = static_cast<float>(engine::Screen::height()) / 1920.0f;
}

void MoneySpawn::Init(Types type) {
    // SpawnMoney calls this too, so a launch before Start still finds a filled queue; the check
    // keeps later calls from adding another 20 icons.
    if (objectsPool.contains(type)) return;
    // Called for its side effect: CreateNewObject takes the sprite from spriteCache alone, so the
    // cache has to be filled before the first icon is made.
    GetSprite(type);
    std::deque<SpawnObject>& queue = objectsPool[type];
    for (int i = 0; i < poolStart; ++i) queue.push_back(CreateNewObject(type));
}

engine::Sprite* MoneySpawn::GetSprite(Types type) {
    if (const auto cached = spriteCache.find(type); cached != spriteCache.end()) return cached->second.Get();
    const SpawnSprite* record = Picture(type);
    if (record == nullptr) return nullptr;
    spriteCache[type] = record->sprite;
    return record->sprite.Get();
}

const MoneySpawn::SpawnSprite* MoneySpawn::Picture(Types type) const {
    for (const SpawnSprite& record : sprites)
        if (record.type == type) return &record;
    return nullptr;
}

MoneySpawn::SpawnObject MoneySpawn::CreateNewObject(Types type) {
    engine::GameObject* icon = engine::GameObject::Create(std::string("Spawn_") + KindName(type), transform());
    auto* rect = icon->AddComponent<engine::RectTransform>();
    auto* image = icon->AddComponent<engine::Image>();
    image->raycastTarget = false;
    if (const auto cached = spriteCache.find(type); cached != spriteCache.end() && cached->second) {
        image->sprite = cached->second;
        image->SetNativeSize();
    }
    if (const SpawnSprite* picture = Picture(type)) {
        image->color = picture->color;
        if (picture->size.x > 0.0f && picture->size.y > 0.0f) rect->SetSizeDelta(picture->size);
    }
    icon->transform()->SetLocalScale(engine::Vector3::one);
    icon->SetActive(false);
    ++created[type];
    SpawnObject item;
    item.gameObject = icon;
    item.rectTransform = rect;
    item.spawnType = type;
    return item;
}

MoneySpawn::SpawnObject MoneySpawn::GetObject(Types type) {
    std::deque<SpawnObject>& queue = objectsPool[type];
    if (queue.empty()) return CreateNewObject(type);
    SpawnObject item = std::move(queue.front());
    queue.pop_front();
    return item;
}

int MoneySpawn::PooledCount(Types type) const {
    const auto queue = objectsPool.find(type);
    return queue == objectsPool.end() ? 0 : static_cast<int>(queue->second.size());
}

int MoneySpawn::CreatedCount(Types type) const {
    const auto count = created.find(type);
    return count == created.end() ? 0 : count->second;
}

void MoneySpawn::SpawnMoney(engine::Transform* startPoint, engine::Transform* endPoint, int count, Types spawnType,
                            std::function<void(int)> callBack, int amount, engine::Vector2 randomPos, float speedMult,
                            bool withSound) {
    Init(spawnType);
    if (withSound) PlaySpawnSound(count);
    auto* self = GetComponent<engine::RectTransform>();
    int launched = 0;
    // With 95 icons in flight and a count of 10, this loop launches 5 and stops at 100; launched
    // keeps the 5, and the loop below reports the other 5.
    for (; launched < count && activeCount < maxActive; ++launched) {
        SpawnObject item = GetObject(spawnType);
        item.time = 0.0f;
        item.startPoint = ConvertPoint(startPoint, self);
        item.endPoint = ConvertPoint(endPoint, self) + randomPos;
        if (engine::GameObject* icon = item.gameObject.Get()) icon->SetActive(true);
        if (engine::RectTransform* rect = item.rectTransform.Get()) rect->SetAnchoredPosition(item.startPoint);
        item.direction = Unit(engine::Random::insideUnitCircle());
        item.speed = engine::Random::Range(speed * speedMult, speedMax * speedMult);
        item.moveDirect = false;
        item.rotationSpeed = rotateSpeed;
        item.directionChangeSpeed = directionChangeSpeed;
        item.callBack = callBack;
        item.amount = amount;
        item.isActive = true;
        activeObjects[static_cast<size_t>(activeCount)] = std::move(item);
        ++activeCount;
    }
    // No room for the rest: each still reports, now, so a caller paying per arrival gets it all.
    for (; launched < count; ++launched)
        if (callBack) callBack(amount);
}

// Goes through screen space: the source's world position is projected with the camera that draws
// it, then mapped into the target's rectangle with the target's camera. A source without a
// RectTransform counts as a world object seen by the main camera.
engine::Vector2 MoneySpawn::ConvertPoint(engine::Transform* source, engine::RectTransform* target) {
    if (source == nullptr || target == nullptr) return {};
    const engine::Canvas* targetCanvas = target->GetComponentInParent<engine::Canvas>(true);
    if (targetCanvas == nullptr) return {};
    const engine::Camera* targetCamera = CanvasCamera(*targetCanvas);
    const engine::Camera* sourceCamera = nullptr;
    if (source->GetComponent<engine::RectTransform>() != nullptr) {
        const engine::Canvas* canvas = source->GetComponentInParent<engine::Canvas>(true);
        sourceCamera = canvas != nullptr ? CanvasCamera(*canvas) : nullptr;
    } else {
        sourceCamera = engine::Camera::main();
    }
    const engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(sourceCamera, source->position());
    return engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*target, screen, targetCamera).value_or(engine::Vector2());
}

void MoneySpawn::Update() {
    if (activeCount <= 0) return;
    const float dt = engine::Time::deltaTime();
    // Runs from the end because a landing moves the last icon into the freed slot, and that icon
    // has already had its step this frame. Icons launched by a callback take slots at or above i,
    // so they wait for the next frame.
    for (int i = activeCount - 1; i >= 0; --i) {
        SpawnObject& item = activeObjects[static_cast<size_t>(i)];
        if (!item.isActive) continue;
        if (Step(item, dt)) DeactivateAndPool(item, i);
    }
}

bool MoneySpawn::Step(SpawnObject& item, float dt) {
    engine::RectTransform* rect = item.rectTransform.Get();
    if (rect == nullptr) return false;
    item.time += dt;
    const engine::Vector2 position = rect->anchoredPosition();
    item.speed = engine::Mathf::Clamp(item.speed + dt * acceleration, 0.0f, speedMax);
    rect->transform()->Rotate(engine::Vector3(0.0f, 0.0f, dt * item.rotationSpeed));
    const engine::Vector2 toEnd = item.endPoint - position;
    const float distance = toEnd.sqrMagnitude();
    if (item.time >= dirChangeTimeOut) {
        const engine::Vector2 aim = Unit(toEnd);
        if (item.moveDirect) {
            item.direction = aim;
        } else {
            const bool zero = aim.sqrMagnitude() == 0.0f || item.direction.sqrMagnitude() == 0.0f;
            const float angle = zero ? 0.0f : engine::Vector2::Angle(aim, item.direction);
            // Steering ends within 10 degrees of the aim or once the turn rate has passed 7. From
            // the default 2, growing by 7 a second, that takes about 0.7 seconds, which limits how
            // long an icon can circle its target. The blend still runs this frame; the direct aim
            // starts on the next.
            if (angle < steerDoneDegrees || item.directionChangeSpeed > maxTurnRate) item.moveDirect = true;
            item.directionChangeSpeed += maxTurnRate * dt;
            item.direction = Slerp(item.direction, aim, dt * item.directionChangeSpeed);
        }
    }
    const engine::Vector2 step = item.direction * (item.speed * dt * speedAdjust);
    rect->SetAnchoredPosition(position + step);
    // Both sides are squared lengths, the distance taken before the move. A step longer than the
    // remaining way counts as a landing, whatever its direction: with a step of 4 and 3 units
    // left, 16 exceeds 9 and the icon snaps to the end point; with 5 left, 16 is within 25 and it
    // flies on.
    if (step.sqrMagnitude() <= distance) return false;
    rect->SetAnchoredPosition(item.endPoint);
    return true;
}

void MoneySpawn::DeactivateAndPool(SpawnObject& item, int index) {
    SpawnObject landed = std::move(item);
    landed.isActive = false;
    landed.time = 0.0f;
    if (engine::GameObject* icon = landed.gameObject.Get()) icon->SetActive(false);
    const int last = activeCount - 1;
    // With 5 active and index 2, slot 4 moves into slot 2, slot 4 is cleared and activeCount
    // becomes 4, so the slots in use stay gapless. From here on item names another icon; use
    // landed instead.
    if (index != last) activeObjects[static_cast<size_t>(index)] = std::move(activeObjects[static_cast<size_t>(last)]);
    activeObjects[static_cast<size_t>(last)] = SpawnObject{};
    --activeCount;
    std::function<void(int)> callBack = landed.callBack;
    const int amount = landed.amount;
    // Cleared before pooling so that a waiting icon does not keep alive what the callback
    // captured.
    landed.callBack = nullptr;
    objectsPool[landed.spawnType].push_back(std::move(landed));
    // Runs last, when array, count and queue agree again, because the callback may call
    // SpawnMoney.
    if (callBack) callBack(amount);
}

// From a pitch of 1, three or more icons give ticks at 1.0, 1.1 and 1.2, 0.075 seconds apart, and
// leave the pitch at 1.3 for the closing tween to bring back. A launch before that continues from
// the raised pitch.
void MoneySpawn::PlaySpawnSound(int count) {
    const engine::Ref<MoneySpawn> self(this);
    engine::Sequence sequence = engine::Tweens::Sequence();
    for (int i = 0; i < std::min(count, maxSoundTicks); ++i) {
        sequence.AppendCallback([self] {
            MoneySpawn* spawn = self.Get();
            if (spawn == nullptr) return;
            if (AudioManager* audio = AudioManager::Instance())
                if (engine::AudioSource* source = audio->GetAudioSourceByType(AudioManager::SoundTypes::UISpawn, spawn->gameObject(), true)) {
                    source->pitch = spawn->pitch;
                    source->Play();
                }
            spawn->pitch = engine::Mathf::Clamp(spawn->pitch + spawn->pitchDelta, 0.0f, spawn->maxPitch);
        });
        sequence.AppendInterval(soundTickSeconds);
    }
    sequence.AppendCallback([self] {
        MoneySpawn* spawn = self.Get();
        if (spawn == nullptr) return;
        // Stops the return begun by an earlier launch, so that two tweens do not write the pitch
        // at once.
        spawn->pitchTween.Kill();
        spawn->pitchTween = engine::Tweens::To(spawn, &MoneySpawn::pitch, 1.0f, pitchBackSeconds, "pitch");
    });
}
