/*
 * Shrinks pictures to thumbnails and lays them out by sheet name in captioned grids, one PNG per
 * name. The thumbnails run parallel to list.pictures: index i in one belongs to index i in the
 * other, so the vector must be at least as long as the list. A missing thumbnail leaves its
 * picture out, and a sheet with none is not written.
 */
#include "contact_sheet.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <string>

#include "colour.h"
#include "png_writer.h"
#include "shapes.h"
#include "text.h"

namespace artgen {
namespace {

constexpr int kCaption = 16;
constexpr int kTitle = 40;
constexpr int kGap = 6;

std::string FileNameOf(const std::string& sheet) {
    std::string name;
    // The cast matters because std::isalnum is undefined for negative char values. "Care Store"
    // becomes Care_Store.png.
    for (char c : sheet) name += (std::isalnum(static_cast<unsigned char>(c)) || c == '-') ? c : '_';
    return name + ".png";
}

}  // namespace

Canvas Thumbnail(const Canvas& picture, bool isIcon, int side) {
    if (isIcon) return FitIntoSquare(picture, {0, 0, picture.Width(), picture.Height()}, side, 0);
    // Icons keep their full frame, but other pictures are cropped to what is drawn. If that area
    // comes out empty, the whole canvas is used.
    PixelBounds area = AtLeast(picture.OpaqueBounds(), side);
    if (area.Empty()) area = {0, 0, picture.Width(), picture.Height()};
    return FitIntoSquare(picture, area, side, 2);
}

std::vector<std::filesystem::path> WriteContactSheets(const WorkList& list,
                                                      const std::vector<std::optional<Canvas>>& thumbnails,
                                                      const std::filesystem::path& folder) {
    // The map sorts its keys, so this list remembers the order in which the sheets first appear.
    std::vector<std::string> order;
    std::map<std::string, std::vector<std::size_t>> members;
    for (std::size_t i = 0; i < list.pictures.size(); ++i) {
        const std::string& sheet = list.pictures[i].sheet;
        if (sheet.empty() || !thumbnails[i]) continue;
        if (!members.count(sheet)) order.push_back(sheet);
        members[sheet].push_back(i);
    }
    std::vector<std::filesystem::path> written;
    for (const std::string& sheet : order) {
        const auto& items = members[sheet];
        // The first thumbnail sets the cell size for the whole sheet, so a group's thumbnails need
        // to share one size.
        const int cell = thumbnails[items.front()]->Width();
        const int count = static_cast<int>(items.size());
        const int maxColumns = std::max(1, 1600 / (cell + kGap));
        // Aims for more columns than rows. For 70 pictures in cells of 96, sqrt(112) rounds up to
        // 11 columns, under the limit of 15, and the rounded-up division gives 7 rows.
        const int columns = std::clamp(static_cast<int>(std::ceil(std::sqrt(count * 1.6))), 1, maxColumns);
        const int rows = (count + columns - 1) / columns;
        // The minimum width leaves room for the title when a sheet has few pictures.
        const int width = std::max(columns * (cell + kGap) + kGap, 360);
        const int height = kTitle + rows * (cell + kCaption + kGap) + kGap;
        Canvas canvas(width, height);
        cairo_t* cr = canvas.Context();
        SetColour(cr, Hex(0xEDE6F3));
        cairo_paint(cr);
        const bool tinted = list.pictures[items.front()].tintOnSheet;
        DrawText(cr, sheet + "  (" + std::to_string(count) + ")" + (tinted ? "  shown with the default hair tint" : ""),
                 12, 27, 20, Hex(0x6B4C7A), TextAlign::Left);
        for (int k = 0; k < count; ++k) {
            const std::size_t index = items[static_cast<std::size_t>(k)];
            const double x = kGap + (k % columns) * (cell + kGap);
            const double y = kTitle + (k / columns) * (cell + kCaption + kGap);
            RoundedRect(cr, x, y, cell, cell, 8);
            SetColour(cr, Hex(0xD7CCE3));
            cairo_fill(cr);
            cairo_set_source_surface(cr, thumbnails[index]->Surface(), x, y);
            cairo_paint(cr);
            DrawText(cr, list.pictures[index].caption, x + cell / 2.0, y + cell + 13, 11, Hex(0x6B4C7A),
                     TextAlign::Centre);
        }
        const auto file = folder / FileNameOf(sheet);
        if (WritePng(canvas, file)) written.push_back(file);
    }
    return written;
}

}  // namespace artgen
