#include "guidance/NoticeGuide.h"

#include <numbers>

#include "data/progress/PlayerDataManager.h"
#include "data/queries/DataManagerGuide.h"
#include "engine/base/Strings.h"
#include "engine/core/Slots.h"
#include "engine/scene/Type.h"
#include "engine/ui/Control.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Widgets.h"
#include "guidance/OptionalGuideUI.h"
#include "level/GameUI.h"
#include "level/customers/LevelNPCMgr.h"
#include "platform/USDKUtils.h"
#include "toolkit/KelvoLog.h"
#include "toolkit/KelvoMonoUtil.h"
#include "uikit/KeepInSight.h"
#include "uikit/LocalizationManager.h"
#include "uikit/SoundManager.h"

using engine::Node;
using engine::Ref;
using GuideLayout::GetStringArrPos;

namespace {

// At this depth the overlay covers the customers too; at 0 they show through.
constexpr float kCoveringDepth = -1200.0f;
// The room kept between the guide and what it must not cover.
constexpr float kClearance = 2.0f;
// How far below its place a face may come: the cooks cheer as their screen opens and land afterwards, and the
// customers bob, duck and tilt their heads as they wait.
constexpr float kFaceDrop = 48.0f;
// How far the guide's paws and spoon reach beyond where they are at a moment, as it talks.
constexpr float kGuideSway = 12.0f;

// The most the bubble's tail leans towards the guide when it points out of the bubble's top or bottom, in degrees.
constexpr float kTailLean = 30.0f;

// What a text step's tips say once it takes its tap.
constexpr const char* kGoOn = "clickbackContinue";

struct OverlayState {
    bool hasInstance = false;
};

void Place(Node& node, const std::string& position) {
    if (const auto place = GetStringArrPos(position)) node.SetLocalPosition(*place);
}

bool Within(const Node* node, const Node& root) {
    for (; node; node = node->Parent().Get()) {
        if (node == &root) return true;
    }
    return false;
}

// The screen that a row's path starts in; null for none.
Ref<Node> ScreenOf(const std::string& path) {
    if (path.empty()) return nullptr;
    return Node::Find(GuideLayout::startPath + path.substr(0, path.find('/')));
}

// What is drawn at or below a control is a button that a player sees. The kitchen's stations take taps on bare
// rectangles beside their pictures, and a backdrop that takes taps across the whole screen is no button.
bool IsButton(const engine::DrawList::Shown& part) {
    const Ref<engine::Control> control = part.node->GetInParents<engine::Control>();
    if (!control) return false;
    const engine::Rect whole = control->node->LocalToCanvas().Bounds(control->node->LocalRect());
    return whole.width < engine::CanvasWidth || whole.height < engine::CanvasHeight;
}

// What a player reads or taps on a screen: its words and numbers, its buttons, and the pictures kept in sight.
bool MustStayInSight(const engine::DrawList::Shown& part) {
    return part.words || IsButton(part) || part.node->GetInParents<KeepInSight>();
}

// Sets the label to the wider of its text and `later`, which it is to show later, and gives back its text.
std::string WidenTo(engine::Text& label, const std::string& later) {
    std::string now = label.GetText();
    const float width = label.Layout().extent.x;
    label.SetText(later);
    if (label.Layout().extent.x < width) label.SetText(now);
    return now;
}

// The soft-guide step that follows a chain ending at `row`; 0 for none.
int SoftGuideStep(const UDataGuide& row) {
    if (row.guideUI.empty() || row.levelCondition.size() != 1) return 0;
    return engine::ParseInt(row.levelCondition).value_or(0);
}

}  // namespace

