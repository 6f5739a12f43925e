#pragma once

#include "data/records/UDataCollect.h"

/// The album's pictures, ordered by chapter, group and id, and the packing of the album's saved progress: the
/// picture being filled from bit 24 up, and four bits for each of its cells below.
class DataManagerCollect {
public:
    static constexpr int COLLECT_COUNT = 6;  ///< Cells per picture.
    static constexpr int COLLECT_VALUE_BIT = 0xFFFFFF;
    static constexpr int IMAGE_NUM = 1;

    static void Init();
    /// Until the album is begun, raises the card stock to the cards of the levels won so far.
    static void InitOldData();

    static int GetCount();
    /// The picture at that position, clamped; null only for an empty album.
    static const UDataCollect* GetForInd(int ind);
    /// 0 for a chapter without pictures.
    static int GetChapterCount(int chapterId);
    /// Null when the chapter has no such picture.
    static const UDataCollect* GetForChapter(int chapterId, int ind);

    /// The picture in progress: 0 to `GetCount()`, which stands for a complete album.
    static int GetDataInd(int dataVal);
    static int SetDataInd(int dataVal, int ind);
    /// The cards in a cell: 0 to `IMAGE_NUM`.
    static int GetDataNum(int dataVal, int ind);
    static int SetDataNum(int dataVal, int ind, int num);
};
