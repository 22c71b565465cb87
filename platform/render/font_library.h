#pragma once
// The game's faces as one per-glyph fallback chain: each character is drawn with the first
// face that has it (the rounded Latin face, then Japanese, Korean, then symbols). Fonts are
// opened once per size and kept. Main thread only (SDL_ttf keeps glyph caches per font).
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/render/text_style.h"

typedef struct _TTF_Font TTF_Font;

namespace tw {

struct FontChain {
    std::vector<std::filesystem::path> regular;
    std::vector<std::filesystem::path> bold;  // a missing bold face falls back to regular

    // The installed faces: Comfortaa, Droid Sans Fallback, Nanum Gothic, DejaVu Sans.
    static FontChain Installed();
};

class FontLibrary {
public:
    FontLibrary();  // the installed chain
    explicit FontLibrary(FontChain chain);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    bool HasFaces() const { return !chain_.regular.empty(); }
    // The index in the chain of the face that draws `codePoint` (0 when none has it).
    int FaceFor(char32_t codePoint, FontStyle style);
    // Whether some face of the chain draws `codePoint` (otherwise it shows as a box).
    bool HasGlyph(char32_t codePoint, FontStyle style);
    RenderedText Render(const TextRequest& request);
    // Where Render would place the text, and its size, without drawing a glyph (for fitting);
    // nullopt when there is nothing to draw.
    std::optional<TextExtent> Measure(const TextRequest& request);
    // The lines Render would draw: breaks at spaces, between Chinese characters and kana, never
    // before closing punctuation.
    std::vector<std::u32string> WrapLines(const TextRequest& request);
    // Counts rasterisations, so tests and benchmarks can see the label cache at work.
    long long renderCount() const { return renderCount_; }

private:
    struct Glyph {
        char32_t codePoint;
        int face;
        int advance;
    };
    struct Line {
        std::vector<Glyph> glyphs;
        int width = 0;
    };
    TTF_Font* Font(int face, FontStyle style, int pixelSize);
    const std::vector<std::filesystem::path>& Faces(FontStyle style) const;
    std::vector<Line> LayOut(const TextRequest& request);
    TextExtent Place(const TextRequest& request, const std::vector<Line>& lines, TTF_Font* primary) const;
    void DrawLine(const Line& line, FontStyle style, int pixelSize, int x, int baseline, PixelImage& out);

    FontChain chain_;
    bool ttfStarted_ = false;
    std::map<std::tuple<int, int, int>, TTF_Font*> fonts_;  // (style, face, size)
    std::unordered_map<char32_t, int> faceOf_[2];
    long long renderCount_ = 0;
};

}  // namespace tw
