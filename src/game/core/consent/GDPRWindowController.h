#pragma once
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/AssetRef.h"
#include "engine/data/ComponentFields.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/consent/HindiBlockController.h"

namespace Orvane {

// What the GDPR window shows; texts already shaped for the language.
struct GdprWindowContent {
    std::function<void()> onAccept;
    std::string header;
    std::string description;
    std::string termsButton;
    std::string privacyButton;
    std::string termsLink;
    std::string privacyLink;
    std::string acceptButton;
    bool isHindi = false;
    bool needsOverflow = false; // right-to-left: the description must not wrap
    bool isThai = false;
    std::string companyName;
    engine::AssetRef<engine::Sprite> companyLogo;
    engine::AssetRef<engine::Sprite> tesselLogo; // empty: the second logo is hidden
    std::string languageCode;
};

// The component of the GDPR window template: fills the window for a language and reports the
// accept button. The terms and privacy buttons open their pages through the safe link opener.
class GDPRWindowController : public engine::Behaviour {
public:
    // Best-fit and fixed sizes of the Thai layout.
    static constexpr int ThaiHeaderMaxSize = 80;
    static constexpr int ThaiDescriptionMaxSize = 60;
    static constexpr int ThaiLinkFontSize = 80;

    engine::Ref<engine::Text> headerText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Text> termsText;
    engine::Ref<engine::Text> privacyText;
    engine::Ref<engine::Text> acceptText;
    engine::Ref<engine::Button> acceptButton;
    engine::Ref<engine::Button> termsButton;
    engine::Ref<engine::Button> privacyButton;
    engine::AssetRef<engine::Font> thaiFont;
    engine::AssetRef<engine::Font> hindiFontChankaya;
    engine::AssetRef<engine::Font> defaultFont;
    engine::Ref<HindiBlockController> hindiBlockController;
    engine::Ref<engine::Image> logoImage;
    engine::Ref<engine::Image> tesselImage;
    engine::Ref<engine::Text> languageCodeText; // shown in debug builds only
    ENGINE_COMPONENT(GDPRWindowController, headerText, descriptionText, termsText, privacyText, acceptText, acceptButton,
                     termsButton, privacyButton, thaiFont, hindiFontChankaya, defaultFont, hindiBlockController, logoImage,
                     tesselImage, languageCodeText)

    void Initialize(const GdprWindowContent& content);
    // Presses accept by itself after `seconds` of unscaled time (runs without a player).
    void AutoAccept(float seconds) { autoAcceptIn = seconds; }
    // What the accept button does.
    void Accept();

    void Update() override;

private:
    void SetLogos(const GdprWindowContent& content);
    void SetFonts(const GdprWindowContent& content);
    void SetTexts(const GdprWindowContent& content);
    void BindButtons(const GdprWindowContent& content);
    void EnsureEventSystem() const;

    std::function<void()> acceptAction;
    float autoAcceptIn = -1.0f; // unscaled seconds; below 0: off
};

} // namespace Orvane
