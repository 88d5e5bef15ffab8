/*
 * Reads the first page of a PDF back as geometry for the tests by running two poppler tools and
 * joining what they write. pdftotext -bbox gives the words and their boxes, and pdftocairo -svg
 * gives glyph origins, stroked horizontal lines and placed images. The drawing's coordinates are
 * divided by a scale estimated from where word boxes and glyph origins coincide, so both sources
 * share the words' frame. Each word then gets one glyph per UTF-8 character, but only when the
 * counts match. Everything is parsed by plain substring search, not by an XML parser.
 */
#include "pdf_page.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace morvela::pdf {
namespace {

// Reads the whole file as bytes, so UTF-8 text and the SVG pass through unchanged.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Single quotes keep spaces in the path from splitting the shell command that Run builds.
std::string Quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

// The value of name="..." in the tag that `at` points into.
std::string Attribute(std::string_view text, std::size_t at, std::string_view name) {
    // The key is searched only up to the tag's closing '>', so an attribute of a later tag is
    // never taken; the leading space stops "x" from matching inside "xMin".
    std::size_t end = text.find('>', at);
    std::string key = " " + std::string(name) + "=\"";
    std::size_t found = text.find(key, at);
    if (found == std::string_view::npos || found > end) {
        return {};
    }
    found += key.size();
    return std::string(text.substr(found, text.find('"', found) - found));
}

// An absent attribute comes back as an empty string, which reads as 0 instead of making std::stod
// throw.
double Number(const std::string& text) {
    return text.empty() ? 0 : std::stod(text);
}

// Replaces the five XML entities in one left-to-right pass that skips past each replacement, so
// "&amp;lt;" becomes "&lt;" and not "<".
std::string Unescaped(std::string_view text) {
    static const std::pair<std::string_view, std::string_view> kEntities[] = {
        {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}};
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        bool replaced = false;
        for (auto [entity, character] : kEntities) {
            if (text.substr(i, entity.size()) == entity) {
                out += character;
                i += entity.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            out += text[i++];
        }
    }
    return out;
}

// Splits at every byte that is not a UTF-8 continuation byte (10xxxxxx), so "x₁" gives "x" and the
// three bytes of "₁". A continuation byte at the very start still opens a piece, so back() is
// never taken on an empty vector.
std::vector<std::string> Characters(std::string_view utf8) {
    std::vector<std::string> characters;
    for (char byte : utf8) {
        if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80 || characters.empty()) {
            characters.emplace_back();
        }
        characters.back() += byte;
    }
    return characters;
}

// pdftotext -bbox: <page ...> per page, <word xMin=".." yMin=".." xMax=".." yMax="..">text</word>.
void ReadWords(const std::string& xhtml, Page& page) {
    // Counts every page of the document, but only words before the first "</page>" are read.
    // Without that tag, pageEnd is npos and every word is read.
    for (std::size_t at = xhtml.find("<page "); at != std::string::npos;
         at = xhtml.find("<page ", at + 1)) {
        ++page.pages;
    }
    std::size_t pageEnd = xhtml.find("</page>");
    for (std::size_t at = xhtml.find("<word "); at < pageEnd; at = xhtml.find("<word ", at + 1)) {
        Word word;
        word.box = {Number(Attribute(xhtml, at, "xMin")), Number(Attribute(xhtml, at, "yMin")),
                    Number(Attribute(xhtml, at, "xMax")), Number(Attribute(xhtml, at, "yMax"))};
        // The word's text runs from the end of its opening tag to the next '<'.
        std::size_t open = xhtml.find('>', at) + 1;
        word.text = Unescaped(std::string_view(xhtml).substr(open, xhtml.find('<', open) - open));
        page.words.push_back(std::move(word));
    }
}

// An SVG affine transform: a, d scale; b, c shear; e, f translate. The defaults are the identity.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
    std::pair<double, double> Apply(double x, double y) const {
        return {a * x + c * y + e, b * x + d * y + f};
    }
};

