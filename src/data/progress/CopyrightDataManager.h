#pragma once

#include <string>

#include "toolkit/KelvoInstanceEasy.h"

class UDataStuff;

/// The shortcut of builds made for reviewers: after certain wins, progress jumps ahead. Its text lists the jumps as
/// "chapter;progress;level to jump to[;tutorial step]", joined by "|". While the mode is off nothing happens.
class CopyrightDataManager : public KelvoInstanceEasy<CopyrightDataManager> {
public:
    void InitCopyrightData(bool isOpen, std::string openData);
    /// After a won level has been saved: makes the jumps that start at the current chapter's progress.
    void CheckIsOpenNewLevel();
    /// Raises the chapter's stations that are open by level `levelId` to level 2. `level` is not used.
    void SetStuffLevel(int level, int chapter, int levelId);
    /// Raises a station to `level`, at most to its top level. It never lowers one.
    void SetLevel(const UDataStuff& data, int level);
    /// Now and then has the cook say a line to an entering customer.
    void PlayNPCEnterAudio();

private:
    bool isOpenLevel = false;
    std::string levelOpenData;
};
