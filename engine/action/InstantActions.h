/*
 * Declares three actions whose whole effect sits in update, where a second call just writes the
 * same value again. Private constructors leave create and clone as the ways to make one.
 */
#pragma once
// Instant changes: show, hide, place at a position.
#include "engine/action/Action.h"
#include "engine/core/Geometry.h"

namespace engine {

class Show : public ActionInstant {
public:
    static RefPtr<Show> create();
    RefPtr<Action> clone() const override;
    void update(double t) override;

private:
    Show() : ActionInstant("Show") {}
};

class Hide : public ActionInstant {
public:
    static RefPtr<Hide> create();
    RefPtr<Action> clone() const override;
    void update(double t) override;

private:
    Hide() : ActionInstant("Hide") {}
};

class Place : public ActionInstant {
public:
    static RefPtr<Place> create(const Vec2& position);
    RefPtr<Action> clone() const override;
    void update(double t) override;

private:
    explicit Place(const Vec2& position) : ActionInstant("Place"), _position(position) {}

    // Copied in at construction and not changed by a run, so a reused Place puts its node on the
    // same spot.
    Vec2 _position;
};

}  // namespace engine
