/*
 * Fails ad loads on the scripted mediation and counts frames until the ads ask again, which pins
 * the retry delays.
 */
#include <gtest/gtest.h>

#include "game/core/AdsTestSupport.h"

using adstest::AdsTest;

namespace {

class AdLoadBackoff : public AdsTest {
protected:
    // Game seconds from a failed load until the next request, to the frame.
    float SecondsUntilNextLoad(AdFormat format) {
        const int before = mediation->Of(format).loadRequests;
        mediation->LoadFailed(format);
        int frames = 0;
        // The cap of 6000 frames is 100 s, above the longest expected wait of 64 s, so a retry
        // that never comes fails the comparison instead of hanging.
        while (mediation->Of(format).loadRequests == before && frames < 100 * 60) {
            Frame();
            ++frames;
        }
        return static_cast<float>(frames) / 60.0f;
    }
};

} // namespace

TEST_F(AdLoadBackoff, FailuresWaitTwiceAsLongUpTo64sAndASuccessStartsOver) {
    UseProfile(3, 3);
    StartedAds();
    for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
        SCOPED_TRACE(format == AdFormat::Interstitial ? "interstitial" : "rewarded");
        ASSERT_EQ(mediation->Of(format).loadRequests, 1);
        for (const float expected : {2.0f, 4.0f, 8.0f, 16.0f, 32.0f, 64.0f, 64.0f}) {
            // The tolerance of one and a half frames absorbs frame rounding.
            EXPECT_NEAR(SecondsUntilNextLoad(format), expected, 1.5f / 60.0f);
        }
        // After seven failures, one success brings the wait from 64 s back to 2 s.
        mediation->Loaded(format);
        EXPECT_NEAR(SecondsUntilNextLoad(format), 2.0f, 1.5f / 60.0f);
    }
}