// Anything other than "matrix(...)", including an absent transform, stays the identity. The commas
// between the six numbers are read into a throwaway char.
Matrix ReadMatrix(const std::string& transform) {
    Matrix m;
    if (transform.starts_with("matrix(")) {
        std::istringstream in(transform.substr(7));
        char comma = 0;
        in >> m.a >> comma >> m.b >> comma >> m.c >> comma >> m.d >> comma >> m.e >> comma >> m.f;
    }
    return m;
}

struct Origin {
    double x = 0;
    double y = 0;
};

// pdftocairo -svg: glyphs are <symbol id="glyphN-M"> (a blank one has an empty path) placed by
// <use xlink:href="#glyphN-M" x=".." y=".."/>; a border or an underline is a stroked path
// "M x y L x y" under a transform; a picture is an <image id=".." width=".." height=".."> placed
// by <use xlink:href="#imageN" transform="matrix(...)"/>.
std::vector<Origin> ReadDrawing(const std::string& svg, Page& page) {
    // A symbol whose path has an empty "d" draws nothing. Its uses are left out so that spaces do
    // not count as glyphs when PlaceGlyphs matches glyphs to characters.
    std::set<std::string> blankGlyphs;
    for (std::size_t at = svg.find("<symbol "); at != std::string::npos;
         at = svg.find("<symbol ", at + 1)) {
        std::size_t path = svg.find("<path ", at);
        if (path < svg.find("</symbol>", at) && Attribute(svg, path, "d").empty()) {
            blankGlyphs.insert(Attribute(svg, at, "id"));
        }
    }
    std::map<std::string, std::pair<int, int>> images;
    for (std::size_t at = svg.find("<image "); at != std::string::npos;
         at = svg.find("<image ", at + 1)) {
        images[Attribute(svg, at, "id")] = {static_cast<int>(Number(Attribute(svg, at, "width"))),
                                            static_cast<int>(Number(Attribute(svg, at, "height")))};
    }
    std::vector<Origin> glyphs;
    for (std::size_t at = svg.find("<use "); at != std::string::npos;
         at = svg.find("<use ", at + 1)) {
        // substr(1) drops the leading '#' of the reference.
        std::string target = Attribute(svg, at, "xlink:href").substr(1);
        if (images.contains(target)) {
            Matrix m = ReadMatrix(Attribute(svg, at, "transform"));
            auto [width, height] = images[target];
            // The image's own corners (0, 0) and (width, height), mapped through the transform,
            // give its box on the page.
            auto [left, top] = m.Apply(0, 0);
            auto [right, bottom] = m.Apply(width, height);
            page.pictures.push_back({{left, top, right, bottom}, width, height});
        } else if (!blankGlyphs.contains(target)) {
            glyphs.push_back({Number(Attribute(svg, at, "x")), Number(Attribute(svg, at, "y"))});
        }
    }
    for (std::size_t at = svg.find("<path "); at != std::string::npos;
         at = svg.find("<path ", at + 1)) {
        std::string style = Attribute(svg, at, "style");
        std::istringstream d(Attribute(svg, at, "d"));
        char move = 0;
        char line = 0;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        // Only stroked paths of one straight segment "M x y L x y" are kept. Glyph outlines in the
        // symbols carry no stroke style and are skipped here.
        if (style.find("stroke:rgb") == std::string::npos || !(d >> move >> x1 >> y1 >> line) ||
            move != 'M' || line != 'L' || !(d >> x2 >> y2)) {
            continue;
        }
        Matrix m = ReadMatrix(Attribute(svg, at, "transform"));
        auto [left, top] = m.Apply(x1, y1);
        auto [right, bottom] = m.Apply(x2, y2);
        // After the transform the segment must be level within 0.01 pt and of nonzero length. Its
        // ends are ordered so that left ≤ right.
        if (std::abs(top - bottom) < 0.01 && left != right) {
            page.rules.push_back({std::min(left, right), std::max(left, right), top});
        }
    }
    return glyphs;
}

