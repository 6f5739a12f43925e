#pragma once

/// What a consumption was for.
class ULogData {
public:
    /// A `pageName` of 0 or less takes the page on top.
    static ULogData Get(int type, int forItemId, int count, int pageName);
    /// Also says in the engine log what is wrong with the record.
    static bool IsNullOrEmpty(const ULogData* data);

    /// The id of the page where it happened.
    int pageName = 0;
    /// A `UPayReason`.
    int type = 0;
    int forItemId = 0;
    int itemCountOrLevel = 0;
};
