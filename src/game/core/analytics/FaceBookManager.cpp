/*
 * Turns the hide notice into a time scale: 1 shown, 0 hidden.
 */
#include "game/core/analytics/FaceBookManager.h"

#include "engine/core/Time.h"

void FaceBookManager::OnHide(bool isGameShown) { engine::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f); }
