// Every Russian text of the command line: the help, the version line, the messages on standard
// error and the lines that separate the solutions of a batch. {1}, {2} stand for what the
// program puts in. The solver's and the windows' texts are in their own catalogues.
#pragma once

#include <string_view>

#include "solver/texts.h"

namespace morvela::app::texts {

// The help, in the order it is printed; the options' lines come from the options table.
inline constexpr std::string_view kHelpUsage =
    "Использование:\n"
    "  morvela                           открыть окно программы\n"
    "  morvela --solve УРАВНЕНИЕ [--html]\n"
    "  morvela --solve - [--html] < ФАЙЛ\n"
    "  morvela --solve УРАВНЕНИЕ --pdf ФАЙЛ [--png ФАЙЛ]\n"
    "  morvela УРАВНЕНИЕ                 открыть окно с подробным решением уравнения\n";
inline constexpr std::string_view kHelpDescription =
    "Morvela решает квадратные уравнения и записывает решение так, как его пишут в школьной\n"
    "тетради: приведение уравнения к виду ax² + bx + c = 0, дискриминант, корни, проверку и "
    "ответ.\n"
    "Так же решаются неравенства со знаком <, >, ≤ или ≥ (можно писать <= и >=): квадратное —\n"
    "с помощью параболы, произведение множителей или дробь из них, сравниваемые с нулём, —\n"
    "методом интервалов; ответ записывается промежутками: x ∈ (−∞; 2) ∪ (3; +∞).\n";
inline constexpr std::string_view kHelpOptionsHeading = "Параметры:\n";
inline constexpr std::string_view kHelpBatch =
    "С «--solve -» уравнения читаются со стандартного ввода, по одному в строке; пустые строки\n"
    "пропускаются. Решения выводятся одно за другим, каждое под строкой «№ N», где N — номер\n"
    "строки ввода, и отделяются пустой строкой. Строка, которую не удалось прочитать,\n"
    "пропускается, а сообщение о ней с её номером выводится в стандартный поток ошибок.\n";
inline constexpr std::string_view kHelpExitStatus =
    "Код завершения:\n"
    "  0  все уравнения прочитаны и решены\n"
    "  1  хотя бы одно уравнение прочитать не удалось\n"
    "  2  параметры записаны неверно\n"
    "  3  решение не удалось записать в стандартный вывод или в файл\n";

// The options, for the table in command_line.h.
inline constexpr std::string_view kOptionHelp = "показать эту справку и выйти";
inline constexpr std::string_view kOptionVersion = "показать версию программы и выйти";
inline constexpr std::string_view kOptionSolve =
    "вывести решение уравнения текстом; «-» — читать уравнения со стандартного ввода";
inline constexpr std::string_view kOptionHtml = "вывести решение в HTML (вместе с --solve)";
inline constexpr std::string_view kOptionPdf =
    "записать страницу решения с графиком в PDF (вместе с --solve; окно не нужно)";
inline constexpr std::string_view kOptionPng =
    "записать страницу решения с графиком в PNG (вместе с --solve; окно не нужно)";
inline constexpr std::string_view kValueEquation = "УРАВНЕНИЕ";
inline constexpr std::string_view kValueFile = "ФАЙЛ";

// "Morvela 1.01".
inline constexpr std::string_view kVersionLine = "Morvela {1}\n";

// Usage errors, each followed by kSeeHelp.
inline constexpr std::string_view kUnknownOption = "неизвестный параметр «{1}».";
inline constexpr std::string_view kMissingValue = "после «{1}» не хватает значения.";
inline constexpr std::string_view kUnexpectedValue = "параметру «{1}» значение не нужно.";
inline constexpr std::string_view kSolveTwice = "параметр --solve можно указать только один раз.";
inline constexpr std::string_view kNeedsSolve = "параметр {1} действует только вместе с --solve.";
inline constexpr std::string_view kPagesOfBatch =
    "страницу в файл можно записать только для одного уравнения, не для «--solve -».";
inline constexpr std::string_view kHtmlWithPages =
    "--html и --pdf или --png вместе не указывают: страница записывается в файл.";
inline constexpr std::string_view kExtraArgument =
    "лишний аргумент «{1}»: уравнение пишут сразу после --solve, в кавычках.";
inline constexpr std::string_view kSeeHelp = "Справка: morvela --help\n";

// Messages on standard error: "morvela: " and the message.
inline constexpr std::string_view kMessagePrefix = "morvela: ";
inline constexpr std::string_view kLineMessage = "строка {1}: {2}";
inline constexpr std::string_view kOutputFailed = "решение не удалось записать.";

// A batch: the line over each solution, and the title of its HTML document.
inline constexpr std::string_view kSolutionNumber = "№ {1}";
inline constexpr std::string_view kBatchTitle = "Решения уравнений";

using morvela::texts::Fill;

}  // namespace morvela::app::texts
