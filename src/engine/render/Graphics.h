#pragma once

namespace engine {

class Material;
class RenderTexture;
class Texture;

// Drawing that game code asks for outside the cameras' own passes.
class Graphics {
public:
    // Copies `source` into `destination` (null: the screen) through `material`'s shader (null: a
    // plain copy), which reads the source as its "_MainTex": a post-process such as the drone's
    // fish-eye, called after its camera rendered. The window draws it at once; headless only
    // the destination is marked created.
    static void Blit(Texture* source, RenderTexture* destination, Material* material = nullptr);
};

} // namespace engine
