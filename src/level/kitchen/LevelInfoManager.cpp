/*
 * Holds the current chapter, level and carried skill, and shares looping kitchen sounds among
 * their users by counting them.
 */
#include "level/kitchen/LevelInfoManager.h"

#include "data/SDKSupport.h"
#include "data/progress/PlayerPrefManager.h"
#include "data/queries/DataManagerLevel.h"
#include "framework/sound/USoundManager.h"
#include "screens/map/MenuUI.h"

namespace {

void StopLoop(const std::string& audioName) {
    if (USoundManager::IsPlaying(audioName)) USoundManager::Stop(audioName);
}

}  // namespace

void LevelInfoManager::SetLevel(int chapterId, int levelId) {
    PlayerPrefManager& saved = PlayerPrefManager::Instance();
    int highest = saved.GetPlayerprefIntVal(PlayerPrefKey::PassLevelCnt);
    // Only a higher level that is not endless raises the record: with 12 saved, level 15 makes it
    // 15, while replaying 9 leaves 12.
    if (highest < levelId && DataManagerLevel::GetLevelType(levelId) != LevelType::ENDLESS) {
        highest = levelId;
        saved.SavePlayerprefIntVal(PlayerPrefKey::PassLevelCnt, highest);
    }
    SDKSupport::instance()->curLevel = levelId;
    SDKSupport::instance()->maxLevel = highest;
    chapter = chapterId;
    curLevelId = levelId;
}

void LevelInfoManager::IsCarrySkill(bool value) {
    isCarrySkill = value;
    // Giving up the skill also drops its data, so none is left over for a later level.
    if (!value) skillData = nullptr;
}

void LevelInfoManager::PlayStuffAudio(const std::string& audioName) {
    if (audioName.empty()) return;
    ++stuffAudioDic[audioName];
    if (!USoundManager::IsPlaying(audioName)) USoundManager::Play(audioName);
}

void LevelInfoManager::RemoveStuffAudio(const std::string& audioName) {
    const auto users = stuffAudioDic.find(audioName);
    // With two users, the first removal only lowers the count to 1; the second stops the loop.
    // Names without an entry are ignored.
    if (users == stuffAudioDic.end() || --users->second > 0) return;
    stuffAudioDic.erase(users);
    StopLoop(audioName);
}

void LevelInfoManager::RemoveAllStuffAudio() {
    for (const auto& [audioName, users] : stuffAudioDic) StopLoop(audioName);
    // A `RemoveStuffAudio` that comes afterwards finds no entry and does nothing.
    stuffAudioDic.clear();
}

void LevelInfoManager::EndlessAccountUIJump() {
    MenuUI::Show();
}
