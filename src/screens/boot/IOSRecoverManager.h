#pragma once

#include "engine/scene/Component.h"

/// The data-recovery button. It has no use on Android and hides itself there.
class IOSRecoverManager : public engine::Component {
public:
    static void Describe(engine::Type<IOSRecoverManager>& type);

    void OnCreate() override;
    void OnDataRecoredClick();
};
