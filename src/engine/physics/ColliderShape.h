#pragma once
#include <memory>
#include <vector>

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <LinearMath/btVector3.h>

namespace engine::detail {

// The smallest half-extent or radius a collider hands Bullet (metres): a flat or zero-sized
// collider still gets a shape that Bullet can test against.
inline constexpr float kMinimumShapeExtent = 0.0005f;

// A collider's Bullet shape, built at the collider's world scale and centred on the collider's
// centre. A triangle mesh keeps the vertex and index arrays its shape reads, and they are
// declared first so they outlive the shape that points into them.
struct ColliderShape {
    std::vector<btVector3> vertices; // scaled, in the collider's frame; triangle meshes only
    std::vector<int> indices;        // three per triangle
    std::unique_ptr<btTriangleIndexVertexArray> meshInterface;
    std::unique_ptr<btCollisionShape> shape;
    float volume = 0.0f;             // cubic metres; shares out the body's mass among its colliders
    bool isConcave = false;          // a static triangle mesh: never part of a moving body's shape
};

} // namespace engine::detail
