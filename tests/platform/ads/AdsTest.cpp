/*
 * Plays the part of the ad SDK and the configuration server for the ads tests. A test builds a
 * configuration with Pool and Config, delivers it with Configure, collects the requested units
 * with TakeLoads and then reports on them with Event. TakeLoads has to come before Event, because
 * it stores the return record that every event about a unit must carry.
 */
#include "platform/ads/AdsTest.h"

#include "engine/base/Strings.h"

using engine::Json;

std::string AdsTest::Pool(AdType type, const Texts& units, const std::string& settings) {
    const Json details = Json::Array({units.begin(), units.end()});
    return "{" + settings + R"("pool_type": )" + engine::ToText(type) + R"(, "ad_detail": )" + details.Dump() + "}";
}

std::string AdsTest::Config(const std::string& pools, const std::string& positions) {
    return R"({"status": 1, "coverParam": [)" + positions + R"(], "data": [)" + pools + "]}";
}

void AdsTest::Configure(const std::string& config) {
    StartSdks();
    AnswerConfigRequest(config);
}

void AdsTest::AnswerConfigRequest(const std::string& config) {
    const auto requests = TakeRawCalls("getAdConfig");
    // Being strict here also catches a request that was repeated or never made. Taking the calls
    // uses them up, so one request cannot be answered twice.
    if (requests.size() != 1) throw drive::Failure("expected one request for the configuration");
    Send(requests[0].Text(0), requests[0].Text(1), config);
}

void AdsTest::ConfigureAndLoad(const std::string& config) {
    Configure(config);
    FinishLoads();
}

AdsTest::Texts AdsTest::TakeLoads() {
    Texts batches;
    for (const engine::JavaCall& call : TakeRawCalls("LoadAd")) {
        const Json units = Json::Parse(call.Text(1)).value();
        Texts ids;
        for (const Json& unit : units.Items()) {
            ids.push_back(unit["unit"].AsString());
            // A later load of the same unit replaces its record.
            returnRecords[ids.back()] = unit["revert"];
        }
        batches.push_back(engine::Join(ids, "+"));
    }
    return batches;
}

void AdsTest::Event(const std::string& method, const std::string& unitId) {
    // `at` throws for a unit that TakeLoads has not yet seen. Every event carries code 9 and
    // "why", which a failed load logs as "9_why".
    const Json event = Json::Object({{"revert", returnRecords.at(unitId)}, {"code", 9}, {"msg", "why"}});
    Send("__dynamic_event__", method, event.Dump());
}

void AdsTest::FinishLoads() {
    // The batches are taken once, before the first event. Loads that these successes set off are
    // left for the next TakeLoads.
    for (const std::string& batch : TakeLoads()) {
        for (const std::string& id : engine::Split(batch, '+')) Event("onLoadSuccess", id);
    }
}

AdStatus AdsTest::Request(int position) {
    return LAdsAPI::ShowAd(position, [this](bool watched) { answers.push_back(watched); });
}

std::string AdsTest::TakeShown() {
    const auto shows = TakeRawCalls("ShowAd");
    return shows.empty() ? "" : Json::Parse(shows.back().Text(1)).value()["unit"].AsString();
}

std::string AdsTest::Watch(int position, bool toTheEnd) {
    // The status is ignored; a refusal is recognised by nothing having been shown.
    Request(position);
    const std::string unit = TakeShown();
    if (unit.empty()) return unit;
    Event("onStartShow", unit);
    Event(toTheEnd ? "onPlaySuccess" : "onPlayFail", unit);
    // Closing is what makes the pool load again, so FinishLoads must follow it. The wait of 3.1
    // seconds then outlasts the play lock of three.
    Event("onClose", unit);
    FinishLoads();
    Wait(3.1f);
    return unit;
}
