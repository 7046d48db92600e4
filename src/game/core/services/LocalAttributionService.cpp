/*
 * Flattens a revenue record into one JSON object and appends it to the event log.
 */
#include "game/core/services/LocalAttributionService.h"

#include "engine/base/JsonTypes.h"

void LocalAttributionService::LogAdRevenue(const AdRevenueRecord& record) {
    engine::Json object = engine::Json::object();
    object["monetization_network"] = record.monetizationNetwork;
    object["mediation_network"] = record.mediationNetwork;
    object["currency"] = record.currency;
    object["revenue"] = record.revenue;
    // Extras come last, so one named "revenue" would replace the amount set above.
    for (const auto& [key, value] : record.extra) object[key] = value;
    log.Append("attribution", "ad_revenue", object);
}
