// Every Russian text that the solver and the write-up show a user: the input check's messages,
// the sheet's verdicts and remarks, the factorization's sentences and the write-up's headings and
// phrases, grouped by where they appear. Number notation ("x =", "D = …") is composed where it is
// written; the window's own captions are in ui/ui_texts.h.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace morvela::texts {

// The input check, in the order it reports them.
inline constexpr std::string_view kMsgZeroA = "Переменная A не должна быть равна нулю.";
inline constexpr std::string_view kMsgNotNumeric =
    "Значения переменных A, B и C должны быть числового типа.";
inline constexpr std::string_view kMsgBadA = "Неверное значение A.";
inline constexpr std::string_view kMsgBadB = "Неверное значение B.";
inline constexpr std::string_view kMsgBadC = "Неверное значение C.";

// The sheet: verdicts and remarks.
inline constexpr std::string_view kVerdictTwoRoots = "D > 0. Уравнение имеет два корня.";
inline constexpr std::string_view kVerdictOneRoot = "D = 0. Уравнение имеет один корень.";
inline constexpr std::string_view kVerdictNoRoots = "D < 0. Уравнение не имеет корней.";
inline constexpr std::string_view kOneRootRemark = "Уравнение имеет один корень.";
inline constexpr std::string_view kIncompleteRemark = "Неполное квадратное уравнение.";
inline constexpr std::string_view kNoRootsRemark = "Уравнение не имеет корней.";
inline constexpr std::string_view kRoundedRootNote = "(Корень из дискриминанта округлён.)";

// The factorization dialog, where there is no factorization.
inline constexpr std::string_view kFactorCheckFailed = "Данные не прошли проверку: разложения нет.";
inline constexpr std::string_view kFactorAZero = "При A = 0 трёхчлен не квадратный.";
inline constexpr std::string_view kFactorNoRoots = "При D < 0 трёхчлен не раскладывается.";

// The write-up: the exact part. A lead is followed by the equation it introduces.
inline constexpr std::string_view kMultiplyBothSidesBy = "Умножим обе части уравнения на ";
inline constexpr std::string_view kExactTwoRoots = "D > 0, значит, уравнение имеет два корня.";
inline constexpr std::string_view kExactOneRoot = "D = 0, значит, уравнение имеет один корень.";
inline constexpr std::string_view kExactNoRoots = "D < 0, значит, уравнение не имеет корней.";
inline constexpr std::string_view kSecondWayHeading = "Второй способ (b чётное):";
inline constexpr std::string_view kNoRootsAfterD1 = " < 0, корней нет.";  // after "D₁"
// After «x² = −4»: a square equal to a negative number.
inline constexpr std::string_view kNegativeSquareHasNoRoots =
    " — корней нет, так как квадрат числа не может быть отрицательным";

// The write-up: Vieta's check and the answer.
inline constexpr std::string_view kVietaHeading = "Проверка по теореме Виета:";
inline constexpr std::string_view kCheckHolds = " \u2014 верно";
inline constexpr std::string_view kAnswer = "Ответ: ";
inline constexpr std::string_view kAnswerNoRoots = "Ответ: корней нет";
inline constexpr std::string_view kAnswerAnyNumber = "Ответ: {1} — любое число";  // {1}: x
inline constexpr std::string_view kAnswerNoRealRoots = "Ответ: действительных корней нет";

// The write-up, when the exact forms do not fit.
inline constexpr std::string_view kTooLargeNoSheetNote =
    "Числа слишком велики для точного счёта: решение не записано.";

// The write-up without a sheet: the steps of an incomplete equation that the sheet would show.
inline constexpr std::string_view kOr = " или ";  // "x = 0 или 4x + 6 = 0"

// The write-up: the school's other methods and checks, each under its heading. A lead is
// followed by what it introduces.
inline constexpr std::string_view kVietaGuessHeading =
    "Подбор корней по теореме, обратной теореме Виета:";
inline constexpr std::string_view kVietaGuessFit = ", подходят ";  // "… = −15, подходят x₁ = −5, …"
inline constexpr std::string_view kShortcutsHeading = "По свойству коэффициентов:";
// "a + b + c = … = 0, значит, один из корней равен 1, другой равен c/a = 1/2."; {1}: 1 or −1.
inline constexpr std::string_view kShortcutsRoots =
    ", значит, один из корней равен {1}, другой равен ";
inline constexpr std::string_view kCompletingSquareHeading = "Выделение полного квадрата:";
inline constexpr std::string_view kDivideBothSidesBy = "Разделим обе части уравнения на ";
// After the negative value of a square: "−4 < 0, а квадрат …".
inline constexpr std::string_view kSquareCannotBeNegative =
    " < 0, а квадрат числа не может быть отрицательным, значит, корней нет.";
inline constexpr std::string_view kSubstitutionHeading = "Проверка подстановкой:";
inline constexpr std::string_view kSubstitutionAt = "При ";  // "При x = −5: …"
inline constexpr std::string_view kComplexRootsHeading = "Комплексные корни:";

// The optional parts, as the command line's help lists them beside their names.
inline constexpr std::string_view kPartSecondFormula =
    "вторая формула корней (k и D₁) при чётном b";
inline constexpr std::string_view kPartVietaGuess =
    "подбор корней по теореме, обратной теореме Виета";
inline constexpr std::string_view kPartShortcuts = "корни по свойству коэффициентов";
inline constexpr std::string_view kPartCompletingSquare = "решение выделением полного квадрата";
inline constexpr std::string_view kPartVietaCheck = "проверка по теореме Виета";
inline constexpr std::string_view kPartSubstitution = "проверка подстановкой";
inline constexpr std::string_view kPartComplex = "комплексные корни при D < 0";
inline constexpr std::string_view kPartDiscriminant =
    "решение через дискриминант там, где уравнение решено коротким способом";
inline constexpr std::string_view kPartGraphical = "графический способ решения системы";
inline constexpr std::string_view kPartIntervals =
    "решение квадратного неравенства ещё и методом интервалов";

// Why an optional part is not on the page of the task in the line, as the switch's tip says it.
inline constexpr std::string_view kFitInequality =
    "Эта часть пишется для квадратного уравнения, а здесь неравенство.";
