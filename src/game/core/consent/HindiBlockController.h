#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/ComponentFields.h"
#include "engine/ui/Text.h"

namespace Orvane {

// The Hindi GDPR window shows the company name in a block of its own instead of the description:
// a short layout for short names, a long one for names of 12 characters or more.
class HindiBlockController : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> shortCompanyNameBlock;
    engine::Ref<engine::GameObject> longCompanyNameBlock;
    engine::Ref<engine::Text> shortCompanyNameTextView;
    engine::Ref<engine::Text> longCompanyNameTextView;
    ENGINE_COMPONENT(HindiBlockController, shortCompanyNameBlock, longCompanyNameBlock, shortCompanyNameTextView,
                     longCompanyNameTextView)

    void Show(const std::string& companyName);
};

} // namespace Orvane
