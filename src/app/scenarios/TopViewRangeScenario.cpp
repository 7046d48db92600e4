/*
 * Drives the top-view target range through its programme and compares what it recorded with fixed
 * expectations. Advance first opens the range through its panel, then waits either for the
 * programme's end or, when a screenshot is wanted, for the volley to be in flight. Check then
 * reads the recorded bursts and hit reports, and each helper returns an empty string for success
 * or the text of the first fault. The trace keeps the progress between calls and tells Check
 * whether the range was opened at all.
 */
#include "app/scenarios/GameScenarios.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/scenarios/ScenarioSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "fight/kit/TankParamsTV.h"
#include "fight/range/RangeHitChecks.h"
#include "fight/range/TopViewRange.h"
#include "fight/range/TopViewRangePanel.h"
#include "game/core/services/ConsentAutoAnswer.h"

namespace {

using Type = TankParamsTV::TankType;
using Kind = RangeHitChecks::Kind;

constexpr float volleySecondsInPicture = 0.35f; // the bolts have risen out of the strike and turned

struct RangeTrace {
    bool askedForRange = false;
    // Negative means the volley has not been seen yet; otherwise the engine time of the first call
    // that saw it.
    float volleySeenAt = -1.0f;
};

// What each standard burst must have placed: how many bullets, and for the pairs whether they
// left together and from which muzzles.
struct BurstExpectation {
    // together and fromPointZero matter only for bursts of two. Left at false, together demands
    // that the shots leave in different frames, while fromPointZero merely leaves the muzzles
    // unchecked.
    Type type;
    int bullets;
    bool together = false;
    bool fromPointZero = false;
};

// The order is part of the expectation, as CheckBursts matches records by index. Thunder must fire
// its two shots in different frames from muzzles 0 and 1, Devastator in the same frame from the
// same two, and Annihilator and Avenger apart from whichever muzzles.
constexpr BurstExpectation expectations[] = {
    {Type::Ranger, 1},      {Type::Crusher, 1},           {Type::Archer, 1},
    {Type::Tesla, 1},       {Type::Thunder, 2, false, true}, {Type::Chaos, 1},
    {Type::Annihilator, 2}, {Type::Avenger, 2},           {Type::Eagleeye, 1},
    {Type::Flicker, 1},     {Type::Devastator, 2, true, true},
};

// Returns true once the scenario may be checked. Until the panel has taken the request, each call
// tries again from the lobby test, so a panel that is not there yet only delays the opening.
bool Advance(RangeTrace& trace) {
    if (!trace.askedForRange) {
        if (!scenarios::FirstLevelLobbyShown()) return false;
        engine::GameObject* panel = engine::GameObject::Find("TopViewRangePanel");
        if (panel == nullptr || !panel->SendMessage("OpenRange")) return false;
        trace.askedForRange = true;
        return false;
    }
    const TopViewRange* range = TopViewRange::Instance();
    if (range == nullptr) return false;
    if (ScenarioArgs().screenshot) {
        // The screenshot has to catch bolts in the air, so this branch never waits for IsFinished.
        // A volley first seen at 12.0 s ends the wait at about 12.35 s, provided it is still
        // flying then.
        if (!range->IsVolleyFlying()) return false;
        if (trace.volleySeenAt < 0.0f) trace.volleySeenAt = engine::Time::time();
        return engine::Time::time() - trace.volleySeenAt >= volleySecondsInPicture;
    }
    return range->IsFinished();
}

std::string CheckBursts(const TopViewRange& range) {
    const auto& bursts = range.Bursts();
    // Equal sizes make it valid to index the expectations with the bursts' index in the loop.
    if (bursts.size() != std::size(expectations))
        return "the range recorded " + std::to_string(bursts.size()) + " standard bursts, not " + std::to_string(std::size(expectations));
    for (std::size_t i = 0; i < bursts.size(); ++i) {
        const BurstExpectation& want = expectations[i];
        const TopViewRange::BurstRecord& got = bursts[i];
        const std::string name = TankParamsTV::TankTypeName(want.type);
        if (got.type != want.type) return "burst " + std::to_string(i) + " was not " + name + "'s";
        if (static_cast<int>(got.bullets.size()) != want.bullets)
            return name + "'s burst placed " + std::to_string(got.bullets.size()) + " bullets, not " + std::to_string(want.bullets);
        // Single shots have no second bullet to compare, and reading bullets[1] below relies on
        // this skip.
        if (want.bullets < 2) continue;
        const bool together = got.bullets[0].frame == got.bullets[1].frame;
        if (together != want.together) return name + "'s two shots left " + (together ? "together" : "apart");
        if (want.fromPointZero && (got.bullets[0].firePoint != 0 || got.bullets[1].firePoint != 1))
            return name + "'s shots left from muzzles " + std::to_string(got.bullets[0].firePoint) + " and " +
                   std::to_string(got.bullets[1].firePoint) + ", not 0 and 1";
    }
    return {};
}

// Copies the reports of one step in their recorded order, which CheckChain relies on when it
// compares the hops as a sequence.
std::vector<RangeHitChecks::Report> ReportsOf(const RangeHitChecks& checks, const std::string& step) {
    std::vector<RangeHitChecks::Report> found;
    for (const auto& report : checks.Reports()) {
        if (report.step == step) found.push_back(report);
    }
    return found;
}

// The chain laser's own hit with its full damage, then three hops, each a splash alone with half
// the damage before it (truncated).
std::string CheckChain(const RangeHitChecks& checks) {
    std::vector<float> hops;
    float direct = -1.0f;
    for (const auto& report : ReportsOf(checks, TopViewRange::chainStep)) {
        // Only the first direct hit counts; the -1 start value marks that none has come yet and
        // shows up in the message if none does.
        if (report.kind == Kind::Direct && direct < 0.0f) direct = report.damage;
        if (report.kind == Kind::SplashAlone) hops.push_back(report.damage);
    }
    if (direct != 100.0f) return "the chain laser's hit reported " + std::to_string(direct) + ", not 100";
    // Count, order and values must all match. From 100 the halves are 50, then 25, then 12.5
    // truncated to 12; whole numbers like these are exact in a float, so plain equality works.
    if (hops != std::vector<float>{50.0f, 25.0f, 12.0f}) {
        std::string seen;
        for (const float hop : hops) seen += " " + std::to_string(static_cast<int>(hop));
        return "the chain's hops reported" + (seen.empty() ? std::string(" nothing") : seen) + ", not 50 25 12";
    }
    return {};
}

std::string CheckBuckshot(const RangeHitChecks& checks) {
    const auto reports = ReportsOf(checks, TopViewRange::buckshotStep);
    // Only splashes without a direct hit are counted, so a direct hit in the same step does not
    // change the total.
    const auto blasts = std::count_if(reports.begin(), reports.end(), [](const auto& r) { return r.kind == Kind::SplashAlone; });
    if (blasts != 6) return "the buckshot left " + std::to_string(blasts) + " blasts, not 6";
    return {};
}

ScenarioResult Check(const RangeTrace& trace) {
    const TopViewRange* range = TopViewRange::Instance();
    if (!trace.askedForRange || range == nullptr) return {false, "the range never opened from the developer panel"};
    const RangeHitChecks* checks = range->checks.Get();
    if (checks == nullptr) return {false, "the range has no hit checks"};
    // All three checks run before the loop starts, and the first fault in the order bursts, chain,
    // buckshot is the one reported.
    for (const std::string& fault : {CheckBursts(*range), CheckChain(*checks), CheckBuckshot(*checks)}) {
        if (!fault.empty()) return {false, fault};
    }
    // The volley is capped: with more red units than volleyMostBolts the cap is expected, with
    // fewer it is one bolt per unit.
    const int free = std::min(TopViewRange::volleyMostBolts, static_cast<int>(checks->RedUnits().size()));
    // The picture is taken while the volley is under way, so one bolt is enough here; the full
    // count is demanded only after a finished programme.
    if (ScenarioArgs().screenshot) {
        if (range->VolleyBolts() < 1) return {false, "the picture was taken with no volley bolt in flight"};
        return {true, "11 standard bursts, the chain's hops and the buckshot's blasts landed; the picture shows the volley in flight"};
    }
    if (range->VolleyBolts() != free)
        return {false, "the volley fired " + std::to_string(range->VolleyBolts()) + " bolts for " + std::to_string(free) + " free dummies"};
    return {true, "11 standard bursts with their bullet counts, the chain 100 then 50 25 12, the buckshot's six blasts and one "
                  "volley bolt per free dummy"};
}

} // namespace

// Opens the target range from the developer panel and plays its programme once through.
Scenario TopViewRangeScenario() {
    const auto trace = std::make_shared<RangeTrace>();
    Scenario scenario;
    scenario.name = "topview_range";
    scenario.description = "opens the top-view range from the developer panel and plays it through: every tank type's standard "
                           "burst, the special bullets, the chain laser's hops, the buckshot's blasts and the volley "
                           "(with --screenshot: the volley in flight over the dummies)";
    scenario.prepare = [](const std::filesystem::path&) { ConsentAutoAnswerSetting::Set(ConsentAutoAnswer::Accept); };
    scenario.done = [trace] { return Advance(*trace); };
    scenario.maxSeconds = 80.0f;
    scenario.check = [trace](engine::World&, const std::filesystem::path&) { return Check(*trace); };
    return scenario;
}
