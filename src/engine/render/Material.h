#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Texture.h"

namespace engine {

// How a surface is drawn: a shader by name and the named values the shader reads ("_Color",
// "_MainTex", "_Emission", ...). A copy is independent of its source, so one enemy's burnt
// look or one beam's glow never leaks into the shared asset.
class Material final : public Asset {
public:
    static constexpr int kGeometryQueue = 2000;
    static constexpr int kTransparentQueue = 3000;

    explicit Material(std::string shaderName = "Standard");
    // An independent copy: same name, shader, queue, keywords and values.
    Material(const Material& other);
    Material& operator=(const Material&) = delete;

    [[nodiscard]] const char* AssetType() const override { return "Material"; }

    // Shader and drawing order
    [[nodiscard]] const std::string& shader() const { return shader_; }
    void SetShader(std::string shaderName) { shader_ = std::move(shaderName); }
    int renderQueue = kGeometryQueue;

    // Floats and ints share one store, as the shaders see only floats.
    void SetFloat(std::string_view property, float value);
    // 0 when unset.
    [[nodiscard]] float GetFloat(std::string_view property) const;
    void SetInt(std::string_view property, int value) { SetFloat(property, static_cast<float>(value)); }
    // The stored float truncated toward zero.
    [[nodiscard]] int GetInt(std::string_view property) const { return static_cast<int>(GetFloat(property)); }
    [[nodiscard]] bool HasFloat(std::string_view property) const;

    // Colours and vectors share one store.
    void SetColor(std::string_view property, Color value) { SetVector(property, value.ToVector4()); }
    // Clear black when unset.
    [[nodiscard]] Color GetColor(std::string_view property) const { return Color(GetVector(property)); }
    void SetVector(std::string_view property, Vector4 value);
    [[nodiscard]] Vector4 GetVector(std::string_view property) const;
    [[nodiscard]] bool HasVector(std::string_view property) const;
    [[nodiscard]] bool HasColor(std::string_view property) const { return HasVector(property); }

    // Textures, each with its own tiling (scale) and offset in texture coordinates.
    void SetTexture(std::string_view property, Texture* texture);
    // Null when unset or when the texture is gone.
    [[nodiscard]] Texture* GetTexture(std::string_view property) const;
    [[nodiscard]] bool HasTexture(std::string_view property) const;
    void SetTextureOffset(std::string_view property, Vector2 offset);
    [[nodiscard]] Vector2 GetTextureOffset(std::string_view property) const;
    void SetTextureScale(std::string_view property, Vector2 scale);
    // (1, 1) when unset.
    [[nodiscard]] Vector2 GetTextureScale(std::string_view property) const;
    // Names of the texture properties, sorted.
    [[nodiscard]] std::vector<std::string> GetTexturePropertyNames() const;

    // Any kind of value under that name.
    [[nodiscard]] bool HasProperty(std::string_view property) const;

    // Shortcuts for "_Color" and "_MainTex".
    [[nodiscard]] Color color() const { return GetColor("_Color"); }
    void SetColor(Color value) { SetColor("_Color", value); }
    [[nodiscard]] Texture* mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(Texture* texture) { SetTexture("_MainTex", texture); }
    [[nodiscard]] Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void SetMainTextureOffset(Vector2 offset) { SetTextureOffset("_MainTex", offset); }
    [[nodiscard]] Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
    void SetMainTextureScale(Vector2 scale) { SetTextureScale("_MainTex", scale); }

    // Shader keywords (variants such as "_EMISSION").
    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    [[nodiscard]] bool IsKeywordEnabled(std::string_view keyword) const;
    // Sorted.
    [[nodiscard]] std::vector<std::string> shaderKeywords() const;

    // Takes every value, keyword and the queue of `other`; name and shader stay.
    void CopyPropertiesFromMaterial(const Material& other);

private:
    struct TextureSlot {
        Ref<Texture> texture;
        Vector2 offset = Vector2::zero;
        Vector2 scale = Vector2::one;
    };

    TextureSlot& Slot(std::string_view property);
    [[nodiscard]] const TextureSlot* FindSlot(std::string_view property) const;

    std::string shader_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Vector4, std::less<>> vectors_;
    std::map<std::string, TextureSlot, std::less<>> textures_;
    std::set<std::string, std::less<>> keywords_; // the enabled ones
};

} // namespace engine
