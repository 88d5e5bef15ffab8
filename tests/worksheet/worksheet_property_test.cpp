// Sheets made for many seeds, every kind and every kind of roots: each task, read back through
// the reader and solved again by the write-up, begins with its own text, takes its kind's way, has
// the key as its answer and roots of the kind asked for; the same seed makes the same sheet byte
// for byte; no task stands twice on a sheet; a task's place has the same kind and form in every
// variant; and a sheet that cannot be filled ends with a message, not a search without end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <variant>

#include "solver/texts.h"
#include "solver/worksheet/sheet_text.h"
#include "solver/worksheet/verify.h"
#include "solver/worksheet/worksheet.h"
#include "solver/writeup/render/plain_text.h"
#include "solver/writeup/typed_equation.h"

namespace morvela::worksheet {
namespace {

// Every kind, two tasks each (three for the product's three forms): every form of every kind.
std::vector<KindCount> EveryKind() {
    std::vector<KindCount> kinds;
    for (const KindRow& row : kKinds) {
        kinds.push_back({row.kind, row.kind == Kind::Product ? 3u : 2u});
    }
    return kinds;
}

Sheet Made(const Request& request) {
    auto made = MakeSheet(request);
    if (auto* fault = std::get_if<std::string>(&made)) {
        ADD_FAILURE() << "seed " << request.seed << ", roots " << int(request.roots) << ": "
                      << *fault;
        return {};
    }
    return std::get<Sheet>(std::move(made));
}

// The whole numbers written in a key, their signs read: «x₁ = −12; x₂ = 3» gives −12 and 3 (the
// subscripts are not digits).
std::vector<long> NumbersIn(const std::string& key) {
    std::vector<long> numbers;
    for (std::size_t i = 0; i < key.size(); ++i) {
        if (key[i] < '0' || key[i] > '9') {
            continue;
        }
        long value = 0;
        const std::size_t start = i;
        while (i < key.size() && key[i] >= '0' && key[i] <= '9') {
            value = value * 10 + (key[i] - '0');
            ++i;
        }
        const bool negative = start >= 3 && key.compare(start - 3, 3, "\u2212") == 0;
        numbers.push_back(negative ? -value : value);
    }
    return numbers;
}

// The leading coefficient of a task written in the standard form, «−2x² + …» giving −2; 1 for a
// task that begins otherwise (a bracket, a fraction, the unknown itself).
long Leading(const std::string& text) {
    const bool negative = text.starts_with("\u2212");
    const std::string rest = negative ? text.substr(3) : text;
    long value = 0;
    std::size_t i = 0;
    for (; i < rest.size() && rest[i] >= '0' && rest[i] <= '9'; ++i) {
        value = value * 10 + (rest[i] - '0');
    }
    return (negative ? -1 : 1) * (i == 0 ? 1 : value);
}

// Whether a key's roots are of the kind asked for.
::testing::AssertionResult Fits(const std::string& key, Roots roots) {
    const bool surd = key.find("√") != std::string::npos;
    const bool fraction = key.find('/') != std::string::npos;
    if (roots == Roots::Any) {
        return ::testing::AssertionSuccess();
    }
    if (surd || (roots == Roots::Whole && fraction)) {
        return ::testing::AssertionFailure() << "«" << key << "» is not " << int(roots);
    }
    if (roots == Roots::Whole) {
        for (const long number : NumbersIn(key)) {
            if (number < -12 || number > 12) {
                return ::testing::AssertionFailure() << "«" << key << "»: " << number;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(WorksheetProperty, EveryTaskReadsBackSolvesByItsMethodAndKeysItsAnswer) {
    for (const RootsRow& roots : kRootsKinds) {
        std::size_t surds = 0;
        std::size_t fractions = 0;
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            const Sheet sheet = Made({EveryKind(), 2, seed, roots.roots});
            for (const Variant& variant : sheet.variants) {
                for (const Task& task : variant.tasks) {
                    SCOPED_TRACE(std::string(roots.name) + " seed " + std::to_string(seed) + ": " +
                                 task.text);
                    auto typed = writeup::ComposeTypedEquation(task.text, SheetOptions(task.kind));
                    auto* solved = std::get_if<writeup::TypedSolution>(&typed);
                    ASSERT_NE(solved, nullptr);
                    EXPECT_TRUE(solved->understood.empty());
                    const auto& lines = solved->solution.lines;
                    ASSERT_FALSE(lines.empty());
                    EXPECT_EQ(writeup::LinearText(lines.front().runs), task.text);
                    EXPECT_EQ(lines.front(), task.heading);
                    EXPECT_TRUE(UsesMethodOf(task.kind, solved->solution));
                    EXPECT_EQ(AnswerBody(solved->solution), task.key);
                    EXPECT_EQ(AnswerRuns(solved->solution), task.keyRuns);
                    EXPECT_EQ(lines, task.solution.lines);
                    EXPECT_TRUE(Fits(task.key, roots.roots));
                    EXPECT_LE(std::abs(Leading(task.text)), 9);
                    surds += task.key.find("√") != std::string::npos;
                    fractions += task.key.find('/') != std::string::npos;
                }
            }
        }
        // Fractions and surds allowed are fractions and surds given.
        EXPECT_EQ(surds > 0, roots.roots == Roots::Any) << roots.name;
        EXPECT_EQ(fractions > 0, roots.roots != Roots::Whole) << roots.name;
    }
}

TEST(WorksheetProperty, SameSeedSameSheetByteForByte) {
    for (std::uint64_t seed : {0ull, 1ull, 123456ull, 18446744073709551615ull}) {
        const Request request{EveryKind(), 3, seed, Roots::Rational};
        const std::string first = SheetPlainText(Made(request), true);
        EXPECT_EQ(first, SheetPlainText(Made(request), true));
        Request other = request;
        other.seed = seed + 1;
        EXPECT_NE(first, SheetPlainText(Made(other), true));
        EXPECT_NE(first.find("Код листа: " + std::to_string(seed) + "\n"), std::string::npos);
    }
}

TEST(WorksheetProperty, NoTaskTwiceAndEachPlaceKeepsItsKindAndForm) {
    for (const RootsRow& roots : kRootsKinds) {
        const Sheet sheet = Made({EveryKind(), 30, 99, roots.roots});
        ASSERT_EQ(sheet.variants.size(), 30u);
        std::set<std::string> texts;
        std::size_t count = 0;
        const std::vector<Task>& first = sheet.variants.front().tasks;
        for (const Variant& variant : sheet.variants) {
            ASSERT_EQ(variant.tasks.size(), first.size());
            for (std::size_t t = 0; t < first.size(); ++t) {
                const Task& task = variant.tasks[t];
                texts.insert(task.text);
                ++count;
                EXPECT_EQ(task.kind, first[t].kind);
                // The forms differ by a fraction bar or its absence, and by the relation.
                const auto fraction = [](const Task& x) { return x.text.find('/') != x.text.npos; };
                const auto equation = [](const Task& x) { return x.text.find('=') != x.text.npos; };
                EXPECT_EQ(fraction(task), fraction(first[t]))
                    << task.text << " / " << first[t].text;
                EXPECT_EQ(equation(task), equation(first[t])) << task.text;
            }
        }
        EXPECT_EQ(texts.size(), count) << roots.name;
    }
}

// What a kind promises of its places, over thirty variants: the ОДЗ removes a root in some
// variants of a fractional equation, not in all; the second biquadratic task has a t below 0 in
// every variant, the first none; the second full equation has a ≠ 1.
TEST(WorksheetProperty, EachKindKeepsItsPromisesOverTheVariants) {
    const Sheet sheet = Made({EveryKind(), 30, 2026, Roots::Whole});
    const auto writes = [](const Task& task, std::string_view piece) {
        for (const writeup::Line& line : task.solution.lines) {
            if (writeup::LinearText(line.runs).find(piece) != std::string::npos) {
                return true;
            }
        }
        return false;
    };
    std::size_t removed = 0;
    for (const Variant& variant : sheet.variants) {
        std::vector<const Task*> biquadratic;
        std::vector<const Task*> full;
        for (const Task& task : variant.tasks) {
            if (task.kind == Kind::Fractional) {
                removed += writes(task, texts::kNotInDomain);
            }
            if (task.kind == Kind::Biquadratic) {
                biquadratic.push_back(&task);
            }
            if (task.kind == Kind::Full) {
                full.push_back(&task);
            }
        }
        ASSERT_EQ(biquadratic.size(), 2u);
        EXPECT_FALSE(writes(*biquadratic[0], "не удовлетворяет условию")) << biquadratic[0]->text;
        EXPECT_TRUE(writes(*biquadratic[1], "не удовлетворяет условию")) << biquadratic[1]->text;
        ASSERT_EQ(full.size(), 2u);
        EXPECT_EQ(Leading(full[0]->text), 1) << full[0]->text;
        EXPECT_NE(Leading(full[1]->text), 1) << full[1]->text;
    }
    // Two fractional tasks a variant: sixty in all.
    EXPECT_GT(removed, 10u);
    EXPECT_LT(removed, 50u);
}

TEST(WorksheetProperty, ASheetThatCannotBeFilledEndsWithAMessage) {
    const auto made = MakeSheet({{{Kind::Vieta, 30}}, 100, 5, Roots::Whole});
    ASSERT_TRUE(std::holds_alternative<std::string>(made));
    EXPECT_EQ(std::get<std::string>(made),
              "не удалось составить 3000 разных заданий вида «vieta»; уменьшите число вариантов "
              "или заданий.");
}

}  // namespace
}  // namespace morvela::worksheet
