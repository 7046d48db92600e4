/*
 * Registers the animation components and asset loaders under the type names that files use. A
 * static flag turns every call after the first into a no-op.
 */
#include "engine/anim/AnimationTypes.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/data/AssetTypeRegistry.h"
#include "engine/data/ComponentRegistry.h"

namespace engine {

void RegisterAnimationTypes() {
    // The asset registry complains about kinds registered twice.
    static bool registered = false;
    if (registered) return;
    registered = true;
    ComponentRegistry::Register<Animator>("Animator");
    ComponentRegistry::Register<Animation>("Animation");
    // Load also checks the clip, so a file with a fault yields null instead of an asset.
    AssetTypeRegistry::RegisterLoader("AnimationClip", &AnimationClip::Load);
    AssetTypeRegistry::RegisterLoader("AnimatorController", &AnimatorController::Load);
}

} // namespace engine
