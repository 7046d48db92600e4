/*
 * Runs two stored callbacks from operations registered in Awake. They are read when the operation
 * runs, so Init may come before or after Awake.
 */
#include "game/hero/camera/BackbufferPassCamera.h"

void BackbufferPassCamera::Init(std::function<void()> preRender, std::function<void()> postRender) {
    onPreRender = std::move(preRender);
    onPostRender = std::move(postRender);
}

void BackbufferPassCamera::Awake() {
    RegisterOperation("OnPreRender", [this] {
        if (onPreRender) onPreRender();
    });
    RegisterOperation("OnPostRender", [this] {
        if (onPostRender) onPostRender();
    });
}