inline constexpr std::string_view kFitNotQuadratic =
    "Эта часть пишется для квадратного уравнения, а это уравнение не квадратное.";
inline constexpr std::string_view kFitNoQuadraticByFormula =
    "На пути к ответу нет квадратного уравнения с двумя корнями, найденными по формуле: "
    "проверять по теореме Виета нечего.";
inline constexpr std::string_view kFitCancelledRoots =
    "В уравнении есть знак корня: эта часть для него не пишется.";
inline constexpr std::string_view kFitFractional =
    "Уравнение дробное: эта часть пишется только для квадратного уравнения.";
inline constexpr std::string_view kFitShortWay =
    "Уравнение решено коротким способом: эта часть пишется в его решении через дискриминант, "
    "когда оно включено.";
inline constexpr std::string_view kFitIncomplete =
    "Уравнение неполное (b = 0 или c = 0): его решают проще, без этой части.";
inline constexpr std::string_view kFitOddB = "Для этого уравнения b нечётное.";
inline constexpr std::string_view kFitNotReduced = "Уравнение не приведённое: a ≠ 1.";
inline constexpr std::string_view kFitNoRealRoots = "У уравнения нет действительных корней.";
inline constexpr std::string_view kFitIrrationalRoots =
    "Корни иррациональные: их проверяют по теореме Виета, а не подстановкой.";
inline constexpr std::string_view kFitRootsNotWhole =
    "Корни уравнения не целые: подбором их не найти.";
inline constexpr std::string_view kFitSumsNotZero = "Ни a + b + c, ни a − b + c не равны нулю.";
inline constexpr std::string_view kFitNoMiddleTerm = "При b = 0 выделять полный квадрат не нужно.";
inline constexpr std::string_view kFitRealRoots =
    "D ≥ 0: корни действительные, комплексные не нужны.";
inline constexpr std::string_view kFitAlreadyGeneral =
    "Уравнение и так решено общим способом, через вид ax² + bx + c = 0.";
inline constexpr std::string_view kFitNotInequality =
    "Метод интервалов — для неравенств, а здесь уравнение.";
inline constexpr std::string_view kFitAlreadyIntervals =
    "Это неравенство и так решено методом интервалов.";
inline constexpr std::string_view kFitLinearInequality =
    "Неравенство не квадратное: метод интервалов для него не нужен.";
inline constexpr std::string_view kFitNoZeros =
    "У квадратного трёхчлена нет корней: точек для метода интервалов нет.";
inline constexpr std::string_view kFitGraphicalNotSystem =
    "Графический способ — для систем уравнений.";
inline constexpr std::string_view kFitGraphicalCurves =
    "График уравнения системы — не прямая, не парабола, не окружность и не гипербола.";
inline constexpr std::string_view kFitGraphicalDomain =
    "ОДЗ выкалывает точки из графика уравнения системы.";
inline constexpr std::string_view kFitGraphicalSame =
    "Решений бесконечно много: графики уравнений имеют общую линию.";
inline constexpr std::string_view kFitGraphFractional = "График дробного уравнения не строится.";
inline constexpr std::string_view kFitGraphEveryValue =
    "Равенство верно при любом значении неизвестного: строить нечего.";
inline constexpr std::string_view kFitGraphNoUnknown = "Неизвестное сокращается: строить нечего.";
inline constexpr std::string_view kFitGraphDegree =
    "График уравнения такой высокой степени не строится.";
inline constexpr std::string_view kFitGraphIntervals =
    "Неравенство решено методом интервалов: вместо графика — числовая прямая.";
inline constexpr std::string_view kFitShortSquare =
    "Неравенство решено коротко: чётная степень не бывает отрицательной.";

// The write-up: the lines before the graph.
inline constexpr std::string_view kGraphVertex = "Вершина параболы ";  // "(x₀; y₀)" follows
inline constexpr std::string_view kGraphAxis = ", ось симметрии x = ";
// Followed by "a = 2 > 0." or "a = −1 < 0.", the a of the function graphed.
inline constexpr std::string_view kGraphBranchesUp = "Ветви параболы направлены вверх, так как ";
inline constexpr std::string_view kGraphBranchesDown = "Ветви параболы направлены вниз, так как ";
inline constexpr std::string_view kGraphStraightLine = "График — прямая.";
inline constexpr std::string_view kGraphOfFunction = "График функции ";  // "y = …" follows

// The graph: its axes, and its scale written under it, one row when both axes have the same
// («1 клетка — 0,5 по обеим осям»), else each axis's units per cell, in one row joined by «; » or,
// where that is too wide, one row each.
inline constexpr std::string_view kGraphAxisX = "x";
inline constexpr std::string_view kGraphAxisY = "y";
inline constexpr std::string_view kGraphOrigin = "0";
inline constexpr std::string_view kGraphScaleBoth = "1 клетка — {1} по обеим осям";
inline constexpr std::string_view kGraphScaleX = "по оси x: 1 клетка — {1}";
inline constexpr std::string_view kGraphScaleY = "по оси y: 1 клетка — {1}";
inline constexpr std::string_view kGraphScaleJoin = "; ";
// An axis whose numbers need a cell finer than 0,5 is drawn without a scale, as a sketch: its
// points are marked and labelled with their values, and no cell is said to be 0,1 or 0,2.
inline constexpr std::string_view kGraphSketch = "Рисунок схематический";
inline constexpr std::string_view kGraphSketchX = "по оси x — схематически";
inline constexpr std::string_view kGraphSketchY = "по оси y — схематически";

// The number line of the interval method: its letter by the arrow.
inline constexpr std::string_view kNumberLineAxis = "x";

// The pictures drawn as SVG (the page in the browser, a file): what a screen reader says of each.
inline constexpr std::string_view kGraphPictureTitle = "График функции";
// What a screen reader says of a system's picture, wherever it is shown: {1} and {2} the curves'
// equations, {3} the points.
inline constexpr std::string_view kSystemGraphMeeting = "Графики {1} и {2}, точки пересечения: {3}";
inline constexpr std::string_view kSystemGraphApart = "Графики {1} и {2}, точек пересечения нет";
inline constexpr std::string_view kNumberLinePictureTitle = "Числовая прямая";

