#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/gl/GlRenderer.h"
#include "engine/gl/GlTarget.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"

namespace gltest {

// The side of every test image, pixels. One GL context serves the whole binary (see
// OffscreenRenderTest.cpp): Mesa's start-up is the slow part.
constexpr int kSize = 64;

struct Pixel {
    int r, g, b;
};

struct Frame {
    std::vector<std::uint8_t> rgb; // top row first
    int drawCalls = 0;
};

// Draws one frame of the world's cameras and canvases into a fresh off-screen target. `prepare`
// may set up the renderer (add shaders) before the frame.
inline Frame RenderOneFrame(engine::World& world, const std::function<void(engine::gl::GlRenderer&)>& prepare = {}) {
    engine::gl::GlTarget target;
    engine::gl::GlRenderer gl;
    if (!target.Create(kSize, kSize) || !gl.Init()) {
        ADD_FAILURE() << "no off-screen target or shaders";
        return {};
    }
    if (prepare) prepare(gl);
    gl.Install(*engine::RenderSystem::Current());
    gl.BeginFrame(kSize, kSize, target.framebuffer());
    world.Step(1.0f / 60.0f);
    gl.EndFrame();
    engine::RenderSystem::Current()->SetCameraRenderer({});
    engine::RenderSystem::Current()->SetBlitter({});
    return Frame{target.ReadRgb(), gl.lastFrame().drawCalls};
}

// A main camera 5 units before the origin, looking along +z.
inline engine::Camera* MakeCamera(engine::Color background) {
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = background;
    cameraObject->transform()->SetPosition({0, 0, -5});
    return camera;
}

inline Pixel At(const std::vector<std::uint8_t>& rgb, int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(y) * kSize + static_cast<std::size_t>(x)) * 3;
    return {rgb[i], rgb[i + 1], rgb[i + 2]};
}

} // namespace gltest
