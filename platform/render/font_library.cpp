/*
 * Lays text out over a chain of font files and rasterises it as white pixels whose alpha is the
 * glyph coverage. Text is decoded into glyphs with a face and an advance, broken into lines,
 * placed by its alignment and drawn in runs of one face. Measuring and wrapping use the same
 * layout as rendering, so their results agree with the picture. Opened fonts and the face chosen
 * for a character are kept for the life of the library, and handles are obtained through one
 * method that gives null when SDL_ttf did not start or the face cannot be opened.
 */
#include "platform/render/font_library.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <system_error>

#include "platform/storage/utf8.h"

namespace tw {

namespace {

// File names of the chain, first choice first; the first found of each entry is used.
const std::vector<std::vector<std::string>> kRegularFaces = {
    {"Comfortaa-Regular.ttf"},
    {"DroidSansFallbackFull.ttf", "DroidSansFallback.ttf"},
    {"NanumGothic.ttf", "NanumBarunGothic.ttf"},
    {"DejaVuSans.ttf"},
};
// An entry that has a separate bold file also names its regular one, so a missing bold file does
// not push those characters on to a later face.
const std::vector<std::vector<std::string>> kBoldFaces = {
    {"Comfortaa-Bold.ttf", "Comfortaa-Regular.ttf"},
    {"DroidSansFallbackFull.ttf", "DroidSansFallback.ttf"},
    {"NanumGothicBold.ttf", "NanumGothic.ttf"},
    {"DejaVuSans-Bold.ttf", "DejaVuSans.ttf"},
};

// An entry with no installed file is left out, so positions in the result can differ from those in
// `wanted`: with the second entry missing, the third becomes face 1.
std::vector<std::filesystem::path> Pick(const std::vector<std::vector<std::string>>& wanted,
                                        const std::map<std::string, std::filesystem::path>& found) {
    std::vector<std::filesystem::path> out;
    for (const auto& choices : wanted)
        for (const auto& name : choices)
            if (auto it = found.find(name); it != found.end()) {
                out.push_back(it->second);
                break;
            }
    return out;
}

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

// Scripts written without spaces may break between any two characters.
// Chinese characters and kana may break between any two; Korean, like Latin, breaks at spaces.
bool BreaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// Closing punctuation, the long-vowel mark and small kana never start a line: they stay with
// the character before them.
bool NeverStartsALine(char32_t c) {
    static constexpr std::u32string_view kMarks =
        U"、。，．！？）」』〉》】ー々ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ!?.,:;)";
    return kMarks.find(c) != std::u32string_view::npos;
}

}  // namespace

FontChain FontChain::Installed() {
    std::map<std::string, std::filesystem::path> found;
    std::error_code error;
    for (const char* root : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
        std::filesystem::recursive_directory_iterator it(
            root, std::filesystem::directory_options::skip_permission_denied, error);
        // The first path met for a file name is kept, so a font in the first root wins over one of
        // the same name in the second.
        for (; !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
            if (it->is_regular_file(error)) found.emplace(it->path().filename().string(), it->path());
        error.clear();
    }
    return {Pick(kRegularFaces, found), Pick(kBoldFaces, found)};
}

FontLibrary::FontLibrary() : FontLibrary(FontChain::Installed()) {}

FontLibrary::FontLibrary(FontChain chain) : chain_(std::move(chain)) { ttfStarted_ = TTF_Init() == 0; }

// Fonts have to be closed before TTF_Quit, which shuts down the library they depend on. Null
// entries are opens that failed.
FontLibrary::~FontLibrary() {
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    if (ttfStarted_) TTF_Quit();
}

// A face index has meaning only together with its style, since the two chains may differ in length
// and files.
const std::vector<std::filesystem::path>& FontLibrary::Faces(FontStyle style) const {
    return style == FontStyle::Bold && !chain_.bold.empty() ? chain_.bold : chain_.regular;
}

TTF_Font* FontLibrary::Font(int face, FontStyle style, int pixelSize) {
    const auto& faces = Faces(style);
    if (!ttfStarted_ || face < 0 || face >= static_cast<int>(faces.size())) return nullptr;
    // Clamped before the key is built, so sizes 600 and 512 share one handle.
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto key = std::make_tuple(static_cast<int>(style), face, pixelSize);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(faces[face].c_str(), pixelSize);
    // Runs of different faces are measured glyph by glyph, so kerning stays off everywhere.
    if (font) TTF_SetFontKerning(font, 0);
    // A failed open is stored as null too, so the file is not tried again at the next request.
    fonts_[key] = font;
    return font;
}

int FontLibrary::FaceFor(char32_t codePoint, FontStyle style) {
    auto& cache = faceOf_[style == FontStyle::Bold ? 1 : 0];
    if (auto it = cache.find(codePoint); it != cache.end()) return it->second;
    // Face 0 is also the answer when no face has the character; it is cached like any other.
    int chosen = 0;
    const int count = static_cast<int>(Faces(style).size());
    for (int face = 0; face < count; ++face) {
        // Coverage is asked at one fixed size, so the cached choice serves text of every pixel
        // size.
        TTF_Font* font = Font(face, style, 16);
        if (font && TTF_GlyphIsProvided32(font, codePoint)) {
            chosen = face;
            break;
        }
    }
    cache[codePoint] = chosen;
    return chosen;
}

bool FontLibrary::HasGlyph(char32_t codePoint, FontStyle style) {
    const int face = FaceFor(codePoint, style);
    // The chosen face is asked again because index 0 may mean either that the first face has the
    // character or that none does.
    TTF_Font* font = Font(face, style, 16);
    return font && TTF_GlyphIsProvided32(font, codePoint);
}

// Works in two passes: characters become glyphs with a face and an advance, then units that may
// not be broken are packed greedily into lines. The result has at least one line, even when the
// text yields no glyphs.
std::vector<FontLibrary::Line> FontLibrary::LayOut(const TextRequest& request) {
    std::vector<Glyph> glyphs;
    for (char32_t c : DecodeUtf8(request.text)) {
        if (c == U'\r') continue;
        if (c == U'\n') {
            // The newline stays in the list only as a marker for the second pass; it never reaches
            // a line.
            glyphs.push_back({c, 0, 0});
            continue;
        }
        const int face = FaceFor(c, request.style);
        int advance = 0;
        if (TTF_Font* font = Font(face, request.style, request.pixelSize))
            TTF_GlyphMetrics32(font, c, nullptr, nullptr, nullptr, nullptr, &advance);
        glyphs.push_back({c, face, advance});
    }

    std::vector<Line> lines(1);
    const bool wrap = request.wrap && request.boxWidth > 0;
    // Closes the current line and opens the next. Trailing spaces go first, so that centred and
    // right-aligned lines are placed by what is seen. Opening the next line may move the vector's
    // storage, so `line` must not be used after that.
    auto finish = [&] {
        Line& line = lines.back();
        while (!line.glyphs.empty() && IsSpace(line.glyphs.back().codePoint)) {
            line.width -= line.glyphs.back().advance;
            line.glyphs.pop_back();
        }
        lines.emplace_back();
    };
    auto add = [&](const Glyph& g) {
        lines.back().glyphs.push_back(g);
        lines.back().width += g.advance;
    };
    std::size_t i = 0;
    while (i < glyphs.size()) {
        const Glyph& g = glyphs[i];
        if (g.codePoint == U'\n') {
            finish();
            ++i;
            continue;
        }
        if (IsSpace(g.codePoint)) {
            if (!(wrap && lines.back().glyphs.empty() && lines.size() > 1)) add(g);  // no leading space after a wrap
            ++i;
            continue;
        }
        // A unit is one freely breaking character or a run of others up to a space, plus the marks
        // that may not start a line. For example, 日本。 gives the units 日 and 本。.
        std::size_t end = i + 1;
        if (!BreaksAnywhere(g.codePoint))
            while (end < glyphs.size() && glyphs[end].codePoint != U'\n' && !IsSpace(glyphs[end].codePoint) &&
                   !BreaksAnywhere(glyphs[end].codePoint))
                ++end;
        while (end < glyphs.size() && NeverStartsALine(glyphs[end].codePoint)) ++end;
        int wordWidth = 0;
        for (std::size_t k = i; k < end; ++k) wordWidth += glyphs[k].advance;
        // The width so far includes the spaces before this word. In a box of 100, a line at 80
        // still takes a word of 20, but a word of 30 starts a new line.
        if (wrap && !lines.back().glyphs.empty() && lines.back().width + wordWidth > request.boxWidth) {
            finish();
        }
        if (wrap && wordWidth > request.boxWidth) {
            // A word wider than the box is broken between characters.
            for (std::size_t k = i; k < end; ++k) {
                // The check for an empty line lets a glyph wider than the box stand alone instead
                // of leaving blank lines before it.
                if (!lines.back().glyphs.empty() && lines.back().width + glyphs[k].advance > request.boxWidth) finish();
                add(glyphs[k]);
            }
        } else {
            for (std::size_t k = i; k < end; ++k) add(glyphs[k]);
        }
        i = end;
    }
    Line& last = lines.back();
    // The last line is trimmed like the others but opens no successor. Text ending in a newline
    // therefore keeps an empty last line, which counts towards the height.
    while (!last.glyphs.empty() && IsSpace(last.glyphs.back().codePoint)) {
        last.width -= last.glyphs.back().advance;
        last.glyphs.pop_back();
    }
    return lines;
}

// Draws each stretch of glyphs sharing a face as one string. The pen moves by the summed advances
// from the layout, not by the surface's width, so runs land where the measuring put them.
void FontLibrary::DrawLine(const Line& line, FontStyle style, int pixelSize, int x, int baseline, PixelImage& out) {
    std::size_t i = 0;
    while (i < line.glyphs.size()) {
        const int face = line.glyphs[i].face;
        std::string run;
        int runWidth = 0;
        bool visible = false;
        std::size_t end = i;
        while (end < line.glyphs.size() && line.glyphs[end].face == face) {
            AppendUtf8(run, line.glyphs[end].codePoint);
            runWidth += line.glyphs[end].advance;
            visible = visible || !IsSpace(line.glyphs[end].codePoint);
            ++end;
        }
        TTF_Font* font = Font(face, style, pixelSize);
        // A run of spaces alone is not rasterised but still moves the pen.
        if (font && visible) {
            if (SDL_Surface* surface = TTF_RenderUTF8_Blended(font, run.c_str(), SDL_Color{255, 255, 255, 255})) {
                // Converted so that alpha is known to be the top byte of each 32-bit pixel. Rows
                // are then stepped by pitch, which may be larger than the width in bytes.
                SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
                if (argb && SDL_LockSurface(argb) == 0) {
                    // Each face hangs from the shared baseline by its own ascent: with the
                    // baseline at 20 and an ascent of 15, the surface starts at row 5.
                    const int top = baseline - TTF_FontAscent(font);
                    for (int y = 0; y < argb->h; ++y) {
                        const int oy = top + y;
                        if (oy < 0 || oy >= out.height) continue;
                        const auto* row =
                            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
                        for (int px = 0; px < argb->w; ++px) {
                            const int ox = x + px;
                            if (ox < 0 || ox >= out.width) continue;
                            const auto alpha = static_cast<std::uint8_t>(row[px] >> 24);
                            std::uint8_t& dst = out.rgba[(static_cast<std::size_t>(oy) * out.width + ox) * 4 + 3];
                            // Neighbouring surfaces can overlap, and taking the larger alpha keeps
                            // the transparent edge of one from erasing the other.
                            dst = std::max(dst, alpha);
                        }
                    }
                    SDL_UnlockSurface(argb);
                }
                if (argb) SDL_FreeSurface(argb);
                SDL_FreeSurface(surface);
            }
        }
        x += runWidth;
        i = end;
    }
}

namespace {
int LineSkip(TTF_Font* primary, const TextRequest& request) {
    return std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(primary) * request.lineSpacing)));
}
// Alignments are numbered along the rows, three to a row: 5 gives column 2 and row 1.
int Column(const TextRequest& request) { return static_cast<int>(request.alignment) % 3; }  // 0 left .. 2 right
int Row(const TextRequest& request) { return static_cast<int>(request.alignment) / 3; }     // 0 upper .. 2 lower
}  // namespace

