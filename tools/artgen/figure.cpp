/*
 * Holds the fixed measurements of the two characters and answers simple questions about their
 * shape. Each figure is filled in once, on first use, and then handed out by const reference, so
 * all callers read the same numbers. TorsoHalfWidth and Along work from whichever figure or limb
 * they are given and keep no state, so they can be called in any order.
 */
#include "figure.h"

#include <algorithm>

namespace artgen {

const Figure& DollFigure() {
    // Chibi idol on 512 x 768: the head is as tall as the whole body below it.
    static const Figure figure = [] {
        Figure f{};
        f.width = 512;
        f.height = 768;
        f.cx = 256;
        f.head = {256, 258};
        f.headRx = 142;
        f.headRy = 128;
        f.chinY = 386;
        f.earY = 282;
        f.earR = 20;
        f.eyeY = 292;
        f.eyeDx = 60;
        f.eyeW = 56;
        f.eyeH = 66;
        f.browY = 244;
        f.mouthY = 352;
        f.cheekY = 334;
        f.cheekDx = 96;
        // The neck starts 16 above the chin at 386, so head and neck overlap and leave no gap.
        f.neckTop = 370;
        f.neckHalf = 17;
        f.shoulderY = 410;
        f.shoulderHalf = 56;
        f.waistY = 500;
        f.waistHalf = 44;
        f.hipY = 548;
        f.hipHalf = 54;
        f.crotchY = 574;
        // Limbs are written as offsets from 256, the same value as cx, to keep left and right
        // mirrored. If cx changes, these must change with it.
        f.armLeft = {{256 - 52, 424}, {256 - 80, 544}, 15};
        f.armRight = {{256 + 52, 424}, {256 + 80, 544}, 15};
        f.legLeft = {{256 - 28, 560}, {256 - 30, 686}, 19};
        f.legRight = {{256 + 28, 560}, {256 + 30, 686}, 19};
        f.footY = 700;
        f.footW = 28;
        f.footH = 17;
        f.baby = false;
        return f;
    }();
    return figure;
}

const Figure& PetFigure() {
    // A baby on 512 x 768: rounder head, round tummy, short chubby limbs.
    static const Figure figure = [] {
        Figure f{};
        f.width = 512;
        f.height = 768;
        f.cx = 256;
        f.head = {256, 300};
        f.headRx = 156;
        f.headRy = 140;
        f.chinY = 438;
        f.earY = 322;
        f.earR = 22;
        f.eyeY = 338;
        f.eyeDx = 62;
        f.eyeW = 58;
        f.eyeH = 62;
        f.browY = 292;
        f.mouthY = 400;
        f.cheekY = 382;
        f.cheekDx = 102;
        f.neckTop = 424;
        f.neckHalf = 20;
        f.shoulderY = 458;
        f.shoulderHalf = 54;
        f.waistY = 530;
        // Here the waist is the widest part of the torso, while on the doll it is the narrowest
        // below the neck.
        f.waistHalf = 74;
        f.hipY = 578;
        f.hipHalf = 70;
        f.crotchY = 600;
        f.armLeft = {{256 - 52, 474}, {256 - 90, 546}, 19};
        f.armRight = {{256 + 52, 474}, {256 + 90, 546}, 19};
        f.legLeft = {{256 - 34, 590}, {256 - 38, 640}, 25};
        f.legRight = {{256 + 34, 590}, {256 + 38, 640}, 25};
        f.footY = 660;
        f.footW = 31;
        f.footH = 20;
        f.baby = true;
        return f;
    }();
    return figure;
}

// Joins neck, shoulder, waist and hip with straight lines. On the doll, y = 455 is halfway from
// shoulder (56) to waist (44), giving 50. The clamp holds the neck width above neckTop and the hip
// width below hipY. The four heights must increase strictly, because their differences are
// divisors.
double TorsoHalfWidth(const Figure& f, double y) {
    auto lerp = [](double a, double b, double t) { return a + (b - a) * std::clamp(t, 0.0, 1.0); };
    if (y <= f.shoulderY) return lerp(f.neckHalf, f.shoulderHalf, (y - f.neckTop) / (f.shoulderY - f.neckTop));
    if (y <= f.waistY) return lerp(f.shoulderHalf, f.waistHalf, (y - f.shoulderY) / (f.waistY - f.shoulderY));
    return lerp(f.waistHalf, f.hipHalf, (y - f.waistY) / (f.hipY - f.waistY));
}

Point Along(const Limb& limb, double t) { return Lerp(limb.from, limb.to, t); }

}  // namespace artgen
