#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/data/ComponentFields.h"

// A developer check of the remote configuration: shows `testValue` at the first frame and again
// when the loading decision is made, and logs both reads.
class TestRemConf : public engine::Behaviour {
public:
    // What the test text shows; the scene's text element displays it.
    std::string testText;
    float testValue = 100.0f;
    ENGINE_COMPONENT(TestRemConf, testValue)

    // Reads and shows the value again (bound to a scene button).
    void PrintTestValue();

    void Start() override;

private:
    void Show();
};
