/*
 * Publishes one mesh holder through the singleton registry, claimed in Awake for the scene and
 * released in OnDestroy.
 */
#include "game/core/behaviours/MeshConteiner.h"

#include "engine/core/Singleton.h"

MeshConteiner* MeshConteiner::meshCont() { return engine::Singleton<MeshConteiner>::Get(); }

void MeshConteiner::Awake() { (void)engine::Singleton<MeshConteiner>::ClaimForScene(*this); }

void MeshConteiner::OnDestroy() { engine::Singleton<MeshConteiner>::Release(*this); }
