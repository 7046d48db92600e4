/*
 * Turns each HUD call that has arguments into one text entry of the call list, which Count then
 * searches by name. It holds the level's HUD claim from Awake to OnDestroy.
 */
#include "game/core/level/RecordingLevelHud.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Singleton.h"
#include "engine/core/Transform.h"

namespace {

// std::to_string would print a bool as 1 or 0.
std::string Flag(bool value) { return value ? "true" : "false"; }

} // namespace

// Matches the bare name or the name followed by "(", so "UpdateCharge" counts "UpdateCharge(3,5)",
// while "MoveToCover" does not count "MoveToCoverUI".
int RecordingLevelHud::Count(const std::string& name) const {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&name](const std::string& call) {
        return call == name || call.rfind(name + "(", 0) == 0;
    }));
}

// A null attacker is noted as "ShowDamageHeroUI(null)".
void RecordingLevelHud::ShowDamageHeroUI(engine::Transform* attacker) {
    Note("ShowDamageHeroUI(" + (attacker != nullptr ? attacker->gameObject()->name() : std::string("null")) + ")");
}

void RecordingLevelHud::UpdateCharge(int current, int maxValue) {
    Note("UpdateCharge(" + std::to_string(current) + "," + std::to_string(maxValue) + ")");
}

void RecordingLevelHud::SetBulletNumberUI(int num) { Note("SetBulletNumberUI(" + std::to_string(num) + ")"); }
void RecordingLevelHud::SetExitButtonState(bool state) { Note("SetExitButtonState(" + Flag(state) + ")"); }
void RecordingLevelHud::SetRoloadButtonState(bool value) { Note("SetRoloadButtonState(" + Flag(value) + ")"); }
void RecordingLevelHud::SetDroneCountState(bool value) { Note("SetDroneCountState(" + Flag(value) + ")"); }
void RecordingLevelHud::UpdateDroneCountText(int count) { Note("UpdateDroneCountText(" + std::to_string(count) + ")"); }

void RecordingLevelHud::Awake() { engine::Singleton<ILevelHud>::ClaimForScene(*this); }

void RecordingLevelHud::OnDestroy() { engine::Singleton<ILevelHud>::Release(*this); }
