#pragma once
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class SceneStore;

namespace detail {

// The game objects one round of end-of-frame destroys has told they are destroyed. They leave
// their parents' child lists and their scenes' root lists together, one pass over each list,
// so destroying thousands of siblings or roots costs no more per object than destroying one.
// Until Finish they stay where they were, flagged pending, as queued objects always are.
class DestroyBatch {
public:
    void Add(const GameObject& object);
    [[nodiscard]] bool empty() const { return handles_.empty(); }
    // Takes every object still alive out of its owner's list and frees it with its subtree.
    // Objects a callback freed, or that have no owner (detached), are left alone.
    void Finish(SceneStore& scenes);

private:
    std::vector<ObjectHandle> handles_; // may repeat: an object can be queued twice
};

} // namespace detail
} // namespace engine
