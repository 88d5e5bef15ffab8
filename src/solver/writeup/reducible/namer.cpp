// Marks for the names of roots: a control character, the mark's number and another, which no
// written text has, replaced in every text run once the roots are all known.
#include "solve.h"

namespace morvela::writeup::reducible {
namespace {

// A mark is kOpen, the mark's number and kClose. The closing character stops mark 1 from matching
// the start of mark 12.
constexpr char kOpen = '\x01';
constexpr char kClose = '\x02';

// Runs nested in upper and lower are named too. The search resumes after the inserted name, so the
// name's own text is not scanned again.
void NameRuns(Runs& runs, const std::vector<std::pair<std::string, std::string>>& names) {
    for (Run& run : runs) {
        NameRuns(run.upper, names);
        NameRuns(run.lower, names);
        if (run.text.find(kOpen) == std::string::npos) {
            continue;
        }
        for (const auto& [mark, name] : names) {
            for (std::size_t at = run.text.find(mark); at != std::string::npos;
                 at = run.text.find(mark, at + name.size())) {
                run.text.replace(at, mark.size(), name);
            }
        }
    }
}

// The values of the marks in the order the runs first write them.
void WrittenOrder(const Runs& runs, const std::vector<std::pair<std::string, ExactValue>>& marks,
                  std::vector<ExactValue>& order) {
    for (const Run& run : runs) {
        WrittenOrder(run.upper, marks, order);
        WrittenOrder(run.lower, marks, order);
        for (std::size_t at = run.text.find(kOpen); at != std::string::npos;
             at = run.text.find(kOpen, at + 1)) {
            for (const auto& [mark, value] : marks) {
                if (run.text.compare(at, mark.size(), mark) == 0) {
                    order.push_back(value);
                    break;
                }
            }
        }
    }
}

}  // namespace

std::string Namer::NewMark() {
    return std::string(1, kOpen) + std::to_string(unused_++) + kClose;
}

// A value Same as one already marked reuses that mark, so a root gets one mark wherever it is
// written.
std::string Namer::MarkOf(const ExactValue& v) {
    for (const auto& [mark, value] : marks_) {
        if (Same(value, v)) {
            return mark;
        }
    }
    marks_.emplace_back(NewMark(), v);
    return marks_.back().first;
}

TwoRootNames Namer::QuadraticMarks() {
    TwoRootNames marks;
    marks.lower = NewMark();
    marks.upper = NewMark();
    return marks;
}

// The lower mark goes to the front of roots and the upper mark to the back, so roots must not be
// empty.
void Namer::Register(const TwoRootNames& marks, const std::vector<ExactValue>& roots) {
    marks_.emplace_back(marks.lower, roots.front());
    marks_.emplace_back(marks.upper, roots.back());
}

// A mark whose value is neither written in the lines nor among the found values is replaced by the
// bare letter, because NameOf finds it in no set.
RootSet Namer::Name(std::vector<Line>& lines, const std::vector<ExactValue>& found,
                    std::string_view letter) const {
    std::vector<ExactValue> written;
    for (const Line& line : lines) {
        WrittenOrder(line.runs, marks_, written);
    }
    for (const ExactValue& v : found) {
        written.push_back(v);
    }
    RootSet roots(written, letter);
    std::vector<std::pair<std::string, std::string>> names;
    for (const auto& [mark, value] : marks_) {
        names.emplace_back(mark, roots.NameOf(value));
    }
    for (Line& line : lines) {
        NameRuns(line.runs, names);
    }
    return roots;
}

}  // namespace morvela::writeup::reducible
