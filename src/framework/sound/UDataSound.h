#pragma once

#include "engine/anim/Tween.h"
#include "engine/audio/AudioClip.h"
#include "framework/UDataBase.h"

/// A group of playback channels. Its `name` is what sounds refer to.
class UDataSoundGroup : public UDataBase {
public:
    UDATA_TABLE(UDataSoundGroup, 6000, 7999);
    UDATA_NEEDED;
    static constexpr const char* name_名字 = "name";
    /// The most channels of a group. The game will not start with more, and makes no more.
    static constexpr int MAX_COUNT = 32;
    UDATA_COLUMN(int, count, 数量);         ///< The number of channels.
    UDATA_COLUMN(std::string, path, 路径);  ///< The folder of the group's clips, ending with "/".
    UDATA_COLUMN(std::string, info, 说明);
};

/// A sound, played by its `name`.
class UDataSoundProp : public UDataBase {
public:
    UDATA_TABLE(UDataSoundProp, 6000, 7999);
    UDATA_NEEDED;
    static constexpr const char* name_名字 = "name";
    UDATA_COLUMN(std::string, group, 声音组);
    UDATA_COLUMN(std::string, scene, 场景);  ///< The tag by which it is preloaded.
    UDATA_COLUMN(std::string, sndName, 声音文件名字);
    UDATA_COLUMN(bool, loop, 循环);
    UDATA_COLUMN(bool, preload, 预加载);
    UDATA_COLUMN(int, priority, 优先级);  ///< A higher number wins a busy channel.
    UDATA_COLUMN(float, volume, 音量);
    UDATA_COLUMN(int, minDistance, 3D最小距离);
    UDATA_COLUMN(int, maxDistance, 3D最大距离);

    /// Loads the clip unless it is cached; null, and logged, when there is none.
    engine::AudioClipRef GetAudioClip() const;
    /// Loads the clip after this frame's work, unless it is needed sooner.
    void RequestAudioClip() const;
    void ClearAudioClip() const;

    /// The clip's resource path, set when the sound service registers the sound.
    mutable std::string path;

private:
    mutable engine::AudioClipRef mAudioClip;
    mutable engine::Tween request;
};
