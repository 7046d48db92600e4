/*
 * Supplies the parts that ground enemies share: joining and leaving the level's registry, the
 * alarm handshake, target picking, the off-screen arrow, the health bar and the wreck. Each piece
 * holds its own small state or none, and the owner decides when to call it. The scene objects they
 * use are kept as references and tested at each use, so an enemy without a bar or an arrow still
 * works. In a wreck, BreakApart yields the list of parts that AddForceToBrokenParts later pushes.
 */
#include "game/ground/kit/EnemyMachinery.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Template.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/base/Random.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/level/GameLayers.h"
#include "game/core/level/ILevelHud.h"
#include "game/hero/camera/CameraController.h"
#include "game/hero/vehicles/Hero.h"
#include "game/hero/level/LevelContainer.h"
#include "game/hero/level/SomeHelper.h"
#include "game/hero/level/TargetsContainer.h"
#include "game/hero/shots/Damage.h"

// ---- 1. Registration ----

bool EnemyRegistration::IsListed(const GameManager::Registry& registry, const engine::GameObject* enemy) {
    return std::any_of(registry.begin(), registry.end(), [enemy](const auto& entry) { return entry.Get() == enemy; });
}

void EnemyRegistration::Join(GameManager::Registry& registry, engine::GameObject* enemy) {
    if (GameManager* manager = GameManager::Instance()) manager->maxEnemysOnLevel += 1;
    // The list takes an enemy once, however often it joins, while the level's total above grows
    // with each call.
    if (enemy != nullptr && !IsListed(registry, enemy)) registry.emplace_back(enemy);
    // Comes last, so the text is refreshed after the newcomer has been entered.
    if (ILevelHud* hud = ILevelHud::Current()) hud->UpdateLeftTanksText();
}

void EnemyRegistration::Leave(GameManager::Registry& registry, engine::GameObject* enemy) {
    if (Hero* hero = Hero::Instance()) hero->SetKilledEnemys(hero->KilledEnemys() + 1);
    std::erase_if(registry, [enemy](const auto& entry) { return entry.Get() == enemy; });
    // Must follow the kill count and the removal, so that the check sees the level without this
    // enemy.
    if (GameManager* manager = GameManager::Instance()) manager->CheckLeftEnemys();
}

// ---- 2. Alarm ----

void EnemyAlarm::Subscribe(std::function<void()> onFirstShoot, std::function<void()> onStopShoot) {
    // The subscription lives as long as this member: assigning a new one replaces the old, and
    // Reset in Unsubscribe ends it.
    firstShoot = engine::ScopedSubscription(GameManager::FirstShoot(), std::move(onFirstShoot));
    stopShootEvent = engine::ScopedSubscription(GameManager::StopShoot(), std::move(onStopShoot));
}

void EnemyAlarm::Unsubscribe() {
    firstShoot.Reset();
    stopShootEvent.Reset();
}

// True only for the call that should start the delay. Raise gives true, a second Raise false,
// Wake(false) then true, and any Raise after that false again, because isAlarm stays set.
bool EnemyAlarm::Raise() {
    if (isAlarm || pending) return false;
    pending = true;
    return true;
}

bool EnemyAlarm::Wake(bool dead) {
    pending = false;
    // pending is already cleared here, but isAlarm stays false, so an enemy that died during the
    // delay does not begin to fight.
    if (dead) return false;
    isAlarm = true;
    return true;
}

// ---- 3. Freeze ----

bool EnemyFrozen(bool stopShoot, bool dead) {
    const GameManager::GameState state = GameManager::gameState();
    // Merging freezes every enemy through the game state; stopShoot and dead freeze just the
    // caller.
    return state == GameManager::GameState::Merge || state == GameManager::GameState::GetMergeNewTank || stopShoot || dead;
}

// ---- 5. Hit and miss points ----

bool EnemyAim::HeroInCover() {
    const CameraController* camera = CameraController::Instance();
    return camera != nullptr && camera->IsInCover();
}

