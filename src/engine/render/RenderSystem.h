#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Subsystem.h"

namespace engine {

class Camera;
class Light;
class Material;
class ParticleSystem;
class RenderTexture;
class Texture;
class Renderer;
class TrailRenderer;

// The rendering state of one world: every enabled camera, renderer, light, particle system
// and trail, the per-frame work on them, and the hook through which the window draws a camera.
//
// In the Render phase of each frame (after LateUpdate, so every pose is final) particles are
// simulated, trails record their objects' positions, and then every enabled camera renders:
// cameras that draw into a texture first, then those that draw to the screen, each group by
// depth. Headless there is no drawing hook, but the cameras' pre- and post-render calls still
// run, so the same frame logic holds with and without a window.
class RenderSystem final : public Subsystem {
public:
    using CameraRenderer = std::function<void(Camera& camera)>;

    RenderSystem();
    ~RenderSystem() override;

    // The current world's, made on first use; null without a world.
    [[nodiscard]] static RenderSystem* Current();
    // The current world's if it has one; never makes it.
    [[nodiscard]] static RenderSystem* Find();

    void OnPhase(FramePhase phase) override;

    // Drawing hook: the window draws a camera's view here; empty headless.
    void SetCameraRenderer(CameraRenderer renderer) { cameraRenderer_ = std::move(renderer); }
    [[nodiscard]] const CameraRenderer& cameraRenderer() const { return cameraRenderer_; }
    // Copying hook (Graphics::Blit): the window copies through a material here; empty headless.
    using Blitter = std::function<void(const Texture* source, RenderTexture* destination, const Material* material)>;
    void SetBlitter(Blitter blitter) { blitter_ = std::move(blitter); }
    [[nodiscard]] const Blitter& blitter() const { return blitter_; }

    // Enabled components, in the order they were enabled (raw pointers for this call only).
    [[nodiscard]] std::vector<Camera*> cameras() const { return Live(cameras_); }
    // Texture cameras first, then screen cameras; each group by depth, ties in enable order.
    [[nodiscard]] std::vector<Camera*> CamerasInRenderOrder() const;
    [[nodiscard]] std::vector<Renderer*> renderers() const { return Live(renderers_); }
    [[nodiscard]] std::vector<Light*> lights() const { return Live(lights_); }
    [[nodiscard]] std::vector<ParticleSystem*> particleSystems() const { return Live(particleSystems_); }
    [[nodiscard]] std::vector<TrailRenderer*> trails() const { return Live(trails_); }

    // Registration, from the components' enable and disable callbacks.
    void Add(Camera& camera);
    void Remove(const Camera& camera);
    void Add(Renderer& renderer);
    void Remove(const Renderer& renderer);
    void Add(Light& light);
    void Remove(const Light& light);
    void Add(ParticleSystem& system);
    void Remove(const ParticleSystem& system);
    void Add(TrailRenderer& trail);
    void Remove(const TrailRenderer& trail);

private:
    void RunFrame();

    template <class T>
    [[nodiscard]] static std::vector<T*> Live(const std::vector<Ref<T>>& list) {
        std::vector<T*> live;
        live.reserve(list.size());
        for (const Ref<T>& ref : list) {
            if (T* item = ref.Get()) live.push_back(item);
        }
        return live;
    }

    template <class T>
    static void Erase(std::vector<Ref<T>>& list, const T* item) {
        std::erase_if(list, [item](const Ref<T>& ref) { return ref.Get() == item || ref.IsNull(); });
    }

    std::vector<Ref<Camera>> cameras_;
    std::vector<Ref<Renderer>> renderers_;
    std::vector<Ref<Light>> lights_;
    std::vector<Ref<ParticleSystem>> particleSystems_;
    std::vector<Ref<TrailRenderer>> trails_;
    CameraRenderer cameraRenderer_;
    Blitter blitter_;
};

} // namespace engine
