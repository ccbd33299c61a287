#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "engine/render/Drawable.h"
#include "engine/render/text/TextLayout.h"
#include "engine/tween/Tween.h"

namespace zt {

// Speech over its object in the world. It keeps its size at any zoom, stays on the screen and never takes a tap.
class SpeechBubble : public Drawable {
public:
    SpeechBubble();
    void Describe(Fields& fields) override;

    // Each line stays long enough to be read.
    void Say(std::vector<std::string> lines);
    void Silence();
    bool IsSpeaking() const { return _speech.IsPlaying(); }
    // The line on show; empty when there is none.
    const std::string& Text() const { return _text; }

    void Draw(Painter& painter) override;
    bool IsOverlay() const override { return true; }

    // After the last line.
    Event<> Finished;

private:
    void OnDisable() override { Silence(); }
    void ShowLine(const std::string& line);
    Vec2 TipInWorld() const;

    // Where the tail points, in local space. Unless set, the top of the object's pictures.
    std::optional<Vec2> _tip;
    Vec2 _tipOffset;
    std::string _text;
    TextLayout _layout;
    float _presence = 0;
    Tween _speech;
};

} // namespace zt