void NoticeGuide::Describe(engine::Type<NoticeGuide>& type) {
    type.Base<UScreen>()
        .Field("describeTxt", &NoticeGuide::describeTxt)
        .Field("txtBgTran", &NoticeGuide::txtBgTran)
        .Field("bubbleTail", &NoticeGuide::bubbleTail)
        .Field("modelTran", &NoticeGuide::modelTran)
        .Field("fingerTran", &NoticeGuide::fingerTran)
        .Field("bgImg", &NoticeGuide::bgImg)
        .Field("tipsTxt", &NoticeGuide::tipsTxt)
        .Field("emptyClick", &NoticeGuide::emptyClick)
        .Field("foodParentTran", &NoticeGuide::foodParentTran)
        .Field("guideParent", &NoticeGuide::guideParent)
        .Field("effectObj1", &NoticeGuide::effectObj1)
        .Field("effectObj2", &NoticeGuide::effectObj2)
        .Field("disPlayTime", &NoticeGuide::disPlayTime)
        .Field("textGuideWaitTime", &NoticeGuide::textGuideWaitTime)
        .Handler("OnBlackBgClilck", &NoticeGuide::OnBlackBgClilck);
}

void NoticeGuide::Show(int step, engine::Action OnGuideEnd) {
    KelvoLog::Log("新手引导", step);
    const Ref<NoticeGuide> overlay = OpenSelf();
    overlay->ReleaseStep();
    overlay->curStep = step;
    overlay->GuideEndFunc = std::move(OnGuideEnd);
}

bool NoticeGuide::HasInstance() {
    return engine::Slot<OverlayState>().hasInstance;
}

Ref<Node> NoticeGuide::AwaitedTap() const {
    if (!displayed || !isCanClick) return nullptr;
    if (guideType == GuideType::TextGuide) return bgImg->node;
    return clickBtn ? clickBtn->node : nullptr;
}

void NoticeGuide::_Awake() {
    specialBackFunction = [this] { OnESCClick(); };
    bubbleShape = txtBgTran->Size();
    if (bubbleTail) tailHome = {bubbleTail->AnchorMin(), bubbleTail->AnchoredPosition(), bubbleTail->LocalRotation().z};
    for (const Ref<Node>& mount : {txtBgTran, modelTran, foodParentTran})
        homes.emplace_back(mount, mount->LocalPosition());
}

void NoticeGuide::_OnEnable() {
    engine::Slot<OverlayState>().hasInstance = true;
    PlayerDataManager::isCanClick() = true;
    PlayerDataManager::isInGuide() = true;
    isCanClick = true;
    HideStep();
}

void NoticeGuide::_OnDisable() {
    engine::Slot<OverlayState>().hasInstance = false;
}

void NoticeGuide::OnFrame() {
    if (curStep <= 0) return;
    if (!guideStep) {
        LoadStep();
    } else if (displayed && guideType == GuideType::TextGuide) {
        CountDown();
    }
}

void NoticeGuide::LoadStep() {
    guideStep = DataManagerGuide::FindGuideDataByStep(curStep);
    if (!guideStep) {
        KelvoLog::Error("配置的步骤数据查找不到:" + std::to_string(curStep));
        EndChain();
        return;
    }
    HideStep();
    character.Show(guideStep->modelName, modelTran);
    if (guideStep->waitTime <= 0.0f) {
        DisplayStep();
    } else {
        bgImg->node->SetActive(false);
        pendingDisplay = engine::Tween::DelayedCall(this, guideStep->waitTime, [this] {
            if (IsRunning()) DisplayStep();
        });
    }
}

void NoticeGuide::HideStep() {
    for (const Ref<Node>& part :
         {txtBgTran, modelTran, fingerTran, foodParentTran, effectObj1, effectObj2, tipsTxt->node}) {
        part->SetActive(false);
    }
    emptyClick->node->SetActive(true);
}

void NoticeGuide::DisplayStep() {
    const UDataGuide& row = *guideStep;
    bgImg->node->SetActive(true);
    emptyClick->node->SetActive(false);
    SetDepth(row.showModel ? 0.0f : kCoveringDepth);
    if (!row.guideAudio.empty()) SoundManager::Instance().PlayGuideSound(row.guideAudio);
    if (row.selectTran.empty()) {
        HidePanelSelf(false);
        PlayerDataManager::guideData() = &row;
        return;
    }

    // A tap that a station refused in an earlier step must not lock this one.
    PlayerDataManager::isCanClick() = true;
    DisplayWords(row);
    guideType = static_cast<GuideType>(row.guideType);
    // A text step takes its tap anywhere, so what it lifts is only for show.
    guideParent->GetOrAdd<engine::CanvasGroup>()->blocksRaycasts = guideType != GuideType::TextGuide;
    displayed = guideType == GuideType::TextGuide ? BeginTextStep(row) : BeginButtonStep(row);
    if (!displayed) return EndChain();
    PointTail();
    KeepWordsClear(row);
    // A bubble that has taken another shape points at her from its new edges.
    PointTail();
}

