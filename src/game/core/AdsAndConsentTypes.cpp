/*
 * Fills two registries in one pass: components go to ComponentRegistry, while settings,
 * localization and consent steps go to AssetTypeRegistry. A flag local to the function lets the
 * first call do the work and makes later calls return.
 */
#include "game/core/AdsAndConsentTypes.h"

#include "engine/data/AssetTypeRegistry.h"
#include "engine/data/ComponentRegistry.h"
#include "game/core/AdsButton.h"
#include "game/core/AdsCheck.h"
#include "game/core/AdsUnit.h"
#include "game/core/CheckInternetBtn.h"
#include "game/core/consent/AttStep.h"
#include "game/core/consent/CmpStep.h"
#include "game/core/consent/GDPRWindowController.h"
#include "game/core/consent/GdprStep.h"
#include "game/core/consent/HindiBlockController.h"
#include "game/core/consent/InitStep.h"
#include "game/core/consent/PrewarmedAttStep.h"
#include "game/core/consent/SettingsCmpStep.h"
#include "game/core/consent/UserConsentLocalization.h"
#include "game/core/consent/UserConsentSettings.h"
#include "game/core/consent/hindiGlyph.h"

void RegisterAdsAndConsentTypes() {
    static bool registered = false;
    if (registered) return;
    // Set before the registrations, so a call made while they run returns at once. If one of them
    // threw, a later call would not retry the rest.
    registered = true;
    using engine::AssetTypeRegistry;
    using engine::ComponentRegistry;
    ComponentRegistry::Register<AdsUnit>("AdsUnit");
    ComponentRegistry::Register<AdsButton>("AdsButton");
    ComponentRegistry::Register<AdsCheck>("AdsCheck");
    ComponentRegistry::Register<CheckInternetBtn>("CheckInternetBtn");
    // The string leaves out the namespace: Orvane::GDPRWindowController is known as
    // "GDPRWindowController". If the C++ type is renamed or moved, the string has to stay, or
    // content holding the old name no longer matches.
    ComponentRegistry::Register<Orvane::GDPRWindowController>("GDPRWindowController");
    ComponentRegistry::Register<Orvane::HindiBlockController>("HindiBlockController");
    ComponentRegistry::Register<Orvane::hindiGlyph>("hindiGlyph");
    AssetTypeRegistry::RegisterRecord<Orvane::UserConsentSettings>("UserConsentSettings");
    AssetTypeRegistry::RegisterRecord<Orvane::UserConsentLocalization>("UserConsentLocalization");
    AssetTypeRegistry::Register<Orvane::Steps::InitStep>("InitStep");
    AssetTypeRegistry::Register<Orvane::Steps::GdprStep>("GdprStep");
    AssetTypeRegistry::Register<Orvane::Steps::CmpStep>("CmpStep");
    AssetTypeRegistry::Register<Orvane::Steps::AttStep>("AttStep");
    AssetTypeRegistry::Register<Orvane::Steps::PrewarmedAttStep>("PrewarmedAttStep");
    AssetTypeRegistry::Register<Orvane::Steps::SettingsCmpStep>("SettingsCmpStep");
}
