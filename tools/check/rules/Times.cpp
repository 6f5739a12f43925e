// Every time in the tables, in seconds, within a bound that play can live with. Past it a level never ends, a lesson
// never shows, or a number no longer fits the whole seconds that a clock shows.

#include "check/Rows.h"
#include "check/Topics.h"
#include "data/ItemID.h"
#include "data/records/UDataEndLessLevel.h"
#include "data/records/UDataGuide.h"
#include "data/records/UDataNPC.h"
#include "data/records/UDataShop.h"
#include "data/records/UDataStage.h"
#include "data/records/UDataStory.h"
#include "level/LevelEnums.h"

namespace check {
namespace {

using Level = UDataLevel;
using Endless = UDataEndLessLevel;
using Station = UDataStuff;

/// From 0 to `most`. A number too large for a float reads as infinity, which fails too.
bool Seconds(float value, float most) {
    // Both ends are allowed, so 60 passes a limit of 60. NaN fails as well, since every comparison
    // with it is false.
    return value >= 0.0f && value <= most;
}

}  // namespace

// Each call takes one table's record type and pairs of a message and the condition that a row must
// meet. The bounds stand in both the message and the condition, so a change to one needs the same
// change in the other.
void CheckTimes(Report& report) {
    CheckRows<Level>(
        report,
        {
            {"waveTime must be 0 to 60 seconds", [](const Level& l) { return Seconds(l.waveTime, 60); }},
            {"interValTime must be 0 to 60 seconds", [](const Level& l) { return Seconds(l.interValTime, 60); }},
            {"initWait must be 0 to 60 seconds", [](const Level& l) { return Seconds(l.initWait, 60); }},
            {"LevelTime must be 0 to 600 seconds", [](const Level& l) { return Seconds(l.LevelTime, 600); }},
        });
    // One rule for two fields: the row fails when either is out of bounds, and the message does
    // not tell which.
    CheckRows<UDataNPC>(report,
                        {
                            {"waitTime and angerTime must be 0 to 300 seconds",
                             [](const UDataNPC& n) { return Seconds(n.waitTime, 300) && Seconds(n.angerTime, 300); }},
                        });
    // Two separate rules, so the message names the field at fault. They are not compared with each
    // other.
    CheckRows<Endless>(
        report, {
                    {"minTime must be 0 to 300 seconds", [](const Endless& e) { return Seconds(e.minTime, 300); }},
                    {"reduceTime must be 0 to 60 seconds", [](const Endless& e) { return Seconds(e.reduceTime, 60); }},
                });
    CheckRows<Station>(
        report, {
                    {"every makeTime must be 0 to 60 seconds",
                     [](const Station& s) {
                         // A station can list several times, and one bad number fails the row:
                         // with 5, 10 and 61 the last is over 60. An empty list passes.
                         return All(Numbers(s.makeTime), [](int seconds) { return Seconds(seconds, 60); });
                     }},
                    {"failTime must be 0 to 60 seconds", [](const Station& s) { return Seconds(s.failTime, 60); }},
                });
    // The bounds are tighter here than for levels: a lesson may wait 10 seconds at most, where a
    // wave may wait 60.
    CheckRows<UDataGuide>(
        report, {
                    {"waitTime must be 0 to 10 seconds", [](const UDataGuide& g) { return Seconds(g.waitTime, 10); }},
                    {"flyTime must be 0 to 5 seconds", [](const UDataGuide& g) { return Seconds(g.flyTime, 5); }},
                });
    // The two waits have different limits: 30 seconds is fine as waitTime but too long as
    // guideWaitTime.
    CheckRows<UDataStory>(
        report,
        {
            {"waitTime must be 0 to 60 seconds", [](const UDataStory& s) { return Seconds(s.waitTime, 60); }},
            {"guideWaitTime must be 0 to 10 seconds", [](const UDataStory& s) { return Seconds(s.guideWaitTime, 10); }},
        });
    CheckRows<UDataStage>(report, {
                                      {"an itemEffect of added time must be 0 to 300 seconds",
                                       [](const UDataStage& s) {
                                           // itemEffect counts as seconds only in rows of this
                                           // item type, so rows of other types pass whatever they
                                           // hold.
                                           return s.itemType != static_cast<int>(EndItemType::TIME_NotEnough) ||
                                                  Within(s.itemEffect, 0, 300);
                                       }},
                                  });
    // The shop sells stamina as minutes of unlimited stamina.
    CheckRows<UDataShop>(report, {
                                     {"minutes of unlimited stamina must be 0 to 1440",
                                      [](const UDataShop& s) {
                                          // goodsNum is an amount of whatever goodsId names, so it
                                          // is bounded as minutes only for Power. The limit of
                                          // 1440 minutes is 24 hours.
                                          return s.goodsId != static_cast<int>(CurrentType::Power) ||
                                                 Within(s.goodsNum, 0, 1440);
                                      }},
                                 });
}

}  // namespace check
