/*
 * Turns JSON content files into rendering assets. Register ties each kind name to a loader, and
 * the loaders follow one path: ReadFields fills a plain struct whose initialisers are the
 * defaults, the checks refuse bad values through the context, and only then is the asset built and
 * named after the file. A loader returns null once a fault is found, so a half-filled asset is not
 * handed out. The structs live for one load, which is why their lists can be moved into the asset.
 */
#include "engine/render/RenderAssetFiles.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <string>
#include <vector>

#include "engine/base/Fields.h"
#include "engine/data/AssetRef.h"
#include "engine/data/AssetTypeRegistry.h"
#include "engine/data/ContentResources.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveMeshBuilder.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

// One texture slot of a material file. An entry that gives only a texture gets offset zero and
// scale one, which leave its coordinates unchanged.
struct MaterialTextureFile {
    AssetRef<Texture> texture;
    Vector2 offset = Vector2::zero;
    Vector2 scale = Vector2::one;
    ENGINE_FIELDS(MaterialTextureFile, texture, offset, scale)
};

// The map keys are shader property names and are passed to the material as written. A file without
// a shader gets "Standard".
struct MaterialFile {
    std::string shader = "Standard";
    int renderQueue = Material::kGeometryQueue;
    std::map<std::string, float> floats;
    std::map<std::string, Color> colors;
    std::map<std::string, Vector4> vectors;
    std::map<std::string, MaterialTextureFile> textures;
    std::vector<std::string> keywords;
    ENGINE_FIELDS(MaterialFile, shader, renderQueue, floats, colors, vectors, textures, keywords)
};

// The attribute lists run parallel to vertices: entry i of normals, uv or colors belongs to vertex
// i, and an empty list means the attribute is absent. The outer list of subMeshes has one entry
// per sub-mesh, the inner one three vertex indices per triangle.
struct MeshFile {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<std::vector<int>> subMeshes;
    bool recalculateNormals = false;
    ENGINE_FIELDS(MeshFile, vertices, normals, uv, colors, subMeshes, recalculateNormals)
};

struct TextureFile {
    std::string image; // a PNG in the content folder; its size replaces width and height
    int width = 0;
    int height = 0;
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
    ENGINE_FIELDS(TextureFile, image, width, height, filterMode, wrapMode)
};

// The zero sizes are no usable default: a file that leaves out width or height keeps 0 and is
// refused by CheckSize.
struct RenderTextureFile {
    int width = 0;
    int height = 0;
    int depth = 24;
    ENGINE_FIELDS(RenderTextureFile, width, height, depth)
};

struct SpriteFile {
    AssetRef<Texture2D> texture;
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    Vector4 border;
    ENGINE_FIELDS(SpriteFile, texture, rect, pivot, pixelsPerUnit, border)
};

struct SpriteAtlasFile {
    std::string image; // a PNG in the content folder holding every sprite
    float pixelsPerUnit = 100.0f;
    FilterMode filterMode = FilterMode::Bilinear;
    std::vector<SpriteAtlasEntry> sprites;
    ENGINE_FIELDS(SpriteAtlasFile, image, pixelsPerUnit, filterMode, sprites)
};

// The asset name is the last part of the content path: "Props/Crate" gives "Crate", and a path
// without a slash is used whole.
std::string Name(const AssetLoadContext& context) {
    const std::size_t slash = context.path.rfind('/');
    return slash == std::string::npos ? context.path : context.path.substr(slash + 1);
}

// An empty attribute passes because attributes are optional; otherwise the count must match
// exactly. With 4 vertices, 0 or 4 normals pass and 3 are refused under the given field name.
template <class T>
bool FitsVertices(const std::vector<T>& attribute, std::size_t vertexCount, const char* field, AssetLoadContext& context) {
    if (attribute.empty() || attribute.size() == vertexCount) return true;
    return context.Fail(field, std::to_string(attribute.size()) + " entries for " + std::to_string(vertexCount) +
                                   " vertices (give one per vertex, or none)");
}

