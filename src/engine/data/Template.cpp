/*
 * Makes templates from a given subtree, from a copy of another object or from a file's JSON. All
 * three end in the constructor, which replaces null with an empty object so that root() can
 * dereference without a check.
 */
#include "engine/data/Template.h"

#include "engine/core/GameObject.h"
#include "engine/data/AssetTypeRegistry.h"
#include "engine/data/ObjectCloner.h"
#include "engine/data/ObjectFileReader.h"

namespace engine {

Template::Template(std::unique_ptr<GameObject> root) : root_(std::move(root)) {
    if (root_ == nullptr) root_ = GameObject::CreateDetached("Template");
}

// Defined here because the header only forward-declares GameObject, and the unique_ptr needs the
// full type to delete it.
Template::~Template() = default;

std::unique_ptr<Template> Template::FromObject(const GameObject& source) {
    return std::make_unique<Template>(ObjectCloner::CloneDetached(source));
}

std::unique_ptr<Asset> Template::Load(const Json& file, AssetLoadContext& context) {
    for (const auto& [key, value] : file.items()) {
        // Unknown keys fail the load, so a misspelt one is reported and not silently ignored.
        if (key != "type" && key != "root") {
            context.Fail("", "unknown key '" + key + "' (a template file has \"type\" and \"root\")");
            return nullptr;
        }
    }
    const auto root = file.find("root");
    if (root == file.end()) {
        context.Fail("", "missing \"root\": the template's root object");
        return nullptr;
    }
    ObjectFileReader reader(context.file);
    std::unique_ptr<GameObject> object = reader.ReadSingle(*root);
    if (object == nullptr) {
        context.error = reader.Error();
        return nullptr;
    }
    return std::make_unique<Template>(std::move(object));
}

} // namespace engine
