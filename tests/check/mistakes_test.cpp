// Pupils' own solutions with the mistakes teachers meet most, each checked whole: the line of
// the first «✗», its first reason word for word, and the verdict; and the same solutions put
// right, which must check with no «✗».
#include <gtest/gtest.h>

#include <string>

#include "solver/check/check.h"

namespace morvela::check {
namespace {

// One pupil solution and what the checker must say about it; wrongLine follows the pupil's
// numbering, so it is compared through FirstWrongLine rather than against an index into
// report.lines.
struct MistakeCase {
    // The label handed to SCOPED_TRACE, so that a failing case names itself in the output.
    const char* what;
    std::string solution;
    std::size_t wrongLine;  // as the pupil counts lines, the task being line 1; 0: none
    std::string reason;     // the first sentence under it
    // The case named "two mistakes" expects Verdict::Wrong; every other case in the table expects
    // SlipThenRight.
    Verdict verdict;
};

// Runs CheckSolution and records a non-fatal failure, with the checker's message, when it returns
// an error; a default Report is returned then so the caller's own assertions decide what to do
// next.
Report Checked(const std::string& text) {
    CheckResult result = CheckSolution(text);
    // The ternary keeps the streamed message from dereferencing an empty error.
    EXPECT_FALSE(result.error) << (result.error ? result.error->message : "");
    return result.report ? *result.report : Report{};
}

// Maps the index of the first wrong entry in report.lines to the pupil's line number through
// lineNumbers; 0 when nothing is wrong. The task line is not among report.lines, so in the first
// case "x = 5" is lines[0] and its number is 2.
std::size_t FirstWrongLine(const Report& report) {
    return report.firstWrong ? report.lineNumbers[*report.firstWrong] : 0;
}

TEST(PupilMistakes, FirstWrongLineAndItsReason) {
    // Each reason must equal the checker's first sentence byte for byte, with the Unicode minus
    // «−», the decimal comma and «·» as written here.
    const MistakeCase cases[] = {
        {"a root lost dividing by x", "x² = 5x\nx = 5\nОтвет: x = 5\n", 2, "Потерян корень x = 0.",
         Verdict::SlipThenRight},
        {"the reason for dividing by x", "3x² − 6x = 0\n3x − 6 = 0\nx = 2\nОтвет: 2\n", 2,
         "Потерян корень x = 0.", Verdict::SlipThenRight},
        {"a sign kept when a term moved",
         "x² + 3x = 10\nx² − 3x − 10 = 0\nD = 9 + 40 = 49\nx₁ = −2, x₂ = 5\nОтвет: −2; 5\n", 2,
         "Потеряны корни x = −5, x = 2.", Verdict::SlipThenRight},
        {"a link of a chain", "x² − 6x + 5 = 0\nD = 36 − 20 = 14\n", 2,
         "36 − 20 = 14: должно быть 16.", Verdict::SlipThenRight},
        {"D against its equation", "x² − 5x + 6 = 0\nD = 25 + 24 = 49\n", 2,
         "D вычислен неверно: для x² − 5x + 6 = 0 D = 1.", Verdict::SlipThenRight},
        {"2a written as a", "2x² + 3x − 5 = 0\nD = 9 + 40 = 49\nx₁ = (−3 − 7)/2 = −5\n", 3,
         "x₁ = −5 не является корнем уравнения 2x² + 3x − 5 = 0.", Verdict::SlipThenRight},
        {"D = 0 with two different roots",
         "x² − 6x + 9 = 0\nD = 36 − 36 = 0\nx₁ = 3, x₂ = −3\nОтвет: 3; −3\n", 3,
         "При D = 0 уравнение имеет один корень: x = −b/(2a).", Verdict::SlipThenRight},
        {"a root where D < 0", "x² + x + 1 = 0\nD = 1 − 4 = −3\nx = 1\n", 3,
         "При D < 0 уравнение не имеет корней.", Verdict::SlipThenRight},
        {"an extraneous root kept past the domain",
         "x/(x − 3) − 5/(x + 3) = 18/(x² − 9)\nОДЗ: x ≠ 3, x ≠ −3\n"
         "x(x + 3) − 5(x − 3) = 18\nx² − 2x − 3 = 0\nx₁ = −1, x₂ = 3\nОтвет: x₁ = −1; x₂ = 3\n",
         6, "x = 3 не входит в ОДЗ: при этом значении знаменатель x − 3 обращается в нуль.",
         Verdict::SlipThenRight},
        {"a domain without one of its values", "1/(x − 2) + 1/(x + 2) = 1\nОДЗ: x ≠ 2\n", 2,
         "В ОДЗ не указано x ≠ −2: при этом значении знаменатель x + 2 обращается в нуль.",
         Verdict::SlipThenRight},
        {"a root rejected that fits",
         "x⁴ − 10x² + 9 = 0\nПусть x² = t, t ≥ 0\nt² − 10t + 9 = 0\nt₁ = 1, t₂ = 9\n"
         "t = 1 — не удовлетворяет условию t ≥ 0\n",
         5, "t = 1 удовлетворяет условию, отбрасывать его нельзя.", Verdict::SlipThenRight},
        {"a wrong substitution", "x⁴ − 5x² + 4 = 0\nПусть x² = t\nt² − 5t − 4 = 0\n", 3,
         "Это уравнение не равносильно предыдущему.", Verdict::SlipThenRight},
        {"the inequality's sign not turned", "−x² + 5x − 6 > 0\nx² − 5x + 6 > 0\n", 2,
         "При умножении или делении обеих частей неравенства на отрицательное число знак "
         "неравенства меняется на противоположный.",
         Verdict::SlipThenRight},
        {"a strict inequality answered with its ends",
         "x² − 4x + 3 < 0\nx₁ = 1, x₂ = 3\nОтвет: x ∈ [1; 3]\n", 3,
         "Ответ не совпадает с решением: должно быть x ∈ (1; 3).", Verdict::SlipThenRight},
        {"a root missing from the answer",
         "x² − 7x + 10 = 0\nD = 49 − 40 = 9\nx₁ = 2\nx₂ = 5\nОтвет: 2\n", 5,
         "В ответе нет корня x = 5.", Verdict::SlipThenRight},
        {"Vieta's product with the wrong sign", "x² + x − 6 = 0\nx₁ + x₂ = −1, x₁ · x₂ = 6\n", 2,
         "По теореме Виета для этого уравнения x₁ + x₂ = −1, x₁ · x₂ = −6.",
         Verdict::SlipThenRight},
        {"a coefficient's sign", "x² − 5x + 6 = 0\na = 1, b = 5, c = 6\n", 2,
         "Коэффициент b неверный: для x² − 5x + 6 = 0 b = −5.", Verdict::SlipThenRight},
        {"± lost", "x² = 9\nx = 3\nОтвет: x = 3\n", 2, "Потерян корень x = −3.",
         Verdict::SlipThenRight},
        {"a wrong approximation", "x² − 2x − 4 = 0\nx₁ = 1 − √5 ≈ −1,42\n", 2,
         "Приближённое значение неверно: 1 − √5 ≈ −1,24.", Verdict::SlipThenRight},
        {"a number slipped where the roots did not change",
         "x² + 2 = 0\nx² = −3 — корней нет\nОтвет: корней нет\n", 2,
         "В преобразовании ошибка: это уравнение не получается из предыдущего, хотя ответ у них "
         "случайно совпал.",
         Verdict::SlipThenRight},
        {"the condition of the substitution", "x⁴ − 5x² + 4 = 0\nПусть x² = t, t > 0\n", 2,
         "Условие для t: t ≥ 0, так как x² не может быть отрицательным.", Verdict::SlipThenRight},
        {"a root put in and worked out wrongly", "x² − 6x + 5 = 0\nПри x = 1: 1² − 6 · 1 + 5 = 1\n",
         2, "1² − 6 · 1 + 5 = 1: должно быть 0.", Verdict::SlipThenRight},
        {"a square next to a number worked out wrongly", "x² − 6x + 5 = 0\n(x − 3)² = 9 − 5 = 5\n",
         2, "9 − 5 = 5: должно быть 4.", Verdict::SlipThenRight},
        {"an interval written backwards", "x² − 1 > 0\nОтвет: x ∈ (+∞; −1) ∪ (1; +∞)\n", 2,
         "Ответ так не записывают: в нём должны быть корни, промежутки, «корней нет» или «x — "
         "любое число».",
         Verdict::SlipThenRight},
        {"two mistakes", "x² − 5x + 6 = 0\nD = 25 − 24 = 2\nx₁ = 2, x₂ = 4\nОтвет: 2; 4\n", 2,
         "25 − 24 = 2: должно быть 1.", Verdict::Wrong},
    };
    for (const MistakeCase& c : cases) {
        // Every case fails at the same source location, so the trace is what tells the cases
        // apart.
        SCOPED_TRACE(c.what);
        const Report report = Checked(c.solution);
        // EXPECT rather than ASSERT, so a wrong line number still lets the reason and the verdict
        // be compared; the ASSERT below must stop the case before firstWrong is dereferenced.
        EXPECT_EQ(FirstWrongLine(report), c.wrongLine);
        ASSERT_TRUE(report.firstWrong);
        // Only the first sentence is compared here; further sentences, such as the one naming the
        // divisor, are tested separately.
        const auto& reasons = report.lines[*report.firstWrong].explanation;
        ASSERT_FALSE(reasons.empty());
        EXPECT_EQ(reasons.front(), c.reason);
        // verdictText is streamed so a mismatch shows the checker's wording as well as the enum.
        EXPECT_EQ(report.verdict, c.verdict) << report.verdictText;
    }
}

// The reason that goes with a lost root: what the pupil divided by.
TEST(PupilMistakes, DividingByTheUnknownIsNamed) {
    // Same slip as the first table case without an answer line: exactly two sentences are
    // expected, the lost root and then the reason naming what was divided by.
    const Report report = Checked("x² = 5x\nx = 5\n");
    ASSERT_TRUE(report.firstWrong);
    const auto& reasons = report.lines[*report.firstWrong].explanation;
    ASSERT_EQ(reasons.size(), 2u);
    EXPECT_EQ(reasons[1], "Делить обе части на x нельзя, x может быть равен нулю.");
    // Dividing by a factor x − 1 gives a different wording that names the expression; back()
    // checks the last sentence without fixing how many there are.
    const Report factor = Checked("(x − 1)(x + 2) = 4(x − 1)\nx + 2 = 4\n");
    ASSERT_TRUE(factor.firstWrong);
    EXPECT_EQ(factor.lines[*factor.firstWrong].explanation.back(),
              "Делить обе части на x − 1 нельзя: x может быть таким, что x − 1 = 0.");
}

// Correct solutions in many styles, such as coefficients, D₁, substitution with and without t ≥ 0,
// a domain with a rejected root, intervals, "no roots" and "any number", must each check clean.
TEST(PupilMistakes, RightSolutionsHaveNoCross) {
    const std::string solutions[] = {
        "x² − 5x + 6 = 0\na = 1, b = −5, c = 6\nD = b² − 4ac = (−5)² − 4 · 1 · 6 = 25 − 24 = 1\n"
        "D > 0, значит, уравнение имеет два корня.\nx₁ = (5 − 1)/(2 · 1) = 4/2 = 2\n"
        "x₂ = (5 + 1)/2 = 3\nОтвет: x₁ = 2; x₂ = 3\n",
        "Решите уравнение x² = 5x\nx² − 5x = 0\nx(x − 5) = 0\nx = 0 или x − 5 = 0\nx = 5\n"
        "Ответ: 0; 5\n",
        "x² − 2x − 4 = 0\nD₁ = 1 + 4 = 5\nx₁,₂ = 1 ± √5\nx₁ = 1 − √5 ≈ −1,24\nОтвет: 1 ± √5\n",
        "x⁴ − 10x² + 9 = 0\nПусть x² = t, t ≥ 0\nt² − 10t + 9 = 0\nt₁ = 1, t₂ = 9\n"
        "Вернёмся к замене:\nx² = 1 или x² = 9\nx = ±1 или x = ±3\nОтвет: −3; −1; 1; 3\n",
        "1/(x − 2) + 1/(x + 2) = 1\nОДЗ: x ≠ 2, x ≠ −2\nx + 2 + x − 2 = x² − 4\nx² − 2x − 4 = 0\n"
        "x = 1 ± √5\nОтвет: x = 1 ± √5\n",
        "x²/(x − 3) = 9/(x − 3)\nОДЗ: x ≠ 3\nx² = 9\nx = ±3\nx = 3 — не входит в ОДЗ\n"
        "Ответ: x = −3\n",
        "x² − 4x ≤ −3\nx² − 4x + 3 ≤ 0\nНайдём нули функции: x² − 4x + 3 = 0\nx₁ = 1, x₂ = 3\n"
        "Ответ: x ∈ [1; 3]\n",
        "(x − 2)/(x + 3) ≥ 0\nx = 2, x = −3\nОтвет: x ∈ (−∞; −3) ∪ [2; +∞)\n",
        "x² + 1 = 0\nx² = −1 — корней нет\nОтвет: корней нет\n",
        "2x − 4 = 0\n2x = 4\nx = 2\nОтвет: x = 2\n",
        "0 · x = 0\nОтвет: x — любое число\n",
        "(x − 5)² > 0\nОтвет: x ≠ 5\n",
        "x⁴ − 5x² + 4 = 0\nt² − 5t + 4 = 0\nt₁ = 1, t₂ = 4\nx² = 1 или x² = 4\nОтвет: ±1; ±2\n",
        "x² − 6x + 5 = 0\n(x − 3)² = 9 − 5 = 4\nx − 3 = ±2\nx₁ = 1, x₂ = 5\nПри x = 1: 1² − 6 · 1 "
        "+ 5 = 0\n"
        "Ответ: 1; 5\n",
    };
    for (const std::string& s : solutions) {
        SCOPED_TRACE(s);
        const Report report = Checked(s);
        // The streamed message is built only when the expectation fails, so firstWrong is set
        // there; value_or(0) only avoids throwing inside the expression.
        EXPECT_FALSE(report.firstWrong)
            << report.lines[report.firstWrong.value_or(0)].text << ": "
            << (report.firstWrong && !report.lines[*report.firstWrong].explanation.empty()
                    ? report.lines[*report.firstWrong].explanation.front()
                    : "");
        EXPECT_EQ(report.verdict, Verdict::Right) << report.verdictText;
        // Beyond the enum, the exact verdict sentence for a fully right solution is pinned.
        EXPECT_EQ(report.verdictText, "Решение верное.");
    }
}

// Words are not judged, and a solution without an answer says so.
TEST(PupilMistakes, WordsAndAMissingAnswer) {
    // Four text lines give three report lines because the task is excluded: "Решение:" is not
    // judged, both equations are Right, and with no "Ответ:" line the verdict is NoAnswer.
    const Report report = Checked("x² − 9 = 0\nРешение:\nx² = 9\nx = ±3\n");
    ASSERT_EQ(report.lines.size(), 3u);
    EXPECT_EQ(report.lines[0].mark, Mark::NotJudged);
    EXPECT_EQ(report.lines[1].mark, Mark::Right);
    EXPECT_EQ(report.lines[2].mark, Mark::Right);
    EXPECT_EQ(report.verdict, Verdict::NoAnswer);
    EXPECT_EQ(report.verdictText, "Все проверенные строки верны, но ответ не записан.");
}

// The verdict of one wrong line says the later lines are right only when some later line was
// checked; an answer that names no letter beside its numbers is not read as one.
TEST(PupilMistakes, TheVerdictOfOneSlipSaysOnlyWhatWasChecked) {
    // Each case pairs a solution with its exact verdict sentence, and every one expects
    // SlipThenRight. The "later steps right" clause appears only when checked lines follow the
    // slip, and the missing-answer clause is added when there is no answer.
    const struct {
        const char* solution;
        const char* verdict;
    } cases[] = {
        {"−x² + 5x − 6 > 0\nx² − 5x + 6 > 0\nx₁ = 2, x₂ = 3\nОтвет: x ∈ (−∞; 2) ∪ (3; +∞)\n",
         "Ошибка в строке 2; дальнейшие шаги выполнены верно с учётом ошибки."},
        {"−x² + 5x − 6 > 0\nx² − 5x + 6 > 0\nx₁ = 2, x₂ = 3\n",
         "Ошибка в строке 2; дальнейшие шаги выполнены верно с учётом ошибки, но ответ не "
         "записан."},
        {"x² − 4x + 3 < 0\nx₁ = 1, x₂ = 3\nОтвет: x ∈ [1; 3]\n", "Ошибка в строке 3."},
        {"x² − 4x + 3 < 0\nx₁ = 1, x₂ = 3\nОтвет: 3 < 0\n", "Ошибка в строке 3."},
        {"x² − 4x + 3 < 0\nx₁ = 1, x₂ = 3\nОтвет: x < 3 < 5\n", "Ошибка в строке 3."},
        {"x² − 6x + 5 = 0\nD = 36 − 20 = 14\n", "Ошибка в строке 2, и ответ не записан."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.solution);
        const Report report = Checked(c.solution);
        EXPECT_EQ(report.verdict, Verdict::SlipThenRight);
        EXPECT_EQ(report.verdictText, c.verdict);
    }
    // Repeats the fourth case to pin its reason: "3 < 0" with no letter is rejected as a malformed
    // answer, not judged as a false inequality.
    const Report noLetter = Checked("x² − 4x + 3 < 0\nx₁ = 1, x₂ = 3\nОтвет: 3 < 0\n");
    ASSERT_TRUE(noLetter.firstWrong);
    EXPECT_EQ(noLetter.lines[*noLetter.firstWrong].explanation.front(),
              "Ответ так не записывают: в нём должны быть корни, промежутки, «корней нет» или «x — "
              "любое число».");
}

TEST(PupilMistakes, WhatCannotBeChecked) {
    // Empty text and text of blank or whitespace-only lines both give an error.
    EXPECT_TRUE(CheckSolution("").error);
    EXPECT_TRUE(CheckSolution("\n  \n").error);
    // A first line of words alone gives an error whose message begins with the "condition not
    // read" sentence; starts_with is std::string's C++20 member.
    const CheckResult words = CheckSolution("Решение задачи\nx = 2\n");
    ASSERT_TRUE(words.error);
    EXPECT_TRUE(words.error->message.starts_with("Условие не прочитано. ")) << words.error->message;
    // A task line with leading words and a colon, and a power typed as "^2", is read without
    // error.
    EXPECT_FALSE(CheckSolution("Решите уравнение: x^2 = 4\nx = ±2\n").error);
}

TEST(PupilMistakes, SolutionsSplitAtBlankLines) {
    // Leading, trailing and repeated blank lines, including one holding only a space, separate
    // solutions and are dropped; each part keeps its lines' newlines, and a line repeated inside a
    // part stays.
    const auto parts = SplitSolutions("\n\nx = 1\nx = 1\n\n \n2x = 4\nx = 2\n\n");
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0], "x = 1\nx = 1\n");
    EXPECT_EQ(parts[1], "2x = 4\nx = 2\n");
}

}  // namespace
}  // namespace morvela::check
