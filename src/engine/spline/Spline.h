#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/data/ComponentFields.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// One control point of a spline, as data holds it: in the spline object's own space.
struct SplinePoint {
    Vector3 position;
    Vector3 normal = Vector3::up; // the curve's up where it passes this point
    float size = 1.0f;
    Color color = Color::white;
    ENGINE_FIELDS(SplinePoint, position, normal, size, color)
};

// A place on a spline, in world space.
struct SplineSample {
    Vector3 position;
    Vector3 forward = Vector3::forward; // unit, along the curve toward its end
    Vector3 up = Vector3::up;           // unit, square to forward
    Quaternion rotation = Quaternion::identity; // looks along forward with up
    double percent = 0.0;               // 0 at the first point, 1 at the last, by length
};

// A smooth path through control points, drawn in a scene or made at run time. The points live
// in the object's own space, so a path moves, turns and scales with its object and whatever
// carries it. The B-spline is clamped: it starts exactly at the first point, ends exactly at the
// last and is pulled toward the ones between. Percents run by length, so equal steps of percent
// cover equal stretches of the path (lengths are measured in the object's space: the world's
// under a uniform scale). Queries read a table of `sampleRate` samples per span between two
// points, rebuilt whenever the points, type or rate have changed.
class Spline final : public Component {
public:
    enum class Type : int { BSpline = 0 };

    Type type = Type::BSpline;
    int sampleRate = 10; // cached samples per span between two points; below 1 counts as 1
    std::vector<SplinePoint> points; // in this object's space
    ENGINE_COMPONENT(Spline, type, sampleRate, points)

    // Points
    // Replaces the points with `worldPoints` given in world space (kept in this object's space).
    void SetPoints(const std::vector<SplinePoint>& worldPoints);
    [[nodiscard]] int PointCount() const { return static_cast<int>(points.size()); }
    // Every point in world space.
    [[nodiscard]] std::vector<SplinePoint> GetPoints() const;
    // One point in world space; an index out of range is logged and gives a default point.
    [[nodiscard]] SplinePoint GetPoint(int index) const;

    // Evaluation, in world space. Percents are held to 0..1; a spline without points gives its
    // object's position.
    [[nodiscard]] Vector3 EvaluatePosition(double percent) const;
    [[nodiscard]] SplineSample Evaluate(double percent) const;
    // The place of the path nearest `worldPoint` between percents `from` and `to`: the nearest
    // cached sample, refined by `subdivisions` halvings of the stretch around it.
    [[nodiscard]] SplineSample Project(Vector3 worldPoint, double from = 0.0, double to = 1.0, int subdivisions = 4) const;
    // The path's length in this object's space.
    [[nodiscard]] float Length() const;

private:
    struct Cache {
        Type type = Type::BSpline;
        int sampleRate = 0;
        std::vector<SplinePoint> points; // what the table was built from
        std::vector<double> parameters;  // curve parameter of each sample, evenly spaced
        std::vector<Vector3> positions;  // local position of each sample
        std::vector<double> lengths;     // path length from the start to each sample
    };

    [[nodiscard]] const Cache& Table() const;
    [[nodiscard]] bool TableIsCurrent() const;
    [[nodiscard]] Vector3 LocalPosition(double parameter) const;
    [[nodiscard]] Vector3 LocalNormal(double parameter) const;
    [[nodiscard]] double ParameterAt(double percent) const;
    [[nodiscard]] double PercentAt(double parameter) const;
    [[nodiscard]] SplineSample SampleAt(double parameter) const;
    [[nodiscard]] double ParameterRange() const;

    mutable Cache cache_;
};

} // namespace engine
