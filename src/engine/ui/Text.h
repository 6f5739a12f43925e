#pragma once

#include "engine/draw/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

/// A label. It wraps at its node's width and shrinks until it fits; a side of size 0 sets no limit.
class Text : public Graphic {
public:
    static void Describe(Type<Text>& type);

    Text();

    const std::string& GetText() const { return text; }
    void SetText(std::string value);

    /// The text as it is set now, in the node's frame. Made again only when text, style or rectangle changed.
    const TextLayout& Layout();
    /// The text set at its full size, without shrinking, wrapped at `width`; 0 sets no limit.
    TextLayout FullSizeLayout(float width) const;

    /// Called whenever the text changes. An override must call this.
    virtual void SetVerticesDirty();
    void Draw(Painter& painter) override;
    void OnBound() override;
    void OnCloned(const Component& source) override;

    TextStyle style;
    /// Width of the outline; 0 for none.
    float outline = 0;
    Color outlineColor = Color::Rgb(0x4a2c1d);
    /// Offset of a drop shadow in the outline's colour; 0 for none.
    Vec2 shadow;
    /// Which sides of the node follow the text.
    Fit fit = Fit::None;
    /// Draws a text cursor after the last character.
    bool caret = false;

protected:
    /// Called by `Layout` after it has set the text anew.
    virtual void OnPopulateMesh(const TextLayout& /*toFill*/) {}

private:
    void ApplyFit();

    std::string text;
    TextLayout layout;
    bool dirty = true;
    TextStyle laidOutStyle;
    Rect laidOutBox;
};

}  // namespace engine
