#pragma once
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

// Ratios against a baseline measured in the same run: each benchmark iteration times one round
// of ours and one of the baseline back to back, so both see the same load on a shared machine.
// The ratio of the best rounds is the figure to hold against a target (other work disturbs the
// best rounds least); the ratio of the medians shows how steady it was.
class SameRunRatio {
public:
    template <class Round>
    static double Seconds(Round&& round) {
        const auto start = std::chrono::steady_clock::now();
        round();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    void Add(double oursSeconds, double baselineSeconds) {
        ours_.push_back(oursSeconds);
        baseline_.push_back(baselineSeconds);
    }

    [[nodiscard]] double BestRatio() const { return Best(ours_) / Best(baseline_); }
    [[nodiscard]] double BestOurs() const { return Best(ours_); }
    [[nodiscard]] double BestBaseline() const { return Best(baseline_); }
    [[nodiscard]] double MedianRatio() const { return Median(ours_) / Median(baseline_); }

    // Sets "<name>" (best ratio) and "<name>_median" on the benchmark and prints the ratio with
    // its target, so a run shows at a glance whether it holds.
    void Report(benchmark::State& state, const std::string& name, double target) const {
        if (ours_.empty()) return;
        state.counters[name] = BestRatio();
        state.counters[name + "_median"] = MedianRatio();
        state.SetLabel(name + " " + Format(BestRatio()) + " (median " + Format(MedianRatio()) + ", target <= " +
                       Format(target) + (BestRatio() <= target ? ", holds)" : ", MISSED)"));
    }

private:
    static double Best(const std::vector<double>& values) { return *std::min_element(values.begin(), values.end()); }
    static double Median(std::vector<double> values) {
        std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
        return values[values.size() / 2];
    }
    static std::string Format(double value) {
        const std::string text = std::to_string(value);
        return text.substr(0, text.find('.') + 3);
    }

    std::vector<double> ours_;
    std::vector<double> baseline_;
};
