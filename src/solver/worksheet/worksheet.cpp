/*
 * Reads a list of kinds with counts and builds a sheet of variants from it. ReadKindList splits
 * the list at commas and has ReadItem parse each «name:count». It refuses unknown names, bad
 * counts, a kind named twice and totals above kMaxTasksPerVariant, each with a filled message.
 * MakeSheet uses one SeededRandom from the request seed for the whole sheet. For every variant,
 * kind and place in turn, it asks BuildTask for candidates until SolveAsKind accepts one whose
 * text no earlier task on the sheet has used.
 */
#include "solver/worksheet/worksheet.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "solver/texts.h"
#include "solver/worksheet/seeded_random.h"
#include "solver/worksheet/verify.h"
#include "solver/writeup/render/plain_text.h"
#include "task_builders.h"

namespace morvela::worksheet {
namespace {

// Candidates tried for one task before the sheet gives up: a builder's draws are verified, not
// trusted, and a sheet of many variants runs out of different small tasks of a kind.
constexpr int kTriesPerTask = 60;

// Only spaces are trimmed; tabs and other whitespace stay part of the name or count.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

std::string KindNames() {
    std::string names;
    for (const KindRow& row : kKinds) {
        // All kind names, comma-separated, are listed for the unknown-kind message.
        names += (names.empty() ? "" : ", ") + std::string(row.name);
    }
    return names;
}

std::string CountText(std::size_t count) {
    std::array<char, 24> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), count).ptr;
    return std::string(digits.data(), end);
}

// One item of the list: «full:3» or «full».
std::variant<KindCount, std::string> ReadItem(std::string_view item) {
    const std::size_t colon = item.find(':');
    // With no colon, substr(0, npos) takes the whole item, and the count stays at its default of
    // 1.
    const std::string_view name = Trimmed(item.substr(0, colon));
    const auto kind = KindNamed(name);
    if (!kind) {
        return texts::Fill(texts::kSheetUnknownKind, {name, KindNames()});
    }
    KindCount counted{*kind, 1};
    if (colon != std::string_view::npos) {
        const std::string_view count = Trimmed(item.substr(colon + 1));
        const auto [end, error] =
            std::from_chars(count.data(), count.data() + count.size(), counted.count);
        // The count must be digits only, with nothing after them, and between 1 and
        // kMaxTasksPerVariant. For example «full:0», «full:3x» and «full: » are all refused.
        if (count.empty() || error != std::errc() || end != count.data() + count.size() ||
            counted.count == 0 || counted.count > kMaxTasksPerVariant) {
            return texts::Fill(texts::kSheetBadCount,
                               {count, name, CountText(kMaxTasksPerVariant)});
        }
    }
    return counted;
}

}  // namespace

std::variant<std::vector<KindCount>, std::string> ReadKindList(std::string_view list) {
    std::vector<KindCount> kinds;
    std::size_t total = 0;
    // The loop ends when the rest of the list is blank, so a trailing comma is accepted. An empty
    // item between two commas is still passed to ReadItem as an empty name.
    while (!Trimmed(list).empty()) {
        const std::size_t comma = list.find(',');
        auto item = ReadItem(list.substr(0, comma));
        if (auto* error = std::get_if<std::string>(&item)) {
            return std::move(*error);
        }
        const KindCount counted = std::get<KindCount>(item);
        if (std::find_if(kinds.begin(), kinds.end(), [&](const KindCount& k) {
                return k.kind == counted.kind;
            }) != kinds.end()) {
            return texts::Fill(texts::kSheetKindTwice, {RowOf(counted.kind).name});
        }
        kinds.push_back(counted);
        // The total is checked as each item is added, so the error comes at the first item that
        // takes the sum past the limit.
        total += counted.count;
        if (total > kMaxTasksPerVariant) {
            return texts::Fill(texts::kSheetTooManyTasks, {CountText(kMaxTasksPerVariant)});
        }
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    }
    if (kinds.empty()) {
        return std::string(texts::kSheetNoKinds);
    }
    return kinds;
}

std::string KindListText(const std::vector<KindCount>& kinds) {
    std::string text;
    for (const KindCount& counted : kinds) {
        text += (text.empty() ? "" : ",") + std::string(RowOf(counted.kind).name);
        // A count of 1 is left out, matching ReadItem's default, so this text reads back to the
        // same list.
        if (counted.count != 1) {
            text += ":" + CountText(counted.count);
        }
    }
    return text;
}

std::variant<Sheet, std::string> MakeSheet(const Request& request) {
    SeededRandom random(request.seed);
    std::set<std::string> used;
    // Each variant starts empty, and tasks are appended in the order of request.kinds. Within a
    // kind they follow place, which BuildTask receives as the task's form.
    Sheet sheet{request, std::vector<Variant>(request.variants)};
    for (Variant& variant : sheet.variants) {
        for (const KindCount& counted : request.kinds) {
            for (std::size_t place = 0; place < counted.count; ++place) {
                std::optional<Task> task;
                for (int attempt = 0; !task && attempt < kTriesPerTask; ++attempt) {
                    std::string text = BuildTask(counted.kind, request.roots, place, random);
                    // A text already on the sheet is skipped before the costlier solve.
                    if (used.contains(text)) {
                        continue;
                    }
                    auto verified = SolveAsKind(counted.kind, text);
                    // The verified text is checked against `used` again because the printed text
                    // can differ from the proposal.
                    if (verified && !used.contains(verified->text)) {
                        writeup::Line heading = verified->solution.lines.front();
                        std::string key = writeup::LinearText(verified->key);
                        task = Task{counted.kind,
                                    std::move(verified->text),
                                    std::move(heading),
                                    std::move(key),
                                    std::move(verified->key),
                                    std::move(verified->solution)};
                    }
                }
                // If no candidate is accepted within kTriesPerTask attempts, the whole sheet
                // fails. The message gives the number of tasks of that kind needed across all
                // variants.
                if (!task) {
                    return texts::Fill(
                        texts::kSheetRanOut,
                        {CountText(request.variants * counted.count), RowOf(counted.kind).name});
                }
                // `used` spans all variants, so no task text repeats anywhere on the sheet.
                used.insert(task->text);
                variant.tasks.push_back(std::move(*task));
            }
        }
    }
    return sheet;
}

}  // namespace morvela::worksheet
