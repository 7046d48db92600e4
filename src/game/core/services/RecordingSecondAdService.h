#pragma once
#include <functional>

#include "game/core/services/ISecondAdService.h"

// Test double: counts start-ups; the completion is never needed by the game.
class RecordingSecondAdService final : public ISecondAdService {
public:
    void Initialize(std::function<void()> /*done*/) override { ++initializeCount; }
    [[nodiscard]] bool IsInitialized() const override { return initializeCount > 0; }
    void Poll() override {}

    int initializeCount = 0;
};
