#pragma once

#include "framework/screen/UPanelBase.h"

/// A small lose screen that stops the game's time and leads to the map or to the upgrade screen.
class LostUI : public UPanelBase<LostUI> {
public:
    static constexpr const char* C_NAME = "LostUI";

    static void Describe(engine::Type<LostUI>& type);

    static void Show();

    void _Awake() override;

private:
    void OnBgClick();
    void OnLvUpClick();
    void Close();
};
