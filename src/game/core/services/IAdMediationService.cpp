/*
 * Turns an ad format into the SDK's text; MRec and values outside the enumerators give "MREC".
 */
#include "game/core/services/IAdMediationService.h"

std::string_view AdFormatText(AdFormat format) {
    switch (format) {
    case AdFormat::Interstitial: return "INTER";
    case AdFormat::Rewarded: return "REWARDED";
    case AdFormat::Banner: return "BANNER";
    case AdFormat::MRec: break;
    }
    return "MREC";
}
