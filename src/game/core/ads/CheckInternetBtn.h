#pragma once
#include "engine/core/Behaviour.h"
#include "engine/data/ComponentFields.h"

// The "check again" button of the no-internet notice. The connectivity poll of AdsUnit already
// runs every second, so the tap itself has nothing to do; scene buttons reach it by name.
class CheckInternetBtn : public engine::Behaviour {
public:
    ENGINE_COMPONENT(CheckInternetBtn)

    void ChechInternetAgain() {}

    void Awake() override { RegisterOperation("ChechInternetAgain", [this] { ChechInternetAgain(); }); }
};
