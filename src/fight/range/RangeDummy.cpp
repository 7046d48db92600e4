/*
 * Shows on a screen badge the damage a dummy has taken, worked out as the drop from the health
 * read in Start to the current health. LateUpdate rewrites the label only when the rounded figure
 * changes, then moves the badge over the dummy.
 */
#include "fight/range/RangeDummy.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransformUtility.h"
#include "fight/kit/TankParamsTV.h"

void RangeDummy::Start() {
    if (const auto* params = GetComponent<TankParamsTV>()) startHealth = params->health;
}

float RangeDummy::DamageTaken() const {
    const auto* params = GetComponent<TankParamsTV>();
    return params != nullptr ? startHealth - params->health : 0.0f;
}

void RangeDummy::LateUpdate() {
    // Rounded to the nearest whole number, so 12.5 shows as 13. An undamaged dummy still gets its
    // 0 written, because shownDamage begins at -1.
    const int damage = static_cast<int>(std::lround(DamageTaken()));
    if (engine::Text* text = label.Get(); text != nullptr && damage != shownDamage) {
        shownDamage = damage;
        text->text = std::to_string(damage);
    }
    if (engine::RectTransform* rect = badge.Get()) FollowDummy(*rect);
}

void RangeDummy::FollowDummy(engine::RectTransform& rect) const {
    const engine::Camera* camera = viewCamera.Get();
    const engine::Transform* parent = rect.transform()->parent();
    const auto* area = parent != nullptr ? parent->GetComponent<engine::RectTransform>() : nullptr;
    // Without a camera or a parent rectangle the badge stays where it was.
    if (camera == nullptr || area == nullptr) return;
    const engine::Vector3 above = transform()->position() + engine::Vector3(0.0f, labelLift, 0.0f);
    const engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(camera, above);
    if (const auto local = engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, screen, nullptr))
        rect.SetAnchoredPosition(*local);
}
