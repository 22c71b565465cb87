// The five prop kinds at "Assets/Clothes/Draggable<kind>/<n>.png" with their
// icons at "Assets/Clothes/DraggableIcons/<kind>/<n>.png".
#include <functional>
#include <string>

#include "props.h"
#include "sprite_jobs.h"
#include "work_list.h"

namespace artgen {
namespace {

// Queues the numbers 1 to count of one prop kind. The callback takes the number, then the width
// and height in pixels, so each kind can derive its own box.
void AddKind(WorkList& list, const std::string& kind, int count, int width, int height,
             std::function<void(cairo_t*, int, int, int)> draw) {
    for (int n = 1; n <= count; ++n) {
        PictureJob job =
            NumberedPicture("Assets/Clothes/Draggable" + kind + "/", "Assets/Clothes/DraggableIcons/" + kind + "/", n,
                            "Prop " + kind, width, height, IconStyle::Crop);
        // Captured by value, since the callback runs after the loop has ended.
        job.draw = [draw, n, width, height](cairo_t* cr) { draw(cr, n, width, height); };
        list.pictures.push_back(std::move(job));
    }
}

}  // namespace

void AddProps(WorkList& list) {
    // The box is 0.9 of the picture: 230.4 of 256 pixels, which leaves a margin of 12.8 on each
    // side for outlines.
    AddKind(list, "Food", 35, 256, 256,
            [](cairo_t* cr, int n, int w, int h) { DrawFood(cr, n, w / 2.0, h / 2.0, w * 0.9); });
    AddKind(list, "Furniture", 145, 384, 384,
            [](cairo_t* cr, int n, int w, int h) { DrawFurniture(cr, n, w / 2.0, h / 2.0, w * 0.9); });
    AddKind(list, "SmallFurniture", 110, 256, 256,
            [](cairo_t* cr, int n, int w, int h) { DrawSmallThing(cr, n, w / 2.0, h / 2.0, w * 0.86); });
    // Balloons are wider than tall, so the drawer gets both sides and no centre or square box.
    AddKind(list, "SpeechBalloon", 20, 384, 288,
            [](cairo_t* cr, int n, int w, int h) { DrawSpeechBalloon(cr, n, w, h); });
    // The kind's own name begins with "Draggable", so the folder becomes
    // "DraggableDraggableShape".
    AddKind(list, "DraggableShape", 80, 256, 256,
            [](cairo_t* cr, int n, int w, int h) { DrawWhiteShape(cr, n, w / 2.0, h / 2.0, w * 0.86); });
}

}  // namespace artgen
