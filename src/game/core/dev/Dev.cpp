/*
 * Tolerates an unset layer and stores the display size before asking for its object's destruction.
 */
#include "game/core/dev/Dev.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"

void Dev::Awake() {
    if (engine::GameObject* panel = layer.Get()) panel->SetActive(false);
    width = engine::Screen::width();
    height = engine::Screen::height();
    Destroy(gameObject());
}
