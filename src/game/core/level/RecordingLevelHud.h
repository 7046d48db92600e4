#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/core/level/ILevelHud.h"

// A level HUD for tests: it claims the level's HUD like the real one and notes every call of
// the HUD contract, in order, as "Name" or "Name(arguments)". The options flag is the test's to set.
class RecordingLevelHud final : public engine::Behaviour, public ILevelHud {
public:
    bool isOptionsOn = false;
    std::vector<std::string> calls;

    // How many calls of that name were noted.
    [[nodiscard]] int Count(const std::string& name) const;

    [[nodiscard]] bool IsOptionsOn() const override { return isOptionsOn; }
    [[nodiscard]] engine::GameObject* ArrowContainer() const override { return nullptr; }
    [[nodiscard]] engine::GameObject* HelperLayer() const override { return nullptr; }
    [[nodiscard]] engine::GameObject* HelicopterAim() const override { return nullptr; }
    [[nodiscard]] engine::GameObject* Cross() const override { return nullptr; }
    void UpdateLeftTanksText() override { Note("UpdateLeftTanksText"); }
    void HideLobby() override { Note("HideLobby"); }
    void HideForSlowMo() override { Note("HideForSlowMo"); }
    void HideAll() override { Note("HideAll"); }
    void ShowLose() override { Note("ShowLose"); }
    void UpdateHealthBar() override { Note("UpdateHealthBar"); }
    void UpdateLastHpUi() override { Note("UpdateLastHpUi"); }
    void ShowDamageHeroUI(engine::Transform* attacker) override;
    void UpdateCharge(int current, int maxValue) override;
    void SetBulletNumberUI(int num) override;
    void ShowSpecialScope() override { Note("ShowSpecialScope"); }
    void HideSpecialScope() override { Note("HideSpecialScope"); }
    void MoveToShootPosUI() override { Note("MoveToShootPosUI"); }
    void MoveToCoverUI() override { Note("MoveToCoverUI"); }
    void SetExitButtonState(bool state) override;
    void SetRoloadButtonState(bool value) override;
    void StartReload() override { Note("StartReload"); }
    void SetDroneCountState(bool value) override;
    void UpdateDroneCountText(int count) override;

    // Lifecycle
    void Awake() override;
    void OnDestroy() override;

private:
    void Note(std::string call) { calls.push_back(std::move(call)); }
};
