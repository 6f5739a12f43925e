/*
 * Declares the concrete bridge through which purchase and platform code reads and changes levels
 * and items; constructing one runs the base constructor, which installs it as the instance that
 * UInnerDataManager forwards to.
 */
#pragma once

#include "data/UDataSupport.h"

/// The game's side of the data bridge.
class DataSuport final : public UDataSupport {
public:
    bool OpenLevel(int levelTo) override;
    int PassedGameLevel() const override;
    int CurrentGameLevel() const override;
    bool IsGaming() const override;
    std::string GetPakcageData() const override;
    int GetItemLevel(int itemId) const override;
    void UpgradeItemLevel(int itemId, int levelUp) override;
    int GetItemCount(int itemId) const override;
    void AddItemCount(int itemId, int addCount) override;
    bool UseItemCount(int itemId, int useCount) override;
    std::string GetItemName(int itemId) const override;
};
