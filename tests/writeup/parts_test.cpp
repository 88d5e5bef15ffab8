// Each optional part switched on alone: its titled section, line by line, in the notation of the
// model solution, naming the roots x₁ < x₂ as the rest of the page does; a part that does not fit
// the equation writes nothing; and the answer says «действительных корней нет» once complex roots
// are shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "solver/texts.h"
#include "solver/writeup/render/plain_text.h"
#include "solver/writeup/typed_equation.h"

namespace morvela::writeup {
namespace {

std::vector<std::string> TextLines(std::string_view text, const WriteupOptions& options) {
    auto typed = ComposeTypedEquation(text, options);
    std::vector<std::string> lines;
    if (const auto* solution = std::get_if<TypedSolution>(&typed)) {
        for (const Line& line : solution->solution.lines) {
            lines.push_back(LinearText(line.runs));
        }
    } else {
        ADD_FAILURE() << "«" << text << "» was not read";
    }
    return lines;
}

WriteupOptions Only(bool WriteupOptions::*part) {
    WriteupOptions options;
    options.graph = false;
    options.*part = true;
    return options;
}

// The lines the part adds to the model solution: those of the page with it that the page
// without it does not have, in order (the complex roots' own answer among them).
std::vector<std::string> Section(std::string_view text, bool WriteupOptions::*part) {
    WriteupOptions none;
    none.graph = false;
    std::vector<std::string> without = TextLines(text, none);
    if (part == &WriteupOptions::complexRoots && !without.empty() &&
        without.back() == texts::kAnswerNoRoots) {
        without.pop_back();  // the part answers «действительных корней нет» instead
    }
    const std::vector<std::string> with = TextLines(text, Only(part));
    std::vector<std::string> added;
    std::size_t i = 0;
    for (const std::string& line : with) {
        if (i < without.size() && line == without[i]) {
            ++i;
        } else {
            added.push_back(line);
        }
    }
    EXPECT_EQ(i, without.size()) << "the part changed the model solution";
    return added;
}

struct PartCase {
    bool WriteupOptions::*part;
    const char* text;
    std::vector<std::string> section;
};

const PartCase kParts[] = {
    {&WriteupOptions::secondFormula,
     "x^2 + 2x - 15 = 0",
     {"Второй способ (b чётное):", "k = b/2 = 1", "D₁ = k² − ac = 1² − 1 · (−15) = 1 + 15 = 16",
      "x₁ = (−k − √D₁)/a = −1 − 4 = −5", "x₂ = (−k + √D₁)/a = −1 + 4 = 3"}},
    {&WriteupOptions::secondFormula,
     "3x^2 + 2x - 1 = 0",
     {"Второй способ (b чётное):", "k = b/2 = 1", "D₁ = k² − ac = 1² − 3 · (−1) = 1 + 3 = 4",
      "x₁ = (−k − √D₁)/a = (−1 − 2)/3 = −3/3 = −1", "x₂ = (−k + √D₁)/a = (−1 + 2)/3 = 1/3"}},
    {&WriteupOptions::secondFormula,
     "4x^2 + 4x - 1 = 0",
     {"Второй способ (b чётное):", "k = b/2 = 2", "D₁ = k² − ac = 2² − 4 · (−1) = 4 + 4 = 8",
      "x₁ = (−k − √D₁)/a = (−2 − √8)/4 = (−2 − 2√2)/4 = (−1 − √2)/2",
      "x₂ = (−k + √D₁)/a = (−2 + √8)/4 = (−2 + 2√2)/4 = (√2 − 1)/2"}},
    {&WriteupOptions::secondFormula,
     "x^2 - 6x + 9 = 0",
     {"Второй способ (b чётное):", "k = b/2 = −3", "D₁ = k² − ac = (−3)² − 1 · 9 = 9 − 9 = 0",
      "x = −k/a = 3"}},
    {&WriteupOptions::secondFormula,
     "x^2 - 2x + 5 = 0",
     {"Второй способ (b чётное):", "k = b/2 = −1", "D₁ = k² − ac = (−1)² − 1 · 5 = 1 − 5 = −4",
      "D₁ < 0, корней нет."}},
    {&WriteupOptions::secondFormula, "2x^2 - 3x + 1 = 0", {}},
    {&WriteupOptions::vietaGuess,
     "x^2 + 2x - 15 = 0",
     {"Подбор корней по теореме, обратной теореме Виета:",
      "x₁ + x₂ = −2, x₁ · x₂ = −15, подходят x₁ = −5, x₂ = 3"}},
    // A double root is one number: never «3 и 3».
    {&WriteupOptions::vietaGuess,
     "x^2 - 6x + 9 = 0",
     {"Подбор корней по теореме, обратной теореме Виета:",
      "x₁ + x₂ = 6, x₁ · x₂ = 9, подходят x₁ = x₂ = 3"}},
    {&WriteupOptions::vietaGuess, "x^2 - x - 1 = 0", {}},
    {&WriteupOptions::vietaGuess, "2x^2 - 3x + 1 = 0", {}},
    // The numbers go into the sum with their brackets; the roots are not renamed.
    {&WriteupOptions::coefficientShortcuts,
     "2x^2 - 3x + 1 = 0",
     {"По свойству коэффициентов:",
      "a + b + c = 2 + (−3) + 1 = 0, значит, один из корней равен 1, другой равен c/a = 1/2."}},
    {&WriteupOptions::coefficientShortcuts,
     "3x^2 + 2x - 1 = 0",
     {"По свойству коэффициентов:",
      "a − b + c = 3 − 2 + (−1) = 0, значит, один из корней равен −1, другой равен −c/a = 1/3."}},
    {&WriteupOptions::coefficientShortcuts, "x^2 + 2x - 15 = 0", {}},
    {&WriteupOptions::completingSquare,
     "2x^2 - 3x + 1 = 0",
     {"Выделение полного квадрата:", "Разделим обе части уравнения на 2: x² − 3x/2 + 1/2 = 0",
      "x² − 2x · 3/4 + (3/4)² − (3/4)² + 1/2 = 0", "(x − 3/4)² − 9/16 + 1/2 = 0",
      "(x − 3/4)² = 9/16 − 1/2 = 1/16", "x − 3/4 = ±1/4", "x₁ = 3/4 − 1/4 = 1/2",
      "x₂ = 3/4 + 1/4 = 1"}},
    {&WriteupOptions::completingSquare,
     "3x^2 + 2x - 4 = 0",
     {"Выделение полного квадрата:", "Разделим обе части уравнения на 3: x² + 2x/3 − 4/3 = 0",
      "x² + 2x · 1/3 + (1/3)² − (1/3)² − 4/3 = 0", "(x + 1/3)² − 1/9 − 4/3 = 0",
      "(x + 1/3)² = 1/9 + 4/3 = 13/9", "x + 1/3 = ±√(13/9) = ±√13/3",
      "x = −1/3 ± √13/3 = (−1 ± √13)/3"}},
    {&WriteupOptions::completingSquare,
     "x^2 - 6x + 9 = 0",
     {"Выделение полного квадрата:", "x² − 2x · 3 + 3² − 3² + 9 = 0", "(x − 3)² − 9 + 9 = 0",
      "(x − 3)² = 9 − 9 = 0", "x − 3 = 0", "x = 3"}},
    {&WriteupOptions::completingSquare,
     "x^2 - 2x + 5 = 0",
     {"Выделение полного квадрата:", "x² − 2x · 1 + 1² − 1² + 5 = 0", "(x − 1)² − 1 + 5 = 0",
      "(x − 1)² = 1 − 5 = −4",
      "−4 < 0, а квадрат числа не может быть отрицательным, значит, корней нет."}},
    {&WriteupOptions::vietaCheck,
     "2x^2 - 3x + 1 = 0",
     {"Проверка по теореме Виета:", "x₁ + x₂ = 1/2 + 1 = 3/2; −b/a = 3/2 — верно",
      "x₁ · x₂ = 1/2 · 1 = 1/2; c/a = 1/2 — верно"}},
    // A double root: «x₁ = x₂ = 3», never «3 + 3».
    {&WriteupOptions::vietaCheck,
     "x^2 - 6x + 9 = 0",
     {"Проверка по теореме Виета:", "x₁ = x₂ = 3", "x₁ + x₂ = 2 · 3 = 6; −b/a = 6 — верно",
      "x₁ · x₂ = 3² = 9; c/a = 9 — верно"}},
    {&WriteupOptions::vietaCheck,
     "3x^2 + 2x - 4 = 0",
     {"Проверка по теореме Виета:",
      "x₁ + x₂ = (−1 − √13)/3 + (√13 − 1)/3 = −2/3; −b/a = −2/3 — верно",
      "x₁ · x₂ = (−1 − √13)/3 · (√13 − 1)/3 = (1 − 13)/9 = −12/9 = −4/3; c/a = −4/3 — верно"}},
    {&WriteupOptions::vietaCheck,
     "x^2 - 2 = 0",
     {"Проверка по теореме Виета:", "x₁ + x₂ = −√2 + √2 = 0; −b/a = 0 — верно",
      "x₁ · x₂ = −√2 · √2 = −2; c/a = −2 — верно"}},
    {&WriteupOptions::vietaCheck, "x^2 + 4 = 0", {}},
    // At x = 0 the signs stay: «0 − 0», «−0 + 0».
    {&WriteupOptions::substitutionCheck,
     "−x² + 7x = 0",
     {"Проверка подстановкой:", "При x = 0: −0² + 7 · 0 = 0", "−0 + 0 = 0", "0 = 0 — верно",
      "При x = 7: −7² + 7 · 7 = 0", "−49 + 49 = 0", "0 = 0 — верно"}},
    {&WriteupOptions::substitutionCheck,
     "5x^2 - 3x = 0",
     {"Проверка подстановкой:", "При x = 0: 5 · 0² − 3 · 0 = 0", "0 − 0 = 0", "0 = 0 — верно",
      "При x = 3/5: 5 · (3/5)² − 3 · 3/5 = 0", "9/5 − 9/5 = 0", "0 = 0 — верно"}},
    {&WriteupOptions::substitutionCheck,
     "(x − 1)(x + 3) = 12",
     {"Проверка подстановкой:", "При x = −5: (−5 − 1)(−5 + 3) = 12", "−6 · (−2) = 12",
      "12 = 12 — верно", "При x = 3: (3 − 1)(3 + 3) = 12", "2 · 6 = 12", "12 = 12 — верно"}},
    // One form per line: the pupil's decimals and fractions restated as decimals.
    {&WriteupOptions::substitutionCheck,
     "x(x + 2,5)/3 = 1/2",
     {"Проверка подстановкой:", "При x = −3: (−3 · (−3 + 2,5))/3 = 0,5", "(−3 · (−0,5))/3 = 0,5",
      "0,5 = 0,5 — верно", "При x = 0,5: (0,5 · (0,5 + 2,5))/3 = 0,5", "(0,5 · 3)/3 = 0,5",
      "0,5 = 0,5 — верно"}},
    // ... or as fractions, where a root has no decimal form.
    {&WriteupOptions::substitutionCheck,
     "0,25x² − x/12 = 1/6",
     {"Проверка подстановкой:", "При x = −2/3: 1/4 · (−2/3)² − (−2/3)/12 = 1/6", "1/9 + 1/18 = 1/6",
      "1/6 = 1/6 — верно", "При x = 1: 1/4 · 1² − 1/12 = 1/6", "1/4 − 1/12 = 1/6",
      "1/6 = 1/6 — верно"}},
    // Pages that reduce to quadratics check their answer in the equation as written: a
    // biquadratic, a product, a fractional equation (the root left after its ОДЗ, a sign of its
    // own bracketed after the bar's).
    {&WriteupOptions::substitutionCheck,
     "x^4 - 10x^2 + 9 = 0",
     {"Проверка подстановкой:", "При x = −1: (−1)⁴ − 10 · (−1)² + 9 = 0", "1 − 10 + 9 = 0",
      "0 = 0 — верно", "При x = 1: 1⁴ − 10 · 1² + 9 = 0", "1 − 10 + 9 = 0", "0 = 0 — верно",
      "При x = −3: (−3)⁴ − 10 · (−3)² + 9 = 0", "81 − 90 + 9 = 0", "0 = 0 — верно",
      "При x = 3: 3⁴ − 10 · 3² + 9 = 0", "81 − 90 + 9 = 0", "0 = 0 — верно"}},
    {&WriteupOptions::substitutionCheck,
     "x/(x-3) - 5/(x+3) = 18/(x^2-9)",
     {"Проверка подстановкой:", "При x = −1: (−1)/(−1 − 3) − 5/(−1 + 3) = 18/((−1)² − 9)",
      "(−1)/(−4) − 5/2 = 18/(−8)", "1/4 − 5/2 = −9/4", "−9/4 = −9/4 — верно"}},
    {&WriteupOptions::substitutionCheck, "x^4 - 5x^2 + 2 = 0", {}},
    // Irrational roots are Vieta's to check: no heading followed by a refusal.
    {&WriteupOptions::substitutionCheck, "3x^2 + 2x - 4 = 0", {}},
    {&WriteupOptions::complexRoots,
     "x^2 - 2x + 5 = 0",
     {"Комплексные корни:", "√D = 4i", "x = (2 ± 4i)/(2 · 1) = 1 ± 2i"}},
    // No root of a negative number is written.
    {&WriteupOptions::complexRoots, "x^2 + 4 = 0", {"Комплексные корни:", "x = ±2i"}},
    {&WriteupOptions::complexRoots,
     "3x^2 + 5 = 0",
     {"Комплексные корни:", "x = ±i√(5/3) = ±i√15/3"}},
    {&WriteupOptions::complexRoots,
     "3x^2 + x + 1 = 0",
     {"Комплексные корни:", "√D = i√11", "x = (−1 ± i√11)/(2 · 3) = (−1 ± i√11)/6"}},
    {&WriteupOptions::complexRoots,
     "x^2 + 4x + 12 = 0",
     {"Комплексные корни:", "√D = 4i√2", "x = (−4 ± 4i√2)/(2 · 1) = −2 ± 2i√2"}},
    {&WriteupOptions::complexRoots, "x^2 - 4 = 0", {}},
};

TEST(OptionalParts, EachAloneWritesItsSection) {
    for (const PartCase& c : kParts) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> section = Section(c.text, c.part);
        // The answer is the model solution's, but for the complex roots' own.
        if (c.part == &WriteupOptions::complexRoots && !section.empty()) {
            ASSERT_EQ(section.back(), texts::kAnswerNoRealRoots);
            section.pop_back();
        }
        EXPECT_EQ(section, c.section);
    }
}

// With every part on, a page names x₁ and x₂ as its model solution does: wherever a section
// writes «x₁ = v» or «x₂ = v» as its last step, v is the same root.
TEST(OptionalParts, NoSectionRenamesTheRoots) {
    WriteupOptions all = WriteupOptions::All();
    all.graph = false;
    for (const char* text : {"2x^2 - 3x + 1 = 0", "3x^2 + 2x - 1 = 0", "x^2 + 2x - 15 = 0",
                             "6x^2 - 5x + 1 = 0", "x^2 - 4x = 0"}) {
        SCOPED_TRACE(text);
        const std::vector<std::string> lines = TextLines(text, all);
        std::string first[2];
        for (const std::string& line : lines) {
            for (int i = 0; i < 2; ++i) {
                const std::string name = i == 0 ? "x₁ = " : "x₂ = ";
                if (!line.starts_with(name) || line.find(',') != std::string::npos) {
                    continue;
                }
                const std::string value = line.substr(line.rfind(" = ") + 3);
                if (first[i].empty()) {
                    first[i] = value;
                }
                EXPECT_EQ(value, first[i]) << line;
            }
        }
        EXPECT_FALSE(first[0].empty());
    }
}

}  // namespace
}  // namespace morvela::writeup
