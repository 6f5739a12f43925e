#pragma once

#include <string>
#include <vector>

#include "engine/base/Json.h"
#include "engine/host/Java.h"
#include "platform/analytics/ULogData.h"

enum class ULogType {
    死亡日志 = 1,
    消费日志 = 2,
    产出日志 = 5,
    临时日志 = 6,
    点击日志 = 7,
    页面跳转日志 = 8,
    界面展示日志 = 10
};

/// Builds analytics records, field by field, through the setters of the analytics SDK and sends them. Nothing is
/// reported back. Play and consumption records are dropped while the device is offline.
class ULogManager {
public:
    /// The Java bridge's sender; null before the SDK start-up.
    static ULogManager* Current();

    void Initialize();
    /// The SDK's flag for a type. Records are sent whatever it says.
    bool IsLogOn(ULogType logType) const;
    void onGotInitLog(const std::string& data);

    void InitLog(ULogType type);
    void CallMethod(const std::string& method, const std::string& value);
    void CallMethod(const std::string& method, int value);
    void CallMethod(const std::string& method, float value);
    void SendLog(ULogType type);

    void SendPageLog(bool isPage, const std::string& from, const std::string& to, const std::string& mark);
    void SendStartGameLog();
    void SendGameOverLog(bool isWin, int revieveCount, float distance, float score, int gameTimeSeconds,
                         int coinCollection);
    void SendPlayLog(int code, int revieveCount, float distance, float score, int gameTimeSeconds, int coinCollection);
    /// A missing or incomplete `data` is logged and sent as a record of unknowns.
    void sendConsumeLog(int costCoinOrDiamondCount, int costItemId, const ULogData* data);
    /// Sends a consumption record when diamonds or coins were spent.
    void OnItemCountChangeEvt(int itemId, int changeNum, const ULogData* data);

private:
    template <class Value>
    void SetField(const std::string& method, const Value& value, const char* typeName);

    std::vector<int> logsFlag;
    engine::JavaClass mLogJavaCls;
    /// The fields of the record being built, for the log line; null before the first record.
    engine::Json logData;
};
