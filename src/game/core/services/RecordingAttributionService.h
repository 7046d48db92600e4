/*
 * Appends a copy of each record to a public list, in call order, for a test to inspect.
 */
#pragma once
#include <vector>

#include "game/core/services/IAttributionService.h"

// Test double: keeps every revenue record.
class RecordingAttributionService final : public IAttributionService {
public:
    void LogAdRevenue(const AdRevenueRecord& record) override { records.push_back(record); }

    std::vector<AdRevenueRecord> records;
};
