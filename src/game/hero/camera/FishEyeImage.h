#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/ComponentFields.h"
#include "engine/ui/RawImage.h"

// The goggles' overlay over the drone view: its first child carries the image, which the drone
// mode hides when a drone explodes. The level's singleton.
class FishEyeImage : public engine::Behaviour {
public:
    ENGINE_COMPONENT(FishEyeImage)

    engine::Ref<engine::GameObject> rawImageObject; // the first child, taken at start
    engine::Ref<engine::RawImage> rawImage;         // the raw image on that child

    // The level's overlay; null when the level has none.
    [[nodiscard]] static FishEyeImage* Instance();

    void SetStateRawImage(bool state);

    // Lifecycle
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