EnemyAim::Pick EnemyAim::PickTarget() {
    Pick pick;
    const TargetsContainer* targets = TargetsContainer::Instance();
    const bool inCover = HeroInCover();
    // Set even when no point is found, so the caller can still compare the pick with the hero's
    // cover.
    pick.isTankTarget = !inCover;
    const engine::GameObject* container = targets == nullptr ? nullptr : (inCover ? targets->MissPoints() : targets->TargetPoints());
    if (container == nullptr) return pick;
    const int count = container->transform()->childCount();
    if (count <= 0) return pick;
    // The index must stay below count, so the upper bound of the draw has to be exclusive: with 4
    // children it gives 0 to 3.
    pick.point = container->transform()->GetChild(engine::Random::Range(0, count));
    return pick;
}

bool EnemyAim::CheckIfCanShoot(engine::Vector3 from, engine::Vector3 to) {
    int mask = GameLayers::ShotLayers();
    // Miss colliders matter only while the hero is in cover. With him in the open they are taken
    // out of the mask, so they cannot stand in for the real obstacle behind them.
    if (!HeroInCover()) mask &= ~(1 << GameLayers::MissCollider);
    const engine::Vector3 direction = (to - from).normalized();
    const std::optional<engine::RaycastHit> hit = engine::Physics::SphereCast(from, castRadius, direction, castLength, mask);
    // Nothing in the way counts as a clear shot. Otherwise the first thing struck decides: the
    // hero, the ground or a miss point allow it, anything else, such as another enemy, blocks it.
    if (!hit) return true;
    const engine::Collider* collider = hit->collider.Get();
    if (collider == nullptr) return true;
    const engine::GameObject* object = collider->gameObject();
    return object->CompareTag("Hero tank") || object->CompareTag("Ground") || object->CompareTag("MissPoint");
}

float EnemyAim::Angle(engine::Vector3 a, engine::Vector3 b) {
    // A zero vector has no direction, so it counts as aligned. A caller that compares the result
    // with a limit then goes on instead of waiting for an angle that cannot be computed.
    if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return 0.0f;
    return engine::Vector3::Angle(a, b);
}

// ---- 6. Burst fire ----

int BurstGuns::Choose(int gunFireId, bool leftThere, bool rightThere) {
    // The order of the two tests lets a missing left gun fall through to the right one. With id 0
    // and both gone, the id becomes 1 here and none below; with id 1 and only the left there, it
    // becomes 0.
    if (gunFireId == 0 && !leftThere) gunFireId = 1;
    if (gunFireId == 1 && !rightThere) gunFireId = leftThere ? 0 : none;
    return gunFireId;
}

// ---- 7. Off-screen arrow ----

float OffScreenArrow::Alpha(float d) {
    if (d < 380.0f) return 0.0f;
    if (d > 500.0f) return 1.0f;
    // Linear fade between the two limits: a distance of 440 gives 0.0083 * 440 - 3.16 = 0.492, and
    // just under 500 it is about 0.99.
    return 0.0083f * d - 3.16f;
}

void OffScreenArrow::Init() {
    ILevelHud* hud = ILevelHud::Current();
    engine::GameObject* container = hud != nullptr ? hud->ArrowContainer() : nullptr;
    const auto* original = engine::Resources::Load<engine::Template>(templatePath);
    // Leaves both references empty, and Update and Hide then do nothing.
    if (container == nullptr || original == nullptr) return;
    engine::GameObject* made = engine::Instantiate(*original, container->transform());
    if (made == nullptr) return;
    arrow = made;
    auto* group = made->GetComponent<engine::CanvasGroup>();
    if (group == nullptr) group = made->AddComponent<engine::CanvasGroup>();
    // Invisible from the start, until Update computes an alpha from the enemy's place on the
    // screen.
    group->alpha = 0.0f;
    canvasGroupArrow = group;
}