// Several tasks on one page: the heading over each, a task that does not read (its number, then
// the reader's message), and too many of them.
inline constexpr std::string_view kTaskHeading = "№ {1}";
inline constexpr std::string_view kTaskNotRead = "Задание № {1}: {2}";
inline constexpr std::string_view kTooManyTasks =
    "Слишком много заданий: на одной странице их может быть не больше {1}.";

// Reading an equation typed as text: what the reader refuses, and where.
// {1}, {2}, {3} stand for pieces of the pupil's text (or limits), put in by the reader.
inline constexpr std::string_view kReadEmpty = "Уравнение не записано: строка пустая.";
inline constexpr std::string_view kReadTooLong =
    "Строка «{1}» слишком длинная: в уравнении может быть не больше {2} знаков.";
// The text reads, but its standard form («Понято как: …»), which must read again, would not.
inline constexpr std::string_view kReadUnderstoodTooLong =
    "Строка «{1}» слишком длинная: в записи «Понято как» в ней было бы {2} знаков, а можно не "
    "больше {3}.";
inline constexpr std::string_view kReadUnderstoodTooDeep =
    "В строке «{1}» слишком много скобок: в записи «Понято как» больше {2} скобок были бы "
    "вложены друг в друга.";
inline constexpr std::string_view kReadNotUtf8 =
    "Непонятный байт {1}: текст записан не в кодировке UTF-8.";
inline constexpr std::string_view kReadUnknownSymbol = "Непонятный знак «{1}» {2}.";
inline constexpr std::string_view kReadUnknownCommand = "Непонятная команда «{1}» {2}.";
// {1} the radical with what stands under it, {2} where it is.
inline constexpr std::string_view kReadRadical =
    "Корень «{1}» {2}: уравнения со знаком корня программа не решает.";
// The same where the write-up solves an equation whose equal roots on both sides cancel.
inline constexpr std::string_view kReadRootNotCancelled =
    "Корень «{1}» {2}: уравнение со знаком корня программа решает, только когда такой же корень "
    "стоит слагаемым в другой части уравнения и они взаимно уничтожаются.";
inline constexpr std::string_view kReadRootInInequality =
    "Корень «{1}» {2}: неравенства со знаком корня программа не решает.";
// {1} the radical: a number under it is negative.
inline constexpr std::string_view kReadRootOfNegative =
    "Корень «{1}» из отрицательного числа не имеет смысла.";
inline constexpr std::string_view kReadRootOverFraction =
    "Корень «{1}» {2}: под знаком корня программа решает только выражения без дробей с "
    "неизвестным в знаменателе.";
// {1} the sign: nothing to take the root of follows it.
inline constexpr std::string_view kReadRootWithoutRadicand =
    "После знака корня «{1}» нет ни скобки, ни числа, ни буквы.";
inline constexpr std::string_view kReadFracNeedsBraces =
    "После «{1}» числитель и знаменатель пишут в фигурных скобках: «{1}{a}{b}».";
inline constexpr std::string_view kReadUnknownLetter =
    "Непонятное обозначение «{1}» {2}: неизвестное пишут буквой x (или одной из букв t, y, z, u, "
    "v, w).";
inline constexpr std::string_view kReadTwoUnknowns =
    "В уравнении две разные буквы, «{1}» и «{2}», а неизвестное должно быть одно.";
inline constexpr std::string_view kReadTwoEquals =
    "Знак «=» в уравнении должен быть один, а здесь их больше: «{1}».";
inline constexpr std::string_view kReadTwoRelations =
    "Знак «=» или знак неравенства должен быть один, а здесь их больше: «{1}».";
// {1} the sign, «=» or another.
inline constexpr std::string_view kReadLeftSideEmpty =
    "Перед знаком «{1}» ничего не написано: «{2}».";
inline constexpr std::string_view kReadRightSideEmpty =
    "После знака «{1}» ничего не написано: «{2}».";
inline constexpr std::string_view kReadMissingTerm = "После «{1}» не хватает слагаемого.";
inline constexpr std::string_view kReadMissingFactor = "После «{1}» не хватает множителя.";
inline constexpr std::string_view kReadMissingDivisor = "После «{1}» не хватает делителя.";
inline constexpr std::string_view kReadMissingExponent =
    "После «{1}» не хватает показателя степени.";
inline constexpr std::string_view kReadMissingBefore = "Перед «{1}» не хватает числа или x.";
inline constexpr std::string_view kReadEmptyBrackets = "В скобках «{1}» ничего не написано.";
inline constexpr std::string_view kReadTooManySigns =
    "Слишком много знаков подряд в «{1}»: перед числом или x может стоять только один.";
inline constexpr std::string_view kReadUnclosedBracket = "Скобка в «{1}» не закрыта.";
inline constexpr std::string_view kReadExtraCloser =
    "Закрывающая скобка «{1}» {2} лишняя: открывающей для неё нет.";
inline constexpr std::string_view kReadMismatchedBrackets =
    "Скобки в «{1}» не парные: открыта «{2}», а закрыта «{3}».";
inline constexpr std::string_view kReadTooDeep =
    "В «{1}» больше {2} скобок, вложенных друг в друга.";
inline constexpr std::string_view kReadNoOperator = "Между «{1}» и «{2}» нет знака действия.";
inline constexpr std::string_view kReadBadSeparator =
    "Запятая или точка в «{1}» должна стоять между цифрами одного числа.";
inline constexpr std::string_view kReadBadExponent =
    "Показатель степени в «{1}» должен быть целым числом от 1 до {2}.";
inline constexpr std::string_view kReadTwoPowers =
    "Две степени подряд в «{1}»: степень степени записывают со скобками.";
inline constexpr std::string_view kReadDivisionByZero = "Деление на ноль в «{1}».";
// An inequality is solved with the unknown in a denominator only as factors compared with 0.
inline constexpr std::string_view kReadInequalityUnknownInDenominator =
    "Неизвестное стоит в знаменателе в «{1}»: такое неравенство решается, только когда с нулём "
    "сравнивается дробь, числитель и знаменатель которой — произведения множителей.";