TextExtent FontLibrary::Place(const TextRequest& request, const std::vector<Line>& lines, TTF_Font* primary) const {
    TextExtent extent;
    extent.width = 1;
    for (const Line& line : lines) extent.width = std::max(extent.width, line.width);
    // Line skips separate the baselines and the last line adds a full font height: three lines
    // with a skip of 20 and a height of 24 take 64 pixels.
    const int height = LineSkip(primary, request) * (static_cast<int>(lines.size()) - 1) + TTF_FontHeight(primary);
    extent.height = std::max(height, 1);
    // Text larger than the box gets a negative offset: centred in a box of 100, a width of 140
    // starts at -20.
    extent.left = (request.boxWidth - extent.width) * Column(request) / 2;
    extent.top = (request.boxHeight - extent.height) * Row(request) / 2;
    return extent;
}

std::vector<std::u32string> FontLibrary::WrapLines(const TextRequest& request) {
    std::vector<std::u32string> out;
    // Empty text gives no lines here, although the layout itself would return one.
    if (!Font(0, request.style, request.pixelSize) || request.text.empty()) return out;
    for (const Line& line : LayOut(request)) {
        std::u32string& text = out.emplace_back();
        for (const Glyph& g : line.glyphs) text += g.codePoint;
    }
    return out;
}

