#include "game/core/behaviours/MeshConteiner.h"

MeshConteiner* MeshConteiner::meshCont() { return instance.Get(); }

void MeshConteiner::Awake() { instance = this; }

void MeshConteiner::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}