inline constexpr std::string_view kReadDegreeTooLarge =
    "При раскрытии скобок в «{1}» получается степень выше {2}.";
inline constexpr std::string_view kReadNumberTooLarge =
    "При вычислении «{1}» получается число длиннее {2} цифр.";
inline constexpr std::string_view kReadTooMuchWork =
    "Числа в «{1}» слишком длинные: вычисления с ними заняли бы слишком много времени.";
// A system of two equations: what its reader refuses. {1} quotes an equation of the system.
inline constexpr std::string_view kReadThreeUnknowns =
    "В системе три разные буквы, «{1}», «{2}» и «{3}», а неизвестных должно быть два.";
inline constexpr std::string_view kReadSystemTooManyEquations =
    "В системе больше двух уравнений, а программа решает системы из двух уравнений с двумя "
    "неизвестными.";
inline constexpr std::string_view kReadSystemInequality =
    "В «{1}» знак неравенства, а система должна состоять из уравнений.";
inline constexpr std::string_view kReadSystemDenominator =
    "В знаменателе «{1}» стоит дробь с неизвестным: такие системы программа не решает.";
inline constexpr std::string_view kReadSystemDegree =
    "Уравнение «{1}» выше второй степени: такие системы в школе этими способами не решают.";
inline constexpr std::string_view kReadSystemNoUnknown =
    "В уравнении «{1}» нет неизвестных, а в системе оба уравнения должны их содержать.";
inline constexpr std::string_view kReadSystemOneUnknown =
    "В системе только одна буква, «{1}», а неизвестных должно быть два.";
// Where a piece is: one of these takes the place of a {2} above, or of the {1} of kReadNotUtf8.
inline constexpr std::string_view kReadAtStart = "в начале строки";
inline constexpr std::string_view kReadAfter = "после «{1}»";

// An equation typed as text: the steps that bring it to a·x² + b·x + c = 0 with whole
// coefficients (each lead is followed by the equation it gives; multiplying and dividing by a
// number are the write-up's kMultiplyBothSidesBy and kDivideBothSidesBy above), and the brief
// solution of an equation of degree 1 or 0.
inline constexpr std::string_view kUnderstoodAs = "Понято как: ";
// The same for one of several tasks: {1} its number, {2} the task as read.
inline constexpr std::string_view kTaskUnderstoodAs = "№ {1}: понято как: {2}";
inline constexpr std::string_view kOpenBrackets = "Раскроем скобки: ";
inline constexpr std::string_view kMoveAllLeft = "Перенесём все слагаемые в левую часть: ";
inline constexpr std::string_view kToCommonDenominator = "Приведём к общему знаменателю: ";
// The side where the highest power keeps a positive coefficient is the right one.
inline constexpr std::string_view kMoveAllRight =
    "Перенесём все слагаемые в правую часть и поменяем части местами: ";
inline constexpr std::string_view kSwapEquationSides = "Поменяем части уравнения местами: ";
inline constexpr std::string_view kCollectLikeTerms = "Приведём подобные слагаемые: ";
inline constexpr std::string_view kOrderByPowers = "Запишем слагаемые по убыванию степеней: ";
// The linear equation's way: unknowns to the left, numbers to the right.
inline constexpr std::string_view kMoveUnknownsLeft =
    "Перенесём слагаемые с {1} в левую часть, а числа — в правую: ";
inline constexpr std::string_view kTrueForEveryX = "Равенство верно при любом значении {1}.";
inline constexpr std::string_view kTrueForNoX = "Равенство неверно при любом значении {1}.";
// Equations that reduce to quadratics: a product equal to zero, a power equal to a number, a
// difference of squares, a substitution, a common factor, grouping, a root among the divisors,
// and a fractional equation with its domain. A lead is followed by what it introduces.
inline constexpr std::string_view kProductIsZero =
    "Произведение равно нулю, когда хотя бы один из множителей равен нулю:";
inline constexpr std::string_view kFractionIsZero =
    "Дробь равна нулю, когда числитель равен нулю, а знаменатель не равен нулю: ";
inline constexpr std::string_view kDifferenceOfSquares = "По формуле разности квадратов: ";
// A sum of squares equal to zero: every bracket is zero at once; the simpler equation solved,
// its roots put into the other. «При x = 2: 2² + 2 − 2 = 4 ≠ 0 — не подходит».
inline constexpr std::string_view kSumOfSquaresIsZero =
    "Сумма квадратов равна нулю, только когда каждое из выражений в квадрате равно нулю:";
inline constexpr std::string_view kAnd = " и ";
inline constexpr std::string_view kPutRootInto = "Подставим найденный корень в уравнение {1}:";
inline constexpr std::string_view kPutRootsInto = "Подставим найденные корни в уравнение {1}:";
inline constexpr std::string_view kCheckFails = " ≠ 0 — не подходит";
inline constexpr std::string_view kTakeOutCommonFactor = "Вынесем общий множитель за скобки: ";
inline constexpr std::string_view kGroupTerms = "Сгруппируем слагаемые: ";
inline constexpr std::string_view kSquareOfSum = "По формуле квадрата суммы: ";
inline constexpr std::string_view kSquareOfDifference = "По формуле квадрата разности: ";
// "Подберём корень среди делителей свободного члена: x = 1, так как 1³ − 6 · 1² + … = 0."
inline constexpr std::string_view kRootAmongDivisors =
    "Подберём корень среди делителей свободного члена: ";
inline constexpr std::string_view kRootAmongFractions =
    "Подберём корень среди дробей, у которых числитель — делитель свободного члена, а "
    "знаменатель — делитель старшего коэффициента: ";
