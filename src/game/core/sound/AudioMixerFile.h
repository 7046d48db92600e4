#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/base/Fields.h"
#include "engine/base/JsonTypes.h"

namespace engine {
struct AssetLoadContext;
}

// The game's mixers as content: resources/<path>.json of type "AudioMixer" lists the groups
// under Master, the parameters scripts drive ("volumeMaster") and the snapshots with their group
// volumes in dB; groups a snapshot leaves out stay at 0 dB in it.
//     {"type": "AudioMixer", "fields": {
//         "groups": [{"name": "Music", "parent": "Master"}],
//         "exposedParameters": [{"name": "volumeMaster", "group": "Master"}],
//         "snapshots": [{"name": "Standart", "volumes": {}}, {"name": "Drone", "volumes": {"Music": -12}}]}}
class AudioMixerFile {
public:
    struct Group {
        std::string name;
        std::string parent = "Master";
        ENGINE_FIELDS(Group, name, parent)
    };
    struct Parameter {
        std::string name;
        std::string group = "Master";
        ENGINE_FIELDS(Parameter, name, group)
    };
    struct Snapshot {
        std::string name;
        std::map<std::string, float> volumes; // dB by group name
        ENGINE_FIELDS(Snapshot, name, volumes)
    };
    struct Data {
        std::vector<Group> groups; // parents before their children
        std::vector<Parameter> exposedParameters;
        std::vector<Snapshot> snapshots; // the first is in effect at start
        ENGINE_FIELDS(Data, groups, exposedParameters, snapshots)
    };

    // Registers the "AudioMixer" asset kind.
    static void Register();

    // A mixer built from the description; null with `whyNot` set when a name is unknown or taken.
    [[nodiscard]] static std::unique_ptr<engine::AudioMixer> Build(const Data& data, std::string name, std::string& whyNot);

private:
    [[nodiscard]] static std::unique_ptr<engine::Asset> Load(const engine::Json& file, engine::AssetLoadContext& context);
};
