#pragma once
#include <memory>

#include "engine/base/JsonTypes.h"

namespace engine {

class Asset;
struct AssetLoadContext;

// Content files of the rendering assets, each {"type": "<kind>", "fields": {...}}:
//   "Material":      shader, renderQueue, floats, colors, vectors, textures (each {texture,
//                    offset, scale}), keywords
//   "Mesh":          vertices, normals, uv, colors, subMeshes (index lists), recalculateNormals
//   "Texture2D":     image (a PNG of the content folder, read with its pixels; without one the
//                    texture keeps only width and height and is drawn flat), filterMode, wrapMode
//   "RenderTexture": width, height, depth
//   "Sprite":        texture, rect, pivot, pixelsPerUnit, border
//   "SpriteAtlas":   image (the PNG holding the sprites), pixelsPerUnit, filterMode, sprites (each
//                    name, rect, pivot, border; its sprites are found as "<atlas path>/<name>")
// and the built-in shapes by name ("Primitives/Cube", ...). A file with a fault (an index
// outside the vertices, a size below 1) is refused with the field named.
class RenderAssetFiles {
public:
    static void Register();

private:
    [[nodiscard]] static std::unique_ptr<Asset> LoadMaterial(const Json& file, AssetLoadContext& context);
    [[nodiscard]] static std::unique_ptr<Asset> LoadMesh(const Json& file, AssetLoadContext& context);
    [[nodiscard]] static std::unique_ptr<Asset> LoadTexture2D(const Json& file, AssetLoadContext& context);
    [[nodiscard]] static std::unique_ptr<Asset> LoadRenderTexture(const Json& file, AssetLoadContext& context);
    [[nodiscard]] static std::unique_ptr<Asset> LoadSprite(const Json& file, AssetLoadContext& context);
    [[nodiscard]] static std::unique_ptr<Asset> LoadSpriteAtlas(const Json& file, AssetLoadContext& context);
};

} // namespace engine
