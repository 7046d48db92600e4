/*
 * Turns a fill amount into convex polygons in the unit square. Straight fills are a single box,
 * while radial fills first choose a centre, start angle and range, then cut that sweep into wedges
 * and clip each to the square. Angles count counter-clockwise from the right with y up, and the
 * direction of turning enters as a sign on the angles.
 */
#include "engine/ui/ImageFill.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Rect.h"
#include "engine/ui/UiClipping.h"

namespace engine {
namespace {

const Rect kUnit(0.0f, 0.0f, 1.0f, 1.0f);

// The range is an unsigned size; the turning direction is applied when the wedges are built.
struct Sweep {
    Vector2 centre;
    float startDegrees = 0.0f;
    float rangeDegrees = 360.0f;
};

std::vector<Vector2> Box(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}}; }

// Centre and start of each radial origin. A clockwise fill starts on the counter-clockwise
// edge of the range and turns clockwise, so both directions cover the same range.
Sweep RadialSweep(FillMethod method, int origin, bool clockwise) {
    const int o = origin < 0 || origin > 3 ? 0 : origin;
    if (method == FillMethod::Radial360) {
        static constexpr float starts[4] = {-90.0f, 0.0f, 90.0f, 180.0f}; // bottom, right, top, left
        return {Vector2(0.5f, 0.5f), starts[o], 360.0f};
    }
    if (method == FillMethod::Radial180) {
        static constexpr Vector2 centres[4] = {{0.5f, 0.0f}, {0.0f, 0.5f}, {0.5f, 1.0f}, {1.0f, 0.5f}};
        static constexpr float inward[4] = {90.0f, 0.0f, -90.0f, 180.0f};
        // A clockwise fill from the bottom starts at 90 + 90 = 180 degrees and turns down to 0, so
        // it runs from left to right over the top.
        return {centres[o], inward[o] + (clockwise ? 90.0f : -90.0f), 180.0f};
    }
    static constexpr Vector2 corners[4] = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
    static constexpr float inward[4] = {45.0f, -45.0f, -135.0f, 135.0f};
    return {corners[o], inward[o] + (clockwise ? 45.0f : -45.0f), 90.0f};
}

Vector2 Direction(float degrees) {
    const float r = degrees * Mathf::Deg2Rad;
    return Vector2(std::cos(r), std::sin(r));
}

// Wedges of at most 90 degrees, so each one is convex after clipping to the unit square.
std::vector<std::vector<Vector2>> RadialPolygons(const Sweep& sweep, float amount, bool clockwise) {
    std::vector<std::vector<Vector2>> polygons;
    const float total = sweep.rangeDegrees * amount;
    const float sign = clockwise ? -1.0f : 1.0f;
    constexpr float kFar = 4.0f; // beyond the square's diagonal from any centre
    // An amount of 0.625 of a full circle is 225 degrees, cut into steps of 90, 90 and 45.
    for (float done = 0.0f; done < total;) {
        const float step = Mathf::Min(90.0f, total - done);
        const float a = sweep.startDegrees + sign * done;
        const float b = sweep.startDegrees + sign * (done + step);
        std::vector<Vector2> wedge{sweep.centre, sweep.centre + Direction(a) * kFar, sweep.centre + Direction(b) * kFar};
        // Clockwise steps have b below a, so the swap keeps the wedge's corners counter-clockwise
        // for both directions.
        if (clockwise) std::swap(wedge[1], wedge[2]);
        std::vector<Vector2> clipped = UiClipping::ClipPolygon(wedge, kUnit);
        if (!clipped.empty()) polygons.push_back(std::move(clipped));
        done += step;
    }
    return polygons;
}

} // namespace

std::vector<std::vector<Vector2>> ImageFill::Polygons(FillMethod method, int origin, float amount, bool clockwise) {
    const float a = Mathf::Clamp01(amount);
    if (a <= 0.0f) return {};
    switch (method) {
    case FillMethod::Horizontal:
        // At amount 0.25 the box covers x 0.75 to 1 from the right, and 0 to 0.25 from the left.
        return {origin == static_cast<int>(OriginHorizontal::Right) ? Box(1.0f - a, 0.0f, 1.0f, 1.0f) : Box(0.0f, 0.0f, a, 1.0f)};
    case FillMethod::Vertical:
        return {origin == static_cast<int>(OriginVertical::Top) ? Box(0.0f, 1.0f - a, 1.0f, 1.0f) : Box(0.0f, 0.0f, 1.0f, a)};
    case FillMethod::Radial90:
    case FillMethod::Radial180:
    case FillMethod::Radial360: return RadialPolygons(RadialSweep(method, origin, clockwise), a, clockwise);
    }
    return {};
}

} // namespace engine
