#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Fields.h"

// The game's own settings: keys and ids that must not be compiled into the code, read from
// content/settings/GameSettings.json at start-up. A setting the file lacks stays unset, and the
// part of the game that needs it refuses its work with an error instead of guessing a value.
// Values here are secrets: they are never written to the log.
class GameSettings {
public:
    static constexpr const char* contentFile = "settings/GameSettings.json"; // in the content folder

    struct FileRead;

    // Loading
    // What the file holds and every fault in it, each ready for the log (no fault quotes a
    // value or the parser's excerpt of the text); nothing is changed or logged.
    [[nodiscard]] static FileRead Read(const std::filesystem::path& path);
    // Replaces the current settings with the file's. False (with an error logged) when the file
    // cannot be read or parsed, then every setting is unset, or when a setting is of the wrong
    // kind or out of range, then that one is unset and the others are kept.
    static bool Load(const std::filesystem::path& path);
    // The settings last loaded in this world; all unset before its first Load.
    [[nodiscard]] static const GameSettings& Current();
    // Lets the content check read contentFile as Load does, so a fault the game would meet
    // (a saveXorKey out of range: nothing would ever be saved) fails the check.
    static void RegisterContentCheck();

    // Typed getters
    // The one-byte key that scrambles the player profile file; empty when unset or out of range.
    [[nodiscard]] std::optional<std::uint8_t> SaveXorKey() const;

    // As the file names them.
    std::optional<int> saveXorKey; // 1..255
    std::optional<std::string> jsonAnalyticsApiKey; // account key of the JSON analytics service
    // The ad-mediation SDK's account key and its three units (16 hexadecimal digits each).
    std::optional<std::string> adSdkKey;
    std::optional<std::string> interstitialAdUnitId;
    std::optional<std::string> rewardedAdUnitId;
    std::optional<std::string> bannerAdUnitId;
    // The pages the game's own consent layer links to.
    std::optional<std::string> privacyLink;
    std::optional<std::string> termsLink;

    ENGINE_FIELDS(GameSettings, saveXorKey, jsonAnalyticsApiKey, adSdkKey, interstitialAdUnitId, rewardedAdUnitId,
                  bannerAdUnitId, privacyLink, termsLink)
};

struct GameSettings::FileRead {
    GameSettings settings;           // what could be read; a bad or missing setting stays unset
    std::vector<std::string> faults; // empty when the file is whole
};
