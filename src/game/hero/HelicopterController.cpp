/*
 * Publishes the scene's single helicopter through engine::Singleton, from Awake until OnDestroy,
 * and turns a reported hit into a rest of the hit box, keeping the end time that comes back.
 */
#include "game/hero/HelicopterController.h"

#include "engine/core/Singleton.h"
#include "game/hero/HitInvulnerability.h"

HelicopterController* HelicopterController::Instance() { return engine::Singleton<HelicopterController>::Get(); }

void HelicopterController::HeroHit() { mainTimeOut = HitInvulnerability::Start(hitBox, hitTimeOut, hitRandomTimeOut); }

void HelicopterController::Awake() { engine::Singleton<HelicopterController>::ClaimForScene(*this); }

void HelicopterController::OnDestroy() { engine::Singleton<HelicopterController>::Release(*this); }
