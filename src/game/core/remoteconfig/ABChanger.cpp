#include "game/core/remoteconfig/ABChanger.h"

#include <variant>

#include "game/core/remoteconfig/ABConfig.h"
#include "game/core/remoteconfig/ABConfigDefaults.h"

void ABChanger::Awake() {
    if (type != ChangerType::RemoveObjects) return;
    // A scene started on its own has no ABConfig; the key's default then decides.
    ABConfig* config = ABConfig::Instance();
    const ABConfigDefaults::Value fallback = ABConfigDefaults::Default(abEvent);
    const bool* fallbackOn = std::get_if<bool>(&fallback);
    const bool isOn = config != nullptr ? config->GetBool(abEvent) : fallbackOn != nullptr && *fallbackOn;
    if (!isOn) return;
    for (const engine::Ref<engine::GameObject>& object : objects) Destroy(object.Get());
}