inline constexpr std::string_view kBecause = ", так как ";
inline constexpr std::string_view kDividePolynomial = "Разделим многочлен на ";  // "x − 1: …"
// The candidates for a rational root and the values tried, in the order tried: «Делители
// свободного члена −6: ±1, ±2, ±3, ±6.», «При x = 1: 1 + 2 − 5 − 6 = −8 ≠ 0», «При x = −1:
// −1 + 2 + 5 − 6 = 0, значит, x = −1 — корень.»; with a leading coefficient other than 1, its
// divisors too and the fractions they give: «Корень ищем среди чисел ±1, ±1/2.»
inline constexpr std::string_view kFreeTermDivisors = "Делители свободного члена ";
inline constexpr std::string_view kLeadingDivisors = "Делители старшего коэффициента ";
inline constexpr std::string_view kRootAmongNumbers = "Корень ищем среди чисел ";
inline constexpr std::string_view kAtValue = "При ";
inline constexpr std::string_view kNotZero = " \u2260 0";
inline constexpr std::string_view kSoIsRoot = ", значит, ";
inline constexpr std::string_view kIsRoot = " — корень.";
// "Разделим многочлен на x + 1 по схеме Горнера:", the table, then the product it gives.
inline constexpr std::string_view kHornerScheme = " по схеме Горнера:";
// After "x = −2", when the quotient has the root again and the table divides it once more.
// "x = −2 — корень и частного, поэтому в таблице делим на x + 2 ещё раз."
inline constexpr std::string_view kRootOfQuotient =
    " — корень и частного, поэтому в таблице делим на ";
inline constexpr std::string_view kOnceMore = " ещё раз.";
inline constexpr std::string_view kRootOfQuotients =
    " — корень и следующих частных, поэтому в таблице делим на ";
inline constexpr std::string_view kInEveryNextRow = " ещё раз в каждой следующей строке.";
// "Пусть x² = t, t ≥ 0:" then the equation in t.
inline constexpr std::string_view kLet = "Пусть ";
inline constexpr std::string_view kNotNegative = " \u2265 0";  // after "t"
inline constexpr std::string_view kBackSubstitution = "Вернёмся к замене:";
// Four brackets multiplied in pairs so that the same expression appears in both products.
// {1}–{4}: the brackets as written.
inline constexpr std::string_view kMultiplyInPairs = "Перемножим {1} и {2}, {3} и {4}: ";
// Before each case after it when there are several: "1) x² = 1".
inline constexpr std::string_view kCaseNumber = "{1}) ";
// After "t₁ = −4": {1} is the letter of the substitution.
inline constexpr std::string_view kFailsCondition = " — не удовлетворяет условию {1} \u2265 0";
// After "x⁴ = −16", as kNegativeSquareHasNoRoots after a square.
inline constexpr std::string_view kNegativeEvenPowerHasNoRoots =
    " — корней нет, так как чётная степень числа не может быть отрицательной";
// The same on a line of its own, when the equation it is about is the line above.
inline constexpr std::string_view kNoRootsNegativeSquare =
    "Корней нет, так как квадрат числа не может быть отрицательным.";
inline constexpr std::string_view kNoRootsNegativeEvenPower =
    "Корней нет, так как чётная степень числа не может быть отрицательной.";
inline constexpr std::string_view kDomain = "ОДЗ: ";  // "x ≠ 3, x ≠ 0" follows
inline constexpr std::string_view kDomainEveryNumber = "ОДЗ: {1} — любое число";
inline constexpr std::string_view kFactorDenominators = "Разложим знаменатели на множители: ";
inline constexpr std::string_view kSimplifyFraction = "Упростим дробь: ";
inline constexpr std::string_view kCommonDenominator = "Общий знаменатель: ";
// Square roots that stand on both sides: {1} the roots, as «√(2 − x)» or «√x и √(x + 3)».
inline constexpr std::string_view kSubtractFromBothSides = "Вычтем из обеих частей уравнения {1}: ";
inline constexpr std::string_view kAddToBothSides = "Прибавим к обеим частям уравнения {1}: ";
inline constexpr std::string_view kRootsJoined = " и ";
// {1}: the equation as the pupil wrote it. When its roots cancel, what remains holds for every
// value of the unknown.
inline constexpr std::string_view kRootsLeaveIdentity =
    "После того как корни в уравнении «{1}» взаимно уничтожаются, остаётся равенство, верное при "
    "любом значении неизвестного: ответом было бы само ОДЗ, а такие уравнения программа не решает.";
// {1}: the root; its radicand is negative there in a way the program cannot decide exactly.
inline constexpr std::string_view kRootNotChecked =
    "Корень {1} программа не может точно проверить по ОДЗ уравнения «{2}».";
inline constexpr std::string_view kRootsAfterCancelFractional =
    "После того как корни в уравнении «{1}» взаимно уничтожаются, остаётся дробное уравнение: "
    "такие уравнения со знаком корня программа не решает.";
inline constexpr std::string_view kInDomain = " — входит в ОДЗ";
inline constexpr std::string_view kNotInDomain = " — не входит в ОДЗ";
inline constexpr std::string_view kAnswerAnyNumberExcept = "Ответ: {1} — любое число, кроме ";
// The heading of the general way for a quadratic that the page solved the short way.
// {1}: the unknown.
inline constexpr std::string_view kStandardPathHeading =
    "Другой способ — через вид a{1}² + b{1} + c = 0:";
// What the school's methods do not solve. {1}: the power left, as «x⁵»; {2}: where it is.
inline constexpr std::string_view kNotReducible =
    "После приведения подобных слагаемых остаётся {1} из «{2}», а такое уравнение школьными "
    "способами (разложением на множители или заменой) к квадратному не сводится.";
// {1}: the pupil's equation.
inline constexpr std::string_view kClearedNotReducible =
    "После умножения на общий знаменатель уравнение «{1}» не сводится к квадратному школьными "
    "способами (разложением на множители или заменой).";
// {1}: the denominator; {2}: the unknown.
inline constexpr std::string_view kDenominatorNotSolved =
    "Знаменатель «{1}» обращается в нуль при значениях {2}, которые школьными способами не "
    "найти.";
inline constexpr std::string_view kNumbersTooLargeForMethods =
    "Числа в «{1}» слишком велики, чтобы решить уравнение школьными способами.";

// An inequality above the second degree whose left side the school's methods do not factor: {1}
// the highest power, {2} where the pupil wrote it.
inline constexpr std::string_view kInequalityNotReducible =
    "После приведения подобных слагаемых остаётся {1} из «{2}», а левую часть такого неравенства "
    "школьными способами (вынесением за скобки, группировкой, заменой или подбором корня) на "
    "множители не разложить.";
inline constexpr std::string_view kInequalityNumbersTooLarge =
    "Числа в неравенстве с {1} из «{2}» слишком велики, чтобы решить его школьными способами.";

