#include "level/kitchen/LevelStuffMgr.h"

#include <algorithm>
#include <set>

#include "data/records/UDataLevel.h"
#include "engine/base/Strings.h"
#include "guidance/GuideDataManager.h"
#include "level/GameLevelMgr.h"
#include "level/GameUI.h"
#include "level/customers/LevelNPCMgr.h"
#include "level/customers/NPCFoodFavorVO.h"
#include "level/customers/NPCFoodGoldVO.h"
#include "level/customers/NPCFoodGroupVO.h"
#include "level/kitchen/FoodLayer.h"
#include "level/kitchen/GameLvUpManager.h"
#include "level/kitchen/kinds/SpecialStuffSingleAutoHand.h"
#include "level/kitchen/kinds/StuffMuchSingle.h"
#include "level/kitchen/kinds/StuffSingle.h"
#include "level/kitchen/kinds/StuffSingleAutoHand.h"
#include "level/kitchen/kinds/StuffSingleDisplay.h"
#include "level/kitchen/kinds/StuffSingleMuch.h"
#include "level/kitchen/kinds/StuffSpecialSingleMuch.h"
#include "toolkit/KelvoLog.h"

using engine::Node;
using engine::Ref;

namespace {

constexpr int SeatCount = 4;

std::unique_ptr<StuffItemBase> CreateBehaviour(StuffModelType kind) {
    switch (kind) {
        case StuffModelType::空:
            return nullptr;
        case StuffModelType::单品:
            return std::make_unique<StuffSingle>();
        case StuffModelType::多个单品:
        case StuffModelType::特殊多个单品:
            return std::make_unique<StuffMuchSingle>();
        case StuffModelType::单品多个:
            return std::make_unique<StuffSingleMuch>();
        case StuffModelType::特殊单品多个:
            return std::make_unique<StuffSpecialSingleMuch>();
        case StuffModelType::单品自动分发:
            return std::make_unique<StuffSingleAutoHand>();
        case StuffModelType::纯展示:
            return std::make_unique<StuffSingleDisplay>();
        case StuffModelType::特殊单品自动分发:
            return std::make_unique<SpecialStuffSingleAutoHand>();
    }
    KelvoLog::Error("原料类型错误:" + engine::ToText(kind));
    return nullptr;
}

std::set<int> NeededStations(const UDataLevel& level) {
    std::set<int> needed;
    for (const int foodId : level.foodLib) {
        if (const UDataFood* food = DataManagerFood::GetFood(foodId)) {
            needed.insert(food->stuff.begin(), food->stuff.end());
        }
    }
    return needed;
}

/// Starts the make run of a cooker that is worked by hand, unless it is running.
bool StartCooking(const StuffBindVO& station) {
    StuffItemVO& slot = *station.GetItemVO(0);
    const StuffItemVO::Timers& timers = slot.GettimeModelList();
    if (!timers.empty() && timers.front()->IsAleradyShowTime()) return false;
    slot.SetTimeModelActive(true, false);
    slot.SetNumTransAnim(true);
    return true;
}

/// The recipes of a base that end with this ingredient.
std::vector<int> RecipesEndingWith(const StuffBindVO& ingredient, const StuffBindVO& base) {
    const std::vector<int>& ends = base.stuffVO->endStuffList;
    std::vector<int> entries;
    for (int entry = 0; entry < std::ssize(ends); ++entry) {
        if (ends[entry] == ingredient.stuffId) entries.push_back(entry);
    }
    return entries;
}

template <class T>
T* SeatWidget(const std::vector<std::unique_ptr<T>>& widgets, int ind, const char* error) {
    if (widgets.empty()) {
        KelvoLog::Error(error);
        return nullptr;
    }
    return widgets[std::clamp(ind, 0, static_cast<int>(widgets.size()) - 1)].get();
}

}  // namespace

LevelStuffMgr::LevelStuffMgr() = default;
LevelStuffMgr::~LevelStuffMgr() = default;

// Set-up

void LevelStuffMgr::Init(Ref<Node> layout) {
    const Ref<GameUI> screen = GameUI::Instance();
    levelTrans = layout;
    stuffParentTrans = layout->At("Stuff");
    npcMgr = &*screen->npcMgr;
    levelMgr = &*screen->levelMgr;
    foodGroupRoot = screen->node->At("NPCFoodGroup");
    CheckFoodStuffParent();
    InitStuff();
    InitFoodGroup();
}

void LevelStuffMgr::InitStuff() {
    stickTranDic.clear();
    bindVOList.clear();
    stuffdic.clear();
    GameLvUpManager::Instance().ClearEffectList();

    const std::set<int> needed = NeededStations(*levelMgr->UData());
    const std::vector<Ref<Node>> children = stuffParentTrans->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        const int stuffId = engine::ToInt((*child)->Name());
        if (!needed.contains(GetNextStuffId(stuffId))) {
            (*child)->Destroy();
            continue;
        }
        StuffBindVO& station = *stations.emplace_back(std::make_unique<StuffBindVO>(stuffId, *child));
        station.item = CreateBehaviour(station.modelType);
        if (station.item) station.item->Init(station, station.modelType);
        stuffdic[stuffId] = &station;
        bindVOList.push_back(&station);
    }
}

void LevelStuffMgr::InitFoodGroup() {
    goldList.clear();
    favorList.clear();
    const Ref<Node> coinRoot = foodGroupRoot->At("NpcGoldParent");
    for (int seat = 1; seat <= SeatCount; ++seat) {
        const std::string number = std::to_string(seat);
        const Ref<Node> bubble = foodGroupRoot->FindChild("FoodGroup" + number);
        if (!bubble) continue;
        groupList.push_back(std::make_unique<NPCFoodGroupVO>(bubble));
        const Ref<Node> coins = coinRoot->FindChild("Gold" + number);
        if (!coins) continue;
        goldList.push_back(std::make_unique<NPCFoodGoldVO>(bubble, coins));
        if (const Ref<Node> like = coinRoot->FindChild("Favor" + number)) {
            favorList.push_back(std::make_unique<NPCFoodFavorVO>(bubble, like));
        }
    }
    levelMgr->RandomFood();
}

