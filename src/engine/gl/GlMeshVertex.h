#pragma once

namespace engine::gl {

// Position, normal, uv, colour: the one vertex layout every mesh shader reads, for uploaded
// meshes and for geometry built each frame alike.
struct GlMeshVertex {
    float position[3];
    float normal[3];
    float uv[2];
    float color[4];

    // Tells the bound vertex array how the bound buffer holds these.
    static void DescribeLayout();
};

} // namespace engine::gl
