#version 330 core
// The drone goggles' wide-angle lens: the picture is bent like a fish-eye (more of the view
// squeezed towards the rim), the rim fades to the goggles' black, and the radio noise speckles
// and streaks the picture as it grows.
in vec2 vUv;
uniform sampler2D _MainTex;
uniform float _Pow;        // lens strength, 0 (flat) to just below 0.5
uniform float _PowMult;    // (1/sqrt 2) / tan(pi * _Pow): keeps the corners where they are
uniform float _ScreenProp; // screen height / width
uniform float _NoisePow;   // radio noise, 0 (clear) to about 0.6 (a storm)
out vec4 fragColor;

float Hash(vec2 p) {
    return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453);
}

void main() {
    vec2 d = vUv - vec2(0.5);
    float r = length(d);
    float power = 4.442882 * _Pow;
    vec2 uv = vUv;
    if (power > 0.0001 && r > 0.0) uv = vec2(0.5) + normalize(d) * tan(r * power) * _PowMult;
    vec3 colour = texture(_MainTex, clamp(uv, vec2(0.0), vec2(1.0))).rgb;

    // The goggles' round rim, wider than tall on a tall screen.
    vec2 lens = vec2(d.x, d.y * _ScreenProp) / vec2(0.5, 0.5 * _ScreenProp);
    float rim = smoothstep(1.02, 0.86, length(lens * vec2(1.0, 0.72)));
    colour *= mix(0.35, 1.0, rim);

    // Noise: grain cells flicker with every new level, and bright streaks run across the picture.
    vec2 cell = floor(vUv * vec2(240.0, 240.0 * _ScreenProp));
    float grain = Hash(cell + vec2(_NoisePow * 917.0, _NoisePow * 311.0));
    float speck = step(1.0 - clamp(_NoisePow * 1.5, 0.0, 0.95), grain);
    colour = mix(colour, vec3(grain), speck);
    float streak = step(0.9, Hash(vec2(floor(vUv.y * 90.0), floor(_NoisePow * 53.0))));
    colour = mix(colour, vec3(0.85), streak * clamp(_NoisePow * 1.2, 0.0, 0.8));
    fragColor = vec4(colour, 1.0);
}
