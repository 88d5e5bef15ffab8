// The functions the page's script calls in the WebAssembly module. Each returns a string the
// module keeps until the next call, which the script copies at once.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <string>

#include "page_json.h"

namespace {

const char* Kept(std::string text) {
    static std::string kept;  // the one answer the script has not copied yet
    kept = std::move(text);
    return kept.c_str();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* morvela_parts() {
    return Kept(morvela::web::PartsJson());
}

EMSCRIPTEN_KEEPALIVE const char* morvela_page(const char* text, std::uint32_t parts) {
    return Kept(morvela::web::PageJson(text, parts));
}

EMSCRIPTEN_KEEPALIVE const char* morvela_check(const char* text) {
    return Kept(morvela::web::CheckJson(text));
}

EMSCRIPTEN_KEEPALIVE const char* morvela_sheet_choices() {
    return Kept(morvela::web::SheetChoicesJson());
}

EMSCRIPTEN_KEEPALIVE const char* morvela_sheet(const char* kinds, std::uint32_t variants,
                                               const char* seed, const char* roots, int solutions) {
    return Kept(morvela::web::SheetJson(kinds, variants, seed, roots, solutions != 0));
}

EMSCRIPTEN_KEEPALIVE double morvela_page_microseconds(const char* text, std::uint32_t parts,
                                                      int repetitions) {
    return morvela::web::PageMicroseconds(text, parts, repetitions);
}

}  // extern "C"
