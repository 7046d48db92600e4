#pragma once
#include "engine/core/Component.h"
#include "engine/core/Singleton.h"
#include "engine/core/Transform.h"

// A persistent catalogue wakes (from Awake): the first one takes its object out of any parent, so
// it can survive scene loads, and keeps it for the process; a later copy, as a second scene
// carrying its own brings, removes its whole object and changes nothing. `Slot` is the class or
// the contract the catalogue is reached through. True when `self` is the catalogue.
template <class Slot> bool ClaimCatalogue(Slot& self, engine::Component& component) {
    if (engine::Singleton<Slot>::Get() == nullptr) component.transform()->SetParent(nullptr);
    return engine::Singleton<Slot>::ClaimPersistent(self);
}
