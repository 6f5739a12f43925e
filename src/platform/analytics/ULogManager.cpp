/*
 * Turns game events into analytics records and passes them to a static Java class. Each record
 * goes through the same steps: InitLog starts it, CallMethod sets one field at a time, and SendLog
 * submits it and logs the collected fields. The record under construction lives in logData and on
 * the Java side, so two records must not be built at the same time. Initialize comes first, as it
 * binds the class and asks for the flags.
 */
#include "platform/analytics/ULogManager.h"

#include "data/ItemID.h"
#include "data/UDataSupport.h"
#include "platform/JavaClasses.h"
#include "platform/bridge/UQuellan.h"
#include "platform/bridge/USDKLinker.h"
#include "toolkit/KelvoLog.h"

using engine::Log;

namespace {

constexpr int kGameStartCode = -100;

}  // namespace

ULogManager* ULogManager::Current() {
    const auto bridge = UQuellan::Instance();
    return bridge ? bridge->logSender.get() : nullptr;
}

void ULogManager::Initialize() {
    // In the editor the bridge answers inside this call, so onGotInitLog runs before the class is
    // bound. The callback holds a plain pointer to this sender.
    UQuellan::Instance()->initLogFlag([this](const std::string& data) { onGotInitLog(data); });
    if (USDKLinker::Instance()->isQJGame) return;
    mLogJavaCls = engine::JavaClass::TryBind(JavaClasses::kAnalytics);
    if (mLogJavaCls) Log::Info("mLogJavaCls:" + mLogJavaCls.Name());
}

bool ULogManager::IsLogOn(ULogType logType) const {
    // Types count from 1 and the list from 0, so type 1 reads index 0. A type of 0 wraps to a huge
    // index and, like a type past the end of the list, reads as off.
    const size_t index = static_cast<size_t>(logType) - 1;
    return index < logsFlag.size() && logsFlag[index] == 1;
}

void ULogManager::onGotInitLog(const std::string& data) {
    const auto reply = ParseSdkReply(data);
    // A failed or empty reply leaves the flags of an earlier one in place.
    if (!reply || (*reply)["status"].ToString() != "1" || (*reply)["data"].Items().empty()) return;
    logsFlag.clear();
    for (const engine::Json& flag : (*reply)["data"].Items()) {
        logsFlag.push_back(engine::ParseInt(flag.ToString()).value_or(0));
    }
}

void ULogManager::InitLog(ULogType type) {
    // A fresh object drops the fields of the previous record, so this must run before the first
    // CallMethod.
    logData = engine::Json::Object();
    TrySdkCall([&] { mLogJavaCls.CallStatic("initLogT", static_cast<int>(type)); });
}

template <class Value>
void ULogManager::SetField(const std::string& method, const Value& value, const char* typeName) {
    // The method name serves as the key too. The value is stored before the Java call, so the log
    // line shows it even if the setter fails.
    logData.Set(method, value);
    try {
        // Each setter has its own try block, so one that fails does not keep the remaining fields
        // from being set.
        mLogJavaCls.CallStatic(method, value);
    } catch (const engine::JavaError& failure) {
        KelvoLog::Warning(engine::Format("调用日志方法({0}) :: {1} 发生了错误。{2}", typeName, method, failure.what()));
    }
}

void ULogManager::CallMethod(const std::string& method, const std::string& value) {
    SetField(method, value, "string");
}

void ULogManager::CallMethod(const std::string& method, int value) {
    SetField(method, value, "int");
}

void ULogManager::CallMethod(const std::string& method, float value) {
    SetField(method, value, "float");
}

void ULogManager::SendLog(ULogType type) {
    TrySdkCall([&] { mLogJavaCls.CallStatic("sendLogT", static_cast<int>(type), "OnSendLogResult"); });
    // This line is written even when the call above failed, so it does not prove that the record
    // was sent.
    Log::Info(logData.IsNull() ? "日志信息为空?" : "sendLog : " + logData.Dump());
}

void ULogManager::SendPageLog(bool isPage, const std::string& from, const std::string& to, const std::string& mark) {
    Log::Info("发送界面跳转日志 ： " + from + "__" + to + "__" + mark);
    InitLog(ULogType::页面跳转日志);
    CallMethod("setPageType", isPage ? 1 : 2);
    CallMethod("setPageFrom", from);
    CallMethod("setPageTo", to);
    CallMethod("setPageRemark", mark);
    SendLog(ULogType::页面跳转日志);
}

void ULogManager::SendStartGameLog() {
    // A start uses the same record type as a game over; the code -100 tells it from a win (1) and
    // a loss (0).
    SendPlayLog(kGameStartCode, -1, -1.0f, -1.0f, 0, 0);
}

void ULogManager::SendGameOverLog(bool isWin, int revieveCount, float distance, float score, int gameTimeSeconds,
                                  int coinCollection) {
    SendPlayLog(isWin ? 1 : 0, revieveCount, distance, score, gameTimeSeconds, coinCollection);
}

void ULogManager::SendPlayLog(int code, int revieveCount, float distance, float score, int gameTimeSeconds,
                              int coinCollection) {
    const auto bridge = UQuellan::Instance();
    if (!bridge->IsHaveInternet()) return;
    InitLog(ULogType::死亡日志);
    // The casts cut off the fraction, so a score of 12.9 is sent as 12.
    CallMethod("setDeathScore", static_cast<int>(score));
    CallMethod("setDeathDistance", static_cast<int>(distance));
    CallMethod("setDeathRoadName", bridge->GetGameLevel(false));
    CallMethod("setDeathRevieveCount", revieveCount);
    CallMethod("setDeathCoinCollection", coinCollection);
    CallMethod("setDeathGameTime", gameTimeSeconds);
    CallMethod("setDeathResult", code);
    SendLog(ULogType::死亡日志);
}

void ULogManager::sendConsumeLog(int costCoinOrDiamondCount, int costItemId, const ULogData* data) {
    const auto bridge = UQuellan::Instance();
    if (!bridge->IsHaveInternet()) return;
    const bool unknown = ULogData::IsNullOrEmpty(data);
    if (unknown) {
        Log::Error(engine::Format("调用消费 {0}个{1} 的日志数据不规范，请检查输出LOG", costCoinOrDiamondCount,
                                  UInnerDataManager::GetItemName(costItemId)));
    }
    // A null pointer counts as unknown, so it is not dereferenced here. The page of -1 makes Get
    // take the page on top, while type and item stay -1 and give the hero id "-1_-1".
    const ULogData record = unknown ? ULogData::Get(-1, -1, -1, -1) : *data;
    InitLog(ULogType::消费日志);
    CallMethod("setConsumeHeroId", engine::Format("{0}_{1}", record.type, record.forItemId));
    CallMethod("setConsumeCardNum", costItemId);
    CallMethod("setConsumeItemId", record.forItemId);
    CallMethod("setConsumeDistance", bridge->GetGameLevel(false));
    CallMethod("setConsumeDiamondNum", costCoinOrDiamondCount);
    CallMethod("setConsumePath", record.pageName);
    CallMethod("setConsumeMaxLevel", bridge->GetGameLevel(true));
    SendLog(ULogType::消费日志);
}

void ULogManager::OnItemCountChangeEvt(int itemId, int changeNum, const ULogData* data) {
    const auto item = static_cast<CurrentType>(itemId);
    const bool isMoney = item == CurrentType::Diamond || item == CurrentType::Coin;
    // Spending arrives as a negative change and is sent as a positive cost: -5 coins become 5.
    // Gains and other items send nothing.
    if (isMoney && changeNum < 0) sendConsumeLog(-changeNum, itemId, data);
}
