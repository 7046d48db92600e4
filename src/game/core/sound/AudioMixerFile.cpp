/*
 * Builds a mixer from a JSON description in three passes: groups, exposed parameters, snapshots.
 * The later passes look groups up by name, so the groups must come first. Each pass stops at its
 * first bad entry and explains it in `whyNot`; Build then drops the half-made mixer, and Load
 * reports the text through the asset context.
 */
#include "game/core/sound/AudioMixerFile.h"

#include "engine/audio/AudioMixerSnapshot.h"
#include "engine/data/AssetTypeRegistry.h"

namespace {

bool AddGroups(engine::AudioMixer& mixer, const std::vector<AudioMixerFile::Group>& groups, std::string& whyNot) {
    for (const AudioMixerFile::Group& group : groups) {
        // The lookup sees only groups already added, so a single pass suffices and a child listed
        // ahead of its parent fails. A parent cycle fails the same way, since one of its members
        // must come first.
        engine::AudioMixerGroup* parent = mixer.FindGroup(group.parent);
        if (parent == nullptr) {
            whyNot = "group '" + group.name + "' names the parent '" + group.parent + "', which is not listed before it";
            return false;
        }
        // The empty name is tested first, so AddGroup is never called with one.
        if (group.name.empty() || mixer.AddGroup(group.name, parent) == nullptr) {
            whyNot = "group name '" + group.name + "' is empty or taken";
            return false;
        }
    }
    return true;
}

bool ExposeParameters(engine::AudioMixer& mixer, const std::vector<AudioMixerFile::Parameter>& parameters,
                      std::string& whyNot) {
    for (const AudioMixerFile::Parameter& parameter : parameters) {
        const engine::AudioMixerGroup* group = mixer.FindGroup(parameter.group);
        // The parameter is exposed only after its group was found; both failures share one
        // message.
        if (group == nullptr || !mixer.ExposeParameter(parameter.name, *group)) {
            whyNot = "parameter '" + parameter.name + "' names an unknown group '" + parameter.group + "' or is taken";
            return false;
        }
    }
    return true;
}

bool AddSnapshots(engine::AudioMixer& mixer, const std::vector<AudioMixerFile::Snapshot>& snapshots, std::string& whyNot) {
    // Each snapshot starts from the volumes in effect; clear them so unlisted groups sit at 0 dB.
    for (const AudioMixerFile::Snapshot& description : snapshots) {
        engine::AudioMixerSnapshot* snapshot = mixer.AddSnapshot(description.name);
        if (snapshot == nullptr) {
            whyNot = "snapshot name '" + description.name + "' is taken";
            return false;
        }
        // Run over all groups before the listed volumes are applied, or it would wipe them. For a
        // "Drone" snapshot listing only Music at -12, every group is first set to 0 dB and then
        // Music alone drops to -12.
        for (const auto& group : mixer.groups()) snapshot->SetVolume(*group, 0.0f);
        for (const auto& [groupName, decibels] : description.volumes) {
            const engine::AudioMixerGroup* group = mixer.FindGroup(groupName);
            // A misspelt group fails the whole mixer, so the mistake shows at load and not as a
            // volume that has no effect.
            if (group == nullptr || !snapshot->SetVolume(*group, decibels)) {
                whyNot = "snapshot '" + description.name + "' sets an unknown group '" + groupName + "'";
                return false;
            }
        }
    }
    return true;
}

} // namespace

void AudioMixerFile::Register() { engine::AssetTypeRegistry::RegisterLoader("AudioMixer", &AudioMixerFile::Load); }

std::unique_ptr<engine::AudioMixer> AudioMixerFile::Build(const Data& data, std::string name, std::string& whyNot) {
    auto mixer = std::make_unique<engine::AudioMixer>(std::move(name));
    if (!AddGroups(*mixer, data.groups, whyNot)) return nullptr;
    if (!ExposeParameters(*mixer, data.exposedParameters, whyNot)) return nullptr;
    if (!AddSnapshots(*mixer, data.snapshots, whyNot)) return nullptr;
    return mixer;
}

std::unique_ptr<engine::Asset> AudioMixerFile::Load(const engine::Json& file, engine::AssetLoadContext& context) {
    Data data;
    if (!engine::AssetTypeRegistry::ReadFields(file, data, context)) return nullptr;
    std::string whyNot;
    // The asset path becomes the mixer's name.
    std::unique_ptr<engine::AudioMixer> mixer = Build(data, context.path, whyNot);
    // `whyNot` is filled on each path where Build returns null, so the report always carries a
    // reason.
    if (mixer == nullptr) context.Fail("fields", whyNot);
    return mixer;
}
