// The lines of a stream, read in blocks: a line is held up to a bound and the rest of a longer one
// is read and dropped, so that memory stays bounded whatever the stream holds, a gigabyte without
// a newline included.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "solver/equation/reader.h"

namespace morvela::app {

// A character takes at most 4 bytes in UTF-8 (an invalid byte counts as one character), so a line
// of more bytes than this has more characters than the reader takes, whatever they are.
inline constexpr std::size_t kHeldLineBytes = 4 * (equation::kMaxChars + 1);

struct InputLine {
    std::string text;        // without its end, «\n» or «\r\n»; only its start when `cut`
    std::size_t number = 0;  // from 1
    bool cut = false;        // longer than the bound: the rest was dropped
};

class LineReader {
  public:
    explicit LineReader(std::FILE* in, std::size_t held = kHeldLineBytes,
                        std::size_t block = std::size_t{1} << 16);

    // The next line; false after the last one, and when the stream cannot be read (then
    // Failed()). A line the error cut short is not returned: it is not the line that was written.
    bool Next(InputLine& line);
    bool Failed() const { return failed_; }

  private:
    bool Fill();  // the next block; false at the end of the stream or on an error
    void Hold(InputLine& line, const char* bytes, std::size_t length) const;

    std::FILE* in_;
    std::size_t held_;
    std::vector<char> block_;
    std::size_t at_ = 0;
    std::size_t end_ = 0;
    std::size_t number_ = 0;
    bool failed_ = false;
};

}  // namespace morvela::app
