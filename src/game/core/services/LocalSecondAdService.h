#pragma once
#include <functional>

#include "game/core/services/ISecondAdService.h"

// The second ad SDK of this machine: it starts at the next Poll.
class LocalSecondAdService final : public ISecondAdService {
public:
    void Initialize(std::function<void()> done) override;
    [[nodiscard]] bool IsInitialized() const override { return initialized; }
    void Poll() override;

private:
    bool initialized = false;
    bool starting = false;
    std::function<void()> initDone;
};
