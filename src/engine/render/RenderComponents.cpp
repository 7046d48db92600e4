/*
 * Connects the rendering code to the content system at start-up. Component types go into the
 * registry under the names that files use, asset loaders and image files become available to
 * content loading, and file checks are set up for images and shaders.
 */
#include "engine/render/RenderComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/ContentResources.h"
#include "engine/data/ContentValidator.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/RenderAssetFiles.h"
#include "engine/render/ShaderCatalogue.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

// A new rendering component needs its line here before scene or template files can name it.
void RegisterRenderComponents() {
    // The asset registry complains about kinds registered twice.
    static bool registered = false;
    if (registered) return;
    registered = true;
    ComponentRegistry::Register<Camera>("Camera");
    ComponentRegistry::Register<Light>("Light");
    ComponentRegistry::Register<MeshFilter>("MeshFilter");
    ComponentRegistry::Register<MeshRenderer>("MeshRenderer");
    ComponentRegistry::Register<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer");
    ComponentRegistry::Register<LineRenderer>("LineRenderer");
    ComponentRegistry::Register<TrailRenderer>("TrailRenderer");
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
    ComponentRegistry::Register<ParticleSystemRenderer>("ParticleSystemRenderer");
    RenderAssetFiles::Register();
    // The factory receives the content root when it is called, so no folder has to be known at
    // this point.
    ContentResources::AddProviderFactory([](const std::filesystem::path& root) { return ImageFile::FileProvider(root); });
    // The content check reads images and shaders as the window will.
    ContentValidator::RegisterFileCheck(".png", &ImageFile::Check);
    // The name is ignored because the catalogue has one fixed file. A temporary catalogue loads
    // it, and the result of Load is the check's answer.
    ContentValidator::RegisterFileCheck(std::string(ShaderCatalogue::kFile), [](std::string_view) { return ShaderCatalogue().Load(); });
    for (const char* stage : {".vert", ".frag"}) {
        ContentValidator::RegisterFileCheck(stage, [](std::string_view name) { return ShaderCatalogue::CheckSource(name); });
    }
}

} // namespace engine
