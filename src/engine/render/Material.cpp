/*
 * Keeps a material's values in separate ordered maps for floats, vectors and texture slots, plus a
 * set of enabled keywords. Setters add or overwrite an entry, while getters look up without adding
 * one and fall back to a default. As the maps are separate, one name can hold a float and a vector
 * at once.
 */
#include "engine/render/Material.h"

#include <utility>

namespace engine {

Material::Material(std::string shaderName) : shader_(std::move(shaderName)) { SetName("New Material"); }

Material::Material(const Material& other) : Asset() {
    SetName(other.name());
    // Copied here because CopyPropertiesFromMaterial leaves the shader alone.
    shader_ = other.shader_;
    CopyPropertiesFromMaterial(other);
}

void Material::CopyPropertiesFromMaterial(const Material& other) {
    if (&other == this) return;
    renderQueue = other.renderQueue;
    // Whole maps are replaced, not merged: a property set only on this material is gone
    // afterwards. Texture slots copy the reference, so both materials show the same texture.
    floats_ = other.floats_;
    vectors_ = other.vectors_;
    textures_ = other.textures_;
    keywords_ = other.keywords_;
}

// Floats

void Material::SetFloat(std::string_view property, float value) {
    // The maps compare with std::less<>, so a string_view is looked up directly and a std::string
    // is built only for a new property.
    if (auto it = floats_.find(property); it != floats_.end()) {
        it->second = value;
        return;
    }
    floats_.emplace(std::string(property), value);
}

float Material::GetFloat(std::string_view property) const {
    const auto it = floats_.find(property);
    return it != floats_.end() ? it->second : 0.0f;
}

bool Material::HasFloat(std::string_view property) const { return floats_.find(property) != floats_.end(); }

// Vectors and colours

void Material::SetVector(std::string_view property, Vector4 value) {
    if (auto it = vectors_.find(property); it != vectors_.end()) {
        it->second = value;
        return;
    }
    vectors_.emplace(std::string(property), value);
}

Vector4 Material::GetVector(std::string_view property) const {
    const auto it = vectors_.find(property);
    return it != vectors_.end() ? it->second : Vector4::zero;
}

bool Material::HasVector(std::string_view property) const { return vectors_.find(property) != vectors_.end(); }

// Textures

Material::TextureSlot& Material::Slot(std::string_view property) {
    if (auto it = textures_.find(property); it != textures_.end()) return it->second;
    // A new slot has no texture, offset (0, 0) and scale (1, 1). Setting just an offset therefore
    // creates the slot too.
    return textures_.emplace(std::string(property), TextureSlot{}).first->second;
}

const Material::TextureSlot* Material::FindSlot(std::string_view property) const {
    const auto it = textures_.find(property);
    return it != textures_.end() ? &it->second : nullptr;
}

void Material::SetTexture(std::string_view property, Texture* texture) { Slot(property).texture = texture; }

Texture* Material::GetTexture(std::string_view property) const {
    const TextureSlot* slot = FindSlot(property);
    return slot != nullptr ? slot->texture.Get() : nullptr;
}

// Tells whether a slot exists, not whether it holds a texture: true also after SetTexture with
// null or after setting only a scale.
bool Material::HasTexture(std::string_view property) const { return FindSlot(property) != nullptr; }

void Material::SetTextureOffset(std::string_view property, Vector2 offset) { Slot(property).offset = offset; }

Vector2 Material::GetTextureOffset(std::string_view property) const {
    const TextureSlot* slot = FindSlot(property);
    return slot != nullptr ? slot->offset : Vector2::zero;
}

void Material::SetTextureScale(std::string_view property, Vector2 scale) { Slot(property).scale = scale; }

Vector2 Material::GetTextureScale(std::string_view property) const {
    const TextureSlot* slot = FindSlot(property);
    return slot != nullptr ? slot->scale : Vector2::one;
}

std::vector<std::string> Material::GetTexturePropertyNames() const {
    std::vector<std::string> names;
    names.reserve(textures_.size());
    // Map order makes the names sorted; slots without a texture are listed as well.
    for (const auto& [name, slot] : textures_) names.push_back(name);
    return names;
}

bool Material::HasProperty(std::string_view property) const {
    return HasFloat(property) || HasVector(property) || HasTexture(property);
}

// Keywords

void Material::EnableKeyword(std::string_view keyword) {
    if (keywords_.find(keyword) == keywords_.end()) keywords_.emplace(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
    if (auto it = keywords_.find(keyword); it != keywords_.end()) keywords_.erase(it);
}

bool Material::IsKeywordEnabled(std::string_view keyword) const { return keywords_.find(keyword) != keywords_.end(); }

std::vector<std::string> Material::shaderKeywords() const {
    return std::vector<std::string>(keywords_.begin(), keywords_.end());
}

} // namespace engine
