/*
 * Fills the consent window from one content record and reports acceptance. Initialize stores the
 * accept callback, sets logos, fonts and texts, binds the buttons and makes sure an event system
 * exists. The accept button and the auto-accept countdown both lead to Accept. Scene references
 * are resolved and null-checked where they are used, so a layout may leave some of them unset.
 */
#include "game/core/consent/GDPRWindowController.h"

#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "game/core/consent/UnicodeToKruti.h"

namespace Orvane {
namespace {

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->text = value;
}

void SetFont(const engine::Ref<engine::Text>& text, const engine::AssetRef<engine::Font>& font) {
    if (engine::Text* t = text.Get()) t->font = font;
}

void SetBestFitMax(const engine::Ref<engine::Text>& text, int maxSize) {
    if (engine::Text* t = text.Get()) {
        t->resizeTextForBestFit = true;
        t->resizeTextMaxSize = maxSize;
    }
}

void SetFontSize(const engine::Ref<engine::Text>& text, int size) {
    if (engine::Text* t = text.Get()) t->fontSize = size;
}

// Handlers are added to those already present, so Initialize should run once per window; a second
// run would bind the buttons again.
void OnClick(const engine::Ref<engine::Button>& button, std::function<void()> action) {
    if (engine::Button* b = button.Get()) (void)b->onClick.Add(std::move(action));
}

} // namespace

void GDPRWindowController::Initialize(const GdprWindowContent& content) {
    acceptAction = content.onAccept;
    SetLogos(content);
    SetFonts(content);
    SetTexts(content);
    BindButtons(content);
    if (engine::Text* code = languageCodeText.Get()) {
        code->text = content.languageCode;
#ifdef NDEBUG
        code->gameObject()->SetActive(false);
#endif
    }
    EnsureEventSystem();
}

void GDPRWindowController::Accept() {
    if (acceptAction) acceptAction();
}

void GDPRWindowController::Update() {
    if (autoAcceptIn < 0.0f) return;
    autoAcceptIn -= engine::Time::unscaledDeltaTime();
    // Falling below zero both triggers the press and switches the countdown off: 0.01 s left minus
    // a 0.02 s frame gives -0.01, and the next Update returns at its first test.
    if (autoAcceptIn >= 0.0f) return;
    // Going through the button lets its other click handlers run too; without a button the action
    // is called directly.
    if (engine::Button* button = acceptButton.Get()) button->Press();
    else Accept();
}

void GDPRWindowController::SetLogos(const GdprWindowContent& content) {
    if (engine::Image* logo = logoImage.Get()) logo->sprite = content.companyLogo;
    engine::Image* tessel = tesselImage.Get();
    if (tessel == nullptr) return;
    if (content.tesselLogo.IsEmpty()) tessel->gameObject()->SetActive(false);
    else tessel->sprite = content.tesselLogo;
}

void GDPRWindowController::SetFonts(const GdprWindowContent& content) {
    // Hindi is tested before Thai, and the default font serves the remaining languages.
    const engine::AssetRef<engine::Font>& font = content.isHindi ? hindiFontChankaya : content.isThai ? thaiFont : defaultFont;
    for (const auto* text : {&headerText, &descriptionText, &termsText, &privacyText, &acceptText}) SetFont(*text, font);
    if (!content.isThai) return;
    SetBestFitMax(headerText, ThaiHeaderMaxSize);
    SetBestFitMax(acceptText, ThaiHeaderMaxSize);
    SetBestFitMax(descriptionText, ThaiDescriptionMaxSize);
    SetFontSize(termsText, ThaiLinkFontSize);
    SetFontSize(privacyText, ThaiLinkFontSize);
}

void GDPRWindowController::SetTexts(const GdprWindowContent& content) {
    // For Hindi the four labels are converted before display. The description is set unconverted,
    // since its object is hidden below and the company name block takes its place.
    const auto shown = [&content](const std::string& text) { return content.isHindi ? UnicodeToKruti::Convert(text) : text; };
    SetText(headerText, shown(content.header));
    SetText(termsText, shown(content.termsButton));
    SetText(privacyText, shown(content.privacyButton));
    SetText(acceptText, shown(content.acceptButton));
    SetText(descriptionText, content.description);
    if (engine::Text* description = descriptionText.Get()) {
        if (content.needsOverflow) description->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
        if (content.isHindi) description->gameObject()->SetActive(false);
    }
    if (content.isHindi) {
        if (HindiBlockController* block = hindiBlockController.Get()) block->Show(content.companyName);
    } else if (HindiBlockController* block = hindiBlockController.Get()) {
        block->gameObject()->SetActive(false);
    }
}

void GDPRWindowController::BindButtons(const GdprWindowContent& content) {
    // The accept handler holds a Ref instead of a raw this and resolves it on each press, so a
    // press that outlives the controller does nothing. The links are copied into their handlers
    // because content is only borrowed for this call.
    const engine::Ref<GDPRWindowController> self(this);
    OnClick(acceptButton, [self] {
        if (GDPRWindowController* controller = self.Get()) controller->Accept();
    });
    OnClick(termsButton, [link = content.termsLink] { (void)engine::Application::OpenURL(link); });
    OnClick(privacyButton, [link = content.privacyLink] { (void)engine::Application::OpenURL(link); });
}

// An event system that is already current is kept; otherwise one is installed, provided a world is
// current.
void GDPRWindowController::EnsureEventSystem() const {
    if (engine::EventSystem::current() != nullptr) return;
    if (engine::World* world = engine::World::Current()) engine::EventSystem::Install(*world);
}

} // namespace Orvane
