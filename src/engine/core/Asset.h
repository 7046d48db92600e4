#pragma once
#include <string>

#include "engine/core/Object.h"

namespace engine {

// Anything the resource registry holds by path that is not a scene object: templates,
// materials, clips, settings records.
class Asset : public Object {
public:
    [[nodiscard]] const std::string& path() const { return path_; }
    // The kind of asset, for messages ("Template", "Material", ...).
    [[nodiscard]] virtual const char* AssetType() const { return "Asset"; }

private:
    friend class ResourceStore;
    std::string path_;
};

} // namespace engine
