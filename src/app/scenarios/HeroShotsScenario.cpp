#include "app/scenarios/GameScenarios.h"

#include <algorithm>
#include <memory>
#include <string>

#include "app/scenarios/ScenarioSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/AssetRef.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ExploderOption.h"
#include "engine/physics/MeshExploder.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/level/GameManager.h"
#include "game/core/services/ConsentAutoAnswer.h"
#include "game/hero/shots/Buck.h"
#include "game/hero/vehicles/Hero.h"
#include "game/hero/shots/HeroBullet.h"
#include "game/hero/shots/LaserChain.h"
#include "game/hero/level/LevelContainer.h"
#include "game/hero/catalogue/WeaponTemplates.h"

namespace {

using engine::Vector3;
using Kind = WeaponTemplates::TemplateName;

constexpr int lobbyFramesBeforeFire = 10; // the level's components have started and the tank is built
constexpr int framesFromBlastToTracer = 6; // the pieces fly apart and the blast still glows
constexpr int tracerFramesInPicture = 2;   // the tracer is in flight with its streak behind it
const Vector3 cratePlace{-2.5f, 0.9f, 6.0f};
const Vector3 tracerAim{12.0f, 2.2f, 22.0f}; // past the right-hand enemy, so it is still flying

struct ShotsTrace {
    int lobbyFrames = 0;
    int framesSinceBlast = -1; // -1: the shell has not burst yet
    int framesSinceTracer = -1;
    engine::Ref<HeroBullet> shell;
    engine::Ref<HeroBullet> tracer;
    engine::Ref<engine::GameObject> crate;
};

// A supply crate that bursts into pieces when a shell hits it.
engine::GameObject* Crate() {
    engine::GameObject* crate = engine::GameObject::Create("Crate");
    crate->SetTag("Exploder");
    crate->transform()->SetPosition(cratePlace);
    crate->transform()->SetLocalScale(Vector3(1.8f, 1.8f, 1.8f));
    crate->AddComponent<engine::BoxCollider>();
    crate->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::SharedPrimitive(engine::PrimitiveType::Cube));
    crate->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::AssetRef<engine::Material>("StandIn/Materials/Building").Get());
    auto* option = crate->AddComponent<engine::ExploderOption>();
    option->fragmentCount = 27;
    option->fragmentMass = 2.0f;
    option->useLocalForce = true;
    option->force = 500.0f;
    option->centralExplosion = true;
    return crate;
}

HeroBullet* FireAt(Kind kind, Vector3 target) {
    const Hero* hero = Hero::Instance();
    const WeaponTemplates* catalogue = WeaponTemplates::Instance();
    const WeaponTemplates::Weapon* record = catalogue != nullptr ? catalogue->GetWeaponeTemplate(kind) : nullptr;
    const engine::GameObject* muzzle = hero != nullptr ? hero->FirePoint() : nullptr;
    if (record == nullptr || muzzle == nullptr) return nullptr;
    HeroBullet::LaunchSettings aim;
    aim.position = muzzle->transform()->position();
    aim.direction = (target - aim.position).normalized();
    aim.rotation = engine::Quaternion::LookRotation(aim.direction);
    aim.raycastHit.point = target;
    return HeroBullet::Launch(*record, aim);
}

bool FireAndHold(ShotsTrace& trace) {
    if (trace.framesSinceTracer >= 0) return ++trace.framesSinceTracer >= tracerFramesInPicture;
    if (trace.framesSinceBlast >= 0) {
        if (++trace.framesSinceBlast < framesFromBlastToTracer) return false;
        trace.tracer = FireAt(Kind::Standart_fast, tracerAim);
        trace.framesSinceTracer = 0;
        return false;
    }
    if (trace.shell) {
        if (trace.shell->isStart) return false;
        trace.framesSinceBlast = 0;
        return false;
    }
    if (scenarios::ActiveBuildIndex() != scenarios::firstLevelScene || GameManager::gameState() != GameManager::GameState::Lobby) return false;
    if (++trace.lobbyFrames < lobbyFramesBeforeFire) return false;
    trace.crate = Crate();
    trace.shell = FireAt(Kind::Standart, cratePlace);
    return !trace.shell; // nothing to fire with: the check says why
}

