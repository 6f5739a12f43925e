#include "guidance/GuideLayout.h"

#include "engine/base/Strings.h"
#include "engine/scene/Template.h"
#include "toolkit/KelvoMonoUtil.h"

std::optional<engine::Vec3> GuideLayout::GetStringArrPos(const std::string& pos) {
    const std::vector<std::string> parts = engine::Split(pos, ';');
    if (parts.size() < 3) return std::nullopt;
    const auto axis = [&](int i) { return static_cast<float>(engine::ParseInt(parts[i]).value_or(0)); };
    return engine::Vec3(axis(0), axis(1), axis(2));
}

void GuideCharacter::Show(const std::string& name, engine::Ref<engine::Node> mount) {
    if (name.empty()) return;
    if (name != roleName || !modelObj) {
        if (modelObj) modelObj->Destroy();
        roleName = name;
        modelObj = engine::Instantiate("Players/Guide/" + name, mount);
    }
    if (modelObj) KelvoMonoUtil::ResetLocal(modelObj, mount);
}
