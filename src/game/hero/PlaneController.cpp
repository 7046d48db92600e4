/*
 * Publishes the scene's single plane through engine::Singleton, from Awake until OnDestroy, and
 * rests the hit box after a reported hit, keeping the returned end time.
 */
#include "game/hero/PlaneController.h"

#include "engine/core/Singleton.h"
#include "game/hero/HitInvulnerability.h"

PlaneController* PlaneController::Instance() { return engine::Singleton<PlaneController>::Get(); }

void PlaneController::HeroHit() { mainTimeOut = HitInvulnerability::Start(hitBox, hitTimeOut, hitRandomTimeOut); }

void PlaneController::Awake() { engine::Singleton<PlaneController>::ClaimForScene(*this); }

void PlaneController::OnDestroy() { engine::Singleton<PlaneController>::Release(*this); }