// The guide, its bubble and its picture move as one, as little as they must, so that all of them stand whole on the
// screen and none covers a word, a number, a button, a picture kept in sight or a cook's or guest's face of the screen
// that the step explains, or of what lies over it, nor what the step lifts; in a level, nor a guest's face at any seat.
void NoticeGuide::KeepWordsClear(const UDataGuide& row) {
    std::vector<Ref<Node>> explained;
    for (const std::string* path : {&row.selectTran, &row.targetPath}) {
        const Ref<Node> screen = ScreenOf(*path);
        if (screen && std::ranges::find(explained, screen) == explained.end()) explained.push_back(screen);
    }
    // A text step's tips count down first and then say how to go on: they keep clear at the wider of the two.
    std::vector<std::pair<Ref<engine::Text>, std::string>> counting;
    if (guideType == GuideType::TextGuide) {
        const std::string goOn = LocalizationManager::GetLocalizationText(kGoOn);
        for (const Ref<engine::Text>& tips : {tipsTxt, guidePrefabTxt}) {
            if (tips) counting.emplace_back(tips, WidenTo(*tips, goOn));
        }
    }
    std::optional<engine::Vec2> move = ClearMove(Rules(explained));
    if (!move) move = ReshapeBubble(explained);
    for (const auto& [tips, text] : counting) tips->SetText(text);
    const std::optional<engine::Affine> fromCanvas = node->LocalToCanvas().Inverse();
    if (!move || !fromCanvas || *move == engine::Vec2()) return;
    const engine::Vec2 by = fromCanvas->ApplyToVector(*move);
    for (const Ref<Node>& mount : {txtBgTran, modelTran, foodParentTran}) {
        mount->SetLocalPosition(mount->LocalPosition() + engine::Vec3(by.x, by.y, 0.0f));
    }
}

NoticeGuide::Keeping NoticeGuide::Rules(const std::vector<Ref<Node>>& explained) const {
    // The bubble may be popping in, which scales it about its pivot.
    const float bubbleScale = txtBgTran->LocalScale().x;
    const engine::Vec2 bubblePivot = txtBgTran->LocalToCanvas().origin;
    Keeping rules;
    auto& [speaking, standing] = rules;
    std::vector<engine::Rect> shown, seen, faces;
    bool aboveExplained = false;
    for (const engine::DrawList::Shown& part : engine::DrawList::Collect().Showing()) {
        // What moves counts whole, also where it stands partly off the screen.
        const bool moves =
            Within(part.node, *txtBgTran) || Within(part.node, *foodParentTran) || Within(part.node, *modelTran);
        engine::Rect rect = moves ? part.drawn : part.rect;
        if (Within(part.node, *txtBgTran) && bubbleScale > 0.0f) {
            const engine::Vec2 low = bubblePivot + (rect.Min() - bubblePivot) / bubbleScale;
            rect = {low.x, low.y, rect.width / bubbleScale, rect.height / bubbleScale};
        }
        if (Within(part.node, *txtBgTran) || Within(part.node, *foodParentTran)) {
            speaking.moving.push_back(rect);
        } else if (Within(part.node, *modelTran)) {
            standing.moving.push_back(
                {rect.x - kGuideSway, rect.y - kGuideSway, rect.width + 2 * kGuideSway, rect.height + 2 * kGuideSway});
        } else if (Within(part.node, *guideParent)) {
            shown.push_back(rect);
        } else if (!Within(part.node, *node)) {
            aboveExplained = aboveExplained || std::ranges::any_of(explained, [&](const Ref<Node>& screen) {
                                 return Within(part.node, *screen);
                             });
            if (!aboveExplained) continue;
            if (MustStayInSight(part)) seen.push_back(rect);
            if (part.node->Name() == kFacePicture) faces.push_back(rect);
        }
    }
    // Customers come and go while a step waits, so a level keeps its seats' faces clear whether anyone sits there.
    for (const Ref<Node>& screen : explained) {
        const Ref<GameUI> level = screen->Get<GameUI>();
        if (!level || !level->npcMgr) continue;
        const std::vector<engine::Rect> seated = level->npcMgr->SeatedFaces();
        faces.insert(faces.end(), seated.begin(), seated.end());
    }
    for (engine::Rect& face : faces) {
        face.y -= kFaceDrop;
        face.height += kFaceDrop;
    }
    for (const std::vector<engine::Rect>* kept : {&shown, &seen, &faces})
        speaking.fixed.insert(speaking.fixed.end(), kept->begin(), kept->end());
    // The guide keeps off the same, and stands whole on the screen too.
    standing.fixed = speaking.fixed;
    return rules;
}

