// Every text of the windows that a user sees or hears: titles, captions, menu items, and what the
// screen reader says about the controls and the solution. The solver's messages and the sheet's
// captions are in solver/texts.h.
#pragma once

#include <string_view>

namespace morvela::ui::texts {

// Titles.
inline constexpr std::string_view kProgramName = "Morvela";
inline constexpr std::string_view kMessageTitle = "Ошибка";
inline constexpr std::string_view kFactorDialogTitle = "Разложение трёхчлена на множители";

// The main window's captions.
inline constexpr std::string_view kTitleBand = "Решение квадратных уравнений";
inline constexpr std::string_view kInputFrame = "Введите исходные данные уравнения";
inline constexpr std::string_view kCaptionA = "A =";
inline constexpr std::string_view kCaptionB = "B =";
inline constexpr std::string_view kCaptionC = "C =";
inline constexpr std::string_view kSolve = "Решить";
inline constexpr std::string_view kClose = "Закрыть";
inline constexpr std::string_view kFactorize = "Разложить на множители";
inline constexpr std::string_view kCopyright = "© 2026 Разработчики Morvela";

// The factorization dialog.
inline constexpr std::string_view kOk = "OK";

// The solution area's context menu.
inline constexpr std::string_view kCopySolution = "Копировать решение";
inline constexpr std::string_view kPrintSolution = "Печать…";
inline constexpr std::string_view kDetailedSolution = "Подробное решение…";
inline constexpr std::string_view kDetailedSolutionKey = "Ctrl+R";
inline constexpr std::string_view kSolutionAreaTip =
    "Правая кнопка мыши — копировать, печатать или открыть подробное решение. Двойной щелчок — "
    "подробное решение.\n"
    "Ctrl+R — тетрадь: любое уравнение или неравенство, и не одно (через «;»), даже без "
    "коэффициентов. Из командной строки: morvela --notebook.";
inline constexpr std::string_view kNotebookMissing =
    "Не удалось загрузить модуль подробного решения и печати. ";
// After kNotebookMissing: the module found is of another build (its stamp, then the program's).
inline constexpr std::string_view kNotebookOtherBuild =
    "Модуль от другой сборки программы: %1, а нужен %2.";

// The notebook window.
inline constexpr std::string_view kNotebookTitle = "Подробное решение — Morvela";
inline constexpr std::string_view kSheetDocumentTitle = "Лист заданий — Morvela";
inline constexpr std::string_view kEquationCaption = "Уравнение:";
inline constexpr std::string_view kEquationPlaceholder = "Например: (x - 1)(x + 3) = 12";
inline constexpr std::string_view kSwitchSecondFormula = "Формула для чётного b";
inline constexpr std::string_view kSwitchVietaGuess = "Подбор корней по теореме Виета";
inline constexpr std::string_view kSwitchShortcuts = "Корни по сумме коэффициентов";
inline constexpr std::string_view kSwitchCompletingSquare = "Выделение полного квадрата";
inline constexpr std::string_view kSwitchVietaCheck = "Проверка по теореме Виета";
inline constexpr std::string_view kSwitchSubstitution = "Проверка подстановкой";
inline constexpr std::string_view kSwitchComplexRoots = "Комплексные корни при D < 0";
inline constexpr std::string_view kSwitchDiscriminantPath = "Решить и через дискриминант";
inline constexpr std::string_view kSwitchIntervalMethod = "Метод интервалов";
inline constexpr std::string_view kSwitchGraphical = "Графический способ для системы";
inline constexpr std::string_view kSwitchGraph = "График";
// What each switch adds to the page, as its tip says it.
inline constexpr std::string_view kTipSecondFormula =
    "Найти корни ещё раз по формуле для чётного b: k = b/2, D₁ = k² − ac, x = (−k ± √D₁)/a.";
inline constexpr std::string_view kTipVietaGuess =
    "Для уравнения x² + bx + c = 0 с целыми корнями: подобрать два числа, сумма которых равна "
    "−b, а произведение равно c.";
inline constexpr std::string_view kTipShortcuts =
    "Если a + b + c = 0, то корни 1 и c/a; если a − b + c = 0, то корни −1 и −c/a.";
inline constexpr std::string_view kTipCompletingSquare =
    "Решить уравнение ещё и выделением полного квадрата: привести его к виду (x + p)² = q.";
inline constexpr std::string_view kTipVietaCheck =
    "Проверить корни: их сумма должна быть равна −b/a, а произведение c/a.";
inline constexpr std::string_view kTipSubstitution =
    "Подставить каждый корень в уравнение и убедиться, что получается верное равенство.";
inline constexpr std::string_view kTipComplexRoots =
    "Когда D < 0, записать ещё и комплексные корни (в школе их проходят позже).";
inline constexpr std::string_view kTipDiscriminantPath =
    "Если уравнение решено коротким способом (разложением на множители или извлечением корня), "
    "решить его ещё и общим способом: через вид ax² + bx + c = 0 и дискриминант.";
inline constexpr std::string_view kTipIntervalMethod =
    "Решить квадратное неравенство ещё и методом интервалов: нули на числовой прямой и знаки "
    "на промежутках.";
inline constexpr std::string_view kTipGraphical =
    "Решить систему ещё и графически: построить графики обоих уравнений и найти точки их "
    "пересечения.";
inline constexpr std::string_view kTipGraph =
    "Нарисовать график (параболу или прямую) и отметить на нём корни.";
// A switch's tip while its part does not apply: what it adds, then %1, the reason.
inline constexpr std::string_view kTipNotApplying = "\n\nДля этой задачи недоступно: %1";
inline constexpr std::string_view kCopy = "Копировать";
inline constexpr std::string_view kPrintPreview = "Печать…";
inline constexpr std::string_view kSavePdf = "Сохранить PDF…";
inline constexpr std::string_view kSavePng = "Сохранить PNG…";
inline constexpr std::string_view kSaveSvg = "Сохранить SVG…";
inline constexpr std::string_view kZoomIn = "Крупнее";
inline constexpr std::string_view kZoomOut = "Мельче";
inline constexpr std::string_view kZoomFit = "По ширине";
inline constexpr std::string_view kCloseNotebook = "Закрыть";
inline constexpr std::string_view kPdfFilter = "Документ PDF (*.pdf)";
inline constexpr std::string_view kPngFilter = "Рисунок PNG (*.png)";
inline constexpr std::string_view kSvgFilter = "Рисунок SVG (*.svg)";
inline constexpr std::string_view kDefaultFileStem = "решение";
inline constexpr std::string_view kPrintGrid = "Печать и PDF в клетку";
inline constexpr std::string_view kDescribePrintGrid =
    "С отметкой страница печатается и сохраняется в PDF на листе в клетку, как в тетради. Без "
    "отметки — на чистом листе, меньше краски: клетки только под графиком";
inline constexpr std::string_view kCannotWrite = "Не удалось записать файл «%1».";  // %1 the path
// The worksheet dialog: the kinds and their counts, the variants, the roots, the solutions, the
// sheet's code, the first page's preview, saving and printing.
inline constexpr std::string_view kWorksheet = "Лист заданий…";
inline constexpr std::string_view kWorksheetTitle = "Лист заданий — Morvela";
inline constexpr std::string_view kWorksheetKinds = "Задания (сколько в варианте):";
inline constexpr std::string_view kWorksheetVariants = "Вариантов:";
inline constexpr std::string_view kWorksheetRoots = "Корни:";
inline constexpr std::string_view kWorksheetSolutions = "с решениями";
inline constexpr std::string_view kWorksheetCode = "Код листа:";
inline constexpr std::string_view kWorksheetNewCode = "Новый код";
inline constexpr std::string_view kWorksheetSavePdf = "Сохранить PDF…";
inline constexpr std::string_view kWorksheetPrint = "Печать…";
inline constexpr std::string_view kWorksheetClose = "Закрыть";
inline constexpr std::string_view kWorksheetFileName = "лист заданий.pdf";
inline constexpr std::string_view kWorksheetNoKinds = "Выберите хотя бы один вид заданий.";
inline constexpr std::string_view kWorksheetTooMany = "В варианте больше %1 заданий.";
inline constexpr std::string_view kDescribeWorksheetPreview = "Первая страница листа заданий";
inline constexpr std::string_view kDescribePage = "Страница с подробным решением";
inline constexpr std::string_view kDescribeEquationLine =
    "Уравнение. Решение на странице меняется по мере ввода";
inline constexpr std::string_view kGraphPicture = "График";
// A system's picture: %1 and %2 the curves' equations, %3 the points where they meet.
// Over the last page while the line does not read: %1 is the text it was solved for.
inline constexpr std::string_view kStalePage = "Последнее решённое: %1";
inline constexpr std::string_view kStaleCheckedPage = "Последнее проверенное: %1";
inline constexpr std::string_view kCopied = "Скопировано";

// The short help on typing a task, opened by F1; each example fills the line when pressed.
inline constexpr std::string_view kTypingHelp = "Как записывать";
inline constexpr std::string_view kTypingHelpTitle = "Как записывать — Morvela";
inline constexpr std::string_view kTypingHelpLead =
    "Уравнение или неравенство пишется в строке, как в тетради, только в одну строку. Нажмите на "
    "пример, чтобы вставить его в строку.";
inline constexpr std::string_view kHelpPowers =
    "Степень — знаком ^ или сразу цифрой: x^2, x², x^3.";
inline constexpr std::string_view kHelpProducts =
    "Знак умножения можно не писать: 2x, 3(x − 1), (x − 1)(x + 3). Можно и * или ·.";
inline constexpr std::string_view kHelpFractions =
    "Дробь — знаком /. Если числитель или знаменатель — сумма, возьмите его в скобки: "
    "(x + 1)/(x − 2). Десятичная дробь — с запятой или точкой: 0,5.";
inline constexpr std::string_view kHelpRoots =
    "Знак корня √ в задание не вводится: корни программа найдёт сама и запишет их через √.";
inline constexpr std::string_view kHelpRelations =
    "Неравенство — знаками <, >, <= (это ≤) и >= (это ≥); можно и сами ≤ и ≥.";
inline constexpr std::string_view kHelpSeveral =
    "Несколько заданий в одной строке разделяются точкой с запятой.";
inline constexpr std::string_view kNumberLinePicture = "Числовая прямая";
// The screen reader's word before a table's rows (the Horner scheme's).
inline constexpr std::string_view kTablePicture = "Таблица";

// The notebook window checking the pupil's own solution: the modes' tabs, its title, the editor,
// the page, and the teacher's marks in the margin with the words the screen reader says for them
// before the line («ошибка: x₂ = 4»).
inline constexpr std::string_view kWorkedSolutionTab = "Подробное решение";
inline constexpr std::string_view kCheckSolution = "Проверить решение";
inline constexpr std::string_view kCheckTitle = "Проверка решения — Morvela";
inline constexpr std::string_view kCheckEditorName = "Решение для проверки";
inline constexpr std::string_view kCheckPlaceholder =
    "В первой строке — задача, например x² − 5x + 6 = 0; ниже — решение, строка за строкой.";
inline constexpr std::string_view kDescribeCheckEditor =
    "Первая строка — задача, ниже — строки решения. Отметки на странице меняются по мере ввода";
inline constexpr std::string_view kDescribeCheckedPage = "Страница с проверенным решением";
inline constexpr std::string_view kSignRight = "✓";
inline constexpr std::string_view kSignWrong = "✗";
inline constexpr std::string_view kSignNotJudged = "·";
inline constexpr std::string_view kWordRight = "верно";
inline constexpr std::string_view kWordWrong = "ошибка";
inline constexpr std::string_view kWordNotJudged = "не проверяется";
inline constexpr std::string_view kMarkedLine = "%1: %2";  // %1 the mark's word, %2 the line

// Accessible descriptions of the main window's controls.
inline constexpr std::string_view kDescribeA = "Коэффициент при x²";
inline constexpr std::string_view kDescribeB = "Коэффициент при x";
inline constexpr std::string_view kDescribeC = "Свободный член";
inline constexpr std::string_view kDescribeSolve = "Решить уравнение и показать решение";
inline constexpr std::string_view kDescribeClose = "Закрыть программу";
inline constexpr std::string_view kDescribeFactorize =
    "Разложить трёхчлен на множители. Доступно после решения полного уравнения, у которого есть "
    "корни";
inline constexpr std::string_view kDescribeLink = "Открыть сайт программы в браузере";

// What the screen reader says about the solution: the part a label plays in its line, where the
// line stands, and the whole solution as the window's description.
inline constexpr std::string_view kRoleNumerator = "числитель дроби";
inline constexpr std::string_view kRoleDenominator = "знаменатель дроби";
inline constexpr std::string_view kRoleRadicand = "число под знаком корня";
inline constexpr std::string_view kRoleContinuation = "продолжение строки";
inline constexpr std::string_view kLineOfSolution = "строка %1 из %2 решения";  // %1 of %2
inline constexpr std::string_view kNoSolutionYet =
    "Решения пока нет. Введите коэффициенты A, B и C и нажмите Enter.";
inline constexpr std::string_view kSolutionLead = "Решение: ";

}  // namespace morvela::ui::texts
