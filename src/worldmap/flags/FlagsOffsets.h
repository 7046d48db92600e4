#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/JsonTypes.h"
#include "engine/core/Asset.h"

// The offsets file of the flag atlas ("flags32-both"): which country codes share which flag, as
// the flag's offset in a one-column strip of 32-pixel cells. The file is
//   {"type": "FlagsOffsets", "flagsOffsets": [[["us", "um"], 0], [["ru"], 32], ...]}
// Offsets are read as 64-bit integers and used as their low 32 bits.
class FlagsOffsets final : public engine::Asset {
public:
    struct Entry {
        std::vector<std::string> codes; // as written; the atlas wrapper lower-cases them
        std::int32_t offset = 0;        // pixels down the strip
    };

    [[nodiscard]] const char* AssetType() const override { return kAssetType; }

    std::vector<Entry> entries; // in file order

    static constexpr const char* kAssetType = "FlagsOffsets";
    static constexpr const char* kResourcePath = "flags32-both";

    // Makes "FlagsOffsets" files loadable by resource path; a malformed entry refuses the file,
    // naming it.
    static void RegisterAssetType();
    struct ReadResult {
        std::vector<Entry> entries;
        std::string field; // empty when read
        std::string message;
        [[nodiscard]] bool ok() const { return message.empty(); }
    };
    [[nodiscard]] static ReadResult Read(const engine::Json& file);
};
