#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/ComponentFields.h"
#include "engine/ui/Text.h"

// A developer check of the remote configuration: shows `testValue` at the first frame and again
// when the loading decision is made, and logs both reads. A scene button shows it once more
// through the named operation "PrintTestValue".
class TestRemConf : public engine::Behaviour {
public:
    engine::Ref<engine::Text> testText; // shows the value; optional
    float testValue = 100.0f;
    ENGINE_COMPONENT(TestRemConf, testText, testValue)

    TestRemConf();

    // Reads and shows the value again.
    void PrintTestValue();

    void Start() override;

private:
    // Reads the value and shows it; its text form.
    std::string Show();
};
