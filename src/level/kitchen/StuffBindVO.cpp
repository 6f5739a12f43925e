#include "level/kitchen/StuffBindVO.h"

#include <stdexcept>

#include "level/kitchen/StuffItemBase.h"

StuffBindVO::StuffBindVO(int stuffId, engine::Ref<engine::Node> trans)
    : stuffId(stuffId), trans(trans), stuffVO(DataManagerFood::GetStuffVO(stuffId)) {
    if (!stuffVO) throw std::invalid_argument("No station has the id " + std::to_string(stuffId));
    modelType = static_cast<StuffModelType>(stuffData().modelType);
    InitStuffKeys();
}

StuffBindVO::~StuffBindVO() = default;

void StuffBindVO::InitStuffKeys() {
    isFood = stuffId == stuffVO->foodStuffId;
    if (!isFood) {
        stuffKeys = {StuffItemBase::TAG_STUFF + std::to_string(stuffId)};
        return;
    }
    for (const auto& [key, foodId] : stuffVO->foodList) stuffKeys.push_back(StuffItemBase::TAG_STUFF + key);
}

bool StuffBindVO::HasNextStuff() const {
    return stuffData().nextStuff > UDataStuff::MIN_ID;
}

StuffItemVO& StuffBindVO::AddItemVO(std::unique_ptr<StuffItemVO> itemVO) {
    return *itemVOList.emplace_back(std::move(itemVO));
}

StuffItemVO* StuffBindVO::GetItemVO(int ind) const {
    return ind >= 0 && ind < GetItemCount() ? itemVOList[ind].get() : nullptr;
}

int StuffBindVO::FindItem(StuffItemState state) const {
    for (int ind = 0; ind < GetItemCount(); ++ind) {
        if (itemVOList[ind]->GetItemState() == state) return ind;
    }
    return -1;
}

int StuffBindVO::GetFoodId(int ind) const {
    const StuffItemVO* slot = GetItemVO(ind);
    if (!isFood || !slot || slot->GetItemInd() < 0) return 0;
    return stuffVO->foodList.at(slot->GetItemInd()).second;
}

engine::Ref<engine::Node> StuffBindVO::GetButton(int ind) const {
    const StuffItemVO* slot = GetItemVO(ind);
    const engine::Ref<engine::Node> own = slot ? slot->GetNumTrans() : nullptr;
    if (const auto button = own ? own->FindChild(StuffItemBase::TAG_CLICK_BTN) : nullptr) return button;
    return trans->FindChild(StuffItemBase::TAG_CLICK_BTN);
}
