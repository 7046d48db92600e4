#pragma once
#include <string>

struct AdInfo;

// The analytics of the ads: the three ad events through AnalyticsSend (which adds the common
// parameters) and the ad revenue, which goes to the attribution service and straight to the
// event analytics service.
class AdsEvents {
public:
    // result: "success" when true, else "not_available".
    static void SendAvailable(const std::string& adType, const std::string& placement, bool result, int connection);
    static void SendStarted(const std::string& adType, const std::string& placement, int connection);
    // With the level of the last level start, else the one the profile points at.
    static void SendWatch(const std::string& adType, const std::string& placement, const std::string& result, int connection);
    // One paid impression: the attribution record, then "purchase" and "ad_impression".
    static void ReportRevenue(const std::string& unitId, const AdInfo& info);
};
