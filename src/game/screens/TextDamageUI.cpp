/*
 * Schedules its object's destruction, then lifts it every frame: at 60 frames a second, 0.6 units
 * a second.
 */
#include "game/screens/TextDamageUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void TextDamageUI::Start() { engine::Object::Destroy(gameObject(), lifeSeconds); }

void TextDamageUI::Update() { transform()->SetPosition(transform()->position() + engine::Vector3(0.0f, risePerFrame, 0.0f)); }
