#pragma once
// The easing curves: each maps the linear progress t in [0, 1] to eased
// progress, 0 at 0 and 1 at 1 (BackOut overshoots 1 on the way).
namespace engine::tween {

double easeIn(double t, double rate);
double easeOut(double t, double rate);
double easeInOut(double t, double rate);
double sineIn(double t);
double sineOut(double t);
double sineInOut(double t);
double backOut(double t);

}  // namespace engine::tween
