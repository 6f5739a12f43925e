#pragma once

#include <string>
#include <vector>

#include "engine/ui/Text.h"

/// One picture tag of a text.
struct QuadProperty {
    std::string imgName;
    float imgHight = 0.0f;
    /// The width as a multiple of the height.
    float imgWeight = 0.0f;
    /// Moves the picture up.
    float hightOffSet = 0.0f;
    /// Where the tag stands in the text, in bytes.
    size_t startIndex = 0;
    size_t quaLenght = 0;
};

/// A label that shows a picture wherever its text holds `<quad emoji=NAME size=40 width=1.5 downOffset=0/>`.
/// The pictures are pooled children named "RechImg".
class MyRichText : public engine::Text {
public:
    static void Describe(engine::Type<MyRichText>& type);

    /// Replaces a plain label by a rich one with the same text and look; null for a null label.
    static engine::Ref<MyRichText> CreateAndReplaceRichText(engine::Ref<engine::Text> txt);
    /// The picture tags of a text, in order. A "%" after a number is ignored.
    static std::vector<QuadProperty> GetRegexMatchVal(const std::string& text);

    void SetVerticesDirty() override;
    void OnCreate() override;
    void OnLateFrame() override;

protected:
    void OnPopulateMesh(const engine::TextLayout& toFill) override;

private:
    void CreateRegexMatchImg();

    std::vector<engine::Ref<engine::Node>> imgGoList;
    std::vector<QuadProperty> qualist;
    /// Shorter than `qualist` when the layout has dropped the last tags; their pictures are then hidden.
    std::vector<engine::Vec3> posList;
    bool m_isEmojiDirty = true;
    /// No children may be made while a template or a copy is still being built.
    bool isCreated = false;
};
