#include "game/airnaval/AirContainer.h"

#include "engine/base/Random.h"
#include "engine/core/Singleton.h"

namespace {

engine::Vector3 InsideBox(engine::Vector3 center, engine::Vector3 size) {
    return center + engine::Vector3(engine::Random::Range(-0.5f, 0.5f) * size.x, engine::Random::Range(-0.5f, 0.5f) * size.y,
                                    engine::Random::Range(-0.5f, 0.5f) * size.z);
}

} // namespace

AirContainer* AirContainer::Instance() { return engine::Singleton<AirContainer>::Get(); }

void AirContainer::Awake() { engine::Singleton<AirContainer>::ClaimForScene(*this); }

void AirContainer::OnDestroy() { engine::Singleton<AirContainer>::Release(*this); }

std::vector<engine::Vector3> AirContainer::GetSpline() const {
    const engine::Vector3 start = InsideBox(spawnCenter, spawnSize);
    const engine::Vector3 end = InsideBox(followCenter, followSize);
    const auto route = static_cast<Route>(engine::Random::Range(0, routeCount));
    return PathAlong(route, start, end);
}

std::vector<engine::Vector3> AirContainer::PathAlong(Route route, engine::Vector3 start, engine::Vector3 end) const {
    // Sideways and upwards offsets of the three middle points from the straight line.
    float side = 0.0f;
    float up = 0.0f;
    switch (route) {
    case Route::Main: break;
    case Route::Right: side = swing; break;
    case Route::Left: side = -swing; break;
    case Route::LeftTop: side = -swing; up = swing * 0.4f; break;
    }
    const auto along = [start, end](float share) { return start + (end - start) * share; };
    return {start,
            along(0.3f) + engine::Vector3(side * 0.6f, up * 0.5f, 0.0f),
            along(0.6f) + engine::Vector3(side, up, 0.0f),
            end + engine::Vector3(side * 0.4f, up * 0.5f + 2.0f, 12.0f),
            end};
}
