/*
 * Registers Hide by name at construction, so that Start can schedule it through Invoke.
 */
#include "game/core/behaviours/HideObject.h"

#include "engine/core/GameObject.h"

HideObject::HideObject() { RegisterOperation("Hide", [this] { Hide(); }); }

void HideObject::Start() { Invoke("Hide", HideAfterSeconds); }

void HideObject::Hide() { gameObject()->SetActive(false); }
