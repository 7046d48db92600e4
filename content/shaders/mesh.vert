#version 330 core
// Meshes, sprites, lines and particles. Uniforms named like a material property ("_Color")
// take the material's value; the others are the renderer's.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform float uShadowNormalOffset; // metres: the shadow map is read this far out of the surface
uniform vec4 _MainTex_ST;   // scale xy, offset zw
uniform vec4 _DetailTex_ST;
out vec3 vNormal;
out vec2 vUv;
out vec2 vDetailUv;
out vec4 vColor;
out vec4 vShadowCoord;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vNormal = mat3(uNormalMatrix) * aNormal;
    // Read from a little above the surface, so it does not shadow itself where the light grazes it.
    vec3 lifted = world.xyz + normalize(vNormal + vec3(0.0, 0.0, 1e-6)) * uShadowNormalOffset;
    vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
    vDetailUv = aUv * _DetailTex_ST.xy + _DetailTex_ST.zw;
    vColor = aColor;
    vShadowCoord = uLightViewProjection * vec4(lifted, 1.0);
    gl_Position = uViewProjection * world;
}
