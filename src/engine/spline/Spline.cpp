/*
 * Evaluates a clamped B-spline in the object's own space and turns the result into world space at
 * the end. A query takes a percent by length, finds the curve parameter for it in a cached table
 * of samples (ParameterAt, with PercentAt going back), then runs DeBoor on the control points. The
 * points, type and rate are public and can change without notice, so Table compares them with its
 * own copy at each use. Const queries may rebuild that cache, so threads sharing one spline need
 * their own locking.
 */
#include "engine/spline/Spline.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

// With fewer than four points the degree drops to count - 1: three points give a quadratic, two a
// straight line.
constexpr int maxDegree = 3;

// Compares exactly, so the smallest edit counts as a change. Size and colour count too, although
// the sampled positions do not depend on them.
bool SamePoint(const SplinePoint& a, const SplinePoint& b) {
    const auto same = [](Vector3 u, Vector3 v) { return u.x == v.x && u.y == v.y && u.z == v.z; };
    return same(a.position, b.position) && same(a.normal, b.normal) && a.size == b.size && a.color.r == b.color.r &&
           a.color.g == b.color.g && a.color.b == b.color.b && a.color.a == b.color.a;
}

// The clamped knot vector's value at `index` for `count` points of degree `degree`: `degree` + 1
// zeros, then 1, 2, ... and `degree` + 1 times the last value, so the curve meets both end points.
double Knot(int index, int count, int degree) {
    // Five points of degree 3 give 0 0 0 0 1 2 2 2 2: index 4 gives 4 - 3 = 1, and index 5 onward
    // gives 5 - 3 = 2.
    if (index <= degree) return 0.0;
    if (index >= count) return static_cast<double>(count - degree);
    return static_cast<double>(index - degree);
}

// De Boor's evaluation of the clamped B-spline over the values `at(i)` of `count` points.
template <class ValueAt> Vector3 DeBoor(double parameter, int count, ValueAt at) {
    // Needs at least one point; the callers deal with an empty spline before they get here.
    if (count == 1) return at(0);
    const int degree = std::min(maxDegree, count - 1);
    const double last = static_cast<double>(count - degree);
    const double u = std::clamp(parameter, 0.0, last);
    // The span picks the degree + 1 points that shape the curve at u. At u = last the sum is
    // count, one past the final point, so the clamp below puts the curve's end into the last span.
    int span = degree + static_cast<int>(std::floor(u));
    span = std::clamp(span, degree, count - 1);
    Vector3 d[maxDegree + 1];
    for (int j = 0; j <= degree; ++j) d[j] = at(j + span - degree);
    for (int r = 1; r <= degree; ++r) {
        // Runs downward because d[j] needs d[j - 1] from the round before; upward it would read a
        // value already replaced. With two points and u = 0.25, alpha is 0.25 and the result is
        // 0.75 of the first plus 0.25 of the second.
        for (int j = degree; j >= r; --j) {
            const double low = Knot(j + span - degree, count, degree);
            const double high = Knot(j + 1 + span - r, count, degree);
            const double alpha = high > low ? (u - low) / (high - low) : 0.0;
            d[j] = d[j - 1] * static_cast<float>(1.0 - alpha) + d[j] * static_cast<float>(alpha);
        }
    }
    return d[degree];
}

// Takes away the part of up that lies along forward, which must be unit length for this to work.
// Forward (0, 0, 1) and up (0, 1, 1) give (0, 1, 0). When nothing is left, as with parallel
// vectors, world up is tried, then a cross product that also serves a vertical forward.
Vector3 Square(Vector3 up, Vector3 forward) {
    Vector3 squared = (up - forward * Vector3::Dot(up, forward)).normalized();
    if (squared == Vector3::zero) squared = (Vector3::up - forward * Vector3::Dot(Vector3::up, forward)).normalized();
    if (squared == Vector3::zero) squared = Vector3::Cross(forward, Vector3::right).normalized();
    return squared;
}

} // namespace

// Points

void Spline::SetPoints(const std::vector<SplinePoint>& worldPoints) {
    const Transform* self = transform();
    points.clear();
    points.reserve(worldPoints.size());
    for (const SplinePoint& world : worldPoints) {
        // The copy carries size and colour over unchanged; only position and normal depend on the
        // space. GetPoint does the reverse.
        SplinePoint local = world;
        local.position = self->InverseTransformPoint(world.position);
        local.normal = self->InverseTransformDirection(world.normal);
        points.push_back(local);
    }
}

std::vector<SplinePoint> Spline::GetPoints() const {
    std::vector<SplinePoint> world;
    world.reserve(points.size());
    for (int i = 0; i < PointCount(); ++i) world.push_back(GetPoint(i));
    return world;
}

