/*
 * Keeps one process-wide list of component types and finds entries by name or by C++ type.
 * Register, through Add, appends an entry, and both maps store its index in that list, so the
 * three containers must grow together. Create goes from name to factory, while CreateLike and
 * NameOf start from the type of a live object. Entries are never removed, so an index stays valid
 * once stored.
 */
#include "engine/data/ComponentRegistry.h"

#include <algorithm>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

struct Entry {
    std::string name;
    std::type_index type;
    ComponentRegistry::Factory factory; // null for Transform
};

// Both maps hold indices rather than pointers because growth of the vector may move its entries.
struct Tables {
    std::vector<Entry> entries;
    std::unordered_map<std::string, std::size_t> byName;
    std::unordered_map<std::type_index, std::size_t> byType;

    Tables() {
        // Every object has its transform from birth; data sets it through the object's pose.
        Insert(Entry{"Transform", std::type_index(typeid(Transform)), nullptr});
    }

    void Insert(Entry entry) {
        // The index is taken before the push, so it is the place the entry is about to get: with
        // one entry present, the next is stored as 1. Emplace would leave an existing key alone,
        // so Add rules out duplicates first.
        byName.emplace(entry.name, entries.size());
        byType.emplace(entry.type, entries.size());
        entries.push_back(std::move(entry));
    }
};

Tables& Registry() {
    static Tables tables;
    return tables;
}

} // namespace

void ComponentRegistry::Add(std::string name, std::type_index type, Factory factory) {
    Tables& tables = Registry();
    const auto byName = tables.byName.find(name);
    const auto byType = tables.byType.find(type);
    // Name and type must lead to the same index. If "Mech" finds entry 1 but the type finds entry
    // 2, this is a conflict, and the name is reported first.
    const bool sameEntry = byName != tables.byName.end() && byType != tables.byType.end() && byName->second == byType->second;
    if (sameEntry) return;
    if (byName != tables.byName.end()) {
        Debug::LogError("ComponentRegistry: the name '" + name + "' is taken by another component type; the first stays");
        return;
    }
    if (byType != tables.byType.end()) {
        Debug::LogError("ComponentRegistry: '" + name + "' is already registered as '" + tables.entries[byType->second].name +
                        "'; one type has one name in data");
        return;
    }
    tables.Insert(Entry{std::move(name), type, factory});
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) {
    const Tables& tables = Registry();
    const auto it = tables.byName.find(std::string(name));
    if (it == tables.byName.end()) return nullptr;
    const Factory factory = tables.entries[it->second].factory;
    // Null here can also mean a known name without a factory: "Transform" passes IsRegistered yet
    // cannot be created.
    return factory != nullptr ? factory() : nullptr;
}

std::unique_ptr<Component> ComponentRegistry::CreateLike(const Component& original) {
    const Tables& tables = Registry();
    // Typeid of a reference to a polymorphic object gives its most derived type, so an
    // unregistered subclass is not found under its base.
    const auto it = tables.byType.find(std::type_index(typeid(original)));
    if (it == tables.byType.end()) return nullptr;
    const Factory factory = tables.entries[it->second].factory;
    return factory != nullptr ? factory() : nullptr;
}

bool ComponentRegistry::IsRegistered(std::string_view name) {
    const Tables& tables = Registry();
    return tables.byName.find(std::string(name)) != tables.byName.end();
}

std::string ComponentRegistry::NameOf(const Component& component) {
    const std::string* name = FindName(std::type_index(typeid(component)));
    return name != nullptr ? *name : std::string(component.TypeName());
}

// The pointer leads into the entries vector, so a later registration may invalidate it; callers
// copy the string at once.
const std::string* ComponentRegistry::FindName(std::type_index type) {
    const Tables& tables = Registry();
    const auto it = tables.byType.find(type);
    return it != tables.byType.end() ? &tables.entries[it->second].name : nullptr;
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> names;
    for (const Entry& entry : Registry().entries) names.push_back(entry.name);
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace engine
