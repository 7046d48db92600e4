#version 330 core
// The surface of meshes, lit or unlit: the main texture tinted by the material's colours, a
// second (detail) texture multiplied in, and a glow: the emission colour plus the surface's
// own colour times the emission strength (beams brighten as "_Emission" rises).
in vec3 vNormal;
in vec2 vUv;
in vec2 vDetailUv;
in vec4 vColor;
in vec4 vShadowCoord;
uniform sampler2D _MainTex;
uniform sampler2D _DetailTex;
uniform vec4 _Color;
uniform vec4 _TintColor;
uniform vec4 _EmissionColor;
uniform float _Emission;
uniform int uLit;
uniform vec3 uLightDirection; // towards the light
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform sampler2DShadow uShadowMap;
uniform int uShadowMode;      // 0 none, 1 hard, 2 soft
uniform float uShadowStrength;
out vec4 fragColor;

// 1 where the light reaches the point, 0 in full shadow.
float Visibility() {
    if (uShadowMode == 0) return 1.0;
    vec3 p = vShadowCoord.xyz / vShadowCoord.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    if (uShadowMode == 1) return texture(uShadowMap, p);
    vec2 texel = 1.0 / vec2(textureSize(uShadowMap, 0));
    float sum = 0.0;
    for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x) sum += texture(uShadowMap, vec3(p.xy + vec2(x, y) * texel, p.z));
    }
    return sum / 9.0;
}

void main() {
    vec4 base = texture(_MainTex, vUv) * texture(_DetailTex, vDetailUv) * _Color * _TintColor * vColor;
    vec3 glow = _EmissionColor.rgb + base.rgb * _Emission;
    if (uLit == 1) {
        // Meshes carry outward normals; light them as they are whichever side faces the camera.
        vec3 n = normalize(vNormal);
        float diffuse = max(dot(n, uLightDirection), 0.0);
        float shadow = mix(1.0, Visibility(), uShadowStrength);
        base.rgb = base.rgb * (uAmbient + uLightColor * diffuse * shadow);
    }
    fragColor = vec4(base.rgb + glow, base.a);
}
