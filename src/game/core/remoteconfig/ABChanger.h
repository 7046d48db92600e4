#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/ComponentFields.h"
#include "game/core/remoteconfig/ABConfigKeys.h"

// Changes a scene by a remote switch when the scene starts: with RemoveObjects, the listed
// objects are destroyed when the boolean key `abEvent` is on.
class ABChanger : public engine::Behaviour {
public:
    enum class ChangerType { RemoveObjects = 0 };

    // Scene settings
    ABConfigKeys abEvent = ABConfigKeys::interstitial_lose_off;
    ChangerType type = ChangerType::RemoveObjects;
    std::vector<engine::Ref<engine::GameObject>> objects;
    ENGINE_COMPONENT(ABChanger, abEvent, type, objects)

    void Awake() override;
};
