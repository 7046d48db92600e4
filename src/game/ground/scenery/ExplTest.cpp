/*
 * Registers the explosion under a name in Awake so that Start can schedule it by that same name.
 */
#include "game/ground/scenery/ExplTest.h"

#include "engine/core/Transform.h"
#include "game/ground/kit/ExplosionHelper.h"
#include "game/hero/shots/Damage.h"
#include "game/hero/vehicles/Hero.h"

void ExplTest::Awake() { RegisterOperation("ExplosText", [this] { ExplosText(); }); }

void ExplTest::Start() { Invoke("ExplosText", delaySeconds); }

void ExplTest::ExplosText() {
    // Read when the blast fires; without a hero the damage is 0.
    const Hero* hero = Hero::Instance();
    const int damage = hero != nullptr ? Damage::Truncate(hero->damage) : 0;
    ExplosionHelper::ExplosionHit(blastRadius, transform()->position(), damage);
}