// Checks the whole mesh before LoadMesh moves any list out of the struct. It stops at the first
// fault, so one load names one field.
bool CheckMeshFile(const MeshFile& data, AssetLoadContext& context) {
    const std::size_t count = data.vertices.size();
    if (!FitsVertices(data.normals, count, "normals", context) || !FitsVertices(data.uv, count, "uv", context) ||
        !FitsVertices(data.colors, count, "colors", context)) {
        return false;
    }
    for (std::size_t s = 0; s < data.subMeshes.size(); ++s) {
        const std::string field = "subMeshes[" + std::to_string(s) + "]";
        // Whole triangles only: 6 indices make two, 7 are refused. An empty sub-mesh passes, as 0
        // is a multiple of 3.
        if (data.subMeshes[s].size() % 3 != 0) return context.Fail(field, "the index count is not a multiple of 3");
        for (const int index : data.subMeshes[s]) {
            // Valid indices run from 0 to count - 1, so 4 vertices allow 0 to 3. Without vertices
            // any index is refused. The sign is tested before the cast, which would turn a
            // negative index into a huge unsigned number.
            if (index < 0 || static_cast<std::size_t>(index) >= count) {
                return context.Fail(field, "index " + std::to_string(index) + " is outside the " + std::to_string(count) + " vertices");
            }
        }
    }
    return true;
}

// Each sprite named once, inside the image, with borders that fit inside its rect.
bool CheckAtlasEntries(const SpriteAtlasFile& data, const Texture2D& image, AssetLoadContext& context) {
    // Holds views of the names inside data.sprites, not copies, so the entries must stay where
    // they are until the check ends. LoadSpriteAtlas moves them out only afterwards.
    std::vector<std::string_view> seen;
    for (std::size_t i = 0; i < data.sprites.size(); ++i) {
        const SpriteAtlasEntry& e = data.sprites[i];
        const std::string field = "sprites[" + std::to_string(i) + "]";
        if (e.name.empty()) return context.Fail(field, "a sprite needs a name");
        if (std::find(seen.begin(), seen.end(), e.name) != seen.end()) return context.Fail(field, "the sprite '" + e.name + "' is listed twice");
        seen.push_back(e.name);
        const Rect& r = e.rect;
        // Touching the edge is allowed: in an image 64 wide, x 32 with width 32 ends at 64 and
        // passes, while x 33 ends at 65 and is refused. The size test comes first, so an empty or
        // negative rect fails wherever it lies.
        if (r.width < 1.0f || r.height < 1.0f || r.x < 0.0f || r.y < 0.0f || r.xMax() > static_cast<float>(image.width()) ||
            r.yMax() > static_cast<float>(image.height())) {
            return context.Fail(field, "the sprite '" + e.name + "' lies outside the " + std::to_string(image.width()) + " x " +
                                           std::to_string(image.height()) + " image");
        }
        // Here x and z are the two borders taken across the width, y and w the two across the
        // height. Each pair may meet but not overlap: in a rect 32 wide, 16 and 16 pass, 16 and 17
        // do not.
        const Vector4& b = e.border;
        if (b.x < 0.0f || b.y < 0.0f || b.z < 0.0f || b.w < 0.0f || b.x + b.z > r.width || b.y + b.w > r.height)
            return context.Fail(field, "the border of '" + e.name + "' does not fit inside its rect");
    }
    return true;
}

// Names one field per failure, and width wins when both are too small.
bool CheckSize(int width, int height, AssetLoadContext& context) {
    if (width >= 1 && height >= 1) return true;
    return context.Fail(width < 1 ? "width" : "height", "must be at least 1 pixel");
}

} // namespace

