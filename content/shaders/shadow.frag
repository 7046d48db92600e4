#version 330 core
// The shadow map keeps depth only.
out vec4 fragColor;
void main() {
    fragColor = vec4(1.0);
}
