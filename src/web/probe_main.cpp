// The page's work measured natively, for comparison with the same work in the browser:
// morvela_web_probe TEXT PARTS REPETITIONS prints the microseconds a page takes on average;
// morvela_web_probe TEXT PARTS prints the page's JSON.
#include <cstdint>
#include <cstdio>
#include <string>

#include "page_json.h"

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fputs("usage: morvela_web_probe TEXT PARTS [REPETITIONS]\n", stderr);
        return 2;
    }
    const auto parts = static_cast<std::uint32_t>(std::stoul(argv[2]));
    if (argc == 3) {
        std::fputs(morvela::web::PageJson(argv[1], parts).c_str(), stdout);
        return 0;
    }
    std::printf("%.3f\n", morvela::web::PageMicroseconds(argv[1], parts, std::stoi(argv[3])));
    return 0;
}