// The names given here are the "type" strings of content files, so changing one stops existing
// files of that kind from finding their loader.
void RenderAssetFiles::Register() {
    AssetTypeRegistry::RegisterLoader("Material", &LoadMaterial);
    AssetTypeRegistry::RegisterLoader("Mesh", &LoadMesh);
    AssetTypeRegistry::RegisterLoader("Texture2D", &LoadTexture2D);
    AssetTypeRegistry::RegisterLoader("RenderTexture", &LoadRenderTexture);
    AssetTypeRegistry::RegisterLoader("Sprite", &LoadSprite);
    AssetTypeRegistry::RegisterLoader("SpriteAtlas", &LoadSpriteAtlas);
    // An atlas's sprites are found by path wherever atlas files are read.
    static bool spritesFound = false;
    // The flag covers only the provider factory, so running Register again cannot add a second
    // one.
    if (!spritesFound) {
        spritesFound = true;
        ContentResources::AddProviderFactory([](const std::filesystem::path&) { return SpriteAtlas::SpriteProvider(); });
    }
    // A shape added to PrimitiveType must be added to this list too, or content cannot reach it by
    // name. The lambda captures type by value because it may run after the loop variable is gone.
    for (const PrimitiveType type : {PrimitiveType::Sphere, PrimitiveType::Capsule, PrimitiveType::Cylinder, PrimitiveType::Cube,
                                     PrimitiveType::Plane, PrimitiveType::Quad, PrimitiveType::Cone}) {
        AssetTypeRegistry::RegisterNamed(PrimitiveMeshBuilder::ResourcePath(type), [type] { return Mesh::CreatePrimitive(type); });
    }
}

// Builds the material from its shader first, then applies the properties kind by kind. Properties
// the file does not mention are not touched here.
std::unique_ptr<Asset> RenderAssetFiles::LoadMaterial(const Json& file, AssetLoadContext& context) {
    MaterialFile data;
    if (!AssetTypeRegistry::ReadFields(file, data, context)) return nullptr;
    auto material = std::make_unique<Material>(data.shader);
    material->SetName(Name(context));
    material->renderQueue = data.renderQueue;
    for (const auto& [property, value] : data.floats) material->SetFloat(property, value);
    for (const auto& [property, value] : data.colors) material->SetColor(property, value);
    for (const auto& [property, value] : data.vectors) material->SetVector(property, value);
    for (const auto& [property, slot] : data.textures) {
        // All three settings are written for each listed slot, so an entry without offset or scale
        // sets zero and one explicitly.
        material->SetTexture(property, slot.texture.Get());
        material->SetTextureOffset(property, slot.offset);
        material->SetTextureScale(property, slot.scale);
    }
    for (const std::string& keyword : data.keywords) material->EnableKeyword(keyword);
    return material;
}

// The checks must come before the moves, since each list is left empty once the mesh has taken it.
// Attributes the file omits are passed on as empty lists.
std::unique_ptr<Asset> RenderAssetFiles::LoadMesh(const Json& file, AssetLoadContext& context) {
    MeshFile data;
    if (!AssetTypeRegistry::ReadFields(file, data, context) || !CheckMeshFile(data, context)) return nullptr;
    auto mesh = std::make_unique<Mesh>(Name(context));
    mesh->SetVertices(std::move(data.vertices));
    mesh->SetNormals(std::move(data.normals));
    mesh->SetUVs(std::move(data.uv));
    mesh->SetColors(std::move(data.colors));
    // The count is set before the triangles so that each index s names an existing sub-mesh.
    mesh->SetSubMeshCount(static_cast<int>(data.subMeshes.size()));
    for (std::size_t s = 0; s < data.subMeshes.size(); ++s) mesh->SetTriangles(std::move(data.subMeshes[s]), static_cast<int>(s));
    // Runs last because it works from the vertices and triangles set above. Its result also
    // replaces any normals the file gave.
    if (data.recalculateNormals) mesh->RecalculateNormals();
    return mesh;
}

