/*
 * Connects the UI module to the content system in one call: component types by name, a provider
 * for font files, and a check run on .ttf files. The provider factory and the file check are
 * stored as callbacks, so no font is read during registration itself.
 */
#include "engine/ui/UiComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/ContentFolder.h"
#include "engine/data/ContentResources.h"
#include "engine/data/ContentValidator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Font.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/TrueTypeCheck.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

void RegisterUiComponents() {
    // The font provider would otherwise be added once per call.
    static bool registered = false;
    if (registered) return;
    registered = true;
    // The string is the name scene files use, so renaming a C++ class must leave it alone or
    // existing scenes no longer find the component.
    ComponentRegistry::Register<RectTransform>("RectTransform");
    ComponentRegistry::Register<Canvas>("Canvas");
    ComponentRegistry::Register<CanvasScaler>("CanvasScaler");
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup");
    ComponentRegistry::Register<Image>("Image");
    ComponentRegistry::Register<RawImage>("RawImage");
    ComponentRegistry::Register<Text>("Text");
    ComponentRegistry::Register<Mask>("Mask");
    ComponentRegistry::Register<RectMask2D>("RectMask2D");
    ComponentRegistry::Register<Button>("Button");
    ComponentRegistry::Register<Toggle>("Toggle");
    ComponentRegistry::Register<Slider>("Slider");
    ComponentRegistry::Register<ScrollRect>("ScrollRect");
    ComponentRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    ComponentRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    ComponentRegistry::Register<GridLayoutGroup>("GridLayoutGroup");
    ComponentRegistry::Register<ContentSizeFitter>("ContentSizeFitter");
    ComponentRegistry::Register<LayoutElement>("LayoutElement");
    // Takes the content root as an argument instead of capturing one, so each root can get its own
    // provider.
    ContentResources::AddProviderFactory([](const std::filesystem::path& root) { return Font::FileProvider(root); });
    // A damaged font would be replaced by the built-in one in the game; the content check says so.
    ContentValidator::RegisterFileCheck(".ttf", [](std::string_view name) {
        std::string whyNot;
        // Font::maxFileBytes caps the read. On failure the optional is empty and whyNot carries
        // the reason.
        const std::optional<std::string> bytes = ContentFolder::ReadText(name, &whyNot, Font::maxFileBytes);
        // The span only borrows the string's memory, which is fine because bytes lives until the
        // lambda returns and the fault is a string of its own. A read failure and a format fault
        // end up in the same variable, so both are reported alike below.
        const std::string fault =
            bytes ? TrueTypeCheck::FaultOf({reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()}) : whyNot;
        if (fault.empty()) return ContentLoadResult{};
        return ContentLoadResult::Failure(ContentError{std::string(name), "", "", fault});
    });
}

} // namespace engine
