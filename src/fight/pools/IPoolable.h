#pragma once

namespace BaseCamp {

// A pooled object's root may implement it to hear when the pool made it and when it came back.
class IPoolable {
public:
    virtual ~IPoolable() = default;

    // Right after the pool made the object (inactive, under the pool's holder).
    virtual void OnCreateFromPool() = 0;
    // Right after the object was handed back (inactive again).
    virtual void OnReturnToPool() = 0;
};

} // namespace BaseCamp