// An inequality: the same steps with its own words. Multiplying or dividing both sides by a
// number ({1}) is followed by the inequality it gives; a negative number turns the sign.
inline constexpr std::string_view kMultiplyInequalityBy = "Умножим обе части неравенства на {1}: ";
inline constexpr std::string_view kMultiplyInequalityTurning =
    "Умножим обе части неравенства на {1} и сменим знак неравенства на противоположный: ";
inline constexpr std::string_view kDivideInequalityBy = "Разделим обе части неравенства на {1}: ";
inline constexpr std::string_view kDivideInequalityTurning =
    "Разделим обе части неравенства на {1} и сменим знак неравенства на противоположный: ";
inline constexpr std::string_view kSwapSides = "Поменяем части неравенства местами: ";
inline constexpr std::string_view kInequalityTrueForEveryX =
    "Неравенство верно при любом значении {1}.";
inline constexpr std::string_view kInequalityTrueForNoX =
    "Неравенство неверно при любом значении {1}.";
// The answer: «Ответ: x ∈ (−∞; 2) ∪ (3; +∞)», «Ответ: x = 3», or none.
inline constexpr std::string_view kAnswerNoSolutions = "Ответ: решений нет";

// A system of two equations. {1} the unknown expressed, {2} the equation it comes from.
inline constexpr std::string_view kSystemExpress = "Выразим {1} из {2} уравнения: ";
inline constexpr std::string_view kSystemFromFirst = "первого";
inline constexpr std::string_view kSystemFromSecond = "второго";
inline constexpr std::string_view kSystemFromObtained = "полученного";
// {1} where: «в первое», «во второе», «в полученное»; with a value first, «x² = 16 в первое».
inline constexpr std::string_view kSystemSubstitute = "Подставим {1} уравнение: ";
inline constexpr std::string_view kSystemIntoFirst = "в первое";
inline constexpr std::string_view kSystemIntoSecond = "во второе";
inline constexpr std::string_view kSystemIntoObtained = "в полученное";
// An equation in one unknown alone solved first: {1} «первое» or «второе».
inline constexpr std::string_view kSystemSolveFirst = "Решим {1} уравнение: ";
inline constexpr std::string_view kSystemIf = "Если ";  // «Если x₁ = 2, то y₁ = 5 − 2 = 3.»
inline constexpr std::string_view kSystemThen = ", то ";
// The unknown cancelled: after «Ответ: (x; 5 − x)», {1} the free unknown.
inline constexpr std::string_view kSystemAnyNumber = ", где {1} — любое число";
// Adding or subtracting the equations, an equation multiplied by a number first ({1} «первое»
// or «второе»).
inline constexpr std::string_view kSystemMultiply = "Умножим {1} уравнение на {2}: ";
inline constexpr std::string_view kSystemFirst = "первое";
inline constexpr std::string_view kSystemSecond = "второе";
inline constexpr std::string_view kSystemAdd = "Сложим уравнения: ";
inline constexpr std::string_view kSystemFalseEquality =
    "Равенство неверное, значит, система не имеет решений.";
// «Подставим x² = 16 в первое уравнение: …»: kSystemPut, the value, kSystemIntoEquation.
inline constexpr std::string_view kSystemPut = "Подставим ";
inline constexpr std::string_view kSystemIntoEquation = " {1} уравнение: ";
inline constexpr std::string_view kSystemSubtract = "Вычтем из первого уравнения второе: ";
// A product equal to zero in one equation: the systems it falls into, each under its number.
inline constexpr std::string_view kSystemProductSplit =
    "Произведение равно нулю, когда хотя бы один из множителей равен нулю, поэтому система "
    "распадается на {1}:";
// {1} above for 1, 2, 3, 4 factors (a product has at least two).
inline constexpr std::array<std::string_view, 4> kSystemCount{"одну", "две", "три", "четыре"};
inline constexpr std::string_view kSystemCase = "{1}) ";
// New unknowns for a symmetric system: {1}, {2} the new letters.
inline constexpr std::string_view kSystemNewUnknowns = "Введём новые неизвестные: ";
inline constexpr std::string_view kSystemInNewUnknowns = "Запишем систему в новых неизвестных:";
inline constexpr std::string_view kSystemBack = "Вернёмся к неизвестным {1} и {2}:";
// «Отсюда (x; y) = (−3; −1) или (−1; −3).»: the letters, then the pairs joined by kOr.
inline constexpr std::string_view kSystemHence = "Отсюда ({1}; {2}) = ";
inline constexpr std::string_view kSystemVietaConverse =
    "По теореме, обратной теореме Виета, {1} и {2} — корни уравнения ";
// The graphs of a system's equations: the picture after the answer under kSystemGraphsHeading, or
// the graphical method as its own section. «График уравнения x + y = 5 — прямая y = 5 − x.»: {1}
// the equation as written, {2} what its graph is; the curve's own equation follows kSystemCurveIs
// where it is not the equation as written.
inline constexpr std::string_view kSystemGraphsHeading = "Графики уравнений системы:";
inline constexpr std::string_view kGraphicalHeading = "Графический способ:";
inline constexpr std::string_view kGraphicalBuild =
    "Построим в одной системе координат графики уравнений {1} и {2}.";
inline constexpr std::string_view kGraphicalCurve = "График уравнения {1} — {2}";
inline constexpr std::string_view kCurveLine = "прямая";
inline constexpr std::string_view kCurveParabola = "парабола";
inline constexpr std::string_view kCurveHyperbola = "гипербола";
inline constexpr std::string_view kCurveCircleAtOrigin =
    "окружность с центром в начале координат радиуса ";                    // r follows
inline constexpr std::string_view kCurveCircle = "окружность с центром ";  // «(1; −2)» follows
inline constexpr std::string_view kCurveRadius = " радиуса ";              // r follows
inline constexpr std::string_view kGraphicalMeetAt = "Графики пересекаются в точках ";
inline constexpr std::string_view kGraphicalMeetAtOne = "Графики пересекаются в точке ";
inline constexpr std::string_view kGraphicalApart = "Графики не пересекаются.";
inline constexpr std::string_view kGraphicalSolutions =
    "Координаты точек пересечения графиков — решения системы.";