std::unique_ptr<Asset> RenderAssetFiles::LoadTexture2D(const Json& file, AssetLoadContext& context) {
    TextureFile data;
    if (!AssetTypeRegistry::ReadFields(file, data, context)) return nullptr;
    // Width and height matter only without an image, so a file that names one may leave them at 0.
    if (data.image.empty() && !CheckSize(data.width, data.height, context)) return nullptr;
    std::unique_ptr<Texture2D> texture = data.image.empty() ? std::make_unique<Texture2D>(Name(context), data.width, data.height)
                                                            : ImageFile::LoadTexture(data.image, Name(context));
    texture->filterMode = data.filterMode;
    texture->wrapMode = data.wrapMode;
    return texture;
}

std::unique_ptr<Asset> RenderAssetFiles::LoadRenderTexture(const Json& file, AssetLoadContext& context) {
    RenderTextureFile data;
    if (!AssetTypeRegistry::ReadFields(file, data, context) || !CheckSize(data.width, data.height, context)) return nullptr;
    // RenderTexture itself would store an odd depth such as 32 as 24 without a word; refusing it
    // here lets the author see the mistake.
    if (data.depth != 0 && data.depth != 16 && data.depth != 24) {
        context.Fail("depth", "must be 0, 16 or 24 bits");
        return nullptr;
    }
    return std::make_unique<RenderTexture>(data.width, data.height, data.depth, Name(context));
}

std::unique_ptr<Asset> RenderAssetFiles::LoadSprite(const Json& file, AssetLoadContext& context) {
    SpriteFile data;
    if (!AssetTypeRegistry::ReadFields(file, data, context)) return nullptr;
    // A sprite's world size is its pixel size divided by this value: 200 pixels at 100 per unit
    // are 2 units wide.
    if (data.pixelsPerUnit <= 0.0f) {
        context.Fail("pixelsPerUnit", "must be above 0");
        return nullptr;
    }
    std::unique_ptr<Sprite> sprite = Sprite::Create(data.texture.Get(), data.rect, data.pivot, data.pixelsPerUnit, data.border);
    sprite->SetName(Name(context));
    return sprite;
}

// The checks that need only the file's fields run before the image is read, and the entries are
// checked after it, because their limits are the size of the actual PNG.
std::unique_ptr<Asset> RenderAssetFiles::LoadSpriteAtlas(const Json& file, AssetLoadContext& context) {
    SpriteAtlasFile data;
    if (!AssetTypeRegistry::ReadFields(file, data, context)) return nullptr;
    if (data.image.empty()) {
        context.Fail("image", "an atlas names the PNG that holds its sprites");
        return nullptr;
    }
    if (data.pixelsPerUnit <= 0.0f) {
        context.Fail("pixelsPerUnit", "must be above 0");
        return nullptr;
    }
    // A missing or damaged image fails the atlas: every sprite of it would show magenta.
    std::string whyNot;
    // Unlike a null from the field checks, a null here carries its reason in whyNot, which is
    // joined to the image name for the message.
    std::unique_ptr<Texture2D> image = ImageFile::ReadTexture(data.image, Name(context), whyNot);
    if (image == nullptr) {
        context.Fail("image", data.image + ": " + whyNot);
        return nullptr;
    }
    if (!CheckAtlasEntries(data, *image, context)) return nullptr;
    image->filterMode = data.filterMode;
    // Atlas files have no wrapMode field. Clamping keeps filtering at the image border from
    // blending in pixels of the opposite edge.
    image->wrapMode = TextureWrapMode::Clamp;
    auto atlas = std::make_unique<SpriteAtlas>(Name(context));
    // From here on image is null, so the size checks and sampling settings that use it have to
    // stay above.
    atlas->SetTexture(std::move(image), data.pixelsPerUnit);
    for (SpriteAtlasEntry& sprite : data.sprites) atlas->AddEntry(std::move(sprite));
    return atlas;
}

} // namespace engine
