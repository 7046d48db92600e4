#pragma once

// Makes the ad and consent components and assets known to scene and content files by name:
// components "AdsUnit", "AdsButton", "AdsCheck", "CheckInternetBtn", "GDPRWindowController",
// "HindiBlockController", "hindiGlyph"; assets "UserConsentSettings", "UserConsentLocalization"
// and the consent steps "InitStep", "GdprStep", "CmpStep", "AttStep", "PrewarmedAttStep",
// "SettingsCmpStep". The GDPR window template also needs the engine's UI and render kinds
// (RegisterUiComponents, RenderAssetFiles::Register).
void RegisterAdsAndConsentTypes();
