/*
 * Turns sound names into calls on groups. LoadConfig builds the groups from one table and then
 * registers the sounds of another, each with a pointer to its group; the calls that take a sound's
 * name look it up there and pass its row on. The state is created on first use and hooks OnUpdate
 * into the host's update list, which drives every group. Groups stay once they are made, while the
 * registry of sounds can be emptied and filled again.
 */
#include "framework/sound/USoundManager.h"

#include <algorithm>
#include <map>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "framework/UDataManager.h"
#include "framework/sound/UDataSound.h"
#include "framework/sound/USoundGroup.h"

namespace {

struct SoundState {
    struct Group {
        const UDataSoundGroup* row;
        USoundGroup live;
    };
    /// A registered sound with the group that plays it.
    struct Prop {
        // Neither pointer is owned: the row belongs to the data table, the group to `groupDic`.
        const UDataSoundProp* sound;
        USoundGroup* group;
    };

    // Runs while the state is still being constructed, so Initialize must not call `State()`.
    SoundState() { USoundManager::Initialize(); }

    USoundManager::PropFilter allowPropHandler;
    /// In table order. Filled once, so pointers into it stay valid.
    std::vector<Group> groupDic;
    // Keyed by the sound's name. Pointers to entries hold until the registry is emptied by
    // `UnLoadScene()`.
    std::map<std::string, Prop> propVODic;
    /// Set by pausing every group; groups that are made meanwhile start paused.
    bool allPaused = false;
};

SoundState& State() {
    return engine::Slot<SoundState>();
}

SoundState::Group* FindGroup(const std::string& name) {
    for (SoundState::Group& group : State().groupDic) {
        if (group.row->name == name) return &group;
    }
    return nullptr;
}

const SoundState::Prop* FindProp(const std::string& name) {
    const auto& props = State().propVODic;
    if (const auto found = props.find(name); found != props.end()) return &found->second;
    // An empty name, or a registry with nothing in it, is passed over without a log entry, so
    // calls before the first load stay quiet.
    if (!name.empty() && !props.empty()) engine::Log::Missing("sound", name);
    return nullptr;
}

void ForGroups(const std::string& groupName, const std::function<void(USoundGroup&)>& action) {
    for (SoundState::Group& group : State().groupDic) {
        if (groupName.empty() || group.row->name == groupName) action(group.live);
    }
}

// Fills in `intro` itself, so callers set just the extras, such as a callback or a position.
void Start(const std::string& propName, USoundRequest request) {
    const SoundState::Prop* prop = FindProp(propName);
    if (!prop) return;
    request.intro = prop->sound;
    prop->group->Play(std::move(request));
}

void Register(const UDataSoundProp& sound) {
    SoundState::Group* group = FindGroup(sound.group);
    if (!group) {
        engine::Log::Error("The sound " + sound.name + " names the unknown group " + sound.group);
        return;
    }
    // Set before the filter runs, so the handler can judge by the full path. The parts are joined
    // as they are: a group path "Audio/" and a `sndName` "tap" give "Audio/tap".
    sound.path = group->row->path + sound.sndName;

    SoundState& state = State();
    if (state.allowPropHandler && !state.allowPropHandler(sound)) return;
    // The first row with a name wins; `emplace` leaves it in place and a later duplicate is only
    // logged.
    if (!state.propVODic.emplace(sound.name, SoundState::Prop{&sound, &group->live}).second) {
        engine::Log::Error("声音文件配置存在多个： " + sound.name);
    }
}

void Unload(const SoundState::Prop& prop) {
    // The channels let go of the clip before the row drops it.
    prop.group->Stop(*prop.sound);
    prop.sound->ClearAudioClip();
}

}  // namespace

void USoundManager::Initialize() {
    UTools::UpdateList() += &USoundManager::OnUpdate;
}

void USoundManager::OnUpdate() {
    // The empty name selects every group.
    ForGroups({}, &USoundGroup::Update);
}

void USoundManager::LoadConfig() {
    SoundState& state = State();
    // The two tables are guarded separately: after `UnLoadScene()` the next load registers the
    // sounds again but keeps the groups with their volumes and channels.
    if (state.groupDic.empty()) {
        const engine::Ref<engine::Node> holder = Trans();
        for (const UDataSoundGroup* row : UDataManager::Find<UDataSoundGroup>()) {
            // Adding a group may move the earlier ones in memory, so the sounds, which store
            // pointers to groups, are registered only after this loop. A negative count in the
            // table becomes 0 channels.
            state.groupDic.push_back({row, USoundGroup(engine::Node::Create(row->name, holder),
                                                       std::clamp(row->count, 0, UDataSoundGroup::MAX_COUNT))});
            // Carries over a pause that was requested before the groups existed.
            if (state.allPaused) state.groupDic.back().live.PauseAll();
        }
    }
    if (state.propVODic.empty()) {
        for (const UDataSoundProp* sound : UDataManager::Find<UDataSoundProp>()) Register(*sound);
    }
}

void USoundManager::LoadScene(const std::string& sceneName) {
    LoadConfig();
    for (const auto& [name, prop] : State().propVODic) {
        // Called for its loading effect; the returned clip is not needed here.
        if (prop.sound->preload && prop.sound->scene == sceneName) prop.sound->GetAudioClip();
    }
}

