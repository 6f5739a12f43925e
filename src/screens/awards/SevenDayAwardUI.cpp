/*
 * Offers the next of seven gifts when the saved record shows that one is due, and grants it when
 * the screen is closed. The record holds the day of the last claim and the number of gifts
 * claimed. That number doubles as the zero-based index of the next gift, so Show passes it to
 * Init, which keeps it for OnClickAward. The claim is saved before the gift is handed to the role
 * screen or the award display.
 */
#include "screens/awards/SevenDayAwardUI.h"

#include "data/DataManager.h"
#include "data/progress/PlayerDataManager.h"
#include "engine/base/Strings.h"
#include "engine/scene/Type.h"
#include "screens/awards/AwardDisPlayUI.h"
#include "screens/awards/DatedCount.h"
#include "screens/roles/RoleDisPlayUI.h"
#include "toolkit/KelvoLog.h"

namespace {

constexpr int kDays = 7;
constexpr size_t kCountDigits = 4;
/// The roles that can be a gift, which leaves out the one that everybody starts with.
constexpr int kFirstGiftRole = 1001;
constexpr int kLastGiftRole = 1998;

bool IsNewDay(engine::DateTime claimed) {
    const engine::DateTime today = engine::Clock::Today();
    return claimed.Year() < today.Year() || claimed.Month() < today.Month() || claimed.Day() < today.Day();
}

void SaveClaims(engine::DateTime date, int count) {
    PlayerDataManager::SetSevenDay(DatedCount{date, count}.ToString(kCountDigits));
}

}  // namespace

void SevenDayAwardUI::Describe(engine::Type<SevenDayAwardUI>& type) {
    type.Base<UScreen>()
        .Field("awardStrs", &SevenDayAwardUI::awardStrs)
        .Field("tweenValFrom", &SevenDayAwardUI::tweenValFrom)
        .Field("tweenValTo", &SevenDayAwardUI::tweenValTo)
        .Field("tweenTime", &SevenDayAwardUI::tweenTime)
        .Field("tweenEase", &SevenDayAwardUI::tweenEase)
        .Handler("OnClickAward", &SevenDayAwardUI::OnClickAward)
        .Handler("OnClickBack", &SevenDayAwardUI::OnClickBack)
        .Handler("TestPreDay", &SevenDayAwardUI::TestPreDay);
}
ENGINE_REGISTER(SevenDayAwardUI);

bool SevenDayAwardUI::Show() {
    const std::string saved = PlayerDataManager::GetSevenDay();
    KelvoLog::Log("七日登录", saved);
    const std::optional<DatedCount> last = DatedCount::Parse(saved);
    // Turning away a count of 7 or more here keeps the index that Init receives within the seven
    // cells.
    if (last && (last->count >= kDays || !IsNewDay(last->date))) return false;
    // Without a readable record the first gift is offered.
    OpenSelf()->Init(last ? last->count : 0);
    return true;
}

void SevenDayAwardUI::_OnEnable() {
    specialBackFunction = [this] { OnClickBack(); };
}

void SevenDayAwardUI::Init(int dayNum) {
    for (int day = 0; day < kDays; ++day) {
        const engine::Ref<engine::Node> cell = node->At("Item" + engine::ToText(day + 1));
        // With 2 gifts claimed, "Item1" and "Item2" show as received, and "Item3", at index 2, is
        // the one that pulses.
        cell->At("Receive")->SetActive(day < dayNum);
        cell->At("Image")->SetActive(day >= dayNum);
        if (day != dayNum) continue;
        // The scale is set first because the endless yoyo swings between the value it starts from
        // and `tweenValTo`.
        cell->SetLocalScale(tweenValFrom);
        cell->TweenScale(tweenValTo, tweenTime).Ease(tweenEase).Loops(engine::Tween::Forever, engine::Loop::Yoyo);
    }
    awardInd = dayNum;
}

void SevenDayAwardUI::OnClickAward() {
    // A tap and the back key can arrive in one frame.
    if (IsDoomed()) return;
    HidePanelSelf(true);
    SaveClaims(engine::Clock::Today(), awardInd + 1);

    // `at` throws when the template lists fewer awards than the index needs.
    const std::string& award = awardStrs.at(awardInd);
    // "1001_1" and a bare "1001" both give 1001, a role; "2_600" gives 2 and goes to the award
    // display as a whole text.
    const int id = engine::ToInt(award.substr(0, award.find('_')));
    if (id >= kFirstGiftRole && id <= kLastGiftRole) {
        DataManager::setCount(id, 1);
        RoleDisPlayUI::Show(id);
    } else {
        AwardDisPlayUI::ShowReceive(award);
    }
}

void SevenDayAwardUI::TestPreDay() {
    // Grants nothing; the next Show finds yesterday's claim and offers the following gift, until
    // seven are counted.
    SaveClaims(engine::Clock::Today().AddDays(-1), awardInd + 1);
}
