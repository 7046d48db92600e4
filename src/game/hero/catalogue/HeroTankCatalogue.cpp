/*
 * Serialization hooks that number the tanks by list position and derive display names from the
 * assets and paths the records refer to.
 */
#include "game/hero/catalogue/HeroTankCatalogue.h"

#include <string>

namespace {

// A resource path's last part: the name of the picture it names.
std::string LastPart(const std::string& path) {
    // "a/b/pic" gives "pic"; a path ending in a slash gives an empty name.
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void NameSkins(std::vector<HeroTankCatalogue::TextureTemplate>& skins) {
    for (HeroTankCatalogue::TextureTemplate& skin : skins) {
        // A skin whose texture does not resolve keeps the name it had.
        if (const engine::Texture* texture = skin.texture.Get()) skin.name = texture->name();
    }
}

} // namespace

void HeroTankCatalogue::OnBeforeSerialize() {
    for (std::size_t i = 0; i < templates.size(); ++i) {
        Tanks& tank = templates[i];
        const engine::Template* model = tank.tankPrefab.Get();
        // A tank without a model still gets a label, such as "- id 2 - Vorn tank".
        const std::string modelName = model != nullptr ? model->root().name() : std::string();
        tank.name = modelName + "- id " + std::to_string(i) + " - " + tank.tankName;
        tank.id = static_cast<int>(i);
    }
    NameSkins(patternsTexture);
    NameSkins(decalsTexture);
    for (TankManTemplate& man : tankMan) {
        if (!man.shopImage.empty()) man.name = LastPart(man.shopImage);
    }
}

void HeroTankCatalogue::OnAfterDeserialize() {
    // Replaces the id read from the file, so a reordered list stays consistent.
    for (std::size_t i = 0; i < templates.size(); ++i) templates[i].id = static_cast<int>(i);
}
