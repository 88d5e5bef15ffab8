// The write-up without a sheet (exact coefficients of any size, an equation as the pupil wrote
// it), and the properties every write-up keeps: every part agrees with the roots found (a part
// that disagrees throws, and the write-up is then marked not exact), and the check by
// substitution holds exactly for every rational root.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "solver/equation/reader.h"
#include "solver/solve_command.h"
#include "solver/writeup/compose.h"
#include "solver/writeup/plain_text.h"

namespace morvela::writeup {
namespace {

WriteupOptions Everything() {
    WriteupOptions options;
    options.completingSquare = true;
    options.complexRoots = true;
    return options;
}

BigRational Q(std::string_view text) {
    return *ReadExact(text);
}

std::vector<std::string> LinesOf(const WorkedSolution& solution) {
    std::vector<std::string> lines;
    for (const Line& line : solution.lines) {
        lines.push_back(LinearText(line.runs));
    }
    return lines;
}

TEST(ComposeExactSolution, WholeTextsWithoutASheet) {
    struct Case {
        const char *a, *b, *c;
        const char* text;
    };
    const Case cases[] = {
        {"1/2", "1/3", "-1", R"(x²/2 + x/3 - 1 = 0
Умножим обе части уравнения на 6: 3x² + 2x - 6 = 0
D = 2² - 4 · 3 · (-6) = 4 + 72 = 76
D > 0, уравнение имеет два корня.
x = (-2 ± √76)/6 = (-2 ± 2√19)/6 = (-1 ± √19)/3
x₁ = (-1 - √19)/3 ≈ -1,7863
x₂ = (-1 + √19)/3 ≈ 1,119633
Проверка по теореме Виета:
x₁ + x₂ = (-1 - √19)/3 + (-1 + √19)/3 = -2/3; -b/a = -2/3 — верно
x₁ · x₂ = (-1 - √19)/3 · (-1 + √19)/3 = (1 - 19)/9 = -18/9 = -2; c/a = -2 — верно
Иррациональные корни подстановкой не проверяем: их проверка — по теореме Виета.
Ответ: x₁ = (-1 - √19)/3; x₂ = (-1 + √19)/3
Вершина параболы (-1/3; -19/18), ось симметрии x = -1/3.
Ветви параболы направлены вверх, так как a > 0.
)"},
        {"4", "6", "0", R"(4x² + 6x = 0
Неполное квадратное уравнение.
x(4x + 6) = 0
x = 0 или 4x + 6 = 0
x₁ = -6/4 = -3/2
x₂ = 0
Проверка по теореме Виета:
x₁ + x₂ = -3/2 + 0 = -3/2; -b/a = -3/2 — верно
x₁ · x₂ = -3/2 · 0 = 0; c/a = 0 — верно
Проверка подстановкой:
При x = -1,5: 4 · (-1,5)² + 6 · (-1,5) = 0
9 - 9 = 0
0 = 0 — верно
При x = 0: 4 · 0² + 6 · 0 = 0
0 + 0 = 0
0 = 0 — верно
Ответ: x₁ = -1,5; x₂ = 0
Вершина параболы (-0,75; -2,25), ось симметрии x = -0,75.
Ветви параболы направлены вверх, так как a > 0.
)"},
        {"2", "0", "8", R"(2x² + 8 = 0
Неполное квадратное уравнение.
2x² = -8
x² = -8/2 = -4
Уравнение не имеет корней.
Ответ: корней нет
Вершина параболы (0; 8), ось симметрии x = 0.
Ветви параболы направлены вверх, так как a > 0.
)"},
        {"-3", "0", "0", R"(-3x² = 0
Неполное квадратное уравнение.
x² = 0
x = 0
Проверка по теореме Виета:
x₁ + x₂ = 0 + 0 = 0; -b/a = 0 — верно
x₁ · x₂ = 0 · 0 = 0; c/a = 0 — верно
Проверка подстановкой:
При x = 0: -3 · 0² = 0
0 = 0 — верно
Ответ: x = 0
Вершина параболы (0; 0), ось симметрии x = 0.
Ветви параболы направлены вниз, так как a < 0.
)"},
        {"1/3", "0", "-3", R"(x²/3 - 3 = 0
Неполное квадратное уравнение.
Умножим обе части уравнения на 3: x² - 9 = 0
x² = 9
x = ±√9 = ±3
x₁ = -3
x₂ = 3
Проверка по теореме Виета:
x₁ + x₂ = -3 + 3 = 0; -b/a = 0 — верно
x₁ · x₂ = -3 · 3 = -9; c/a = -9 — верно
Проверка подстановкой:
При x = -3: 1/3 · (-3)² - 3 = 0
3 - 3 = 0
0 = 0 — верно
При x = 3: 1/3 · 3² - 3 = 0
3 - 3 = 0
0 = 0 — верно
Ответ: x₁ = -3; x₂ = 3
Вершина параболы (0; -3), ось симметрии x = 0.
Ветви параболы направлены вверх, так как a > 0.
)"},
        // Far past single precision: every method at full length.
        {"1", "-100000000000000000001", "100000000000000000000",
         R"(x² - 100000000000000000001x + 100000000000000000000 = 0
D = (-100000000000000000001)² - 4 · 1 · 100000000000000000000 = 10000000000000000000200000000000000000001 + (-400000000000000000000) = 9999999999999999999800000000000000000001
D > 0, уравнение имеет два корня.
x₁ = (100000000000000000001 - 99999999999999999999)/2 = 2/2 = 1
x₂ = (100000000000000000001 + 99999999999999999999)/2 = 200000000000000000000/2 = 100000000000000000000
Подбор корней по теореме, обратной теореме Виета:
x₁ + x₂ = 100000000000000000001, x₁ · x₂ = 100000000000000000000, подходят 1 и 100000000000000000000
По свойству коэффициентов:
a + b + c = 1 + (-100000000000000000001) + 100000000000000000000 = 0, значит x₁ = 1, x₂ = c/a = 100000000000000000000
Проверка по теореме Виета:
x₁ + x₂ = 1 + 100000000000000000000 = 100000000000000000001; -b/a = 100000000000000000001 — верно
x₁ · x₂ = 1 · 100000000000000000000 = 100000000000000000000; c/a = 100000000000000000000 — верно
Проверка подстановкой:
При x = 1: 1² - 100000000000000000001 · 1 + 100000000000000000000 = 0
1 - 100000000000000000001 + 100000000000000000000 = 0
0 = 0 — верно
При x = 100000000000000000000: 100000000000000000000² - 100000000000000000001 · 100000000000000000000 + 100000000000000000000 = 0
10000000000000000000000000000000000000000 - 10000000000000000000100000000000000000000 + 100000000000000000000 = 0
0 = 0 — верно
Ответ: x₁ = 1; x₂ = 100000000000000000000
Вершина параболы (50000000000000000000,5; -2499999999999999999950000000000000000000,25), ось симметрии x = 50000000000000000000,5.
Ветви параболы направлены вверх, так как a > 0.
)"},
    };
    for (const Case& c : cases) {
        WorkedSolution solution = ComposeExactSolution(Q(c.a), Q(c.b), Q(c.c), WriteupOptions{});
        EXPECT_TRUE(solution.exact);
        EXPECT_EQ(RenderPlainText(solution), c.text) << c.a << " " << c.b << " " << c.c;
        EXPECT_EQ(solution.lines.front().role, LineRole::Equation);
    }
}

TEST(ComposeExactSolution, NoLinesForALinearEquation) {
    WorkedSolution solution = ComposeExactSolution(0, 2, -3, WriteupOptions{});
    EXPECT_TRUE(solution.lines.empty());
    EXPECT_FALSE(solution.exact);
}

// At the cap every root is still exact; past it the write-up is one note, whatever the size.
TEST(ComposeExactSolution, AtAndPastTheCap) {
    const BigInt nines(std::string(kMaxExactDigits, '9'));  // the largest whole number at the cap
    const BigInt root = nines / 7;
    // (x − root)(x + 2) = x² + (2 − root)x − 2root: whole roots of 1,000 digits.
    WorkedSolution atCap = ComposeExactSolution(1, BigRational(BigInt(2 - root)),
                                                BigRational(BigInt(-2 * root)), Everything());
    ASSERT_TRUE(atCap.exact);
    std::vector<std::string> lines = LinesOf(atCap);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[lines.size() - 4], "Ответ: x₁ = -2; x₂ = " + root.str());
    EXPECT_TRUE(lines[lines.size() - 3].starts_with("Вершина параболы ("));
    // Irrational roots of an equation at the cap: the radical is as long as the discriminant.
    WorkedSolution irrational =
        ComposeExactSolution(BigRational(nines), BigRational(nines), -1, Everything());
    EXPECT_TRUE(irrational.exact);

