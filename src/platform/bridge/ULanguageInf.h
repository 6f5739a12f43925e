/*
 * Supplies the default Chinese wording of the alerts, each through a virtual getter that a
 * subclass can override on its own. Getters with parameters fill them into the text with
 * engine::Format, and the plain ones return a fixed string.
 */
#pragma once

#include <string>

#include "engine/base/Strings.h"

/// The texts of the Java bridge's alerts. A subclass translates them.
class ULanguageInf {
public:
    virtual ~ULanguageInf() = default;

    virtual std::string getInvalidTip() const { return "无效的操作"; }
    virtual std::string getNetErrorTip() const { return "网络异常，请检查你的网络！"; }
    virtual std::string getActivityNotOpenTip() const { return "活动暂未开启，敬请期待"; }
    // The default wording leaves the item id out; an override receives it along with the name.
    virtual std::string getAddItemTip(int /*itemId*/, const std::string& name, int num) const {
        return engine::Format("恭喜你获得{0} x {1}", name, num);
    }
    virtual std::string getUpgradeTip(int /*itemId*/, const std::string& name, int num) const {
        return engine::Format("恭喜你升级 {0} x {1}级", name, num);
    }
    // Takes the level as a number; getOpenAllLevelTip is the wording without one.
    virtual std::string getOpenLevelTip(int num) const { return engine::Format("恭喜你解锁关卡到 {0}", num); }
    virtual std::string getOpenAllLevelTip() const { return "恭喜你解锁所有关卡"; }
    virtual std::string getCostItemTip(int /*itemId*/, const std::string& name, int num) const {
        return engine::Format("消耗 {0} x {1}", name, num);
    }
    virtual std::string getSensitivewordTip() const { return "用户名带有敏感词，请重新输入！"; }
};