// pdftocairo draws LibreOffice's pages about 0.1 % smaller than pdftotext measures their words
// (it applies a scale in the page's content that pdftotext leaves out), enough to move a glyph
// at the right of the page by half a point. The ratio is read off each word's first glyph, and
// the drawing scaled to the words.
double DrawingScale(const std::vector<Origin>& glyphs, const std::vector<Word>& words) {
    std::vector<double> ratios;
    for (const Word& word : words) {
        for (const Origin& glyph : glyphs) {
            // A word starting at x ≤ 1 is skipped so that the ratio does not divide by a near-zero
            // left edge. Only the first glyph within 1 pt of the word's left edge, at the word's
            // height, is used.
            if (word.box.left > 1 && std::abs(glyph.x - word.box.left) < 1 &&
                glyph.y >= word.box.top && glyph.y <= word.box.bottom + 1) {
                ratios.push_back(glyph.x / word.box.left);
                break;
            }
        }
    }
    if (ratios.empty()) {
        return 1;
    }
    // Takes the upper median, so a few words matched to the wrong glyph do not shift the scale.
    // For example, a glyph at 499.5 under a word at 500 gives 0.999, and Scale then divides 499.5
    // by it to get 500.
    std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 2, ratios.end());
    return ratios[ratios.size() / 2];
}

// Divides every drawn coordinate by the scale; the words, already in their own frame, are left
// alone.
void Scale(double scale, std::vector<Origin>& glyphs, Page& page) {
    for (Origin& glyph : glyphs) {
        glyph = {glyph.x / scale, glyph.y / scale};
    }
    for (Rule& rule : page.rules) {
        rule = {rule.left / scale, rule.right / scale, rule.y / scale};
    }
    for (Picture& picture : page.pictures) {
        Box& box = picture.box;
        box = {box.left / scale, box.top / scale, box.right / scale, box.bottom / scale};
    }
}

// The drawn glyphs that start inside a word, one per character, left to right.
void PlaceGlyphs(const std::vector<Origin>& glyphs, Word& word) {
    std::vector<double> origins;
    for (const Origin& glyph : glyphs) {
        // The 0.1 pt slack admits a glyph drawn just left of the box. It also keeps the next
        // word's first glyph, which sits near this box's right edge, out.
        if (glyph.x >= word.box.left - 0.1 && glyph.x < word.box.right - 0.1 &&
            glyph.y >= word.box.top && glyph.y <= word.box.bottom) {
            origins.push_back(glyph.x);
        }
    }
    std::sort(origins.begin(), origins.end());
    std::vector<std::string> characters = Characters(word.text);
    // When origins and characters differ in number, the word keeps no glyphs rather than pairing
    // them wrongly.
    if (origins.size() != characters.size()) {
        return;
    }
    for (std::size_t i = 0; i < origins.size(); ++i) {
        // Each character ends where the next one starts; the last ends at the box's right edge.
        // For "ab" in a box from 10 to 20 with origins 10 and 15, this gives a: 10–15 and b:
        // 15–20.
        double right = i + 1 < origins.size() ? origins[i + 1] : word.box.right;
        word.glyphs.push_back({characters[i], origins[i], right});
    }
}

}  // namespace

bool Run(const std::string& command, int seconds) {
    // The coreutils "timeout" ends the command after the given seconds with a nonzero status, so a
    // hung tool counts as a failure.
    return std::system(("timeout " + std::to_string(seconds) + " " + command).c_str()) == 0;
}

Page ReadFirstPage(const std::filesystem::path& pdf) {
    std::filesystem::path words = pdf;
    words.replace_extension(".words.html");
    std::filesystem::path drawing = pdf;
    drawing.replace_extension(".svg");
    if (!Run("pdftotext -bbox " + Quoted(pdf) + " " + Quoted(words), 60) ||
        !Run("pdftocairo -svg -f 1 -l 1 " + Quoted(pdf) + " " + Quoted(drawing), 60)) {
        throw std::runtime_error("poppler's tools could not read " + pdf.string());
    }
    Page page;
    ReadWords(ReadFile(words), page);
    // Words must be read before the drawing is scaled, because DrawingScale measures the glyphs
    // against them.
    std::vector<Origin> glyphs = ReadDrawing(ReadFile(drawing), page);
    Scale(DrawingScale(glyphs, page.words), glyphs, page);
    for (Word& word : page.words) {
        PlaceGlyphs(glyphs, word);
    }
    return page;
}

}  // namespace morvela::pdf