StuffBindVO* LevelStuffMgr::FindStuff(int stuffId) const {
    const auto found = stuffdic.find(stuffId);
    return found == stuffdic.end() ? nullptr : found->second;
}

int LevelStuffMgr::GetNextStuffId(int stuffId) {
    return DataManagerFood::GetLastStuffId(stuffId);
}

// Orders and seats

void LevelStuffMgr::SetFoodGroup(int ind, int createNum, std::vector<int>& foodArr) {
    NPCFoodGroupVO& bubble = *GetFoodGroup(ind);
    foodArr = DrawOrder(createNum);
    if (foodArr.empty()) KelvoLog::Error("没有随机到食物列表:" + std::to_string(createNum));
    const int count = static_cast<int>(foodArr.size());
    for (int k = 0; k < count; ++k) bubble.SetFood(k, DataManagerFood::GetFood(foodArr[k]), count);
}

std::vector<int> LevelStuffMgr::DrawOrder(int createNum) {
    if (levelMgr->IsEndless()) return levelMgr->GetEndLessLevelFoodList(createNum, levelMgr->UData()->level);
    if (createNum == 1) {
        if (std::vector<int> taught = GuideDataManager::Instance().GetGuideFood(); !taught.empty()) return taught;
    }
    return levelMgr->GetFoodList();
}

NPCFoodGroupVO* LevelStuffMgr::GetFoodGroup(int ind) const {
    return groupList.at(ind).get();
}

NPCFoodGoldVO* LevelStuffMgr::GetFoodGoldVO(int ind) const {
    return SeatWidget(goldList, ind, "食物金币对象获取失败");
}

NPCFoodFavorVO* LevelStuffMgr::GetNpcFoodFavorVO(int ind) const {
    return SeatWidget(favorList, ind, "食物 点赞的对象获取失败");
}

// Routing

bool LevelStuffMgr::StuffClick(StuffBindVO& bindVO, int ind, Ref<Node> trans, StuffBindVO*& nextBindVO,
                               bool isAutoComplete) {
    if (bindVO.HasNextStuff()) {
        if (bindVO.modelType == StuffModelType::特殊单品自动分发 && !isAutoComplete) return StartCooking(bindVO);
        nextBindVO = FindReceiver(bindVO.stuffData().nextStuff);
        return nextBindVO && nextBindVO->item->ShowNextStuff(0);
    }
    if (bindVO.isFood) {
        const int foodId = bindVO.GetFoodId(ind);
        return foodId != 0 && npcMgr->CheckFood(foodId, trans);
    }
    nextBindVO = FindReceiver(bindVO.stuffVO->foodStuffId);
    return nextBindVO && nextBindVO->item->ShowNextStuff(RecipesEndingWith(bindVO, *nextBindVO));
}

StuffBindVO* LevelStuffMgr::FindReceiver(int stuffId) const {
    StuffBindVO* station = FindStuff(stuffId);
    if (station && station->item) return station;
    KelvoLog::Error("数值错误，查找不到：" + std::to_string(stuffId));
    return nullptr;
}

// Spare copies

void LevelStuffMgr::CheckFoodStuffParent() {
    if (foodStuffParent) return;
    foodStuffParent = foodGroupRoot->At("FoodStuffParent");
    foodStuffParent->ResetPlacement();
    foodStuffParent->SetAnchoredPosition({});
}

Ref<Node> LevelStuffMgr::InstanceStickTran(Ref<Node> obj) {
    const Ref<Node> copy = obj->Clone(foodStuffParent);
    copy->SetActive(false);
    copy->ResetPlacement();
    return copy;
}

Ref<Node> LevelStuffMgr::InstantiateTrans(Ref<Node> obj) {
    const Ref<Node> copy = InstanceStickTran(obj);
    copy->SetAnchoredPosition({});
    // On a timed slot the ripe layer is still hidden, but a copy always shows the finished dish.
    for (const FoodLayer& layer : FoodLayer::Of(copy)) layer.node->SetActive(true);
    return copy;
}

void LevelStuffMgr::AddFoodLib(int foodId, Ref<Node> obj) {
    if (auto& pool = foodModelLib[foodId]; pool.empty()) pool.push_back(InstantiateTrans(obj));
}

void LevelStuffMgr::AddStickFoodTran(int stuffId, Ref<Node> obj) {
    if (auto& pool = stickTranDic[stuffId]; pool.empty()) pool.push_back(InstanceStickTran(obj));
}

Ref<Node> LevelStuffMgr::GetFoodTrans(int foodId) {
    return TakeCopy(foodModelLib, foodId, &LevelStuffMgr::InstantiateTrans);
}

Ref<Node> LevelStuffMgr::GetStickFoodTran(int stuffId) {
    return TakeCopy(stickTranDic, stuffId, &LevelStuffMgr::InstanceStickTran);
}

Ref<Node> LevelStuffMgr::TakeCopy(Pools& pools, int id, Copier copier) {
    const auto found = pools.find(id);
    if (found == pools.end()) {
        KelvoLog::Error("找不到食物", id);
        return nullptr;
    }
    std::vector<Ref<Node>>& pool = found->second;
    for (const Ref<Node>& copy : pool) {
        if (copy->ActiveSelf()) continue;
        copy->SetLocalScale(1.0f);
        return copy;
    }
    return pool.emplace_back((this->*copier)(pool.front()));
}