    for (const BigRational& past :
         {BigRational(BigInt(nines * 10 + 9)), BigRational(BigInt(1), BigInt(nines * 100)),
          BigRational(boost::multiprecision::pow(BigInt(10), 100000))}) {
        WorkedSolution solution = ComposeExactSolution(1, past, -1, Everything());
        EXPECT_FALSE(solution.exact);
        EXPECT_EQ(LinesOf(solution), std::vector<std::string>{"Числа слишком велики для точного "
                                                              "счёта: решение не записано."});
    }
    // Each coefficient is within the cap, but clearing the denominator passes it.
    EXPECT_FALSE(ComposeExactSolution(BigRational(nines), BigRational(BigInt(1), BigInt(nines - 2)),
                                      1, Everything())
                     .exact);
}

equation::Reading Read(std::string_view text) {
    auto result = equation::ReadEquation(text);
    if (const auto* error = std::get_if<equation::ReadError>(&result)) {
        ADD_FAILURE() << text << ": " << error->message;
        return {};
    }
    return std::get<equation::Reading>(result);
}

// The substitution goes into the equation as the pupil wrote it: its brackets worked out first,
// then its terms, then both sides.
TEST(ComposeExactSolution, SubstitutionIntoTheEquationAsWritten) {
    struct Case {
        const char* text;
        const char* check;  // the lines after «Проверка подстановкой:»
    };
    const Case cases[] = {
        {"(x − 1)(x + 3) = 12", R"(При x = -5: (-5 - 1)(-5 + 3) = 12
(-6) · (-2) = 12
12 = 12 — верно
При x = 3: (3 - 1)(3 + 3) = 12
2 · 6 = 12
12 = 12 — верно
)"},
        {"x² − 9x = −18", R"(При x = 3: 3² - 9 · 3 = -18
9 - 27 = -18
-18 = -18 — верно
При x = 6: 6² - 9 · 6 = -18
36 - 54 = -18
-18 = -18 — верно
)"},
        {"2x(x - 1) = 3 - x", R"(При x = -1: 2 · (-1)(-1 - 1) = 3 - (-1)
2 · (-1) · (-2) = 3 - (-1)
4 = 3 + 1
4 = 4 — верно
При x = 1,5: 2 · 1,5(1,5 - 1) = 3 - 1,5
2 · 1,5 · 0,5 = 3 - 1,5
1,5 = 3 - 1,5
1,5 = 1,5 — верно
)"},
        {"(x + 2)² = 0", R"(При x = -2: (-2 + 2)² = 0
0² = 0
0 = 0 — верно
)"},
        {"0,5х2 – 8 = 3x", R"(При x = -2: 0,5 · (-2)² - 8 = 3 · (-2)
2 - 8 = -6
-6 = -6 — верно
При x = 8: 0,5 · 8² - 8 = 3 · 8
32 - 8 = 24
24 = 24 — верно
)"},
    };
    for (const Case& c : cases) {
        equation::Reading reading = Read(c.text);
        WorkedSolution solution =
            ComposeExactSolution(reading.a, reading.b, reading.c, Everything(), &reading.equation);
        ASSERT_TRUE(solution.exact) << c.text;
        std::string check;
        bool inside = false;
        for (const Line& line : solution.lines) {
            if (inside && line.role != LineRole::Step) {
                break;
            }
            if (inside) {
                check += LinearText(line.runs) + "\n";
            }
            inside = inside || LinearText(line.runs) == "Проверка подстановкой:";
        }
        EXPECT_EQ(check, c.check) << c.text;
    }
}

// A tree that is not the equation of the coefficients fails its check: the write-up then says
// the numbers could not be worked out exactly rather than print «верно» under a false equality.
TEST(ComposeExactSolution, AWrittenEquationWithOtherRootsFailsTheCheck) {
    equation::Reading reading = Read("(x - 1)(x + 3) = 12");
    EXPECT_FALSE(ComposeExactSolution(1, 2, -8, Everything(), &reading.equation).exact);
    EXPECT_TRUE(ComposeExactSolution(1, 2, -15, Everything(), &reading.equation).exact);
    // Without the substitution check nothing is put into it.
    WriteupOptions noCheck = Everything();
    noCheck.substitutionCheck = false;
    EXPECT_TRUE(ComposeExactSolution(1, 2, -8, noCheck, &reading.equation).exact);
}

std::string Signed(int v) {
    return v < 0 ? "(" + std::to_string(v) + ")" : std::to_string(v);
}

// Every rational root of equations written in many ways passes the check by substitution into
// the text as written, exactly: a check that did not hold would throw and unmark the write-up.
TEST(ExactProperty, SubstitutionHoldsForEveryRationalRoot) {
    int checked = 0;
    for (int r1 = -6; r1 <= 6; ++r1) {
        for (int r2 = r1; r2 <= 6; ++r2) {
            for (int k : {1, -2, 3}) {
                const std::string texts[] = {
                    std::to_string(k) + "(x - " + Signed(r1) + ")(x - " + Signed(r2) + ") = 0",
                    "(x - " + Signed(r1) + ")(" + std::to_string(k) + "x - " + Signed(k * r2) +
                        ") + 7 = 7",
                    "x(x - " + Signed(r1) + ") = " + Signed(r2) + "x - " + Signed(r1 * r2),
                    "(2x - " + Signed(r1) + ")(x + " + Signed(r2) + ") = 0",
                    "(x - " + Signed(r1) + ")² = " + Signed(r2 - r1) + "(x - " + Signed(r1) + ")",
                };
                for (const std::string& text : texts) {
                    equation::Reading reading = Read(text);
                    if (reading.degree != equation::Degree::Two) {
                        continue;  // (x − r)² = 0 · (x − r) and the like
                    }
                    WorkedSolution solution = ComposeExactSolution(reading.a, reading.b, reading.c,
                                                                   Everything(), &reading.equation);
                    EXPECT_TRUE(solution.exact) << text;
                    int roots = 0;
                    for (const std::string& line : LinesOf(solution)) {
                        roots += line.starts_with("При x = ");
                        constexpr std::string_view kHolds = " — верно";
                        if (line.ends_with(kHolds) && !line.starts_with("x₁")) {
                            // "V = V — верно": both sides the same value.
                            std::string sides = line.substr(0, line.size() - kHolds.size());
                            std::size_t equals = sides.find(" = ");
                            EXPECT_EQ(sides.substr(0, equals), sides.substr(equals + 3)) << text;
                        }
                    }
                    EXPECT_GE(roots, 1) << text;
                    ++checked;
                }
            }
        }
    }
    EXPECT_GT(checked, 1000);  // the grid reaches the check, not only the reader
}

// The same over typed coefficients, through the sheet, with every part on: every method agrees
// with the roots found, or the write-up would not be exact.
TEST(ExactProperty, EveryPartAgreesWithTheRootsOverAGrid) {
    const std::vector<std::string> as = {"1", "-1", "2", "-3", "0.5", "1/3", "-2/7", "4"};
    const std::vector<std::string> others = {"0",   "1",    "-1",  "2",   "-3",   "5",
                                             "-6",  "0.25", "1/3", "-12", "16",   "-0.1",
                                             "9/4", "100",  "-35", "7/6", "0.75", "-8"};
    for (const std::string& a : as) {
        for (const std::string& b : others) {
            for (const std::string& c : others) {
                SolverState state;
                auto solved = SolveCommand(state, {a, b, c}).solved;
                ASSERT_TRUE(solved.has_value()) << a << " " << b << " " << c;
                EXPECT_TRUE(ComposeWorkedSolution(*solved, Everything()).exact)
                    << a << " " << b << " " << c;
                EXPECT_TRUE(ComposeExactSolution(Q(a), Q(b), Q(c), Everything()).exact)
                    << a << " " << b << " " << c;
            }
        }
    }
}

}  // namespace
}  // namespace morvela::writeup
