#pragma once
#include "engine/core/World.h"

namespace engine {

// Holds waking back while many objects are put into a scene, so that when the first Awake runs
// every object of the batch already exists and has its place; they then wake in order.
class BulkCreateScope {
public:
    explicit BulkCreateScope(World& world) : world_(world) { world_.BeginBulkCreate(); }
    ~BulkCreateScope() { world_.EndBulkCreate(); }
    BulkCreateScope(const BulkCreateScope&) = delete;
    BulkCreateScope& operator=(const BulkCreateScope&) = delete;

private:
    World& world_;
};

} // namespace engine
