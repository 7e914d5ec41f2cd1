#pragma once
// A sprite shown in part: a bar growing from its midpoint along the change
// rate's axes, or a radial sweep clockwise from twelve o'clock around the
// midpoint. Percentage 0 shows nothing, 100 the whole sprite.
// Over a nine-slice the timer is always a bar: it reveals the nine-slice at
// the size it had when the timer was made, its caps unstretched.
#include "engine/draw/Scale9Sprite.h"
#include "engine/draw/Sprite.h"

namespace engine {

class ProgressTimer : public Node {
public:
    enum class Type { Radial, Bar };

    static RefPtr<ProgressTimer> create(RefPtr<Sprite> sprite);
    static RefPtr<ProgressTimer> create(RefPtr<Scale9Sprite> nineSlice);

    void setType(Type type) {
        if (!_nineSlice) _type = type;
    }
    Type getType() const { return _type; }
    void setPercentage(double percentage);
    double getPercentage() const { return _percentage; }
    // Fractions of the sprite (0..1, y up): where the bar grows from / the sweep's centre.
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return _midpoint; }
    // (1, 0) grows the bar sideways only, (0, 1) upwards only, (1, 1) both.
    void setBarChangeRate(const Vec2& rate) { _barChangeRate = rate; }
    const Vec2& getBarChangeRate() const { return _barChangeRate; }
    // Counter-clockwise sweep.
    void setReverseDirection(bool reverse) { _reverse = reverse; }
    Sprite* getSprite() const { return _sprite.get(); }
    Scale9Sprite* getNineSlice() const { return _nineSlice.get(); }

    void draw(RenderContext& context, const AffineTransform& toWindow) override;

private:
    ProgressTimer(RefPtr<Sprite> sprite, RefPtr<Scale9Sprite> nineSlice);
    // The shown part of the bar, as fractions of the whole (y up).
    Rect barPart() const;
    void drawBar(RenderContext& context, const AffineTransform& toWindow);
    void drawRadial(RenderContext& context, const AffineTransform& toWindow);

    RefPtr<Sprite> _sprite;
    RefPtr<Scale9Sprite> _nineSlice;
    Type _type = Type::Radial;
    double _percentage = 0;
    Vec2 _midpoint{0.5, 0.5};
    Vec2 _barChangeRate{1, 1};
    bool _reverse = false;
};

}  // namespace engine
