/*
 * Ties the fields of the vertex struct to attribute locations 0 to 3, in the order position,
 * normal, uv, colour; shaders must declare their inputs at the same locations.
 */
#include "engine/gl/GlMeshVertex.h"

#include <epoxy/gl.h>

#include <cstddef>

namespace engine::gl {

void GlMeshVertex::DescribeLayout() {
    const auto stride = static_cast<GLsizei>(sizeof(GlMeshVertex));
    glEnableVertexAttribArray(0);
    // Records the buffer bound at this call, so both the vertex array and its buffer must be bound
    // beforehand.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GlMeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GlMeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GlMeshVertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GlMeshVertex, color)));
}

} // namespace engine::gl
