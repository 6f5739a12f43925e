#pragma once

#include "platform/SdkTest.h"
#include "platform/ads/LAdsAPI.h"

/// The ads module against an ad SDK whose every answer the test gives.
class AdsTest : public SdkTest {
protected:
    static constexpr int kRewarded = -1;
    static constexpr int kInterstitial = 3;

    /// One element of a configuration's "data". `settings` are further members, each followed by a comma.
    static std::string Pool(AdType type, const Texts& units, const std::string& settings = {});
    static std::string Config(const std::string& pools, const std::string& positions = {});

    /// Starts the SDKs and answers the request for the configuration.
    void Configure(const std::string& config);
    void AnswerConfigRequest(const std::string& config);
    /// The same, and reports success for the first batches.
    void ConfigureAndLoad(const std::string& config);

    /// The batches requested since the last call, each as its unit ids joined by "+".
    Texts TakeLoads();
    /// Sends an event about a unit that has been requested before.
    void Event(const std::string& method, const std::string& unitId);
    /// Reports success for every unit requested since the last `TakeLoads`.
    void FinishLoads();

    /// Asks for an ad; what the callback gets goes to `answers`.
    AdStatus Request(int position);
    /// The id of the unit shown since the last call; empty for none.
    std::string TakeShown();
    /// Requests an ad and ends it, reloads, and waits out the play lock. Answers the unit's id, empty for a refusal.
    std::string Watch(int position, bool toTheEnd = true);

    std::vector<bool> answers;

private:
    std::map<std::string, engine::Json> returnRecords;
};
