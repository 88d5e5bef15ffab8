// The pupil's text as it is shown above its reading: visible blanks made one plain space, none at
// the ends, the invisible ones left out, everything else as typed.
#include "solver/equation/written_line.h"

#include <gtest/gtest.h>

namespace morvela::equation {
namespace {

struct WrittenCase {
    const char* typed;
    const char* shown;
};

TEST(WrittenLine, BlanksMadePlainTheRestAsTyped) {
    const WrittenCase cases[] = {
        {"х2 – 10 = 3x", "х2 – 10 = 3x"},
        {"  x^2\t=\t4 \r", "x^2 = 4"},
        {"x\u00A0+\u20091\u202F=\u30000", "x + 1 = 0"},
        {"x \u00A0 \t 1", "x 1"},
        // Zero-width space, joiners, soft hyphen and byte order mark take no room.
        {"\uFEFFx\u200B2\u00AD + 1\u2060", "x2 + 1"},
        {"x \u200B = 1", "x = 1"},
        {"\u00A0\u2009", ""},
        {"", ""},
    };
    for (const WrittenCase& c : cases) {
        EXPECT_EQ(WrittenLine(c.typed), c.shown) << c.typed;
    }
}

}  // namespace
}  // namespace morvela::equation
