/*
 * Backs the hit-check service with the engine's singleton registry, keyed by the interface type,
 * so bullets never name the class that answers.
 */
#include "fight/kit/ITopViewHitChecks.h"

#include "engine/core/Singleton.h"

ITopViewHitChecks* ITopViewHitChecks::Current() { return engine::Singleton<ITopViewHitChecks>::Get(); }

bool ITopViewHitChecks::Serve(ITopViewHitChecks& self) { return engine::Singleton<ITopViewHitChecks>::ClaimForScene(self); }

void ITopViewHitChecks::StopServing(const ITopViewHitChecks& self) { engine::Singleton<ITopViewHitChecks>::Release(self); }
