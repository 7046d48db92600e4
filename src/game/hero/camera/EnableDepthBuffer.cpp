/*
 * Adds the depth flag to the camera's texture mode on enable, keeping the flags already set there,
 * and logs an error each update until `isAddByWater` is true.
 */
#include "game/hero/camera/EnableDepthBuffer.h"

#include "engine/base/Log.h"

void EnableDepthBuffer::OnEnable() {
    if (cam.Get() == nullptr) cam = GetComponent<engine::Camera>();
    if (engine::Camera* camera = cam.Get()) camera->depthTextureMode = camera->depthTextureMode | engine::DepthTextureMode::Depth;
}

void EnableDepthBuffer::Update() {
    if (!isAddByWater) engine::Debug::LogError("Необходимо удалить скрипт EnableDepthBuffer с камеры");
}

void EnableDepthBuffer::OnDestroy() {
    if (engine::Camera* camera = cam.Get()) camera->depthTextureMode = engine::DepthTextureMode::None;
}
