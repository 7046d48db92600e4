/*
 * Turns the parsed offsets file into code-and-offset entries and plugs that reading into the
 * engine's asset loading. The registered loader hands the JSON to Read, which checks the shape
 * from the outside in and stops at the first fault. The loader then either reports that fault
 * through the context or moves the entries into a new asset. RegisterAssetType has to run before
 * such a file is loaded.
 */
#include "worldmap/flags/FlagsOffsets.h"

#include <memory>
#include <optional>
#include <utility>

#include "engine/data/AssetTypeRegistry.h"

namespace {

using engine::Json;

// The low 32 bits of the number as written, which may be any 64-bit integer.
std::optional<std::int32_t> LowBits(const Json& number) {
    // The cast through uint32_t drops the upper half: 4294967328 (2^32 + 32) gives 32, while -32
    // stays -32.
    if (number.is_number_unsigned()) return static_cast<std::int32_t>(static_cast<std::uint32_t>(number.get<std::uint64_t>()));
    if (number.is_number_integer()) return static_cast<std::int32_t>(static_cast<std::uint32_t>(number.get<std::int64_t>()));
    return std::nullopt;
}

} // namespace

FlagsOffsets::ReadResult FlagsOffsets::Read(const Json& file) {
    ReadResult read;
    // Clears the entries gathered so far, so a refused file never yields half a table. The message
    // is what makes ok() false, since the field stays empty for faults of the whole file.
    const auto refuse = [&read](std::string field, std::string message) {
        read.entries.clear();
        read.field = std::move(field);
        read.message = std::move(message);
        return read;
    };
    if (!file.is_object()) return refuse("", "expected an object");
    for (const auto& [key, value] : file.items()) {
        if (key != "type" && key != "flagsOffsets") return refuse("", "unknown key '" + key + "'");
    }
    const auto list = file.find("flagsOffsets");
    if (list == file.end() || !list->is_array()) return refuse("flagsOffsets", "expected an array of [[codes], offset] entries");
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& item = (*list)[i];
        const std::string field = "flagsOffsets[" + std::to_string(i) + "]";
        // An empty code list passes, and a code repeated in several entries is kept each time.
        if (!item.is_array() || item.size() != 2 || !item[0].is_array()) return refuse(field, "expected [[codes], offset]");
        Entry entry;
        for (const Json& code : item[0]) {
            if (!code.is_string()) return refuse(field, "a country code is not a text");
            entry.codes.push_back(code.get<std::string>());
        }
        const std::optional<std::int32_t> offset = LowBits(item[1]);
        if (!offset) return refuse(field, "the offset is not a whole number");
        entry.offset = *offset;
        read.entries.push_back(std::move(entry));
    }
    return read;
}

void FlagsOffsets::RegisterAssetType() {
    engine::AssetTypeRegistry::RegisterLoader(kAssetType, [](const Json& file, engine::AssetLoadContext& context) -> std::unique_ptr<engine::Asset> {
        ReadResult read = Read(file);
        if (!read.ok()) {
            context.Fail(read.field, read.message);
            return nullptr;
        }
        auto asset = std::make_unique<FlagsOffsets>();
        asset->entries = std::move(read.entries);
        return asset;
    });
}