int EffectsUnderTheLevel(const std::string& name) {
    const LevelContainer* level = LevelContainer::Instance();
    if (level == nullptr) return 0;
    int n = 0;
    for (const auto& child : level->gameObject()->children()) n += child->name() == name + "(Clone)" ? 1 : 0;
    return n;
}

ScenarioResult Check(const ShotsTrace& trace) {
    if (trace.framesSinceBlast < 0) return {false, "the tank's shell never burst"};
    if (!trace.crate || trace.crate->activeSelf()) return {false, "the crate was not cut into pieces"};
    const engine::MeshExploder* exploder = engine::MeshExploder::Current();
    if (exploder == nullptr || exploder->activeFragmentCount() < 20) return {false, "the crate's pieces are not flying"};
    if (EffectsUnderTheLevel("Explosion") != 1) return {false, "the shell's blast is not shown"};
    const HeroBullet* tracer = trace.tracer.Get();
    if (tracer == nullptr || !tracer->isStart) return {false, "the tracer is not in flight"};
    const engine::LineRenderer* streak = tracer->lineRenderer.Get();
    if (streak == nullptr || !streak->enabled()) return {false, "the tracer shows no streak"};
    return {true, "a shell burst a crate into " + std::to_string(exploder->activeFragmentCount()) +
                      " pieces with its blast, and a tracer flies with its streak"};
}

// The special weapons, each at its own mark, timed so the last frame shows them all at once:
// the buckshot's pellets bursting, the flower's rockets rising out of an enemy, the chain laser
// jumping on from a second enemy and a laser beam fresh on a third.
struct SpecialShot {
    Kind kind;
    int frame;  // frames after the first shot
    int target; // an enemy of the level, or -1 for the ground ahead of the tank
};
constexpr SpecialShot specialShots[] = {
    {Kind::BuckShot, 0, -1}, {Kind::ChainLaser, 24, 1}, {Kind::LaserHomingRockets, 36, 0}, {Kind::Laser, 42, 2}};
constexpr int specialFramesInPicture = 46;
const Vector3 buckshotAim{-1.5f, 0.0f, 7.0f};

struct SpecialTrace {
    int lobbyFrames = 0;
    int framesSinceFirst = -1;
    int pellets = 0;
    int hops = 0;
    int rockets = 0;
    engine::Ref<HeroBullet> laser;
};

Vector3 AimOf(int target) {
    const GameManager::Registry& tanks = GameManager::tanks();
    if (target < 0 || static_cast<std::size_t>(target) >= tanks.size() || !tanks[static_cast<std::size_t>(target)]) return buckshotAim;
    return tanks[static_cast<std::size_t>(target)]->transform()->position() + Vector3(0.0f, 0.8f, 0.0f);
}

void CountUnderTheLevel(SpecialTrace& trace) {
    const LevelContainer* level = LevelContainer::Instance();
    if (level == nullptr) return;
    int pellets = 0;
    int hops = 0;
    int rockets = 0;
    for (const auto& child : level->gameObject()->children()) {
        pellets += child->GetComponent<Buck>() != nullptr ? 1 : 0;
        hops += child->GetComponentInChildren<LaserChain>(true) != nullptr ? 1 : 0;
        const HeroBullet* shot = child->GetComponentInChildren<HeroBullet>(true);
        rockets += shot != nullptr && shot->WeaponTemplate() != nullptr && shot->WeaponTemplate()->templateName == Kind::HomingRocket3 ? 1 : 0;
    }
    trace.pellets = std::max(trace.pellets, pellets);
    trace.hops = std::max(trace.hops, hops);
    trace.rockets = std::max(trace.rockets, rockets);
}

