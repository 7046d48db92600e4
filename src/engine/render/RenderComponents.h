#pragma once

namespace engine {

// Makes the rendering components known to scene and template files by type name ("Camera",
// "MeshRenderer", ...), and the rendering assets to content files (see RenderAssetFiles).
// Call once at start-up, before content loads; calling again does nothing new.
void RegisterRenderComponents();

} // namespace engine
