/*
 * Applies the wreckage rules by passing the work on: the level container records and relayers a
 * piece, and the explosion helper prepares the fragment material.
 */
#include "fight/kit/TopViewDebris.h"

#include "engine/core/GameObject.h"
#include "game/core/level/GameLayers.h"
#include "game/ground/kit/ExplosionHelper.h"
#include "game/hero/level/LevelContainer.h"

void TopViewDebris::Mark(engine::GameObject& piece) {
    LevelContainer::AddBrokenPart(&piece);
    piece.SetTag(debrisTag);
    LevelContainer::SetLayer(&piece, GameLayers::BrknParts, true);
}

void TopViewDebris::UpdateFragmentCrushMaterial(engine::ExploderOption& explodeObject) {
    ExplosionHelper::UpdateFragmentCrushMaterial(explodeObject);
}
