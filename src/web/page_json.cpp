/*
 * Builds the page's JSON from a typed text and a bit mask of optional parts. OptionsOf turns the
 * bits into writeup options and PageJson hands them with the text to the typed-task composer. A
 * read error comes back as its message and its span, converted from UTF-8 bytes to the UTF-16
 * units the script counts. A solution comes back as per-line entries from ComposeLines, where each
 * picture takes the place of its line, along with the plain text, the HTML document with the same
 * pictures, the remarks and the parts that do not apply.
 */
#include "page_json.h"

#include <algorithm>
#include <chrono>
#include <utility>
#include <variant>
#include <vector>

#include "json_text.h"
#include "solver/writeup/render/html_text.h"
#include "solver/writeup/render/plain_text.h"
#include "solver/writeup/render/svg_pictures.h"
#include "solver/writeup/typed_tasks.h"
#include "web_texts.h"

namespace morvela::web {
namespace {

// The bit right after the optional parts: with N parts they use bits 0 to N−1, so the graph's bit
// never collides with them.
constexpr std::uint32_t kGraphBit = 1u << writeup::kOptionalParts.size();

// UTF-16 code units in the first `bytes` bytes of UTF-8 text.
std::size_t Utf16Units(std::string_view text, std::size_t bytes) {
    std::size_t units = 0;
    // Stops at the end of the text too, so an offset past the end counts only what is there.
    for (std::size_t i = 0; i < text.size() && i < bytes; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) != 0x80) {
            // Continuation bytes (10xxxxxx) add nothing. A lead byte from 0xF0 up starts a
            // four-byte sequence, which UTF-16 needs a surrogate pair for. So a two-byte character
            // counts 1 and a four-byte one counts 2.
            units += byte >= 0xF0 ? 2 : 1;
        }
    }
    return units;
}

struct Composed {
    // Comma-joined objects without the brackets; PageJson wraps them.
    std::string lines;  // the JSON array's items
    // Kept so RenderHtml can place the same pictures after their lines.
    std::vector<writeup::HtmlPicture> pictures;
};

Composed ComposeLines(const writeup::WorkedSolution& solution) {
    Composed composed;
    // The single iterator only advances on a match, so this relies on the pictures coming in
    // ascending line order.
    std::vector<writeup::SvgLinePicture> pictures = writeup::SvgPictures(solution);
    auto picture = pictures.begin();
    for (std::size_t i = 0; i < solution.lines.size(); ++i) {
        const writeup::Line& line = solution.lines[i];
        if (!composed.lines.empty()) {
            composed.lines += ',';
        }
        // A line with a picture is emitted as the picture only; its own text entry is skipped by
        // the continue.
        if (picture != pictures.end() && picture->line == i) {
            graph::SvgPicture& drawn = picture->picture;
            composed.lines += "{\"svg\":" + Quoted(drawn.svg) +
                              ",\"width\":" + std::to_string(drawn.width) +
                              ",\"height\":" + std::to_string(drawn.height) +
                              ",\"spoken\":" + Quoted(picture->description) + "}";
            // The SVG is moved only after Quoted has already copied it into the JSON above; moving
            // it first would leave empty SVG in the lines.
            composed.pictures.push_back({.bytes = std::move(drawn.svg),
                                         .width = drawn.width,
                                         .height = drawn.height,
                                         .afterLine = i,
                                         .description = std::string(picture->description),
                                         .mediaType = "image/svg+xml"});
            ++picture;
            continue;
        }
        // Any role other than these three is reported as "step".
        const std::string role = line.role == writeup::LineRole::Answer     ? "answer"
                                 : line.role == writeup::LineRole::Equation ? "equation"
                                 : line.role == writeup::LineRole::Heading  ? "heading"
                                                                            : "step";
        // Each line is rendered alone, so its HTML is what HtmlLines gives for a one-line list.
        composed.lines += "{\"html\":" + Quoted(writeup::HtmlLines({line})) + ",\"spoken\":" +
                          Quoted(writeup::LinearText(line.runs, writeup::TextStyle::Spoken)) +
                          ",\"role\":\"" + role + "\"}";
    }
    return composed;
}

