/*
 * Fills in and checks consumption records. The check stops at the first fault, in the order null,
 * type, item, so one message is logged; page and count are not checked.
 */
#include "platform/analytics/ULogData.h"

#include "engine/base/Log.h"
#include "platform/analytics/ULogPageManager.h"

ULogData ULogData::Get(int type, int forItemId, int count, int pageName) {
    return {pageName > 0 ? pageName : ULogPageManager::Instance().curTopPage, type, forItemId, count};
}

bool ULogData::IsNullOrEmpty(const ULogData* data) {
    if (!data) {
        engine::Log::Info("日志数据为空");
    } else if (data->type <= 0) {
        engine::Log::Info("没有设置类型");
    } else if (data->forItemId <= 0) {
        engine::Log::Info("没有设置消费/计费是为了什么物品");
    } else {
        return false;
    }
    return true;
}
