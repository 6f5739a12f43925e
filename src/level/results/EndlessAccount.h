#pragma once

#include "framework/screen/UPanelBase.h"

namespace engine {
class Text;
}

class GameLevelMgr;
class LevelNPCMgr;

/// The result of an endless level. While it fills, it turns the run's gold into coins and diamonds and saves the score.
class EndlessAccount : public UPanelBase<EndlessAccount> {
public:
    static constexpr const char* C_NAME = "EndlessAccount";

    static void Describe(engine::Type<EndlessAccount>& type);
    static void Show(const GameLevelMgr& lvMger, const LevelNPCMgr& npcMgr);
    void CloseUI();
    void OnESCClick() { CloseUI(); }

private:
    void _Awake() override;
    void InitUIInfo(const GameLevelMgr& levelMgr, const LevelNPCMgr& npcMgr);

    /// Coins and diamonds per gold, and the most diamonds that one run pays.
    float coinMul = 0.5f, diamondMul = 0.02f;
    int diamondMax = 40;
    engine::Ref<engine::Text> awardNumTxt, diamondNumTxt;
    engine::Ref<engine::Node> diamondObj;
    engine::Ref<Popup> popAnim;
};
