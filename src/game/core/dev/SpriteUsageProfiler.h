#pragma once
#if TANK_DEV_BUILD
#include <set>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/data/AssetRef.h"
#include "engine/data/ComponentFields.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"

// A developer tool that finds sprites the interface draws from outside the sprite atlas: every
// scanInterval seconds it looks at every sprite renderer and UI image of the loaded scenes and
// appends each sprite the atlas does not pack to "MissingFromAtlas.txt" in the data folder, once
// per sprite name. Kept across scene loads; built only into developer builds.
class SpriteUsageProfiler : public engine::Behaviour {
public:
    static constexpr const char* OutputFileName = "MissingFromAtlas.txt";

    engine::AssetRef<engine::SpriteAtlas> targetAtlas; // none: every sprite counts as missing
    float scanInterval = 1.0f;                        // seconds of game time
    bool verboseLog = true;

    ENGINE_COMPONENT(SpriteUsageProfiler, targetAtlas, scanInterval, verboseLog)

    // What the scans found so far, by sprite name.
    std::set<std::string> checkedSprites;
    std::set<std::string> missingFromAtlas;
    std::set<std::string> foundInAtlas;
    std::string outputPath;
    int scanCount = 0;

    // One pass over the loaded scenes (the repeating scan runs it).
    void Scan();

    // Lifecycle
    SpriteUsageProfiler();
    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override;

private:
    struct ScanTally {
        int objects = 0;
        int newFound = 0;
        int newMissing = 0;
        int known = 0;
    };

    void Check(const engine::Sprite* sprite, const engine::GameObject& owner, ScanTally& tally);
    void AppendMissingLine(const std::string& spriteName, const engine::GameObject& owner);
    void LogScan(const ScanTally& tally) const;

    bool warnedUnwritable_ = false;
};
#endif
