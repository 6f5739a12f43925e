#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/base/Strings.h"
#include "engine/scene/Component.h"
#include "toolkit/KelvoInstanceEasy.h"

/// Short messages that rise from the middle of the screen and disappear. Their labels are pooled.
class TipsUIManager : public KelvoInstanceEasy<TipsUIManager> {
public:
    /// Shows the text of the language key `tips`, formatted with the values when there are any.
    template <class... Values>
    void ShowTips(const std::string& tips, const Values&... valArr) {
        ShowKey(tips, {engine::ToText(valArr)...});
    }
    /// Shows a text as it is.
    void ShowText(const std::string& text);

private:
    void ShowKey(const std::string& key, const std::vector<std::string>& values);
    engine::Ref<engine::Node> TakeLabel();
    void HideOldest();

    /// Both oldest first.
    std::deque<engine::Ref<engine::Node>> showList, hideList;
};

/// In the boot scene: makes the plain texts of `UPanelManager::ShowTips` appear as floating tips.
class PlainTipHandler : public engine::Component {
public:
    void OnCreate() override;
};
