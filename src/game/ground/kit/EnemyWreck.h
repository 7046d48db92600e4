#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/core/sound/AudioManager.h"
#include "game/ground/kit/EnemyMachinery.h"

// The break-up of the static gun enemies (the turret and the anti-aircraft gun): their pieces go
// under the level's parts container at once and are pushed at the end of the frame.
class EnemyWreck {
public:
    enum class KeepBase { No, Yes };

    // The level container's node, or null without one.
    [[nodiscard]] static engine::Transform* LevelRoot();
    // A one-shot sound of `type` on `owner` (nothing without the audio manager).
    static void PlayOn(engine::GameObject* owner, AudioManager::SoundTypes type);

    // Every mesh renderer under `root` but those under `skip` (the hidden health bar) gets its
    // wreck material (of `crashTemplate`); then, unless `keepBase` and its object's name holds "Base", a box collider
    // and a rigid body where missing, and it goes to the broken-parts list under the parts
    // container (mass 30). Returns the pieces that went.
    static std::vector<engine::Ref<engine::GameObject>> BreakOff(engine::GameObject& root, const engine::Material* crashTemplate,
                                                                 const engine::GameObject* skip, KeepBase keepBase);

    // Routine: at the end of this frame each piece's body gets an explosion impulse of `power` at
    // `position` (radius 2, upwards 1).
    static engine::Routine PushAtEndOfFrame(std::vector<engine::Ref<engine::GameObject>> parts, engine::Vector3 position, float power);
};
