/*
 * Creates the object that carries the consent routines, and each frame polls the platform before
 * it lets the manager notice a flow that ended early.
 */
#include "game/core/consent/UserConsentFlowRunner.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/core/consent/UserConsentManager.h"
#include "game/core/services/AdServices.h"
#include "game/core/services/IConsentPlatformService.h"

namespace Orvane {

UserConsentFlowRunner* UserConsentFlowRunner::Create() {
    engine::GameObject* object = engine::GameObject::Create(ObjectName);
    engine::SceneManager::DontDestroyOnLoad(object);
    return object->AddComponent<UserConsentFlowRunner>();
}

void UserConsentFlowRunner::Update() {
    if (IConsentPlatformService* platform = AdServices::ConsentPlatform()) platform->Poll();
    // Existing() instead of Instance(): a frame without a manager must not create one.
    if (UserConsentManager* manager = UserConsentManager::Existing()) manager->CheckFlowAlive();
}

} // namespace Orvane