inline constexpr std::string_view kGraphicalSolution =
    "Координаты точки пересечения графиков — решение системы.";
inline constexpr std::string_view kGraphicalNoSolutions = "Значит, система не имеет решений.";
// An unknown in a denominator: {1} «первого» or «второго», the common denominator follows.
inline constexpr std::string_view kSystemMultiplyBothSides = "Умножим обе части {1} уравнения на ";
inline constexpr std::string_view kSystemObtained = "Получим систему:";
inline constexpr std::string_view kSystemCancel = "Сократим дробь: ";
// The equations added into a square: after «(x − y)² = −1».
inline constexpr std::string_view kSystemNegativeSquare =
    " — решений нет, так как квадрат числа не может быть отрицательным";
// A system the methods here do not solve, and a pair that fails its check (never shown).
inline constexpr std::string_view kSystemNotSolved =
    "Эту систему школьными способами (подстановкой, сложением, заменой неизвестных) решить не "
    "удаётся.";
// The parabola method. {1} is the function's name, «y» («f(y)» when the unknown is y).
inline constexpr std::string_view kConsiderFunction = "Рассмотрим функцию ";  // "y = …" follows
inline constexpr std::string_view kParabolaUp = ", график — парабола, ветви направлены вверх.";
inline constexpr std::string_view kFunctionZeros = "Найдём нули функции: ";  // "x² − 5x + 6 = 0"
// Where the parabola lies: {1} and {2} the zeros, {3} and {4} where it is above and below Ox,
// «при x < 2 и при x > 3», «при 2 < x < 3»; {2} of the second the unknown.
inline constexpr std::string_view kParabolaCrosses =
    "Парабола пересекает ось Ox в точках {1} и {2}: выше оси она лежит {3}, ниже — {4}.";
inline constexpr std::string_view kParabolaTouches =
    "Парабола касается оси Ox в точке {1}, а при остальных {2} лежит выше неё.";
inline constexpr std::string_view kParabolaAbove = "Парабола целиком лежит выше оси Ox.";
// «Значит, y > 0 при x < 2 и при x > 3.»: the function's name, the sign of the inequality and
// where it holds follow.
inline constexpr std::string_view kSoFunction = "Значит, ";
// Where a function or an expression has the sign asked for, in words.
inline constexpr std::string_view kForEveryX = "при любом {1}";
inline constexpr std::string_view kForNoX = "ни при каком {1}";
inline constexpr std::string_view kOnlyAt = "только при ";  // "x = 3" follows
inline constexpr std::string_view kAt = "при ";             // "x < 2" follows
inline constexpr std::string_view kAndAt = " и при ";

// An even power of a linear expression compared with 0, after «(x − 5)² ≥ 0 при любом x»: {1}
// the power, {2} the letter, {3} its only zero.
inline constexpr std::string_view kPowerZeroOnlyAt = ", и {1} = 0 только при {2} = {3}.";
inline constexpr std::string_view kSoAfterComma = ", значит, ";

// The interval method.
inline constexpr std::string_view kIntervalMethod = "Решим неравенство методом интервалов.";
inline constexpr std::string_view kIntervalMethodHeading = "Метод интервалов:";
// Followed by the inequality with every factor's leading coefficient positive.
inline constexpr std::string_view kTakeOutMinus =
    "Вынесем −1 из множителей со старшим коэффициентом меньше нуля: ";
inline constexpr std::string_view kFactorZeros = "Найдём нули множителей:";
// Followed by the inequality again, its quadratic factors split into linear ones, those without
// zeros (positive for every x) left out.
inline constexpr std::string_view kSplitFactors = "Разложим на множители: ";
inline constexpr std::string_view kSplitAndDropFactors =
    "Разложим на множители, а положительные множители опустим (знака они не "
    "меняют): ";
inline constexpr std::string_view kDropPositiveFactors =
    "Опустим положительные множители (знака они не меняют): ";
inline constexpr std::string_view kLeftSideZeros = "Найдём нули левой части: ";  // "P = 0" follows
inline constexpr std::string_view kFractionZeros = "Найдём нули числителя и знаменателя:";
// After a factor without zeros: "Значит, x² + x + 1 > 0 при любом x."
inline constexpr std::string_view kPositiveForEveryX = " > 0 при любом {1}.";
// The points marked, then listed: {1} «−3; 2».
inline constexpr std::string_view kMarkStrict =
    "Отметим нули на числовой прямой выколотыми точками (неравенство строгое): {1}.";
inline constexpr std::string_view kMarkNonStrict =
    "Отметим нули на числовой прямой закрашенными точками (неравенство нестрогое): {1}.";
inline constexpr std::string_view kMarkStrictFraction =
    "Отметим нули числителя и знаменателя на числовой прямой выколотыми точками (неравенство "
    "строгое): {1}.";
// {1} the zeros of the numerator, {2} those of the denominator.
inline constexpr std::string_view kMarkNonStrictFraction =
    "Отметим на числовой прямой нули числителя закрашенными точками (неравенство нестрогое): {1}, "
    "а нули знаменателя — выколотыми (на нуль делить нельзя): {2}.";
inline constexpr std::string_view kMarkDenominatorOnly =
    "Отметим нули знаменателя на числовой прямой выколотыми точками (на нуль делить нельзя): "
    "{1}.";
// {1} why the expression is positive right of every zero: its factors; for a fraction, its
// numerator and denominator; for a polynomial not factored, its leading coefficient.
inline constexpr std::string_view kMarkNothing =
    "Нулей нет: на всей числовой прямой выражение сохраняет знак «+», так как {1}.";
inline constexpr std::string_view kAllFactorsPositive = "все множители положительны";
inline constexpr std::string_view kNumeratorDenominatorPositive =
    "числитель и знаменатель положительны";
inline constexpr std::string_view kLeadingPositive =
    "левая часть положительна (её старший коэффициент больше нуля)";
inline constexpr std::string_view kSignsAlternate =
    "На крайнем правом промежутке {1}, знак «+»; справа налево знаки чередуются.";
