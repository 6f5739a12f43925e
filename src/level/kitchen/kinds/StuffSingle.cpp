#include "level/kitchen/kinds/StuffSingle.h"

void StuffSingle::OnInit() {
    AddBtnClick(trans, 0);
    SetSingleData();
}

// Each level's look has views of its own, and so gets a slot of its own.
void StuffSingle::SetSingleData() {
    const engine::Ref<engine::Node> look = ShowLevelLook();
    if (!look) return;
    StuffItemVO& slot = AddSlot();
    for (const std::string& key : bindVO->stuffKeys) slot.AddStuffTrans(look->At(key));
    slot.SetStuffActive(0, false, true);
}