std::optional<TextExtent> FontLibrary::Measure(const TextRequest& request) {
    TTF_Font* primary = Font(0, request.style, request.pixelSize);
    if (!primary || request.text.empty()) return std::nullopt;
    return Place(request, LayOut(request), primary);
}

RenderedText FontLibrary::Render(const TextRequest& request) {
    RenderedText result;
    TTF_Font* primary = Font(0, request.style, request.pixelSize);
    if (!primary || request.text.empty()) return result;
    ++renderCount_;
    const std::vector<Line> lines = LayOut(request);
    const TextExtent extent = Place(request, lines, primary);
    // White glyphs: the colour of the label is a tint, so recolouring needs no new picture.
    result.pixels = PixelImage(extent.width, extent.height, Rgba8{255, 255, 255, 0});
    result.lineCount = static_cast<int>(lines.size());
    const int lineSkip = LineSkip(primary, request);
    const int ascent = TTF_FontAscent(primary);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        // Aligned within the picture, which is as wide as the widest line; the offset in the box
        // is reported separately. With a picture 90 wide, a centred line of 50 starts at 20.
        const int x = (extent.width - lines[k].width) * Column(request) / 2;
        // Baselines follow the primary face whatever faces a line uses, so line spacing stays even
        // across mixed scripts.
        DrawLine(lines[k], request.style, request.pixelSize, x, static_cast<int>(k) * lineSkip + ascent, result.pixels);
    }
    result.left = extent.left;
    result.top = extent.top;
    return result;
}

}  // namespace tw