SplinePoint Spline::GetPoint(int index) const {
    if (index < 0 || index >= PointCount()) {
        Debug::LogError("Spline: " + name() + " has " + std::to_string(PointCount()) + " points, no point " + std::to_string(index));
        return {};
    }
    SplinePoint world = points[static_cast<std::size_t>(index)];
    world.position = transform()->TransformPoint(world.position);
    world.normal = transform()->TransformDirection(world.normal);
    return world;
}

// The table of samples

bool Spline::TableIsCurrent() const {
    // The rate is held to at least 1 just as Table stores it; otherwise a sampleRate of 0 would
    // never match and each query would rebuild.
    if (cache_.type != type || cache_.sampleRate != std::max(1, sampleRate) || cache_.points.size() != points.size()) return false;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!SamePoint(cache_.points[i], points[i])) return false;
    }
    return !cache_.positions.empty() || points.empty();
}

// Returns a reference to the one cache, so a later query rewrites it in place if the points, type
// or rate have changed.
const Spline::Cache& Spline::Table() const {
    if (TableIsCurrent()) return cache_;
    cache_.type = type;
    cache_.sampleRate = std::max(1, sampleRate);
    cache_.points = points;
    cache_.parameters.clear();
    cache_.positions.clear();
    cache_.lengths.clear();
    if (points.empty()) return cache_;
    // Four points at rate 10 give 3 x 10 + 1 = 31 samples. A single point still gives two, both at
    // parameter 0, which keeps the division by samples - 1 valid.
    const int samples = std::max(1, (PointCount() - 1) * cache_.sampleRate) + 1;
    const double range = ParameterRange();
    double length = 0.0;
    for (int i = 0; i < samples; ++i) {
        const double parameter = range * static_cast<double>(i) / static_cast<double>(samples - 1);
        const Vector3 position = LocalPosition(parameter);
        // Adds up straight chords between samples, so a higher sampleRate brings the length closer
        // to that of the curve.
        if (i > 0) length += static_cast<double>(Vector3::Distance(cache_.positions.back(), position));
        cache_.parameters.push_back(parameter);
        cache_.positions.push_back(position);
        cache_.lengths.push_back(length);
    }
    return cache_;
}

// The parameter runs over the knot spans, not the points: two, three or four points give 1, five
// give 2.
double Spline::ParameterRange() const {
    const int count = PointCount();
    if (count < 2) return 0.0;
    return static_cast<double>(count - std::min(maxDegree, count - 1));
}

Vector3 Spline::LocalPosition(double parameter) const {
    return DeBoor(parameter, PointCount(), [this](int i) { return points[static_cast<std::size_t>(i)].position; });
}

// Blends the normals with the weights used for positions. The result need not be unit length or
// square to the path; SampleAt puts that right through Square.
Vector3 Spline::LocalNormal(double parameter) const {
    return DeBoor(parameter, PointCount(), [this](int i) { return points[static_cast<std::size_t>(i)].normal; });
}

// Percents by length: the table's lengths, linear between two samples (and the inverse of PercentAt).
double Spline::ParameterAt(double percent) const {
    const Cache& table = Table();
    const double p = std::clamp(percent, 0.0, 1.0);
    if (table.positions.size() < 2) return 0.0;
    const double total = table.lengths.back();
    // All samples lie in one place, so there is no length to divide and the percent is spread
    // evenly over the parameter.
    if (total <= 0.0) return p * ParameterRange();
    const double wanted = p * total;
    // Finds the first length greater than wanted. The first length is 0 and wanted is not
    // negative, so low is a valid index; at percent 1 nothing is greater and the last parameter is
    // returned. With lengths 0, 2, 6 and percent 0.5, wanted is 3, low is 1 and share is (3 - 2) /
    // 4 = 0.25.
    const auto above = std::upper_bound(table.lengths.begin(), table.lengths.end(), wanted);
    if (above == table.lengths.end()) return table.parameters.back();
    const std::size_t high = static_cast<std::size_t>(above - table.lengths.begin());
    const std::size_t low = high - 1;
    const double span = table.lengths[high] - table.lengths[low];
    const double share = span > 0.0 ? (wanted - table.lengths[low]) / span : 0.0;
    return table.parameters[low] + (table.parameters[high] - table.parameters[low]) * share;
}

double Spline::PercentAt(double parameter) const {
    const Cache& table = Table();
    if (table.positions.size() < 2) return 0.0;
    const double total = table.lengths.back();
    const double range = ParameterRange();
    const double u = std::clamp(parameter, 0.0, range);
    if (total <= 0.0) return range > 0.0 ? u / range : 0.0;
    // Samples are evenly spaced in parameter, so a division finds the one below u without a
    // search. A total above 0 implies at least two points, hence a step above 0.
    const double step = range / static_cast<double>(table.parameters.size() - 1);
    // At the end of the range u / step is the last index; holding it one lower keeps low + 1
    // inside the table.
    const std::size_t low = std::min(static_cast<std::size_t>(u / step), table.parameters.size() - 2);
    const double share = std::clamp((u - table.parameters[low]) / step, 0.0, 1.0);
    const double length = table.lengths[low] + (table.lengths[low + 1] - table.lengths[low]) * share;
    return std::clamp(length / total, 0.0, 1.0);
}

