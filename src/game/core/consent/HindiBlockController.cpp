/*
 * Picks one of two layouts by the name's length in characters, not bytes, hides the other and
 * writes the name into the chosen one. A name of 11 characters takes the short layout, one of 12
 * the long.
 */
#include "game/core/consent/HindiBlockController.h"

#include "game/core/consent/ConsentTextShaping.h"
#include "game/core/consent/UserConsentLanguage.h"

namespace Orvane {

void HindiBlockController::Show(const std::string& companyName) {
    const bool isLong = ConsentTextShaping::CharacterCount(companyName) >= UserConsentLanguage::LongCompanyNameLength;
    if (engine::GameObject* block = shortCompanyNameBlock.Get()) block->SetActive(!isLong);
    if (engine::GameObject* block = longCompanyNameBlock.Get()) block->SetActive(isLong);
    engine::Text* view = (isLong ? longCompanyNameTextView : shortCompanyNameTextView).Get();
    if (view != nullptr) view->text = companyName;
    gameObject()->SetActive(true);
}

} // namespace Orvane
