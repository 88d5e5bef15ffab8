// The worksheet for the page, as morvela --worksheet makes it: the same request gives the same
// sheet and key.
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "json_text.h"
#include "page_json.h"
#include "solver/worksheet/sheet_text.h"
#include "solver/worksheet/worksheet.h"
#include "solver/writeup/render/html_text.h"
#include "web_texts.h"

namespace morvela::web {
namespace {

// The single shape of every refusal SheetJson returns.
std::string ErrorJson(std::string_view message) {
    return "{\"ok\":false,\"message\":" + Quoted(message) + "}";
}

// Accepts only a string made entirely of decimal digits that fits in 64 bits. A sign, a space, a
// trailing character such as "12a" (end stops at 'a') or an overflow (from_chars reports out of
// range) all give nullopt.
std::optional<std::uint64_t> SeedOf(std::string_view digits) {
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), seed);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return seed;
}

}  // namespace

// Lists the kinds and root kinds in table order, with commas only between entries.
std::string SheetChoicesJson() {
    std::string kinds;
    for (const worksheet::KindRow& row : worksheet::kKinds) {
        kinds += std::string(kinds.empty() ? "" : ",") + "{\"name\":" + Quoted(row.name) +
                 ",\"title\":" + Quoted(row.title) + ",\"builds\":" + Quoted(row.builds) + "}";
    }
    std::string roots;
    for (const worksheet::RootsRow& row : worksheet::kRootsKinds) {
        roots += std::string(roots.empty() ? "" : ",") + "{\"name\":" + Quoted(row.name) +
                 ",\"caption\":" + Quoted(row.description) + "}";
    }
    return "{\"kinds\":[" + kinds + "],\"roots\":[" + roots +
           "],\"maxVariants\":" + std::to_string(worksheet::kMaxVariants) +
           ",\"maxTasks\":" + std::to_string(worksheet::kMaxTasksPerVariant) + "}";
}

// The kind list is checked first and returns its own message. Variants, seed and roots then share
// one message, filled with the maximum variant count. Only a request that passes all of these
// reaches MakeSheet, whose own error is passed on as it stands.
std::string SheetJson(std::string_view kinds, std::uint32_t variants, std::string_view seed,
                      std::string_view roots, bool solutions) {
    auto list = worksheet::ReadKindList(kinds);
    if (const auto* error = std::get_if<std::string>(&list)) {
        return ErrorJson(*error);
    }
    const std::optional<std::uint64_t> code = SeedOf(seed);
    const std::optional<worksheet::Roots> rootsKind = worksheet::RootsNamed(roots);
    // Zero variants, or more than kMaxVariants, is refused here before any sheet is made.
    if (variants < 1 || variants > worksheet::kMaxVariants || !code || !rootsKind) {
        return ErrorJson(morvela::texts::Fill(texts::kBadSheetRequest,
                                              {std::to_string(worksheet::kMaxVariants)}));
    }
    const worksheet::Request request{.kinds = std::get<std::vector<worksheet::KindCount>>(list),
                                     .variants = variants,
                                     .seed = *code,
                                     .roots = *rootsKind};
    const auto sheet = worksheet::MakeSheet(request);
    if (const auto* error = std::get_if<std::string>(&sheet)) {
        return ErrorJson(*error);
    }
    const auto& made = std::get<worksheet::Sheet>(sheet);
    // The same solutions flag goes to both renderings, so the text and the HTML carry the same
    // key.
    return "{\"ok\":true,\"text\":" + Quoted(worksheet::SheetPlainText(made, solutions)) +
           ",\"html\":" + Quoted(writeup::HtmlLines(worksheet::SheetLines(made, solutions))) + "}";
}

}  // namespace morvela::web
