#pragma once
#include <string>
#include <utility>
#include <vector>

// One paid ad impression, as the attribution service takes it.
struct AdRevenueRecord {
    std::string monetizationNetwork;
    std::string mediationNetwork;
    std::string currency = "USD";
    double revenue = 0.0;
    std::vector<std::pair<std::string, std::string>> extra; // e.g. "country", "ad_unit"
};

// The attribution service: receives the ad revenue only.
class IAttributionService {
public:
    virtual ~IAttributionService() = default;

    virtual void LogAdRevenue(const AdRevenueRecord& record) = 0;
};
