/*
 * Collects upgraded stations and applies them in one go when the level resumes. `GameLevelUpLogic`
 * matches each record with a station of the running kitchen, then `ApplyUpgrade` refreshes that
 * station, those after it in its chain, the food pictures and the cooking timers. The list of slot
 * markers is separate from this: markers are hidden when added and shown together later.
 */
#include "level/kitchen/GameLvUpManager.h"

#include <algorithm>

#include "data/progress/PlayerDataManager.h"
#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "level/GameUI.h"
#include "level/kitchen/FoodLayer.h"
#include "level/kitchen/StuffDataManager.h"
#include "level/kitchen/StuffItemBase.h"
#include "uikit/LoadSpriteManager.h"

using engine::Node;
using engine::Ref;

namespace {

LevelStuffMgr& Kitchen() {
    return *GameUI::Instance()->stuffMgr;
}

}  // namespace

void GameLvUpManager::AddStuffData(const UDataStuff& data) {
    const auto sameStation = [&](const UDataStuff* listed) { return listed->id == data.id; };
    // Keeps the record's address, not a copy, so the record has to outlive the list.
    if (std::ranges::none_of(stuffDataList, sameStation)) stuffDataList.push_back(&data);
}

void GameLvUpManager::GameLevelUpLogic() {
    for (const UDataStuff* data : stuffDataList) {
        StuffBindVO* station = nullptr;
        // Upgrades of stations that this level lacks, or that have no item, are passed over.
        if (CheckStuffIsMatchStuffBindVO(Kitchen().GetStuffBindVOList(), *data, station) && station->item) {
            ApplyUpgrade(*station);
        }
    }
    // Runs even when nothing was listed, so the level resumes in every case.
    GameUI::Instance()->SetGameSate(GameStateType::Running, false, false);
    ClearDataList();
}

bool GameLvUpManager::CheckStuffIsMatchStuffBindVO(const std::vector<StuffBindVO*>& bindList,
                                                   const UDataStuff& stuffData, StuffBindVO*& vo) {
    const auto found = std::ranges::find(bindList, stuffData.id, &StuffBindVO::stuffId);
    vo = found == bindList.end() ? nullptr : *found;
    return vo != nullptr;
}

void GameLvUpManager::ApplyUpgrade(StuffBindVO& bindVO) {
    const auto notify = [&](const StuffBindVO* station) {
        if (station && station->item) station->item->OnStuffLvUpEffectNext(bindVO.stuffData());
    };
    // Relies on the caller having checked `item`.
    bindVO.item->OnLevelUpBackFun();
    const StuffBindVO* last = &bindVO;
    // Each later station is told of the upgraded station's data, not its own. For a chain 1, 2, 3
    // with 1 upgraded, 2 and 3 are notified and `last` ends at 3. The links must not form a
    // circle, since only a missing successor ends the loop.
    while (const StuffBindVO* next = FindNextStuffBindData(*last)) {
        notify(next);
        last = next;
    }
    // Only the end of a chain knows the plate, but better patties must show in the burgers too.
    notify(Kitchen().FindStuff(last->stuffVO->foodStuffId));
    CalculateStuffLevelUpFoodEffect(bindVO);
    CheckStuffLvUpEffectMackTime(bindVO);
}

StuffBindVO* GameLvUpManager::FindNextStuffBindData(const StuffBindVO& bindVo) {
    // Null means either the normal end of a chain or, with an error logged, a successor id that
    // the kitchen does not have.
    if (!bindVo.HasNextStuff()) return nullptr;
    const int nextId = bindVo.stuffData().nextStuff;
    StuffBindVO* next = Kitchen().FindStuff(nextId);
    if (!next) engine::Log::Error("数值错误，查找不到：" + std::to_string(nextId));
    return next;
}

void GameLvUpManager::CalculateStuffLevelUpFoodEffect(const StuffBindVO& bindVO) {
    if (bindVO.stuffId <= UDataStuff::MIN_ID) return;
    ChangeNPCFood(Kitchen().FindFoodModelLib());
    ChangeStickFood(Kitchen().FindStickFoodDic());
}

void GameLvUpManager::ChangeNPCFood(const LevelStuffMgr::Pools& foodRectDic) {
    // Repaints every pooled copy, whichever station was upgraded, as `ChangeFoodImage` looks up
    // each layer for itself.
    for (const auto& [id, copies] : foodRectDic) std::ranges::for_each(copies, ChangeFoodImage);
}

void GameLvUpManager::ChangeStickFood(const LevelStuffMgr::Pools& stickDic) {
    ChangeNPCFood(stickDic);
}

void GameLvUpManager::CheckStuffLvUpEffectMackTime(const StuffBindVO& bindVO) {
    if (PlayerDataManager::GetStuffLv(bindVO.stuffData()) < 1) return;
    const auto seconds = static_cast<float>(bindVO.item->GetMackTime());
    for (const auto& slot : bindVO.GetItemVOList()) {
        for (const Ref<StuffTimeModel>& timer : slot->GettimeModelList()) {
            // Slots can hold timers of other kinds, which keep their durations.
            if (timer->modelType == StuffTimeModelType::MAKE) timer->InitMackTime(seconds);
        }
    }
}

void GameLvUpManager::ChangeFoodImage(Ref<Node> itemTrans) {
    const StuffDataManager& pictures = StuffDataManager::Instance();
    for (const FoodLayer& layer : FoodLayer::Of(itemTrans)) {
        const std::string name = layer.isRipe ? pictures.GetStuffGameRipeSprite(layer.stuffId)
                                              : pictures.GetStuffLvLastSprite(layer.stuffId);
        if (const auto image = layer.node->Get<engine::Image>())
            LoadSpriteManager::LoadSpriteByName(image, name, false);
        if (name.empty()) engine::Log::Error("食物图片查找不到：" + std::to_string(layer.stuffId));
    }
}

void GameLvUpManager::AddEffectTranList(Ref<Node> trans) {
    if (!trans) return;
    // Hidden at once, and shown again only by `SetEffectTanActive`, which also empties the list; a
    // marker must be added anew for another round.
    trans->SetActive(false);
    effectTranList.push_back(trans);
}

void GameLvUpManager::SetEffectTanActive() {
    for (const Ref<Node>& marker : effectTranList) {
        if (marker) marker->SetActive(true);
    }
    ClearEffectList();
}
