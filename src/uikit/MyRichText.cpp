/*
 * Shows pictures inside a label's text. A text change parses the tags and prepares one pooled
 * child per tag; the layout then yields the places, and the late frame step moves the children
 * there. The tag, position and child lists are matched by index, so their order must stay the
 * same.
 */
#include "uikit/MyRichText.h"

#include <regex>

#include "engine/base/Strings.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "uikit/LoadSpriteManager.h"

ENGINE_REGISTER(MyRichText);

namespace {

/// The layout keeps room for every quad tag, also for those that name no picture.
size_t QuadsBefore(std::string_view text, size_t end) {
    // The number of pieces less one is the number of quads before `end`. With one earlier quad the
    // split gives two pieces, hence placeholder 1.
    return engine::Split(text.substr(0, end), "<quad ").size() - 1;
}

}  // namespace

void MyRichText::Describe(engine::Type<MyRichText>& type) {
    // Declared so that a copy of the label takes over the copied pictures.
    type.Base<engine::Text>().Field("imgGoList", &MyRichText::imgGoList);
}

engine::Ref<MyRichText> MyRichText::CreateAndReplaceRichText(engine::Ref<engine::Text> txt) {
    if (!txt) return nullptr;
    const engine::Ref<MyRichText> rich = txt->node->Add<MyRichText>();
    rich->style = txt->style;
    // Set whatever the old style said, because the picture tags are markup.
    rich->style.richText = true;
    rich->color = txt->color;
    rich->raycastTarget = txt->raycastTarget;
    rich->outline = txt->outline;
    rich->outlineColor = txt->outlineColor;
    rich->shadow = txt->shadow;
    rich->fit = txt->fit;
    rich->SetText(txt->GetText());
    // Removed last, since the text and look are read from it above.
    txt->RemoveNow();
    return rich;
}

std::vector<QuadProperty> MyRichText::GetRegexMatchVal(const std::string& text) {
    // The attributes must come in just this order with single spaces. A tag written otherwise gets
    // no picture.
    static const std::regex s_RegexInline(
        R"(<quad emoji=([\s\S]+?) size=(\d*\.?\d+)%? width=(\d*\.?\d+)%? downOffset=([\s\S]+?)/>)");

    std::vector<QuadProperty> tags;
    for (std::sregex_iterator match(text.begin(), text.end(), s_RegexInline), end; match != end; ++match) {
        // The offset group accepts any characters, so one that is no number counts as 0.
        const auto number = [&](int group) { return engine::ParseFloat(match->str(group)).value_or(0.0f); };
        tags.push_back({match->str(1), number(2), number(3), number(4), static_cast<size_t>(match->position()),
                        static_cast<size_t>(match->length())});
    }
    return tags;
}

void MyRichText::OnCreate() {
    Text::OnCreate();
    // Set before the call below, which makes the pictures that earlier text changes had to leave
    // out.
    isCreated = true;
    SetVerticesDirty();
}

void MyRichText::SetVerticesDirty() {
    qualist = GetRegexMatchVal(GetText());
    Text::SetVerticesDirty();
    if (isCreated) CreateRegexMatchImg();
}

void MyRichText::CreateRegexMatchImg() {
    // The pool only grows; children beyond the number of tags are hidden for later use.
    while (imgGoList.size() < qualist.size()) {
        imgGoList.push_back(engine::Node::Create("RechImg", node));
        imgGoList.back()->Add<engine::Image>();
    }
    for (size_t i = 0; i < imgGoList.size(); ++i) {
        imgGoList[i]->SetActive(i < qualist.size());
        if (i >= qualist.size()) continue;
        const QuadProperty& tag = qualist[i];
        // The width is a factor: size 40 and width 1.5 give a picture 60 wide and 40 high.
        imgGoList[i]->SetSize({tag.imgWeight * tag.imgHight, tag.imgHight});
        LoadSpriteManager::LoadSpriteByName(imgGoList[i]->Get<engine::Image>(), tag.imgName, false);
    }
}

void MyRichText::OnPopulateMesh(const engine::TextLayout& toFill) {
    posList.clear();
    for (const QuadProperty& tag : qualist) {
        const size_t quad = QuadsBefore(GetText(), tag.startIndex);
        // Later tags have higher placeholder numbers, so none of them can fit either.
        if (quad >= toFill.placeholders.size()) break;
        posList.emplace_back(toFill.placeholders[quad].Center() + engine::Vec2(0.0f, tag.hightOffSet));
    }
    m_isEmojiDirty = true;
}

void MyRichText::OnLateFrame() {
    // Set the text now, not when it is drawn, so that no frame shows the pictures at their old places.
    Layout();
    // Tests and clears the flag in one step, so the pictures are placed once per layout.
    if (!std::exchange(m_isEmojiDirty, false)) return;
    for (size_t i = 0; i < qualist.size(); ++i) {
        imgGoList[i]->SetActive(i < posList.size());
        if (i < posList.size()) imgGoList[i]->SetLocalPosition(posList[i]);
    }
}
