#pragma once

class AdsUnit;

// The ads' part of the start-up: the consent flow the loader asks for, the consent passed to the
// ad-mediation SDK, then the ad SDKs, the attribution service and the services that wait for
// consent, each started once per process.
class AdsStartUp {
public:
    static constexpr float consentReleaseDelay = 2.0f;  // seconds from the consent flow's end to the ad units
    static constexpr float ownLayerReleaseDelay = 5.0f; // the same after the game's own consent layer
    static constexpr int sessionTimeoutSeconds = 300;

    static void CheckGDPR(AdsUnit& ads);
    static void OnConsentFlowFinished(AdsUnit& ads);
    // The SDKs and, `pause` seconds later, the ad units; once per process.
    static void StartSdks(AdsUnit& ads, float pause);
    static void InitMax(AdsUnit& ads);
    static void InitOtherAds(AdsUnit& ads);
};