bool FireSpecialShots(SpecialTrace& trace) {
    if (trace.framesSinceFirst < 0) {
        if (scenarios::ActiveBuildIndex() != scenarios::firstLevelScene || GameManager::gameState() != GameManager::GameState::Lobby) return false;
        if (++trace.lobbyFrames < lobbyFramesBeforeFire) return false;
    }
    ++trace.framesSinceFirst;
    for (const SpecialShot& shot : specialShots) {
        if (shot.frame != trace.framesSinceFirst) continue;
        HeroBullet* fired = FireAt(shot.kind, AimOf(shot.target));
        if (fired == nullptr) return true; // nothing to fire with: the check says why
        if (shot.kind == Kind::Laser) trace.laser = fired;
    }
    CountUnderTheLevel(trace);
    return trace.framesSinceFirst >= specialFramesInPicture;
}

ScenarioResult Check(const SpecialTrace& trace) {
    if (trace.framesSinceFirst < specialFramesInPicture) return {false, "a special weapon could not be fired"};
    const WeaponTemplates* catalogue = WeaponTemplates::Instance();
    const WeaponTemplates::Weapon* buckshot = catalogue != nullptr ? catalogue->GetWeaponeTemplate(Kind::BuckShot) : nullptr;
    const WeaponTemplates::Weapon* flower = catalogue != nullptr ? catalogue->GetWeaponeTemplate(Kind::LaserHomingRockets) : nullptr;
    if (buckshot == nullptr || trace.pellets != buckshot->bucksNumber) return {false, "the buckshot threw " + std::to_string(trace.pellets) + " pellets"};
    if (trace.hops < 1) return {false, "the chain laser made no hop"};
    if (flower == nullptr || trace.rockets != flower->rocketsNumber) return {false, "the flower released " + std::to_string(trace.rockets) + " rockets"};
    const HeroBullet* laser = trace.laser.Get();
    const engine::LineRenderer* beam = laser != nullptr ? laser->lineRenderer.Get() : nullptr;
    if (beam == nullptr || !beam->enabled()) return {false, "the laser shows no beam"};
    return {true, "the buckshot threw " + std::to_string(trace.pellets) + " pellets, the chain laser hopped on, the flower released " +
                      std::to_string(trace.rockets) + " rockets and the laser's beam shows"};
}

} // namespace

// The tank of level 1 fires its special weapons one after another; the run ends with all of them
// in the air, so a --screenshot shows the pellets, the chain's beams, the rockets and a laser beam.
Scenario HeroSpecialShotsScenario() {
    const auto trace = std::make_shared<SpecialTrace>();
    Scenario scenario;
    scenario.name = "hero_special_shots";
    scenario.description = "boots into level 1 and fires the buckshot, the chain laser, the rocket-flower laser and a laser, "
                           "ending with all of them in the picture (with --screenshot: pellets, chain beams, rockets, a laser beam)";
    scenario.prepare = [](const std::filesystem::path&) { ConsentAutoAnswerSetting::Set(ConsentAutoAnswer::Accept); };
    scenario.done = [trace] { return FireSpecialShots(*trace); };
    scenario.maxSeconds = 30.0f;
    scenario.check = [trace](engine::World&, const std::filesystem::path&) { return Check(*trace); };
    return scenario;
}

// The tank of level 1 fires a shell that bursts a crate, then a tracer over the enemies; the run
// ends with the tracer in flight, so a --screenshot shows a shot, its streak, the blast and the
// flying pieces.
Scenario HeroShotsScenario() {
    const auto trace = std::make_shared<ShotsTrace>();
    Scenario scenario;
    scenario.name = "hero_shots";
    scenario.description = "boots into level 1, fires the tank's shell at a crate that bursts into pieces, then a tracer over the "
                           "enemies, and ends with the tracer in flight (with --screenshot: the shot, its streak, the blast and the pieces)";
    scenario.prepare = [](const std::filesystem::path&) { ConsentAutoAnswerSetting::Set(ConsentAutoAnswer::Accept); };
    scenario.done = [trace] { return FireAndHold(*trace); };
    scenario.maxSeconds = 30.0f;
    scenario.check = [trace](engine::World&, const std::filesystem::path&) { return Check(*trace); };
    return scenario;
}
