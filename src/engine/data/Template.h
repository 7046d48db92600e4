#pragma once
#include <memory>

#include "engine/base/JsonTypes.h"
#include "engine/core/Asset.h"

namespace engine {

class GameObject;
struct AssetLoadContext;

// An object subtree kept outside every scene, under a resource path ("Vfx/Boom_effect",
// "UI/Arrow"), to be copied into scenes with Instantiate. Its objects never wake: no callback of
// theirs runs. A template file is {"type": "Template", "root": {<object entry>}} with the same
// object entries as scene files; references inside it are paths from its root or local ids.
class Template final : public Asset {
public:
    // Takes a detached subtree (GameObject::CreateDetached); null makes an empty root.
    explicit Template(std::unique_ptr<GameObject> root);
    ~Template() override;

    [[nodiscard]] const char* AssetType() const override { return "Template"; }

    // Changes to the root show in later instances, not in earlier ones.
    [[nodiscard]] GameObject& root() const { return *root_; }

    // A template holding a copy of a live (or detached) object and its subtree.
    [[nodiscard]] static std::unique_ptr<Template> FromObject(const GameObject& source);
    // The built-in loader of "Template" files.
    [[nodiscard]] static std::unique_ptr<Asset> Load(const Json& file, AssetLoadContext& context);

private:
    std::unique_ptr<GameObject> root_; // never null; detached
};

} // namespace engine
