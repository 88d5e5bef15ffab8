// Every Russian text of the command line: the help, the version line, the messages on standard
// error and the lines that separate the solutions of a batch. {1}, {2} stand for what the
// program puts in. The solver's and the windows' texts are in their own catalogues.
#pragma once

#include <string_view>

#include "solver/texts.h"

namespace morvela::app::texts {

// The help, in the order it is printed; the options' lines come from the options table, the exit
// statuses' from the statuses table.
inline constexpr std::string_view kHelpUsage =
    "Использование:\n"
    "  morvela                           открыть окно программы\n"
    "  morvela --solve УРАВНЕНИЕ [--parts СПИСОК] [--html]\n"
    "  morvela --solve - [--parts СПИСОК] [--html] < ФАЙЛ\n"
    "  morvela --solve УРАВНЕНИЕ [--parts СПИСОК] --pdf ФАЙЛ [--png ФАЙЛ]\n"
    "  morvela --solve УРАВНЕНИЕ [--parts СПИСОК] --svg ФАЙЛ      рисунки решения\n"
    "  morvela --solve - [--parts СПИСОК] --pdf ФАЙЛ < ФАЙЛ\n"
    "  morvela --check ФАЙЛ              проверить решение ученика по строкам\n"
    "  morvela --worksheet ВИДЫ [--variants ЧИСЛО] [--seed КОД] [--roots КОРНИ]\n"
    "          [--solutions] [--pdf ФАЙЛ | --png ФАЙЛ | --html]   лист заданий с ответами\n"
    "  morvela [--] УРАВНЕНИЕ            открыть окно с подробным решением уравнения\n"
    "  morvela --notebook [УРАВНЕНИЕ]    открыть окно и тетрадь: любое уравнение\n";
// Printed after the usage. Adjacent literals join into one string, so a piece without a trailing
// \n continues on the same printed line, as "проверку и " does with "ответ.".
inline constexpr std::string_view kHelpDescription =
    "Morvela решает квадратные уравнения и записывает решение так, как его пишут в школьной\n"
    "тетради: приведение уравнения к виду ax² + bx + c = 0, дискриминант, корни, проверку и "
    "ответ.\n"
    "Решает и уравнения, которые сводятся к квадратным: биквадратные и вида ax²ᵏ + bxᵏ + c = 0\n"
    "(замена xᵏ = t), с повторяющимся выражением (замена), разложением на множители\n"
    "(произведение равно нулю, общий множитель, группировка, корень среди делителей\n"
    "свободного члена и деление по схеме Горнера) и дробные рациональные (ОДЗ, общий\n"
    "знаменатель, проверка корней), а также уравнения с одинаковым корнем в обеих частях\n"
    "(√(2 − x), sqrt(2 − x): ОДЗ, корень вычитается из обеих частей, проверка корней).\n"
    "Произведение, равное нулю, квадрат, равный числу, и разность квадратов решаются\n"
    "короткими способами.\n"
    "Так же решаются неравенства со знаком <, >, ≤ или ≥ (можно писать <= и >=): квадратное —\n"
    "с помощью параболы, произведение множителей или дробь из них, сравниваемые с нулём, и\n"
    "неравенство выше второй степени (разложением на множители) — методом интервалов;\n"
    "квадрат, сравниваемый с нулём, — коротко; ответ записывается промежутками:\n"
    "x ∈ (−∞; 2) ∪ (3; +∞).\n"
    "Системы двух уравнений с двумя неизвестными (x и y или две другие буквы) пишут через «;»,\n"
    "запятую или с новой строки, можно в фигурных скобках или как TeX "
    "\\begin{cases}…\\end{cases}:\n"
    "\"x + y = 5; xy = 6\". Они решаются подстановкой, сложением уравнений (и умножением\n"
    "уравнения на число, и до квадрата суммы), заменой x + y и xy в симметричной системе или\n"
    "разбиением на несколько систем, когда произведение равно нулю; уравнение с неизвестным\n"
    "в знаменателе — с ОДЗ и умножением на общий знаменатель; ответ — пары: (2; 3), (3; 2).\n";
// Heading printed before the lines built from the options table.
inline constexpr std::string_view kHelpOptionsHeading = "Параметры:\n";
// Rules for arguments that the options table cannot show: equations that begin with a minus, «-»
// as standard output, several tasks joined by «;», and SVG output. The text states exit status 3
// literally, so it must change if the statuses' numbers do.
inline constexpr std::string_view kHelpArguments =
    "Уравнение, которое начинается с минуса, пишут после «--» (morvela -- \"-x=5\") или сразу\n"
    "за --solve (--solve \"-x=5\", --solve=-x=5). Вместо ФАЙЛА «-» — стандартный вывод (только\n"
    "для одного из --pdf, --png и --svg).\n"
    "В УРАВНЕНИИ можно записать несколько заданий через «;» (\"x^2 - 1 = 0; x^2 - 9 = 0\"):\n"
    "их решения идут одно за другим, каждое под строкой «№ N». С «--solve -» и --pdf на одну\n"
    "страницу записываются все задания стандартного ввода (по строкам и через «;»), пустые строки\n"
    "пропускаются; если какое-то задание не прочитано, файл не записывается. Рисунки PNG и SVG —\n"
    "только для одного задания.\n"
    "В SVG (--svg) записываются только рисунки решения, как на странице: график функции,\n"
    "числовая прямая метода интервалов; если их два, они идут один под другим на одном листе в\n"
    "клетку. Если в решении рисунка нет (например, у дробного уравнения), файл не записывается\n"
    "и код завершения — 3.\n";
// Ends with a colon because the list of part names is printed after it.
inline constexpr std::string_view kHelpParts =
    "Решение всегда записано полностью: приведение, коэффициенты, дискриминант, корни, ответ\n"
    "(и график на странице). С --parts к нему добавляются части, каждая под своим заголовком:\n";
// {1} is the longest input line, in characters, that a batch still solves. Longer lines and
// unreadable lines are reported by line number and skipped, and solving goes on.
inline constexpr std::string_view kHelpBatch =
    "С «--solve -» уравнения читаются со стандартного ввода, по одному в строке; пустые строки\n"
    "пропускаются. Решения выводятся одно за другим, каждое под строкой «№ N», где N — номер\n"
    "строки ввода, и отделяются пустой строкой. Строка, которую не удалось прочитать, и строка\n"
    "длиннее {1} знаков пропускаются, а сообщение о них с номером строки выводится в\n"
    "стандартный поток ошибок; следующие строки решаются.\n";
// The marks named here are the same characters as kMarkRight, kMarkWrong and kMarkNotJudged below.
// Change them together.
inline constexpr std::string_view kHelpCheck =
    "С --check читается решение ученика: в первой строке условие (уравнение или неравенство),\n"
    "дальше строки решения, как их пишут в тетради. Каждая строка выводится снова, а перед ней\n"
    "отметка: «✓» — верно, «✗» — ошибка, «·» — строка не проверяется (слова, пояснения). Под\n"
    "первой ошибкой — объяснение, в конце — итог одной строкой. Несколько решений в одном\n"
    "файле разделяют пустой строкой; они проверяются по очереди, каждое под строкой «№ N».\n"
    "Вместо ФАЙЛА «-» — стандартный ввод.\n";
// Heading over the list of worksheet kinds, printed after the --worksheet usage.
inline constexpr std::string_view kHelpKinds =
    "Виды заданий для --worksheet (каждое задание составляется от корней, решается программой,\n"
    "и ответ берётся из её решения):\n";
// Heading over the exit statuses' table.
inline constexpr std::string_view kHelpExitStatusHeading = "Код завершения:\n";
// When several statuses apply, the highest number is the one returned.
inline constexpr std::string_view kHelpExitStatusRule =
    "Если случилось несколько из этого, код завершения — наибольший из них.\n";

// The exit statuses, for the table in exit_status.h.
inline constexpr std::string_view kStatusSolved = "все уравнения прочитаны, и их решения записаны";
// Also the status of --check when the checked solution holds an error.
inline constexpr std::string_view kStatusNotRead =
    "хотя бы одно уравнение прочитать не удалось; с --check: в решении найдена ошибка";
// Status for any usage error below, the ones that end with kSeeHelp.
inline constexpr std::string_view kStatusUsage = "параметры записаны неверно";
// Covers both failed writes and an SVG request whose solution has no picture; kNoPicture is the
// message for the second case.
inline constexpr std::string_view kStatusOutputFailed =
    "решение не удалось записать в стандартный вывод или в файл (с --svg — и решение без рисунка)";
// Pairs with kInputFailed and kPageInputFailed.
inline constexpr std::string_view kStatusInputFailed = "стандартный ввод не удалось прочитать";
// Pairs with the longer message kNoDisplay.
inline constexpr std::string_view kStatusNoDisplay = "окно не открылось: нет дисплея";
// Lists the three ways --check can fail before checking; kFileNotOpened gives the message for the
// last of them.
inline constexpr std::string_view kStatusNotChecked =
    "с --check: решение не удалось проверить — нет условия, условие не прочитано или файл не "
    "открылся";

// The options, for the table in command_line.h.
inline constexpr std::string_view kOptionHelp = "показать эту справку и выйти";
// The values from here to kOptionSolutions are the right-hand column of the options' lines in the
// help.
inline constexpr std::string_view kOptionVersion = "показать версию программы и выйти";
// «-» switches --solve from one equation to reading lines from standard input.
inline constexpr std::string_view kOptionSolve =
    "вывести решение уравнения текстом; «-» — читать уравнения со стандартного ввода";
inline constexpr std::string_view kOptionHtml = "вывести решение в HTML (вместе с --solve)";
// With «--solve -», every task from standard input goes onto one page.
inline constexpr std::string_view kOptionPdf =
    "записать страницу решения с графиком в PDF (вместе с --solve; окно не нужно); с «--solve -» "
    "— все задания стандартного ввода";
// Only for a single task; kPictureOfSeveral rejects PNG for several.
inline constexpr std::string_view kOptionPng =
    "записать страницу решения с графиком в PNG (вместе с --solve; окно не нужно)";
// Pictures only, stacked; a solution without any picture gets kNoPicture.
inline constexpr std::string_view kOptionSvg =
    "записать рисунки решения — график, числовую прямую — в SVG, один под другим (вместе с "
    "--solve)";
inline constexpr std::string_view kOptionNotebook =
    "открыть окно программы и тетрадь, в которой решается любое уравнение или неравенство";
// Names are separated by commas; an unknown name gets kUnknownPart.
inline constexpr std::string_view kOptionParts =
    "добавить к решению части из СПИСКА, через запятую (их названия ниже; all — все)";
inline constexpr std::string_view kOptionCheck =
    "проверить решение ученика из ФАЙЛА по строкам; «-» — со стандартного ввода";
// Each kind may carry «:count»; a kind without a count gives one task.
inline constexpr std::string_view kOptionWorksheet =
    "составить лист заданий с ответами из ВИДОВ через запятую (full:3,incomplete:2,fractional; "
    "вид без числа — одно задание; виды ниже); текстом, с --html, --pdf или --png";
// The limit stated here, 100, is the same bound kBadVariants reports as its {2}.
inline constexpr std::string_view kOptionVariants =
    "число вариантов листа, от 1 до 100 (по умолчанию 1)";
inline constexpr std::string_view kOptionSeed =
    "код листа: с тем же кодом составляется тот же лист; без него код выбирается и печатается на "
    "листе";
inline constexpr std::string_view kOptionRoots =
    "какими бывают корни и концы промежутков: whole — целые (по умолчанию), rational — и дроби, "
    "any — и с радикалами";
inline constexpr std::string_view kOptionSolutions =
    "после ответов записать решение каждого задания";
// The value names shown after the options in the help. The usage text above writes the same words
// literally, so a change to one must be made to the other.
inline constexpr std::string_view kValueKinds = "ВИДЫ";
inline constexpr std::string_view kValueCount = "ЧИСЛО";
inline constexpr std::string_view kValueCode = "КОД";
inline constexpr std::string_view kValueRoots = "КОРНИ";
inline constexpr std::string_view kValueParts = "СПИСОК";
inline constexpr std::string_view kValueEquation = "УРАВНЕНИЕ";
inline constexpr std::string_view kValueFile = "ФАЙЛ";

// "Morvela 1.01".
inline constexpr std::string_view kVersionLine = "Morvela {1}\n";

// Usage errors, each followed by kSeeHelp (and a hint, when there is one, before it).
inline constexpr std::string_view kUnknownOption = "неизвестный параметр «{1}».";
// {2} is the suggested long option with its two dashes, such as «--solve» for «--slove».
inline constexpr std::string_view kUnknownOptionLike =
    "неизвестный параметр «{1}»; может быть, имелся в виду «{2}»?";
// Filled with the whole argument and printed as a separate hint line, hence its trailing newline.
// The scanner gives it only for a one-dash argument such as «-xy=5», which is likely an equation.
inline constexpr std::string_view kMinusHint =
    "Уравнение, которое начинается с минуса, пишут после «--»: morvela -- \"{1}\"\n";
// Given when an option that needs a value is the last argument.
inline constexpr std::string_view kMissingValue = "после «{1}» не хватает значения.";
// Given for a switch written with «=value».
inline constexpr std::string_view kUnexpectedValue = "параметру «{1}» значение не нужно.";
inline constexpr std::string_view kSolveTwice = "параметр --solve можно указать только один раз.";
// {1} is the option that needs --solve.
inline constexpr std::string_view kNeedsSolve = "параметр {1} действует только вместе с --solve.";
// {1} is the window-only option; {2} is the mode it was given with.
inline constexpr std::string_view kWindowOption =
    "параметр «{1}» — для окна программы, а с {2} он не действует.";
inline constexpr std::string_view kPictureOfSeveral =
    "рисунки PNG и SVG записывают только для одного задания; несколько заданий и «--solve -» "
    "записывают в PDF (--pdf).";
inline constexpr std::string_view kNotebookAlone =
    "параметр {1} с --notebook не действует: --notebook открывает окно программы.";
// {1} is the unknown part; {2} is the list of known part names.
inline constexpr std::string_view kUnknownPart =
    "неизвестная часть решения «{1}» в --parts; части: {2}, all.";
inline constexpr std::string_view kHtmlWithPages =
    "--html и --pdf, --png или --svg вместе не указывают: страница записывается в файл.";
inline constexpr std::string_view kBothToStdout =
    "в стандартный вывод («-») можно записать только один файл.";
// {1} is the path that was given for two pages.
inline constexpr std::string_view kSamePathTwice =
    "файл «{1}» указан дважды: каждую страницу записывают в свой файл.";
// Used when a second plain argument follows the equation of --solve.
inline constexpr std::string_view kExtraArgument =
    "лишний аргумент «{1}»: уравнение пишут сразу после --solve, в кавычках.";
// Used when the window's equation is split over several arguments.
inline constexpr std::string_view kExtraWindowArgument =
    "лишний аргумент «{1}»: уравнение пишут в кавычках, одним аргументом.";
inline constexpr std::string_view kCheckAlone =
    "параметр --check указывают без других параметров: он проверяет готовое решение.";
inline constexpr std::string_view kNotWithWorksheet = "параметр {1} с --worksheet не действует.";
inline constexpr std::string_view kNeedsWorksheet =
    "параметр {1} действует только вместе с --worksheet.";
inline constexpr std::string_view kOptionTwice = "параметр {1} можно указать только один раз.";
inline constexpr std::string_view kExtraSheetArgument =
    "лишний аргумент «{1}»: виды заданий пишут сразу после --worksheet, через запятую.";
// {1} is the value as given; {2} is the upper bound.
inline constexpr std::string_view kBadVariants = "число вариантов «{1}» — от 1 до {2}.";
inline constexpr std::string_view kBadSeed = "код листа «{1}» — целое неотрицательное число.";
// {1} is the value as given; {2} is the list of root kinds.
inline constexpr std::string_view kBadRoots = "неизвестный вид корней «{1}»; виды: {2}.";
// Ends with a newline because it closes every usage error.
inline constexpr std::string_view kSeeHelp = "Справка: morvela --help\n";

// Messages on standard error: "morvela: " and the message.
inline constexpr std::string_view kMessagePrefix = "morvela: ";
// Prefix for messages that come from Qt.
inline constexpr std::string_view kQtMessagePrefix = "morvela: Qt: ";
// {1} is the input line's number; {2} is the message for that line.
inline constexpr std::string_view kLineMessage = "строка {1}: {2}";
inline constexpr std::string_view kOutputFailed = "решение не удалось записать.";
// {1} is the file's path.
inline constexpr std::string_view kCannotWrite = "Не удалось записать файл «{1}».";
inline constexpr std::string_view kPageNotDrawn = "страницу решения не удалось нарисовать.";
inline constexpr std::string_view kNoPicture =
    "в решении нет ни графика, ни числовой прямой: рисунок SVG не записан. Страницу решения "
    "записывают в PDF (--pdf) или PNG (--png).";
inline constexpr std::string_view kInputFailed =
    "стандартный ввод не удалось прочитать; решены только строки, прочитанные до ошибки.";
inline constexpr std::string_view kPageInputFailed =
    "стандартный ввод не удалось прочитать; страница не записана.";
// Names the windowless command as the way out.
inline constexpr std::string_view kNoDisplay =
    "окно не открылось: не удалось подключиться к дисплею. Решение без окна: "
    "morvela --solve \"УРАВНЕНИЕ\".";

// A batch: the line over each solution, and the title of its HTML document.
// --check: an explanation's indent, the marks, and a solution that could not be checked.
inline constexpr std::string_view kMarkRight = "✓";
// Marks a wrong line in --check output.
inline constexpr std::string_view kMarkWrong = "✗";
// Marks a line that is not judged, such as words and remarks.
inline constexpr std::string_view kMarkNotJudged = "·";
// {1} is the solution's number in the file; {2} is the message about it.
inline constexpr std::string_view kSolutionMessage = "решение № {1}: {2}";
inline constexpr std::string_view kFileNotOpened = "файл «{1}» не удалось открыть.";
// {1} is the file's path.
inline constexpr std::string_view kFileTooLong = "файл «{1}» слишком длинный для решения.";
// {1} is the number of the input line or the task.
inline constexpr std::string_view kSolutionNumber = "№ {1}";
// Title of the HTML document of a batch.
inline constexpr std::string_view kBatchTitle = "Решения уравнений";

using morvela::texts::Fill;

}  // namespace morvela::app::texts