std::optional<engine::Vec2> NoticeGuide::ClearMove(const Keeping& rules) {
    const engine::Rect canvas{-engine::CanvasWidth / 2, -engine::CanvasHeight / 2, engine::CanvasWidth,
                              engine::CanvasHeight};
    return GuideLayout::ClearMove({rules.speaking, rules.standing}, canvas, kClearance);
}

// Where the bubble clears nowhere at its own shape, it tries the shapes that set its words at their full size on one
// line, on two and so on, the nearest to its own width first, and keeps the first that clears somewhere. It keeps the
// side that faces the guide where it was, so that the guide still stands at its tail, and its top, middle or bottom,
// whichever lets the guide move least.
std::optional<engine::Vec2> NoticeGuide::ReshapeBubble(const std::vector<Ref<Node>>& explained) {
    if (!txtBgTran->ActiveSelf()) return std::nullopt;
    const engine::Vec2 size = txtBgTran->Size();
    const engine::Vec3 place = txtBgTran->LocalPosition();
    const engine::Rect rest = txtBgTran->LocalRect();
    const Keeping now = Rules(explained);
    // The point of the bubble that stays, as shares of its width and height from its lower left corner.
    float keptAcross = 0.5f;
    if (!now.standing.moving.empty() && !now.speaking.moving.empty()) {
        keptAcross =
            GuideLayout::Around(now.standing.moving).Center().x < GuideLayout::Around(now.speaking.moving).Center().x
                ? 0.0f
                : 1.0f;
    }
    const engine::Vec2 margins = size - describeTxt->node->Size();
    for (const engine::Vec2 shape :
         GuideLayout::BubbleShapes(*describeTxt, margins, size.x, size.x / 2, engine::CanvasWidth - 2 * kClearance)) {
        txtBgTran->SetSize(shape);
        const engine::Rect reshaped = txtBgTran->LocalRect();
        std::optional<engine::Vec2> best;
        engine::Vec3 bestPlace;
        for (const float keptUp : {0.5f, 0.0f, 1.0f}) {
            const engine::Vec2 kept(keptAcross, keptUp);
            const engine::Vec2 shift = rest.Min() + rest.Size() * kept - (reshaped.Min() + reshaped.Size() * kept);
            const engine::Vec3 shifted = place + engine::Vec3(shift.x, shift.y, 0.0f);
            txtBgTran->SetLocalPosition(shifted);
            const std::optional<engine::Vec2> move = ClearMove(Rules(explained));
            if (move && (!best || move->Length() < best->Length())) {
                best = move;
                bestPlace = shifted;
            }
        }
        if (best) {
            txtBgTran->SetLocalPosition(bestPlace);
            return best;
        }
    }
    txtBgTran->SetSize(size);
    txtBgTran->SetLocalPosition(place);
    return std::nullopt;
}

