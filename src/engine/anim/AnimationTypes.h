#pragma once

namespace engine {

// Makes the animation components ("Animator", "Animation") and assets ("AnimationClip",
// "AnimatorController") known to scene, template and content files. Safe to call again.
void RegisterAnimationTypes();

} // namespace engine
