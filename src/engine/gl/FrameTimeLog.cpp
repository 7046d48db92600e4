/*
 * Sums frame times and, once a period has passed, returns one line with their mean and worst
 * before starting afresh.
 */
#include "engine/gl/FrameTimeLog.h"

#include <algorithm>
#include <cstdio>

namespace engine::gl {

std::optional<std::string> FrameTimeLog::Add(double frameSeconds, double nowSeconds) {
    totalSeconds_ += frameSeconds;
    worstSeconds_ = std::max(worstSeconds_, frameSeconds);
    ++frames_;
    if (nowSeconds - periodStart_ < kPeriodSeconds) return std::nullopt;
    char line[160];
    // frames_ is at least 1 here. Frames of 0.010 s and 0.030 s give a mean of 20.0 ms and a worst
    // of 30.0 ms.
    std::snprintf(line, sizeof line, "FrameTimeLog: mean %.1f ms, worst %.1f ms over the last %.0f s (%d frames)",
                  1000.0 * totalSeconds_ / frames_, 1000.0 * worstSeconds_, kPeriodSeconds, frames_);
    periodStart_ = nowSeconds;
    totalSeconds_ = 0.0;
    worstSeconds_ = 0.0;
    frames_ = 0;
    return std::string(line);
}

} // namespace engine::gl
