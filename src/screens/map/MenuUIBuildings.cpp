// The buildings on the map. Each stands for a group of the chapter's album pictures and grows with every one completed.

#include "data/progress/PlayerDataManager.h"
#include "data/queries/DataManagerCollect.h"
#include "data/records/UDataCollect.h"
#include "engine/base/Strings.h"
#include "engine/scene/Template.h"
#include "screens/map/MenuUI.h"
#include "toolkit/KelvoMonoUtil.h"

namespace {

/// The album fills in one order over all chapters: every picture before the one in progress is complete.
int CountCompletedPictures(int chapter, int group) {
    // With the picture in progress at index 3, indices 0, 1 and 2 are complete and are filtered by
    // chapter and group. An index of 0 or less counts nothing.
    const int inProgress = DataManagerCollect::GetDataInd(PlayerDataManager::GetCollectData());
    int completed = 0;
    for (int i = 0; i < inProgress && i < DataManagerCollect::GetCount(); ++i) {
        const UDataCollect& picture = *DataManagerCollect::GetForInd(i);
        if (picture.chapter == chapter && picture.group == group) ++completed;
    }
    return completed;
}

// Returns null when the template can't be created; callers must check before using the node.
engine::Ref<engine::Node> PlaceInSlot(const std::string& path, engine::Ref<engine::Node> slot) {
    const engine::Ref<engine::Node> placed = engine::Instantiate(path, slot);
    if (placed) KelvoMonoUtil::ResetLocal(placed);
    return placed;
}

}  // namespace

void MenuUI::InitCollectBuild() {
    collectList.clear();
    collectBuildTr = mapTrans->FindChild(COLLECT_BUILD_KEY);
    // A map without building slots leaves the list empty, and every later refresh then has nothing
    // to do.
    if (!collectBuildTr) return;
    for (int i = 0; i < collectBuildTr->ChildCount(); ++i) {
        // Slots count from 1 because `buildInd` is compared with the album group and goes into the
        // template's name.
        collectList.push_back({.parent = collectBuildTr->Child(i), .building = nullptr, .buildInd = i + 1});
    }
}

void MenuUI::UpgradeCollectBuild() {
    RefreshCollectBuild(true);
}

void MenuUI::RefreshCollectBuild(bool fromCollect) {
    // A slot starts at level 1, so two completed pictures of its group make level 3.
    for (CollectBuildVO& slot : collectList) slot.buildLevel = 1 + CountCompletedPictures(curChapterId, slot.buildInd);

    for (CollectBuildVO& slot : collectList) {
        // A placed building has a level of at least 1, so a fresh slot with 0 always gets its
        // first building.
        if (slot.buildLevel == slot.buildLevelCurr) continue;
        // Noted even if the template turns out to be missing; otherwise each refresh would try the
        // same one again.
        slot.buildLevelCurr = slot.buildLevel;
        if (slot.building) slot.building->Destroy();
        slot.building = PlaceInSlot(engine::Format("UIPrefabs/CollectBuild/CollectBuild_{0}_{1}_{2}", curChapterId,
                                                   slot.buildInd, slot.buildLevel),
                                    slot.parent);
        if (fromCollect && slot.building) {
            // The end of this animation comes back for the next building.
            PlayBuildUpgrade(slot);
            return;
        }
    }
}

void MenuUI::PlayBuildUpgrade(const CollectBuildVO& slot) {
    const auto showEffect = [this](bool shown) {
        if (collectBuildEffect) collectBuildEffect->SetActive(shown);
        if (collectMask) collectMask->SetActive(shown);
    };
    // Created on the first upgrade and then reused. `ClearMap` resets the reference because the
    // effect is destroyed along with the map.
    if (!collectBuildEffect) collectBuildEffect = PlaceInSlot("Effect/CollectBuildEffect", slot.parent);
    // Puts the building behind the effect in its slot.
    slot.building->SetAsFirstSibling();
    showEffect(true);
    // The effect ends on its own timer, independent of the scaling below, which decides when the
    // next building follows.
    engine::Tween::DelayedCall(this, collectBuildEffectDurtaion, [showEffect] { showEffect(false); });

    GotoHorPoint(slot.parent->AnchoredPosition().x);
    slot.building->SetLocalScale(collectScaleFrom);
    // Each round brings one slot up to date, so the chain stops once no slot's level differs from
    // the one shown.
    slot.building->TweenScale(1.0f, collectDuration).Delay(collectDelay).Ease(collectEase).OnComplete(this, [this] {
        RefreshCollectBuild(true);
    });
}