void OffScreenArrow::Update(const engine::Camera& camera, engine::Vector3 world, float dt) {
    engine::GameObject* shown = arrow.Get();
    engine::CanvasGroup* group = canvasGroupArrow.Get();
    if (shown == nullptr || group == nullptr) return;
    const engine::Vector3 s = camera.WorldToScreenPoint(world);
    engine::Vector3 c = camera.ViewportToScreenPoint({0.5f, 0.5f, s.z});
    // Equal depths make the distance below a purely flat one, from the screen's centre to the
    // enemy in screen units.
    c.z = s.z;
    // Measured from the screen's right: an enemy straight to the right gives 0 degrees, one
    // straight above 90.
    const float degrees = std::atan2(s.y - c.y, s.x - c.x) * engine::Mathf::Rad2Deg;
    engine::Transform* t = shown->transform();
    t->SetRotation(engine::Quaternion::Slerp(t->rotation(), engine::Quaternion::Euler(0.0f, 0.0f, degrees), 4.0f * dt));
    group->alpha = Alpha(engine::Vector3::Distance(s, c));
}

void OffScreenArrow::Hide() {
    if (engine::CanvasGroup* group = canvasGroupArrow.Get()) group->alpha = 0.0f;
}

// ---- 8. Health bar ----

bool EnemyHealthBar::Init(engine::Transform& enemy, int barIndex) {
    if (barIndex < 0 || barIndex >= enemy.childCount()) return false;
    engine::Transform* bar = enemy.GetChild(barIndex);
    // Three children are needed because indices 1 and 2 are read below. On false the references
    // stay empty and Show returns early.
    if (bar->childCount() < 3) return false;
    healthBar = bar->gameObject();
    _red = bar->GetChild(2);
    _orange = bar->GetChild(1);
    bar->gameObject()->SetActive(false);
    return true;
}

void EnemyHealthBar::Show(int health, float startHealth) {
    engine::GameObject* bar = healthBar.Get();
    if (bar == nullptr) return;
    *isHealthBarOn = true;
    // The callback may outlive this bar, so it holds the flag weakly: if the bar is gone, lock
    // gives null and nothing is written.
    const std::weak_ptr<bool> flag = isHealthBarOn;
    // The running sequence is handed in and replaced by the returned one, so healthSequence refers
    // to the latest display and Hide can kill it.
    healthSequence = SomeHelper::ShowHealthBar(_orange.Get(), _red.Get(), health, Damage::Truncate(startHealth), bar, healthSequence,
                                               [flag] {
                                                   if (const std::shared_ptr<bool> on = flag.lock()) *on = false;
                                               });
}

void EnemyHealthBar::FaceCamera() {
    engine::GameObject* bar = healthBar.Get();
    const CameraController* camera = CameraController::Instance();
    const engine::Camera* main = camera != nullptr ? camera->MainCamera() : nullptr;
    if (!*isHealthBarOn || bar == nullptr || main == nullptr) return;
    // Copies the camera's rotation instead of looking at its position, which keeps the bar
    // parallel to the screen wherever the enemy stands.
    bar->transform()->SetRotation(main->transform()->rotation());
}

void EnemyHealthBar::Hide() {
    // Stopped before the bar is switched off, so no animation goes on working on a hidden bar.
    healthSequence.Kill();
    *isHealthBarOn = false;
    if (engine::GameObject* bar = healthBar.Get()) bar->SetActive(false);
}

// ---- 9. Damage and death ----

bool EnemyDeath::AcceptHit(float& hitTime, bool dead) {
    // The time stamp is tested before the death, so a hit on a dead enemy is still checked against
    // it and then refused.
    if (!Damage::AcceptHitAt(hitTime, engine::Time::time())) return false;
    return !dead;
}

engine::Rigidbody* EnemyDeath::AddToBrokenPartsList(engine::GameObject* part, bool setParent) {
    if (part == nullptr) return nullptr;
    if (setParent) {
        const LevelContainer* container = LevelContainer::Instance();
        if (engine::GameObject* parts = container != nullptr ? container->PartsContainer() : nullptr)
            part->transform()->SetParent(parts->transform(), true);
    }
    LevelContainer::AddBrokenPart(part);
    auto* body = part->GetComponent<engine::Rigidbody>();
    // A part may already have a body, for instance from an earlier call, and that one is reused.
    if (body == nullptr) body = part->AddComponent<engine::Rigidbody>();
    LevelContainer::AddLastForce(body);
    body->SetMass(LevelContainer::debrisMass);
    return body;
}

