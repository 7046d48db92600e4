#include "game/core/remoteconfig/ABChanger.h"

#include <string>
#include <variant>

#include "engine/base/Log.h"
#include "game/core/remoteconfig/ABConfig.h"
#include "game/core/remoteconfig/ABConfigDefaults.h"

void ABChanger::Awake() {
    if (type != ChangerType::RemoveObjects) return;
    const ABConfigDefaults::Value fallback = ABConfigDefaults::Default(abEvent);
    // A number read as a switch would turn it on, and the objects would be lost for a typo in
    // the scene: a key that is no switch counts as off.
    if (!std::holds_alternative<bool>(fallback)) {
        engine::Debug::LogError("ABChanger '" + name() + "': " + std::string(ToString(abEvent)) +
                                " is not an on/off key; its objects stay");
        return;
    }
    // A scene started on its own has no ABConfig; the key's default then decides.
    ABConfig* config = ABConfig::Instance();
    const bool isOn = config != nullptr ? config->GetBool(abEvent) : std::get<bool>(fallback);
    if (!isOn) return;
    for (const engine::Ref<engine::GameObject>& object : objects) Destroy(object.Get());
}
