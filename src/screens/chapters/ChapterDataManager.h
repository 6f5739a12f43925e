#pragma once

#include "toolkit/KelvoInstanceEasy.h"

class UDataChapter;

/// Keeps the chapter that the player is looking at or playing, and is the only place where play opens a new one.
/// A chapter's record holds the gates that the chapter before it must meet.
class ChapterDataManager : public KelvoInstanceEasy<ChapterDataManager> {
public:
    /// Where the chapter before `chapter` stands against that chapter's two gates.
    struct Gates {
        bool stars = false;
        bool level = false;

        bool AreMet() const { return stars && level; }
    };
    static Gates CheckGates(const UDataChapter& chapter);

    void SetChapter(int chapter);
    /// 0 until a chapter has been chosen in this run.
    int GetChapter() const { return curChapter; }
    /// The current chapter; the highest opened one becomes current when there is none yet.
    int CalculateCurChapterId();

    /// Opens the chapter after the highest opened one if its gates are met, and answers whether it did. Replaying an
    /// earlier chapter opens nothing.
    bool CheckIsOpenNextChapter();
    /// Opens the pre-level dialog of the chapter's endless level, or shows why not and answers false.
    /// `isMenuui` is true from the chapter list, to which the level will then return.
    bool EnterCookGame(int chapterId, bool isMenuui);
    /// Whether the chapter meets its successor's gates, which earns its award.
    bool JudgeChapterIsOpen(const UDataChapter& chapterData) const;

private:
    int curChapter = 0;
};
