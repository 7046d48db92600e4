#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/core/level/GameManager.h"
#include "game/hero/HeroTestSupport.h"
#include "game/hero/level/TargetsContainer.h"

namespace groundtest {

// The fight around the enemy under test: the game core, another registered enemy (so the level
// goes on after a kill) and the level's targets with one hit point at `hit` and one miss point
// at `miss`. The caller starts the fight once its scene stands.
inline TargetsContainer* EnemyFight(engine::Vector3 hit, engine::Vector3 miss) {
    engine::GameObject::Create("Core")->AddComponent<GameManager>();
    GameManager::tanks().emplace_back(engine::GameObject::Create("Another enemy"));
    return herotest::Spawn<TargetsContainer>("Targets", [hit, miss](TargetsContainer& t) {
        t.targetPoints = engine::GameObject::Create("TargetPoints", t.transform());
        engine::GameObject::Create("Hit 1", t.targetPoints.Get()->transform())->transform()->SetPosition(hit);
        t.missPoints = engine::GameObject::Create("MissPoints", t.transform());
        engine::GameObject::Create("Miss 1", t.missPoints.Get()->transform())->transform()->SetPosition(miss);
    });
}

} // namespace groundtest
