#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/data/ComponentFields.h"
#include "game/core/services/AnalyticsParams.h"

// An older scene component for the app-event service. The game reports through AnalyticsSend,
// so it starts nothing and logs nothing; only its hide handler still acts: while the service
// covers the game, the game clock stands still.
class FaceBookManager : public engine::Behaviour {
public:
    ENGINE_COMPONENT(FaceBookManager)

    // The service's initialisation completion; nothing to do.
    void InitCallback() {}
    // Nothing is sent from here.
    void LogEvent(const std::string& /*name*/, float /*cost*/, const AnalyticsParams& /*parameters*/) {}
    // The service's hide notice: time runs while the game is shown and stops while it is hidden.
    void OnHide(bool isGameShown);
};
