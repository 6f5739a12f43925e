#pragma once

#include <map>
#include <string>

#include "toolkit/KelvoInstanceEasy.h"

class UDataSkill;

/// Carries which level is being entered, and how, from the menu screens into the level and back. It also counts the
/// users of each looping kitchen sound, so that a loop plays once and stops with its last user.
class LevelInfoManager : public KelvoInstanceEasy<LevelInfoManager> {
public:
    /// Also raises the saved highest level entered, unless this is an endless level.
    void SetLevel(int chapter, int levelId);
    int GetLevelID() const { return curLevelId; }
    int GetChapter() const { return chapter; }

    /// The skill that goes into the level; may be null.
    const UDataSkill* SkillData() const { return skillData; }
    void uSkillData(const UDataSkill* value) { skillData = value; }
    bool IsCarrySkill() const { return isCarrySkill; }
    /// Switching it off also forgets the skill.
    void IsCarrySkill(bool value);

    /// Whether the level was entered from the chapter list, and so returns there.
    bool GetEnterPath() const { return chapterEnter; }
    void ChapterEnter(bool value) { chapterEnter = value; }

    /// Takes and releases one use of a loop; the empty name is ignored.
    void PlayStuffAudio(const std::string& audioName);
    void RemoveStuffAudio(const std::string& audioName);
    void RemoveAllStuffAudio();
    /// Forgets the counts without stopping anything.
    void ClearStuffAudioDic() { stuffAudioDic.clear(); }

    void EndlessAccountUIJump();

private:
    bool isCarrySkill = true;
    const UDataSkill* skillData = nullptr;
    int chapter = 0;
    int curLevelId = 0;
    std::map<std::string, int> stuffAudioDic;
    bool chapterEnter = false;
};