SplineSample Spline::SampleAt(double parameter) const {
    const Transform* self = transform();
    SplineSample sample;
    if (points.empty()) {
        sample.position = self->position();
        sample.rotation = Quaternion::LookRotation(sample.forward, sample.up);
        return sample;
    }
    const double range = ParameterRange();
    const double u = std::clamp(parameter, 0.0, range);
    sample.position = self->TransformPoint(LocalPosition(u));
    // The way along the curve over a hundredth of a sample step on each side (one-sided at the ends).
    const double step = range > 0.0 ? range / static_cast<double>(std::max(1, (PointCount() - 1) * std::max(1, sampleRate))) : 0.0;
    const double h = step * 0.01;
    const Vector3 along = LocalPosition(std::min(range, u + h)) - LocalPosition(std::max(0.0, u - h));
    Vector3 forward = self->TransformVector(along).normalized();
    // The curve can stand still where control points coincide. The line from first to last point
    // then gives the direction, and failing that, or with a single point, the object's own
    // forward.
    if (forward == Vector3::zero && PointCount() > 1) {
        forward = self->TransformVector(points.back().position - points.front().position).normalized();
    }
    if (forward == Vector3::zero) forward = self->forward();
    sample.forward = forward;
    // Comes after the fallbacks because Square needs the final unit forward, and the rotation
    // needs both.
    sample.up = Square(self->TransformDirection(LocalNormal(u)), forward);
    sample.rotation = Quaternion::LookRotation(sample.forward, sample.up);
    sample.percent = PercentAt(u);
    return sample;
}

// Evaluation

Vector3 Spline::EvaluatePosition(double percent) const {
    if (points.empty()) return transform()->position();
    return transform()->TransformPoint(LocalPosition(ParameterAt(percent)));
}

SplineSample Spline::Evaluate(double percent) const {
    SplineSample sample = SampleAt(ParameterAt(percent));
    // Puts back the percent asked for; the one from SampleAt has been through the table in both
    // directions and can differ by rounding.
    sample.percent = std::clamp(percent, 0.0, 1.0);
    return sample;
}

// Scans the cached samples inside the range, tests both ends of the range since they may fall
// between samples, then narrows in on the best. Distances are squared and taken in world space, so
// an uneven object scale is accounted for. On a tie the place found first stays.
SplineSample Spline::Project(Vector3 worldPoint, double from, double to, int subdivisions) const {
    const Cache& table = Table();
    if (table.positions.size() < 2) return SampleAt(0.0);
    if (from > to) std::swap(from, to);
    const double low = ParameterAt(from);
    const double high = ParameterAt(to);
    const Matrix4x4& toWorld = transform()->localToWorldMatrix();
    const auto distance = [this, &toWorld, worldPoint](double u) {
        return (toWorld.MultiplyPoint3x4(LocalPosition(u)) - worldPoint).sqrMagnitude();
    };
    double best = low;
    float bestDistance = distance(low);
    for (std::size_t i = 0; i < table.positions.size(); ++i) {
        const double u = table.parameters[i];
        if (u < low || u > high) continue;
        const float d = (toWorld.MultiplyPoint3x4(table.positions[i]) - worldPoint).sqrMagnitude();
        if (d < bestDistance) {
            bestDistance = d;
            best = u;
        }
    }
    if (const float d = distance(high); d < bestDistance) best = high;
    // Each round halves the stretch around the best place found so far.
    const double step = table.parameters[1] - table.parameters[0];
    // Searches one sample step to each side of the best place, cut to the allowed range. With a
    // step of 0.1 the stretch is at most 0.2 wide and its quarter 0.05, so the next stretch is at
    // most 0.1 wide.
    double start = std::max(low, best - step);
    double end = std::min(high, best + step);
    for (int round = 0; round < subdivisions; ++round) {
        const double quarter = (end - start) / 4.0;
        // Nothing is left to narrow when from equals to, or when the spline has a single point.
        if (quarter <= 0.0) break;
        float roundBest = distance(best);
        for (int i = 0; i <= 4; ++i) {
            const double u = start + quarter * i;
            if (const float d = distance(u); d < roundBest) {
                roundBest = d;
                best = u;
            }
        }
        start = std::max(low, best - quarter);
        end = std::min(high, best + quarter);
    }
    return SampleAt(best);
}

float Spline::Length() const {
    const Cache& table = Table();
    return table.lengths.empty() ? 0.0f : static_cast<float>(table.lengths.back());
}

} // namespace engine