void USoundManager::LoadScene() {
    LoadConfig();
    for (const auto& [name, prop] : State().propVODic) {
        if (prop.sound->preload) prop.sound->GetAudioClip();
    }
}

void USoundManager::UnLoadScene(const std::string& sceneName) {
    // The entries stay registered, so these sounds can still be played by name afterwards.
    for (const auto& [name, prop] : State().propVODic) {
        if (prop.sound->scene == sceneName) Unload(prop);
    }
}

void USoundManager::UnLoadScene() {
    // The registry is emptied first and the loop works on the map that was taken out. The next
    // load fills it anew, through whichever filter is set by then.
    for (const auto& [name, prop] : std::exchange(State().propVODic, {})) Unload(prop);
}

void USoundManager::Play(const std::string& propName) {
    Start(propName, {});
}

void USoundManager::Play(const std::vector<std::string>& propNames) {
    if (propNames.empty()) return;
    // A random draw is made only among two or more names.
    Play(propNames.size() == 1 ? propNames.front() : engine::Random::Pick(propNames));
}

void USoundManager::Play(const std::string& propName, engine::Action callback) {
    Start(propName, {.introFinishedCallback = std::move(callback)});
}

void USoundManager::Play(const std::string& propName, engine::Vec3 position) {
    Start(propName, {.position = position});
}

void USoundManager::Play(const std::string& propName, engine::Ref<engine::Node> transformToFollow) {
    Start(propName, {.transformToFollow = transformToFollow});
}

void USoundManager::FadeIn(const std::string& propName, float time, const engine::Action& completeCallback) {
    if (const auto* prop = FindProp(propName)) prop->group->FadeIn(*prop->sound, time, completeCallback);
}

void USoundManager::FadeOut(const std::string& propName, float time, engine::Action completeCallback) {
    if (const auto* prop = FindProp(propName)) prop->group->FadeOut(*prop->sound, time, std::move(completeCallback));
}

void USoundManager::Stop(const std::string& propName) {
    if (const auto* prop = FindProp(propName)) prop->group->Stop(*prop->sound);
}

bool USoundManager::IsPlaying(const std::string& propName) {
    const auto* prop = FindProp(propName);
    return prop && prop->group->IsPlayingSound(*prop->sound);
}

void USoundManager::StopGroup(const std::string& groupName) {
    if (auto* group = FindGroup(groupName)) group->live.StopAll();
}

void USoundManager::SetVolume(const std::string& groupName, float volume) {
    // Reaches the groups that exist at the time of the call; unlike a pause of all groups, the
    // value is not kept for later ones.
    ForGroups(groupName, [volume](USoundGroup& group) { group.SetVolume(volume); });
}

float USoundManager::GetVolume(const std::string& groupName) {
    const auto* group = FindGroup(groupName);
    return group ? group->live.Volume() : 0.0f;
}

void USoundManager::PauseAll(const std::string& groupName) {
    // Only a pause of all groups is remembered; pausing one by name leaves the flag alone.
    if (groupName.empty()) State().allPaused = true;
    ForGroups(groupName, &USoundGroup::PauseAll);
}

void USoundManager::ResumeAll(const std::string& groupName) {
    if (groupName.empty()) State().allPaused = false;
    ForGroups(groupName, &USoundGroup::ResumeAll);
}

std::vector<std::string> USoundManager::GetPropNames(const std::string& groupName) {
    std::vector<std::string> names;
    ForGroups(groupName, [&](const USoundGroup& group) {
        for (const USoundChannel& channel : group.Channels()) {
            // A sound held by two channels is listed twice.
            if (channel.Sound()) names.push_back(channel.Sound()->name);
        }
    });
    return names;
}

void USoundManager::LoadSoundAsync(const std::string& propName) {
    if (const auto* prop = FindProp(propName)) prop->sound->RequestAudioClip();
}

void USoundManager::ClearSound(const std::string& propName) {
    if (const auto* prop = FindProp(propName)) prop->sound->ClearAudioClip();
}

engine::AudioClipRef USoundManager::GetAudioClip(const std::string& propName) {
    const auto* prop = FindProp(propName);
    return prop ? prop->sound->GetAudioClip() : nullptr;
}

engine::Ref<engine::AudioSource> USoundManager::GetAudioSource(const std::string& propName) {
    const auto* prop = FindProp(propName);
    if (!prop) return nullptr;
    for (const USoundChannel& channel : prop->group->Channels()) {
        // Matched by row address, in any mode, so the source of a paused sound is found too.
        if (channel.Sound() == prop->sound) return channel.Source();
    }
    return nullptr;
}

void USoundManager::ForEachChannel(
    const std::function<void(const std::string& groupName, const USoundChannel&)>& visit) {
    for (const SoundState::Group& group : State().groupDic) {
        for (const USoundChannel& channel : group.live.Channels()) {
            if (channel.Sound()) visit(group.row->name, channel);
        }
    }
}

void USoundManager::SetAllowPropHandler(PropFilter handler) {
    // Read while sounds are being registered, so it has to be set before the load it should
    // affect; entries already registered are not tested again.
    State().allowPropHandler = std::move(handler);
}
