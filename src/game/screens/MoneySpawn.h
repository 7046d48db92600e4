#pragma once
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/AssetRef.h"
#include "engine/data/ComponentFields.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

// The pooled fly-out of coin and oil icons that every paying screen uses: icons leave one point
// of the screen in random directions, bend towards a target (as a rule a counter) and report each
// arrival. It sits on a rectangle inside a canvas; the icons are its children and move in its
// local space. It only moves pictures: the caller keeps the money and counts it up as the
// callbacks come.
//
// Every icon asked for reports once: an icon that finds no room among the 100 in flight reports
// at once, so a caller that pays per arrival is always paid in full. Icons still in flight when
// the scene ends report nothing.
class MoneySpawn : public engine::Behaviour {
public:
    enum class SpawnTypes : int { Money = 0, Oil = 1 };
    static constexpr int maxActive = 100;
    static constexpr int poolStart = 20; // icons made per kind at start

    // One icon picture of a kind (scene data): its sprite, or without art a tinted rectangle of
    // `size` (0 keeps the sprite's own size); `color` tints either.
    struct SpawnSprite {
        SpawnTypes type = SpawnTypes::Money;
        engine::AssetRef<engine::Sprite> sprite;
        engine::Color color = engine::Color::white;
        engine::Vector2 size;
        ENGINE_FIELDS(SpawnSprite, type, sprite, color, size)
    };

    // One pooled icon.
    struct SpawnObject {
        engine::Ref<engine::GameObject> gameObject;
        engine::Vector2 direction;
        float speed = 0.0f;
        float rotationSpeed = 0.0f;
        bool moveDirect = false;
        engine::Vector2 startPoint;
        engine::Vector2 endPoint;
        SpawnTypes spawnType = SpawnTypes::Money;
        float time = 0.0f;
        float directionChangeSpeed = 0.0f;
        engine::Ref<engine::RectTransform> rectTransform;
        std::function<void(int)> callBack;
        int amount = 0;
        bool isActive = false;
    };

    // Scene data
    std::vector<SpawnSprite> sprites;
    float speed = 100.0f;
    float speedMax = 200.0f;
    float directionChangeSpeed = 2.0f;
    float rotateSpeed = 90.0f;
    float dirChangeTimeOut = 0.4f; // seconds the launch direction holds
    float acceleration = 50.0f;    // per second
    ENGINE_COMPONENT(MoneySpawn, sprites, speed, speedMax, directionChangeSpeed, rotateSpeed, dirChangeTimeOut, acceleration)

    // The spawn sound's pitch: up by pitchDelta a tick to maxPitch, back to 1 over a second.
    float pitch = 1.0f;
    float maxPitch = 1.75f;
    float pitchDelta = 0.1f;
    float speedAdjust = 1.0f; // screen height / 1920

    // Launches `count` icons from `startPoint` to `endPoint` (UI elements or world objects) and
    // returns at once; `callBack` runs once per icon with `amount`.
    void SpawnMoney(engine::Transform* startPoint, engine::Transform* endPoint, int count, SpawnTypes spawnType = SpawnTypes::Money,
                    std::function<void(int)> callBack = {}, int amount = 0, engine::Vector2 randomPos = {}, float speedMult = 1.0f,
                    bool withSound = true);

    // Queries (tests and the developer overlay)
    [[nodiscard]] int ActiveCount() const { return activeCount; }
    [[nodiscard]] const SpawnObject& Active(int index) const { return activeObjects[static_cast<size_t>(index)]; }
    [[nodiscard]] int PooledCount(SpawnTypes type) const;
    [[nodiscard]] int CreatedCount(SpawnTypes type) const;

    // `source`'s position as a point in `target`'s local space; (0, 0) without a canvas above `target`.
    [[nodiscard]] static engine::Vector2 ConvertPoint(engine::Transform* source, engine::RectTransform* target);

    // Lifecycle
    void Start() override;
    void Update() override;

private:
    void Init(SpawnTypes type);
    [[nodiscard]] engine::Sprite* GetSprite(SpawnTypes type);
    [[nodiscard]] const SpawnSprite* Picture(SpawnTypes type) const;
    SpawnObject CreateNewObject(SpawnTypes type);
    SpawnObject GetObject(SpawnTypes type);
    void PlaySpawnSound(int count);
    void DeactivateAndPool(SpawnObject& item, int index);
    // One frame of flight; true when the icon landed.
    bool Step(SpawnObject& item, float dt);

    std::array<SpawnObject, maxActive> activeObjects{};
    int activeCount = 0;
    std::map<SpawnTypes, std::deque<SpawnObject>> objectsPool;
    std::map<SpawnTypes, engine::AssetRef<engine::Sprite>> spriteCache;
    std::map<SpawnTypes, int> created;
    engine::Tween pitchTween;
};
