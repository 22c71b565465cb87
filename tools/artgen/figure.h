#pragma once
// The shared canvas of one character kind: where head, face, torso, arms and
// legs sit. Every piece of that kind is drawn against the same figure, so the
// pieces line up when the game stacks them.
#include "geometry.h"

namespace artgen {

struct Limb {
    Point from, to;  // shoulder to hand, hip to ankle
    double radius;   // half the thickness
};

struct Figure {
    int width, height;
    double cx;  // the body's vertical axis
    // head
    Point head;
    double headRx, headRy, chinY;
    double earY, earR;
    // face
    double eyeY, eyeDx, eyeW, eyeH;
    double browY, mouthY;
    double cheekY, cheekDx;
    // torso (half widths are measured from cx)
    double neckTop, neckHalf;
    double shoulderY, shoulderHalf;
    double waistY, waistHalf;
    double hipY, hipHalf;
    double crotchY;
    Limb armLeft, armRight;  // left and right as seen on screen
    Limb legLeft, legRight;
    double footY, footW, footH;
    bool baby;
};

const Figure& DollFigure();
const Figure& PetFigure();

// Half width of the bare torso at height y (between neck and hips).
double TorsoHalfWidth(const Figure& f, double y);
// A point along a limb, t = 0 at its root, 1 at its end.
Point Along(const Limb& limb, double t);

}  // namespace artgen