// The tail points at who speaks. Where she stands level with the height that the template gives it, it comes out of
// the side of the bubble that faces her; where she stands lower or higher, out of its bottom or top, as near her as
// its corners let it, and leaning her way.
void NoticeGuide::PointTail() {
    if (!bubbleTail) return;
    const bool speaker = modelTran->ActiveSelf();
    bubbleTail->SetActive(speaker);
    bubbleTail->SetAnchors(tailHome.anchor, tailHome.anchor);
    bubbleTail->SetAnchoredPosition(tailHome.position);
    bubbleTail->SetLocalRotation({0.0f, 0.0f, tailHome.turn});
    if (!speaker) return;
    std::vector<engine::Rect> guide;
    for (const engine::DrawList::Shown& part : engine::DrawList::Collect().Showing()) {
        if (Within(part.node, *modelTran)) guide.push_back(part.drawn);
    }
    const std::optional<engine::Affine> toBubble = txtBgTran->LocalToCanvas().Inverse();
    if (guide.empty() || !toBubble) return;
    // What she covers, in the bubble's own frame.
    const engine::Rect whole = GuideLayout::Around(guide);
    const engine::Vec2 low = toBubble->Apply(whole.Min()), high = toBubble->Apply(whole.Max());
    const engine::Rect bubble = txtBgTran->LocalRect();
    // Beside it, she stands level with where the template puts the tail.
    const float tailHeight = bubble.y + bubble.height * tailHome.anchor.y + tailHome.position.y;
    if (low.y <= tailHeight && tailHeight <= high.y) {
        if (low.x < bubble.Max().x) return;
        // She stands on the other side from the template's.
        const engine::Vec2 anchor{1.0f - tailHome.anchor.x, tailHome.anchor.y};
        bubbleTail->SetAnchors(anchor, anchor);
        bubbleTail->SetAnchoredPosition({-tailHome.position.x, tailHome.position.y});
        bubbleTail->SetLocalRotation({0.0f, 0.0f, -tailHome.turn});
        return;
    }
    const bool below = low.y + high.y < bubble.y + bubble.Max().y;
    // Below she is pointed at by her head, above by her feet.
    const engine::Vec2 head{(low.x + high.x) / 2, below ? high.y : low.y};
    const float inset = bubbleTail->Size().x;
    const float leftmost = bubble.x + inset, rightmost = std::max(leftmost, bubble.Max().x - inset);
    const float across = std::clamp(head.x, leftmost, rightmost);
    const engine::Vec2 anchor{bubble.width > 0.0f ? (across - bubble.x) / bubble.width : 0.5f, below ? 0.0f : 1.0f};
    const float out = std::abs(tailHome.position.x);
    bubbleTail->SetAnchors(anchor, anchor);
    bubbleTail->SetAnchoredPosition({0.0f, below ? -out : out});
    const engine::Vec2 to = head - engine::Vec2(across, below ? bubble.y : bubble.Max().y);
    const float lean =
        std::clamp(std::atan2(to.x, std::abs(to.y)) * 180.0f / std::numbers::pi_v<float>, -kTailLean, kTailLean);
    // Unturned, the tail points down; a turn is anticlockwise.
    bubbleTail->SetLocalRotation({0.0f, 0.0f, below ? lean : 180.0f - lean});
}

void NoticeGuide::DisplayWords(const UDataGuide& row) {
    const bool speaks = !row.describe.empty();
    const bool hasPicture = !row.foodStuff.empty();
    // The guide stands only where the row puts her: a screen may leave her no room.
    const bool showsGuide = (speaks || hasPicture) && !row.modelPos.empty();
    describeTxt->SetText(row.describe);
    // What the row does not place starts where the template has it, not where the last step moved it to.
    txtBgTran->SetSize(bubbleShape);
    for (const auto& [mount, home] : homes) mount->SetLocalPosition(home);
    if (speaks) Place(*txtBgTran, row.describPos);
    if (showsGuide) Place(*modelTran, row.modelPos);
    txtBgTran->SetActive(speaks);
    modelTran->SetActive(showsGuide);
    if (!hasPicture) return;

    if (foodStuffObj) foodStuffObj->Destroy();
    foodStuffObj = engine::Instantiate("UIPrefabs/GuideIcon/" + row.foodStuff, foodParentTran);
    if (foodStuffObj) {
        foodStuffObj->SetActive(true);
        KelvoMonoUtil::ResetLocal(foodStuffObj);
    }
    guidePrefabTxt = KelvoMonoUtil::Find<engine::Text>(foodStuffObj, "tips");
    Place(*foodParentTran, row.describPos);
    foodParentTran->SetActive(true);
}

