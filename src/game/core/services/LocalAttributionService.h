#pragma once
#include <string>

#include "game/core/services/IAttributionService.h"
#include "game/core/services/JsonLinesEventLog.h"

// The attribution service of this machine: each revenue record becomes an "ad_revenue" line of
// the analytics file with service "attribution".
class LocalAttributionService final : public IAttributionService {
public:
    explicit LocalAttributionService(std::string fileName) : log(std::move(fileName)) {}

    void LogAdRevenue(const AdRevenueRecord& record) override;

private:
    JsonLinesEventLog log;
};
