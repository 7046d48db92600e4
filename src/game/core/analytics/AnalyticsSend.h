#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/data/ComponentFields.h"
#include "game/core/services/AnalyticsParams.h"

// The single entry for game events. SendEvent fans an event out to the analytics services:
// the JSON analytics reporter (AppmetricaManager) sees the table as the caller built it; the
// app-event and event analytics services see it with the common parameters added (all but
// "technical"). A service that is not ready yet gets the event later, from a queue flushed
// every frame, in the order the events were sent. Queues live for the process, unsaved.
// It sits in the first scene and survives scene loads; a second one removes its own object.
class AnalyticsSend : public engine::Behaviour {
public:
    // An event waiting for a service; it holds its own copy of the table.
    struct Message {
        std::string message;
        AnalyticsParams param;
    };

    // The singleton; null before it wakes and after it is destroyed.
    [[nodiscard]] static AnalyticsSend* analytics();
    // The event analytics service is ready (set and cleared by the ad start-up); false in a
    // new world.
    [[nodiscard]] static bool firebaseReady();
    static void SetFirebaseReady(bool ready);

    ENGINE_COMPONENT(AnalyticsSend)

    // Events
    void SendEvent(const std::string& message, const AnalyticsParams& param);
    // Name only: no common parameters and no JSON analytics.
    void SendEvent(const std::string& message);
    // The table with the common parameters added: the profile's level count (unless the table
    // has one), coin balance, payer flag and whole seconds of play. Unchanged without a profile.
    [[nodiscard]] static AnalyticsParams AddGlobalParams(AnalyticsParams param);

    // Lifecycle
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void InitFB();
    void InitCallback();
    [[nodiscard]] bool IsInCharge() const { return analytics() == this; }
    // Each returns false (and sends nothing) while its service is not ready.
    bool FlushAppEventQueues();
    bool FlushEventAnalyticsQueues();

    std::vector<std::string> singleMessage;      // waiting for the app-event service
    std::vector<Message> multiMessage;
    std::vector<std::string> singleMessageFire;  // waiting for the event analytics service
    std::vector<Message> multiMessageFire;
    bool isFBInitCalled = false;
    bool isFBActivateCalled = false;
};
