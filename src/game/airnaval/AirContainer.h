#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/ComponentFields.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/spline/Spline.h"

// The flight routes of a plane level's enemy planes. It rides under the hero plane, so its zones
// and routes travel with the hero; it is turned so that its backward axis (-f) is the way the
// hero flies. Each plane asks it for a route at its creation: a smooth curve from a spawn zone
// into the follow zone, where the plane settles beside the hero and keeps its pace. Three kinds
// are made on request from random points of the box zones, into new routes under
// `splineContainer`; the fourth, the left-top kind, is one of the routes drawn by hand.
class AirContainer : public engine::Behaviour {
public:
    static constexpr int sampleRate = 50;
    static constexpr float spawnLead = 10.0f;        // the route starts this far from its first zone point
    static constexpr float mainReach = 35.0f;        // the main route's second zone point is pushed this far ahead
    static constexpr float crossShiftMin = 20.0f;    // the side routes' crossing point is pulled back toward the start
    static constexpr float crossShiftMax = 45.0f;    // by this much
    static constexpr float raiseLimit = 10.0f;       // a side route's midpoint rises or sinks by up to this
    static constexpr float followLead = 3.0f;        // the follow point lies this far ahead of its zone point
    static constexpr int followTries = 10;           // follow-point candidates before the last is taken anyway
    static constexpr float crowdSqrDistance = 50.0f; // follow points closer than its root are refused
    static constexpr float endMin = 2.0f;            // the route's end lies this far ahead of its follow point
    static constexpr float endMax = 5.0f;

    // Scene data
    engine::Ref<engine::BoxCollider> spawnZone;      // the main route's start zone
    engine::Ref<engine::BoxCollider> spawnZoneLeft;  // start and crossing zones of the side routes
    engine::Ref<engine::BoxCollider> spawnZoneRight;
    engine::Ref<engine::BoxCollider> spawnZoneTop;   // not used by any route
    engine::Ref<engine::BoxCollider> followZone;     // where the routes end
    engine::Ref<engine::GameObject> splineContainer; // parent of the generated routes; its routes are kept apart
    std::vector<engine::Vector3> occupiedPoints;     // not used
    std::vector<engine::Ref<engine::Spline>> splines; // routes drawn by hand, for the left-top kind
    ENGINE_COMPONENT(AirContainer, spawnZone, spawnZoneLeft, spawnZoneRight, spawnZoneTop, followZone, splineContainer,
                     occupiedPoints, splines)

    // The level's container; null outside a plane level.
    [[nodiscard]] static AirContainer* Instance();

    // Routes. Each returns the route's spline for the caller's use within this call (keep it by
    // a Ref), or null when the scene lacks what the kind needs (logged).
    // A route of a kind drawn uniformly: main, right, left or left-top.
    engine::Spline* GetSpline();
    // From behind the spawn zone through it, pushed ahead, into the follow zone.
    engine::Spline* GetMainSpline();
    // From beyond the right zone across toward the left one, into the follow zone.
    engine::Spline* GetRightSpline();
    // From beyond the left zone across toward the right one, into the follow zone.
    engine::Spline* GetLeftSpline();
    // One of the hand-drawn routes, from the first to the last but one listed (the only one when
    // a single route is listed); with none listed, or the one drawn gone, a main route.
    engine::Spline* GetLeftTopSpline();

    // Helpers
    // A uniformly random point of the box, placed by the box's own transform (its rotation and
    // scale count; its centre offset does not).
    [[nodiscard]] static engine::Vector3 GetRandomPointInsideCollider(const engine::BoxCollider& box);
    // False when the point before last of a route under `splineContainer` lies within the
    // crowding distance of `point`.
    [[nodiscard]] bool CheckLastPoint(engine::Vector3 point) const;
    // A new route under `splineContainer` through `points` (world space).
    engine::Spline* AddPointsToSpline(const std::vector<engine::Vector3>& points);
    // How far ahead of its follow point a route ends.
    [[nodiscard]] static float GetForwardDistance();

    // Lifecycle
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Spline* SideSpline(bool fromRight);
    // Drawn after the route's own points: the follow point q, then the route's end q - d f.
    std::vector<engine::Vector3> FollowEnd(std::vector<engine::Vector3> points);
    [[nodiscard]] engine::Vector3 FollowPoint() const;
    [[nodiscard]] bool HasZones(const char* kind, std::initializer_list<const engine::BoxCollider*> zones) const;
};
