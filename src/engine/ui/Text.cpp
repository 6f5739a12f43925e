/*
 * Lays out a string in its node's rectangle and draws it with an optional shadow, outline and
 * caret. Changes only mark the layout as stale; Layout makes it again when next asked, and Draw
 * always goes through it. Fitting the node to the text is separate and happens at once, when the
 * text changes or the label is bound.
 */
#include "engine/ui/Text.h"

#include "engine/draw/Painter.h"
#include "engine/scene/Type.h"

namespace engine {
namespace {

template <auto member>
void ReadStyle(Text& label, const Json& json, const Binder& binder) {
    ReadValue(label.style.*member, json, binder);
}

}  // namespace

ENGINE_REGISTER(Text);

void Text::Describe(Type<Text>& type) {
    type.Base<Graphic>().MainField("text", &Text::text).Field("fit", &Text::fit);
    type.Field("outline", &Text::outline).Field("outlineColor", &Text::outlineColor).Field("shadow", &Text::shadow);
    type.Setting("size", ReadStyle<&TextStyle::size>).Setting("font", ReadStyle<&TextStyle::font>);
    type.Setting("align", ReadStyle<&TextStyle::align>).Setting("lineSpacing", ReadStyle<&TextStyle::lineSpacing>);
    type.Setting("wrap", ReadStyle<&TextStyle::wrap>).Setting("truncate", ReadStyle<&TextStyle::truncate>);
    type.Setting("bestFit", ReadStyle<&TextStyle::bestFit>).Setting("minSize", ReadStyle<&TextStyle::minSize>);
    type.Setting("richText", ReadStyle<&TextStyle::richText>);
}

// The text starts in the outline's colour, which OnBound takes as a sign that no other was chosen
// once there is an outline.
Text::Text() {
    color = outlineColor;
}

void Text::OnBound() {
    // Letters in the colour of their outline would be a blot.
    if (outline > 0 && color.WithAlpha(1) == outlineColor) color = Color::White().WithAlpha(color.a);
    ApplyFit();
}

void Text::OnCloned(const Component& source) {
    Graphic::OnCloned(source);
    // Describe reads the style through settings, not fields, so it is copied here by hand.
    style = static_cast<const Text&>(source).style;
}

void Text::SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    SetVerticesDirty();
}

void Text::SetVerticesDirty() {
    dirty = true;
    ApplyFit();
}

void Text::ApplyFit() {
    if (fit == Fit::None) return;
    const Vec2 size = node->Size();
    // Only a fitted height wraps at the present width; otherwise the text is measured without a
    // limit.
    node->SetSize(FittedSize(fit, size, FullSizeLayout(fit == Fit::Height ? size.x : 0).extent));
}

TextLayout Text::FullSizeLayout(float width) const {
    TextStyle full = style;
    // Shrinking would make the measured size depend on the box that is being sized.
    full.bestFit = false;
    return TextLayout::Make(text, full, {0, 0, width, 0});
}

const TextLayout& Text::Layout() {
    const Rect box = node->LocalRect();
    // The style is a public member and the box belongs to the node, so neither reports a change
    // and both are compared.
    if (dirty || box != laidOutBox || style != laidOutStyle) {
        layout = TextLayout::Make(text, style, box);
        dirty = false;
        laidOutBox = box;
        laidOutStyle = style;
        // The state is stored first, so an override may call Layout again without starting over.
        OnPopulateMesh(layout);
    }
    return layout;
}

void Text::Draw(Painter& painter) {
    const TextLayout& set = Layout();
    // Multiplied by the text's own alpha, so the whole label fades together.
    const Color rim = outlineColor.WithAlpha(outlineColor.a * color.a);
    if (shadow != Vec2()) painter.DrawTextOutline(set, rim, outline, shadow);
    if (outline > 0) painter.DrawTextOutline(set, rim, outline);
    painter.DrawText(set, color);
    if (caret) {
        // The right end of the text: in a box 200 wide from x 0, a centred text 80 wide starts at
        // 60 and ends at 140.
        const float end = laidOutBox.x + (laidOutBox.width - set.extent.x) * AlignPoint(style.align).x + set.extent.x;
        painter.Fill({end + 2, laidOutBox.Center().y - set.size / 2, 3, set.size}, {{}, color});
    }
}

}  // namespace engine
