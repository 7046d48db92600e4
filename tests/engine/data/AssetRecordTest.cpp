/*
 * Checks how asset files become typed objects. The fixture registers the types by name and
 * installs ContentResources; after that a path such as "Settings/Consent" is read from
 * resources/Settings/Consent.json, its "type" picks the registered type, and its "fields" fill the
 * members. Plain structs are reached through RecordAsset, while classes derived from Asset are
 * used directly and can be referred to from components.
 */
#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "engine/core/Resources.h"
#include "engine/data/AssetTypeRegistry.h"
#include "engine/data/ContentResources.h"
#include "engine/data/RecordAsset.h"
#include "engine/data/SceneFile.h"

using namespace engine;

namespace {

// A plain struct without an asset base. The initialisers are the values that stay when a file
// leaves a field out, and the names listed in ENGINE_FIELDS are the keys a file may use, in the
// order in which errors list them.
struct ConsentTexts {
    std::string privacyLink = "https://example.invalid/privacy";
    int version = 1;
    std::vector<std::string> regions;
    ENGINE_FIELDS(ConsentTexts, privacyLink, version, regions)
};

// An asset in its own right, so an AssetRef can hold it. The name it returns matches the one it is
// registered under.
class Paint final : public Asset {
public:
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    float shininess = 0.0f;
    ENGINE_FIELDS(Paint, color, shininess)
    [[nodiscard]] const char* AssetType() const override { return "Paint"; }
};

class Painted : public Behaviour {
public:
    AssetRef<Paint> paint;
    ENGINE_COMPONENT(Painted, paint)
};

class AssetRecords : public datatest::ContentTest {
protected:
    void SetUp() override {
        // The base fixture goes first, since the registrations here add to what it sets up.
        ContentTest::SetUp();
        AssetTypeRegistry::RegisterRecord<ConsentTexts>("ConsentTexts");
        AssetTypeRegistry::RegisterRecord<datatest::PatrolSettings>("PatrolSettings");
        AssetTypeRegistry::Register<Paint>("Paint");
        // This path is served by a factory instead of a file, yet a scene refers to it in the same
        // way as to a stored asset.
        AssetTypeRegistry::RegisterNamed("Primitives/Chalk", [] {
            auto chalk = std::make_unique<Paint>();
            chalk->shininess = 0.5f;
            return chalk;
        });
        ComponentRegistry::Register<Painted>("Painted");
        ContentResources::Install();
    }
};

TEST_F(AssetRecords, RecordAssetReadsByPathWithDefaultsForMissingFields) {
    PutFile("resources/Settings/Consent.json", R"({"type": "ConsentTexts", "fields": {"version": 3, "regions": ["EU"]}})");
    const ConsentTexts* texts = RecordAsset<ConsentTexts>::Load("Settings/Consent");
    ASSERT_NE(texts, nullptr);
    EXPECT_EQ(texts->version, 3);
    EXPECT_EQ(texts->regions, std::vector<std::string>{"EU"});
    EXPECT_EQ(texts->privacyLink, "https://example.invalid/privacy");
    // Comparing addresses, not contents, proves that the second call gives the same object and
    // does not read the file again.
    EXPECT_EQ(RecordAsset<ConsentTexts>::Load("Settings/Consent"), texts) << "loaded once, then kept";
    EXPECT_STREQ(Resources::LoadAsset("Settings/Consent")->AssetType(), "ConsentTexts");
}

TEST_F(AssetRecords, ComponentsReferToAssetsByPathAndNamedAssetsNeedNoFile) {
    // The colour leaves out "a", so alpha keeps the 1.0 from the member's initialiser.
    PutFile("resources/Paints/Sand.json", R"({"type": "Paint", "fields": {"color": {"r": 0.9, "g": 0.8, "b": 0.5}, "shininess": 0.1}})");
    PutTemplate("Props/Crate", R"({"name": "Crate"})");
    const Json scene = Parse(R"({"objects": [{"name": "Dune", "components": [{"type": "Painted", "fields": {"paint": "Paints/Sand"}}]},
                                             {"name": "Board", "components": [{"type": "Painted", "fields": {"paint": "Primitives/Chalk"}}]}]})");
    ASSERT_TRUE(SceneFile::BuildFromJson(scene, "scenes/Paint.json", SceneManager::GetActiveScene()).ok);
    const Paint* sand = GameObject::Find("Dune")->GetComponent<Painted>()->paint.Get();
    ASSERT_NE(sand, nullptr);
    EXPECT_EQ(sand->color.g, 0.8f);
    EXPECT_EQ(sand->color.a, 1.0f);
    EXPECT_EQ(GameObject::Find("Board")->GetComponent<Painted>()->paint->shininess, 0.5f);

    // The path does lead to an asset, but one of another kind. Validation catches this and names
    // the object and the field, without building anything.
    const Json wrongKind = Parse(R"({"objects": [{"name": "Dune", "components": [{"type": "Painted", "fields": {"paint": "Props/Crate"}}]}]})");
    EXPECT_EQ(SceneFile::ValidateJson(wrongKind, "scenes/Paint.json").error.ToString(),
              "scenes/Paint.json: object 'Dune', field 'Painted.paint': 'Props/Crate' is a Template, which this field cannot hold");
}

TEST_F(AssetRecords, BadAssetFilesNameTheirFault) {
    // The path has neither folder nor extension; the loop adds both, so "Bad/Kind" is written to
    // resources/Bad/Kind.json.
    struct Case {
        const char* path;
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"Bad/Kind", R"({"type": "Nope"})", "resources/Bad/Kind.json: unknown asset type 'Nope'"},
        {"Bad/NoType", R"({"fields": {}})", "resources/Bad/NoType.json: missing \"type\" (the kind of asset, e.g. \"Template\")"},
        {"Bad/Field", R"({"type": "ConsentTexts", "fields": {"versoin": 2}})",
         "resources/Bad/Field.json: field 'versoin': unknown field (fields: privacyLink, version, regions)"},
        {"Bad/Type", R"({"type": "Paint", "fields": {"shininess": "high"}})", "resources/Bad/Type.json: field 'shininess': expected number"},
        {"Bad/Ref", R"({"type": "PatrolSettings", "fields": {"lookAt": "Hero"}})",
         "resources/Bad/Ref.json: field 'lookAt': object references can only be used in scene and template files"},
        {"Bad/Key", R"({"type": "Paint", "feilds": {}})", "resources/Bad/Key.json: unknown key 'feilds' (an asset file has \"type\" and \"fields\")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        PutFile(std::string("resources/") + c.path + ".json", c.text);
        const ContentResources::FileResult loaded = ContentResources::LoadFile(c.path);
        // found says only that a file exists. A file with a fault gives found with a null asset,
        // while a path without a file gives found as false, as the last line of the test shows.
        EXPECT_TRUE(loaded.found);
        EXPECT_EQ(loaded.asset, nullptr);
        EXPECT_EQ(loaded.result.error.ToString(), c.error);
    }
    // LoadFile hands its error back, whereas TryLoad returns null and logs it with a prefix.
    // Clearing first lets the exact comparison see only the line from TryLoad.
    errors.lines.clear();
    EXPECT_EQ(Resources::TryLoad("Bad/Kind"), nullptr);
    EXPECT_EQ(errors.lines, std::vector<std::string>{"ContentResources: resources/Bad/Kind.json: unknown asset type 'Nope'"});
    EXPECT_FALSE(ContentResources::LoadFile("Bad/Missing").found);
}

} // namespace