bool NoticeGuide::BeginTextStep(const UDataGuide& row) {
    tipsTxt->node->SetActive(true);
    PointFinger(row, {});
    if (!InitClickPathTran(row)) return false;
    InitParentTrans(row);
    isCanClick = false;
    initTime = textGuideWaitTime - 1.0f;
    delTime.Set(0.0f);
    ShowCountdown();
    return true;
}

bool NoticeGuide::BeginButtonStep(const UDataGuide& row) {
    PlayerDataManager::guideData() = &row;
    const Ref<Node> lifted = InitClickPathTran(row);
    if (!lifted) {
        KelvoLog::Error("查找路径失败");
        return false;
    }
    InitParentTrans(row);
    if (!dragging) PointFinger(row, lifted->LocalPosition());

    const Ref<Node> tapObject = row.clickBtn.empty() ? lifted : lifted->FindChild(row.clickBtn);
    clickBtn = tapObject && tapObject->ActiveInHierarchy() ? tapObject->Get<engine::Button>() : nullptr;
    if (!clickBtn) {
        KelvoLog::Error("路径查找失败");
        return false;
    }
    clickBtn->onClick.Add(this, [this] { clickEvent(); });
    return true;
}

void NoticeGuide::CountDown() {
    if (initTime < 0.0f) return;
    if (!delTime.Tick(engine::Time::Delta())) return;
    initTime -= 1.0f;
    // A drag unlocks the tap itself, when it is over.
    if (initTime < 0.0f && !dragging) isCanClick = true;
    ShowCountdown();
}

void NoticeGuide::ShowCountdown() {
    const std::string text = initTime < 0.0f ? LocalizationManager::GetLocalizationText(kGoOn)
                                             : LocalizationManager::GetLocalizationText("clickContinue", initTime);
    tipsTxt->SetText(text);
    if (guidePrefabTxt) guidePrefabTxt->SetText(text);
}

void NoticeGuide::clickEvent() {
    if (!displayed || guideType == GuideType::TextGuide || !isCanClick) return;
    // The target's own listener has run already, so a station has said whether it took the tap.
    if (PlayerDataManager::isCanClick() || guideType == GuideType::FoodRipe) AcceptTap();
}

void NoticeGuide::OnBlackBgClilck() {
    if (displayed && guideType == GuideType::TextGuide && isCanClick) AcceptTap();
}

void NoticeGuide::AcceptTap() {
    const UDataGuide& row = *guideStep;
    const auto record = static_cast<GuideRecordType>(row.recordStep);
    if (record == GuideRecordType::Record) PlayerDataManager::SetGuideStep(row.step);
    if (record == GuideRecordType::Win) PlayerDataManager::guideData() = &row;

    if (row.nextStep == 0) {
        EndChain();
        if (const int softStep = SoftGuideStep(row); softStep > 0) {
            OptionalGuideUI::Show(softStep);
            USDKUtils::ULogSender::SendPageLog(false, "新手引导", "软引导界面", std::to_string(softStep));
        }
        return;
    }
    ReleaseStep();
    if (row.closeUI) {
        HidePanelSelf(false);
        PlayerDataManager::guideData() = &row;
        RunEndAction();
    } else {
        curStep = row.nextStep;
    }
}

void NoticeGuide::ReleaseStep() {
    pendingDisplay.Kill();
    SetLightBtn();
    if (clickBtn) clickBtn->onClick.RemoveOwner(this);
    clickBtn = nullptr;
    guideStep = nullptr;
    curStep = 0;
    displayed = false;
    emptyClick->node->SetActive(true);
}

void NoticeGuide::EndChain() {
    ReleaseStep();
    HidePanelSelf(false);
    PlayerDataManager::isInGuide() = false;
    RunEndAction();
}

void NoticeGuide::RunEndAction() const {
    // A copy, since the action may show the next chain.
    if (const engine::Action action = GuideEndFunc) action();
}

ENGINE_REGISTER(NoticeGuide);