// Finds or builds the burnt version of a material. Equal inputs give an equal key, so ten parts
// with one texture share a single material instead of making ten.
engine::Material* EnemyDeath::CrashMaterials::For(const engine::Material* current) const {
    if (crashTemplate == nullptr) return nullptr;
    engine::Texture* main = current != nullptr ? current->mainTexture() : nullptr;
    std::string path = "EnemyWreck/" + crashTemplate->shader() + "#" +
                       std::to_string(reinterpret_cast<std::uintptr_t>(crashTemplate->GetTexture("_CrashTex"))) + "#";
    const engine::Color tint = crashTemplate->color();
    // The tint enters the key only for parts without a texture, as only their material is coloured
    // by it. A texture without a path is told apart by its instance id.
    path += main != nullptr ? (!main->path().empty() ? main->path() : "texture" + std::to_string(main->GetInstanceID()))
                            : "none#" + std::to_string(tint.r) + "," + std::to_string(tint.g) + "," + std::to_string(tint.b) + "," +
                                  std::to_string(tint.a);
    if (auto* known = dynamic_cast<engine::Material*>(engine::Resources::TryLoad(path))) return known;
    auto material = std::make_unique<engine::Material>(crashTemplate->shader());
    material->SetTexture("_MainTex", main);
    material->SetTexture("_CrashTex", crashTemplate->GetTexture("_CrashTex"));
    if (main == nullptr) material->SetColor(tint); // colour-only parts burn dark rather than go white
    // The raw pointer is taken before the move, since Register receives the ownership and leaves
    // the local pointer empty.
    engine::Material* made = material.get();
    engine::Resources::Register(path, std::move(material));
    return made;
}

std::vector<engine::Ref<engine::GameObject>> EnemyDeath::BreakApart(engine::GameObject& root, const CrashMaterials& materials) {
    std::vector<engine::Ref<engine::GameObject>> parts;
    std::vector<engine::Ref<engine::MeshRenderer>> renderers;
    // Inactive children are included. The list is complete before any part is changed, and it
    // holds references, so a renderer that disappears during the loop is skipped.
    for (engine::MeshRenderer* renderer : root.GetComponentsInChildren<engine::MeshRenderer>(true)) renderers.emplace_back(renderer);
    for (const auto& entry : renderers) {
        engine::MeshRenderer* renderer = entry.Get();
        if (renderer == nullptr) continue;
        engine::GameObject* part = renderer->gameObject();
        // A loose part needs a shape to collide with; one that has its own box keeps it.
        if (part->GetComponent<engine::BoxCollider>() == nullptr) part->AddComponent<engine::BoxCollider>();
        (void)AddToBrokenPartsList(part, false);
        parts.emplace_back(part);
        // Changes the material of this renderer only. With no crash template For gives null and
        // the part keeps its look.
        if (engine::Material* burnt = materials.For(renderer->sharedMaterial())) renderer->SetSharedMaterial(burnt);
    }
    return parts;
}

void EnemyDeath::Boom(engine::Vector3 at) {
    const auto* original = engine::Resources::Load<engine::Template>(boomPath);
    if (original == nullptr) return;
    const LevelContainer* container = LevelContainer::Instance();
    // Raised by one unit above the given point and placed under the level, so removing the enemy
    // does not take the effect away.
    engine::GameObject* effect = engine::Instantiate(*original, at + engine::Vector3::up, engine::Quaternion::identity,
                                                     container != nullptr ? container->transform() : nullptr);
    if (effect != nullptr) engine::Object::Destroy(effect, boomSeconds);
}

// The list is taken by value because the routine outlives the call that starts it; a reference
// could point to a list that no longer exists after the wait.
engine::Routine EnemyDeath::AddForceToBrokenParts(std::vector<engine::Ref<engine::GameObject>> parts, engine::Vector3 position,
                                                  float power) {
    co_await engine::WaitForFixedUpdate{};
    for (const auto& entry : parts) {
        // Looked up after the wait, as a part may have been destroyed in between; such a part, or
        // one without a body, gets no push.
        engine::GameObject* part = entry.Get();
        auto* body = part != nullptr ? part->GetComponent<engine::Rigidbody>() : nullptr;
        if (body != nullptr) body->AddExplosionForce(power, position, pushRadius, pushUpwards, engine::ForceMode::Impulse);
    }
}
