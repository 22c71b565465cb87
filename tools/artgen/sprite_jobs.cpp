/*
 * Fills in picture jobs for the work list. AddSprite queues a complete job with its drawing, while
 * NumberedPicture returns one that still needs its drawing and has to be queued by the caller.
 */
#include "sprite_jobs.h"

namespace artgen {

// "Icons/Star.png" gives "Star". The ending is matched in lower case only, and a name that is
// nothing but ".png" is kept whole.
std::string NameOf(const std::string& address) {
    const auto slash = address.find_last_of('/');
    std::string name = slash == std::string::npos ? address : address.substr(slash + 1);
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0) name.resize(name.size() - 4);
    return name;
}

// No slash is inserted, so both folders must bring their own: "Hat/" and 3 give "Hat/3.png".
PictureJob NumberedPicture(const std::string& folder, const std::string& iconFolder, int number,
                           const std::string& sheet, int width, int height, IconStyle icon) {
    PictureJob job;
    job.address = folder + std::to_string(number) + ".png";
    job.iconAddress = iconFolder + std::to_string(number) + ".png";
    job.sheet = sheet;
    job.caption = std::to_string(number);
    job.width = width;
    job.height = height;
    job.icon = icon;
    return job;
}

void AddSprite(WorkList& list, const std::string& address, const std::string& sheet, int width, int height,
               std::function<void(cairo_t*)> draw) {
    PictureJob job;
    job.address = address;
    job.sheet = sheet;
    job.caption = NameOf(address);
    job.width = width;
    job.height = height;
    job.draw = std::move(draw);
    list.pictures.push_back(std::move(job));
}

}  // namespace artgen