// An object keyed by part name, holding only the parts with a non-empty reason; when every part
// applies it is "{}".
std::string NotApplying(const writeup::PartsFit& fit) {
    std::string out;
    for (const writeup::OptionalPart& part : writeup::kOptionalParts) {
        if (const std::string_view why = fit.WhyNot(part.member); !why.empty()) {
            out += (out.empty() ? "" : ",") + Quoted(part.name) + ":" + Quoted(why);
        }
    }
    return "{" + out + "}";
}

}  // namespace

// Bit i sets the member that kOptionalParts[i] points to. For example, parts = 5 (binary 101)
// switches on parts 0 and 2. Bits above the graph's bit are ignored.
writeup::WriteupOptions OptionsOf(std::uint32_t parts) {
    writeup::WriteupOptions options;
    for (std::size_t i = 0; i < writeup::kOptionalParts.size(); ++i) {
        options.*writeup::kOptionalParts[i].member = (parts >> i & 1u) != 0;
    }
    options.graph = (parts & kGraphBit) != 0;
    options.partsFit = true;  // the page greys the switches of the parts that do not apply
    return options;
}

// Each optional part's object ends with a comma, which the graph entry appended last closes, so
// the array stays valid even with no optional parts.
std::string PartsJson() {
    std::string out = "{\"parts\":[";
    for (std::size_t i = 0; i < writeup::kOptionalParts.size(); ++i) {
        out += "{\"name\":" + Quoted(writeup::kOptionalParts[i].name) +
               ",\"caption\":" + Quoted(writeup::kOptionalParts[i].description) +
               ",\"bit\":" + std::to_string(i) + "},";
    }
    return out + "{\"name\":\"graph\",\"caption\":" + Quoted(texts::kPartGraph) +
           ",\"bit\":" + std::to_string(writeup::kOptionalParts.size()) + "}]}";
}

std::string PageJson(std::string_view text, std::uint32_t parts) {
    auto typed = writeup::ComposeTypedTasks(text, OptionsOf(parts));
    if (const auto* error = std::get_if<equation::ReadError>(&typed)) {
        return "{\"ok\":false,\"message\":" + Quoted(error->message) +
               ",\"from\":" + std::to_string(Utf16Units(text, error->where.offset)) +
               ",\"to\":" + std::to_string(Utf16Units(text, error->where.end())) + "}";
    }
    // Reached only once the read-error alternative has been handled above.
    const auto& solved = std::get<writeup::TypedSolution>(typed);
    const Composed composed = ComposeLines(solved.solution);
    std::string understood;
    for (const auto& remark : solved.understood) {
        understood += (understood.empty() ? "" : ",") + Quoted(writeup::UnderstoodText(remark));
    }
    return "{\"ok\":true,\"lines\":[" + composed.lines +
           "],\"text\":" + Quoted(writeup::RenderPlainText(solved.solution)) +
           ",\"html\":" + Quoted(writeup::RenderHtml(solved.solution, composed.pictures)) +
           ",\"understood\":[" + understood + "],\"notApplying\":" + NotApplying(solved.fit) + "}";
}

double PageMicroseconds(std::string_view text, std::uint32_t parts, int repetitions) {
    // Clamped so that zero or negative counts still run once and the division below never divides
    // by zero.
    repetitions = std::max(repetitions, 1);
    std::size_t kept = 0;  // so that the work is not optimized away
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repetitions; ++i) {
        kept += PageJson(text, parts).size();
    }
    const std::chrono::duration<double, std::micro> spent =
        std::chrono::steady_clock::now() - start;
    // Using kept in the result keeps the loop's work observable. PageJson always returns at least
    // a brace, so kept is never 0 here.
    return kept == 0 ? 0 : spent.count() / repetitions;
}

}  // namespace morvela::web
