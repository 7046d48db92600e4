#version 330 core
// Images tint their texture; text samples a glyph atlas page whose red channel is coverage.
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uCoverage; // 1 for glyph atlas pages
out vec4 fragColor;
void main() {
    vec4 t = texture(uTexture, vUv);
    fragColor = uCoverage == 1 ? vec4(vColor.rgb, vColor.a * t.r) : t * vColor;
}
