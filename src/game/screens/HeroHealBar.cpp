#include "game/screens/HeroHealBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void HeroHealBar::Start() {
    engine::Transform* fill = transform()->Find(fillName);
    healthImageBar = fill != nullptr ? fill->GetComponent<engine::Image>() : nullptr;
}

void HeroHealBar::enabledBar() {
    if (engine::Image* image = healthImageBar.Get()) image->gameObject()->SetActive(true);
}

void HeroHealBar::setUIBar(int currHP, int maxHP) {
    engine::Image* image = healthImageBar.Get();
    // A bar without a maximum shows nothing rather than a division by zero.
    if (image != nullptr) image->fillAmount = maxHP != 0 ? static_cast<float>(currHP) / static_cast<float>(maxHP) : 0.0f;
}
