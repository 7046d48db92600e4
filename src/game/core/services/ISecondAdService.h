#pragma once
#include <functional>

// The second ad SDK: it only needs starting; the mediation SDK reaches its ads.
class ISecondAdService {
public:
    virtual ~ISecondAdService() = default;

    // `done` runs from Poll on the main thread once start-up ended.
    virtual void Initialize(std::function<void()> done) = 0;
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    // Called once a frame on the main thread.
    virtual void Poll() = 0;
};
