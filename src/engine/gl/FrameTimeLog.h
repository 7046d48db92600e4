#pragma once
#include <optional>
#include <string>

namespace engine::gl {

// Sums up the window's frame times for the log: every 5 s of wall time, one line with the mean
// and the worst frame of those seconds, so a slow machine shows in player.log.
class FrameTimeLog {
public:
    static constexpr double kPeriodSeconds = 5.0;

    // `startSeconds`: the wall time the frames start being counted.
    explicit FrameTimeLog(double startSeconds) : periodStart_(startSeconds) {}

    // Adds one frame that took `frameSeconds` of work, at wall time `nowSeconds`. Returns the
    // line to log when a period has ended with this frame.
    [[nodiscard]] std::optional<std::string> Add(double frameSeconds, double nowSeconds);

private:
    double periodStart_; // wall time the period began
    double totalSeconds_ = 0.0;
    double worstSeconds_ = 0.0;
    int frames_ = 0;
};

} // namespace engine::gl
