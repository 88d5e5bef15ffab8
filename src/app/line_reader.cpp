/*
 * Reads a stream in blocks into one reused buffer and hands out one line at a time. Next finds the
 * newline, Hold keeps bytes only up to the bound, and Fill refills the block once it is used up. A
 * read error stops further filling, and Next then does not return the partial line.
 */
#include "line_reader.h"

#include <cstring>

namespace morvela::app {

LineReader::LineReader(std::FILE* in, std::size_t held, std::size_t block)
    : in_(in), held_(held), block_(block) {}

bool LineReader::Fill() {
    if (failed_ || std::feof(in_)) {
        return false;
    }
    at_ = 0;
    end_ = std::fread(block_.data(), 1, block_.size(), in_);
    failed_ = std::ferror(in_) != 0;  // what was read before the error is still given
    return end_ > 0;
}

void LineReader::Hold(InputLine& line, const char* bytes, std::size_t length) const {
    // Room never goes below zero, because Hold never grows text past held_. For example, with held
    // 8, text 6 and length 5, 2 bytes are kept and cut is set.
    const std::size_t room = held_ - line.text.size();
    if (length > room) {
        line.cut = true;
        length = room;
    }
    line.text.append(bytes, length);
}

bool LineReader::Next(InputLine& line) {
    line.text.clear();
    line.cut = false;
    bool started = false;
    for (;;) {
        if (at_ == end_ && !Fill()) {
            if (!started || failed_) {
                return false;
            }
            break;  // the last line, without a newline
        }
        started = true;
        const char* start = block_.data() + at_;
        const auto* newline = static_cast<const char*>(std::memchr(start, '\n', end_ - at_));
        const std::size_t length =
            newline != nullptr ? static_cast<std::size_t>(newline - start) : end_ - at_;
        Hold(line, start, length);
        at_ += length;
        if (newline != nullptr) {
            ++at_;
            break;
        }
    }
    // A trailing «\r» is stripped only from a whole line; in a cut line it is not the line's end.
    if (!line.cut && !line.text.empty() && line.text.back() == '\r') {
        line.text.pop_back();
    }
    line.number = ++number_;
    return true;
}

}  // namespace morvela::app
