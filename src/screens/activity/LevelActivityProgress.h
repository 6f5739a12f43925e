#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
}

class UDataLevel;

/// The strip on the activity's dialogs: one page of level nodes, a fill bar and a pointer at the player's progress.
class LevelActivityProgress : public engine::Component {
public:
    static void Describe(engine::Type<LevelActivityProgress>& type);

    /// Draws the page that holds `levelData` and moves the pointer from the progress `oldInd` to `nowInd`. The pointer
    /// is hidden when they lie on another page.
    void Init(const UDataLevel& levelData, int oldInd, int nowInd);

private:
    void MovePointer(int fromNode, int toNode);

    engine::Ref<engine::Node> levelParent;
    engine::Ref<engine::Image> levelProImg;
    engine::Ref<engine::Node> pointTrans;  ///< A sibling of `levelParent`.
};