// {2} the points of even multiplicity, through which the sign stays.
inline constexpr std::string_view kSignsAlternateButAt =
    "На крайнем правом промежутке {1}, знак «+»; справа налево знак меняется в каждой точке, "
    "кроме точки {2} чётной кратности.";
inline constexpr std::string_view kSignsAlternateButAtPoints =
    "На крайнем правом промежутке {1}, знак «+»; справа налево знак меняется в каждой точке, "
    "кроме точек {2} чётной кратности.";
inline constexpr std::string_view kChoosePlus = "Выбираем промежутки со знаком «+».";
inline constexpr std::string_view kChooseMinus = "Выбираем промежутки со знаком «−».";
inline constexpr std::string_view kChoosePlusAndPoints =
    "Выбираем промежутки со знаком «+» и закрашенные точки.";
inline constexpr std::string_view kChooseMinusAndPoints =
    "Выбираем промежутки со знаком «−» и закрашенные точки.";
// No interval has the sign asked for; {1} the filled points, which alone do: «x = 1», «x = 1 и x =
// 3».
inline constexpr std::string_view kNoPlusIntervals = "Промежутков со знаком «+» нет.";
inline constexpr std::string_view kNoMinusIntervals = "Промежутков со знаком «−» нет.";
inline constexpr std::string_view kNoPlusIntervalsButPoint =
    "Промежутков со знаком «+» нет; подходит только {1}.";
inline constexpr std::string_view kNoMinusIntervalsButPoint =
    "Промежутков со знаком «−» нет; подходит только {1}.";
inline constexpr std::string_view kNoPlusIntervalsButPoints =
    "Промежутков со знаком «+» нет; подходят только {1}.";
inline constexpr std::string_view kNoMinusIntervalsButPoints =
    "Промежутков со знаком «−» нет; подходят только {1}.";
inline constexpr std::string_view kAndPoint = " и ";  // between the points of the line above
// Worksheets: the kinds of task as the teacher chooses them, the kinds of roots, and the lines of
// the sheet.
inline constexpr std::string_view kKindFull = "Полное квадратное уравнение";
inline constexpr std::string_view kKindFullBuilds =
    "ax² + bx + c = 0, решается через дискриминант; a ≠ 1 в каждом втором задании";
inline constexpr std::string_view kKindIncomplete = "Неполное квадратное уравнение";
inline constexpr std::string_view kKindIncompleteBuilds = "ax² + c = 0 или ax² + bx = 0";
inline constexpr std::string_view kKindVieta = "Приведённое уравнение (теорема Виета)";
inline constexpr std::string_view kKindVietaBuilds =
    "x² + px + q = 0 с целыми корнями, корни подбираются по теореме, обратной теореме Виета";
inline constexpr std::string_view kKindBrackets = "Уравнение, приводимое к стандартному виду";
inline constexpr std::string_view kKindBracketsBuilds =
    "произведение скобок, слагаемые в обеих частях, дроби с числовыми знаменателями";
inline constexpr std::string_view kKindBiquadratic = "Биквадратное уравнение";
inline constexpr std::string_view kKindBiquadraticBuilds =
    "ax⁴ + bx² + c = 0, замена x² = t; в каждом втором задании одно t отрицательное";
inline constexpr std::string_view kKindSubstitution = "Уравнение с заменой";
inline constexpr std::string_view kKindSubstitutionBuilds =
    "(x² + kx)² + p(x² + kx) + q = 0, замена повторяющегося выражения";
inline constexpr std::string_view kKindProduct = "Уравнение выше второй степени";
inline constexpr std::string_view kKindProductBuilds =
    "группировка, общий множитель за скобки, произведение, равное нулю";
inline constexpr std::string_view kKindFractional = "Дробное рациональное уравнение";
inline constexpr std::string_view kKindFractionalBuilds =
    "с ОДЗ; в части вариантов ОДЗ исключает один из корней";
inline constexpr std::string_view kKindInequality = "Квадратное неравенство";
inline constexpr std::string_view kKindInequalityBuilds =
    "ax² + bx + c сравнивается с нулём, решается с помощью параболы";
inline constexpr std::string_view kKindIntervals = "Неравенство методом интервалов";
inline constexpr std::string_view kKindIntervalsBuilds =
    "произведение множителей или дробь, сравниваемые с нулём";
inline constexpr std::string_view kRootsWhole = "целые корни (и концы промежутков)";
inline constexpr std::string_view kRootsRational = "корни могут быть дробями";
inline constexpr std::string_view kRootsAny = "корни могут быть с радикалами";
// The sheet: its code (the seed that makes it again), each variant, the keys and the solutions.
inline constexpr std::string_view kSheetCode = "Код листа: {1}";
inline constexpr std::string_view kSheetVariant = "Вариант {1}";
inline constexpr std::string_view kSheetTaskNumber = "{1}) ";
inline constexpr std::string_view kSheetAnswers = "Ответы";
inline constexpr std::string_view kSheetSolutions = "Решения";
inline constexpr std::string_view kSheetTitle = "Лист заданий";
inline constexpr std::string_view kSheetNameLine = "Фамилия, имя: ______________________________";
// Why a sheet could not be made: the kinds' list, the counts, or tasks that ran out.
inline constexpr std::string_view kSheetUnknownKind = "неизвестный вид заданий «{1}»; виды: {2}.";
inline constexpr std::string_view kSheetBadCount =
    "число заданий «{1}» у вида «{2}» — от 1 до {3}.";
inline constexpr std::string_view kSheetKindTwice = "вид заданий «{1}» указан дважды.";
inline constexpr std::string_view kSheetTooManyTasks = "в варианте больше {1} заданий.";
inline constexpr std::string_view kSheetNoKinds = "не указан ни один вид заданий.";
inline constexpr std::string_view kSheetRanOut =
    "не удалось составить {1} разных заданий вида «{2}»; уменьшите число вариантов или заданий.";
// A text with its marks {1}, {2}, … replaced by the pieces, in order. The texts of every layer
// are filled here.
inline std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> pieces) {
    std::string out;
    out.reserve(pattern.size() + 64);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' &&
            pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const std::size_t index = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (index < pieces.size()) {
                out += *(pieces.begin() + index);
            }
            i += 2;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

}  // namespace morvela::texts
