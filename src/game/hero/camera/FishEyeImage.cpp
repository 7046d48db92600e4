/*
 * Publishes the component from Awake through a file-level reference and takes its first child at
 * Start; without a child, switching the image does nothing.
 */
#include "game/hero/camera/FishEyeImage.h"

namespace {
engine::Ref<FishEyeImage> instance;
}

FishEyeImage* FishEyeImage::Instance() { return instance.Get(); }

void FishEyeImage::Awake() { instance = this; }

void FishEyeImage::Start() {
    const auto& children = gameObject()->children();
    rawImageObject = children.empty() ? nullptr : children.front().get();
    if (engine::GameObject* child = rawImageObject.Get()) rawImage = child->GetComponent<engine::RawImage>();
}

void FishEyeImage::SetStateRawImage(bool state) {
    if (engine::GameObject* child = rawImageObject.Get()) child->SetActive(state);
}

void FishEyeImage::OnDestroy() {
    // Another overlay may have taken the slot since, so only its present holder clears it.
    if (instance.Get() == this) instance = nullptr;
}
