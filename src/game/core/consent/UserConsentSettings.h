#pragma once
#include <string>
#include <vector>

#include "engine/base/Fields.h"
#include "engine/data/AssetRef.h"
#include "engine/data/Template.h"
#include "engine/render/Sprite.h"
#include "game/core/consent/BaseStep.h"

namespace Orvane {

// The consent flow's settings (asset "UserConsentSettings"): the platform's ruleset, the links
// and branding of the GDPR window, the window's template and the steps in the order they run.
struct UserConsentSettings {
    static constexpr const char* AssetPath = "UserConsentSettings";

    std::string cmpRulesetId;
    std::string termsLink;
    std::string privacyLink;
    std::string termsLinkIos;   // the other mobile platform's pages
    std::string privacyLinkIos;
    std::string companyName;
    engine::AssetRef<engine::Sprite> companyLogo;
    engine::AssetRef<engine::Sprite> tesselLogo; // optional second logo
    engine::AssetRef<engine::Template> gdprWindow;
    engine::AssetRef<Steps::BaseStep> initStep;
    engine::AssetRef<Steps::BaseStep> prewarmedAttOrvaneStep;
    engine::AssetRef<Steps::BaseStep> settingsCmpStep;
    std::vector<engine::AssetRef<Steps::BaseStep>> steps;
    ENGINE_FIELDS(UserConsentSettings, cmpRulesetId, termsLink, privacyLink, termsLinkIos, privacyLinkIos, companyName,
                  companyLogo, tesselLogo, gdprWindow, initStep, prewarmedAttOrvaneStep, settingsCmpStep, steps)
};

} // namespace Orvane
