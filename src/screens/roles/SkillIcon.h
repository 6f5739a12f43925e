#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class UDataSkill;

/// The card on the roles screen that presents a cook's skill, with an experience bar that fills after a lesson.
class SkillIcon : public engine::Component {
public:
    static void Describe(engine::Type<SkillIcon>& type);

    /// Fills the card. The bar runs full `runTimes` times on its way, and `OnRunEnd` comes when it rests. An earlier
    /// run is dropped with its action.
    void InitSkillData(const UDataSkill& skillData, bool isOwn, int runTimes, engine::Action OnRunEnd);

private:
    engine::Routine SetFillMontRun(int runTimes, float curSld);
    engine::Tween FillTo(float amount);

    engine::Ref<engine::Text> skillName;
    engine::Ref<engine::Image> skillImg;
    engine::Ref<engine::Text> skillLv, skillDes, reduceTimeTxt;
    engine::Ref<engine::Image> fillImg;
    engine::Ref<engine::Text> fillNumTxt;
    engine::Ref<engine::Node> maxLevelObj;
    engine::Ref<engine::Text> diamondTipsTxt;
    engine::Ref<engine::Node> levelUpEffectObj;
    engine::Action OnRunENd;
    engine::Tween filling;
};
