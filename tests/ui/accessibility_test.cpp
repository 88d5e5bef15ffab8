// What assistive tools read from the main window through Qt's accessibility interfaces: the names
// of the fields and buttons, the worked solution read line by line with its fractions and roots,
// and the whole program used from the keyboard alone.

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <map>

#include "ui_fixture.h"

using morvela::ui::test::TypeText;
using morvela::ui::test::WindowFixture;

namespace {

QAccessibleInterface* Accessible(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    if (iface == nullptr) {
        qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    }
    return iface;
}

QString Name(QObject* object) {
    return Accessible(object)->text(QAccessible::Name);
}

QString Description(QObject* object) {
    return Accessible(object)->text(QAccessible::Description);
}

// What a screen reader announces when the focus moves: the focused control's name and role.
struct Announcement {
    QString name;
    QAccessible::Role role;
    bool operator==(const Announcement&) const = default;
};

Announcement FocusOf(QWidget* window) {
    QAccessibleInterface* focus = Accessible(window)->focusChild();
    if (focus == nullptr) {
        return {QStringLiteral("<no focus>"), QAccessible::NoRole};
    }
    return {focus->text(QAccessible::Name), focus->role()};
}

// The solution labels that the window's accessible tree shows (not invisible), with their names
// and descriptions.
std::map<QString, std::pair<QString, QString>> VisibleTexts(QWidget* window) {
    QSet<QString> labels;
    for (std::size_t i = 0; i < morvela::kSlotCount; ++i) {
        const auto slot = static_cast<morvela::Slot>(i);
        if (!morvela::IsLineSlot(slot)) {
            const std::string_view name = morvela::SlotName(slot);
            labels.insert(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
        }
    }
    std::map<QString, std::pair<QString, QString>> texts;
    QAccessibleInterface* root = Accessible(window);
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        const QString name = child->object()->objectName();
        if (labels.contains(name) && !child->state().invisible) {
            texts[name] = {child->text(QAccessible::Name), child->text(QAccessible::Description)};
        }
    }
    return texts;
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void init() { fx_.SetUp(); }
    void cleanup() { fx_.TearDown(); }

    void fieldsAndButtonsHaveRussianNames();
    void solutionReadsAsWholeLines_data();
    void solutionReadsAsWholeLines();
    void partsOfALineSayWhatTheyAre();
    void summaryFollowsTheSheetShown();
    void keyboardOnlyEndToEnd();

  private:
    WindowFixture fx_;
};

void AccessibilityTest::fieldsAndButtonsHaveRussianNames() {
    const struct {
        const char* control;
        QAccessible::Role role;
        QString name;
        QString description;
    } expected[] = {
        {"Text1", QAccessible::EditableText, "A =", "Коэффициент при x²"},
        {"Text2", QAccessible::EditableText, "B =", "Коэффициент при x"},
        {"Text3", QAccessible::EditableText, "C =", "Свободный член"},
        {"Command1", QAccessible::Button, "Решить", "Решить уравнение и показать решение"},
        {"Command2", QAccessible::Button, "Закрыть", "Закрыть программу"},
    };
    for (const auto& row : expected) {
        QWidget* control = fx_.Find(row.control);
        QCOMPARE(Accessible(control)->role(), row.role);
        QCOMPARE(Name(control), row.name);
        QCOMPARE(Description(control), row.description);
    }
    // The button that is disabled at start still tells what it does and when it can be used.
    QCOMPARE(Name(fx_.Find("Command3")), QStringLiteral("Разложить на множители"));
    QVERIFY(Description(fx_.Find("Command3")).contains(QStringLiteral("после решения")));
    QVERIFY(Accessible(fx_.Find("Command3"))->state().disabled);
    QVERIFY(!Description(fx_.Find("Label30")).isEmpty());

    // Each field is labelled by the label before it on screen (and by the frame's title).
    const std::pair<const char*, const char*> labelled[] = {
        {"Text1", "Label2"}, {"Text2", "Label3"}, {"Text3", "Label4"}};
    for (const auto& [field, label] : labelled) {
        QList<QObject*> labels;
        for (const auto& [iface, relation] :
             Accessible(fx_.Find(field))->relations(QAccessible::Label)) {
            labels << iface->object();
        }
        QVERIFY2(labels.contains(fx_.Find(label)), field);
        for (const auto& [otherField, otherLabel] : labelled) {
            QVERIFY(otherLabel == label || !labels.contains(fx_.Find(otherLabel)));
        }
    }

    // Before the first solve the solution area says how to start.
    QCOMPARE(Description(fx_.form()),
             QStringLiteral("Решения пока нет. Введите коэффициенты A, B и C и нажмите Enter."));
    QCOMPARE(VisibleTexts(fx_.form()).size(), 0u);
}

void AccessibilityTest::solutionReadsAsWholeLines_data() {
    QTest::addColumn<QStringList>("coefficients");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QStringList>("lines");  // the lines' first labels, top to bottom

    QTest::newRow("two roots")
        << QStringList{"2", "3", "-5"}
        << "Решение: 2x² + 3x - 5 = 0. D = 3² - 4 × 2 × (-5) = 9 + 40 = 49. "
           "D > 0. Уравнение имеет два корня. x = (-3 + 7) / 4 = 1. x = (-3 - 7) / 4 = -2.5."
        << QStringList{"Label8", "Label5", "Label7", "Label12", "Label16"};
    QTest::newRow("two roots, rounded root of D, negative b")
        << QStringList{"1", "-3", "2"}
        << "Решение: x² - 3x + 2 = 0. D = (-3)² - 4 × 1 × 2 = 9 + (-8) = 1. "
           "D > 0. Уравнение имеет два корня. x = (3 + 1) / 2 = 2. x = (3 - 1) / 2 = 1."
        << QStringList{"Label8", "Label5", "Label7", "Label12", "Label16"};
    QTest::newRow("root of D left under the radical sign, with the note")
        << QStringList{"1", "1", "-1"}
        << "Решение: x² + x - 1 = 0. D = 1² - 4 × 1 × (-1) = 1 + 4 = 5. "
           "D > 0. Уравнение имеет два корня. x = (-1 + √5) / 2 = .618034. "
           "x = (-1 - √5) / 2 = -1.618034. (Корень из дискриминанта округлён.)"
        << QStringList{"Label8", "Label5", "Label7", "Label12", "Label16", "Label18"};
    QTest::newRow("negative denominator")
        << QStringList{"-1", "2", "3"}
        << "Решение: -x² + 2x + 3 = 0. D = 2² - 4 × (-1) × 3 = 4 + 12 = 16. "
           "D > 0. Уравнение имеет два корня. x = (-2 + 4) / -2 = -1. x = (-2 - 4) / -2 = 3."
        << QStringList{"Label8", "Label5", "Label7", "Label12", "Label16"};
    QTest::newRow("one root")
        << QStringList{"1", "-4", "4"}
        << "Решение: x² - 4x + 4 = 0. D = (-4)² - 4 × 1 × 4 = 16 + (-16) = 0. "
           "D = 0. Уравнение имеет один корень. x = 4 / 2 = 2."
        << QStringList{"Label8", "Label5", "Label7", "Label12"};
    QTest::newRow("no roots") << QStringList{"1", "2", "5"}
                              << "Решение: x² + 2x + 5 = 0. D = 2² - 4 × 1 × 5 = 4 + (-20) = -16. "
                                 "D < 0. Уравнение не имеет корней."
                              << QStringList{"Label8", "Label5", "Label7"};
    QTest::newRow("b = 0 with roots under the radical sign")
        << QStringList{"2", "0", "-8"}
        << "Решение: 2x² - 8 = 0. Неполное квадратное уравнение. 2x² = 8. x²= 8 / 2 = 4. "
           "x = √4 = ± 2."
        << QStringList{"Label8", "Label19", "Label20", "Label12", "Label16"};
    QTest::newRow("b = 0 without roots")
        << QStringList{"2", "0", "8"}
        << "Решение: 2x² + 8 = 0. Неполное квадратное уравнение. 2x² = -8. x²= -8 / 2 = -4. "
           "Уравнение не имеет корней."
        << QStringList{"Label8", "Label19", "Label20", "Label12", "Label21"};
    QTest::newRow("c = 0")
        << QStringList{"2", "3", "0"}
        << "Решение: 2x² + 3x = 0. Неполное квадратное уравнение. x ( 2x + 3 ) = 0. x = 0. "
           "2x + 3 = 0. 2x = -3. x = -3 / 2 = -1.5."
        << QStringList{"Label8", "Label19", "Label20", "Label12", "Label24", "Label25", "Label26"};
    QTest::newRow("b = c = 0")
        << QStringList{"3", "0", "0"}
        << "Решение: 3x² = 0. Неполное квадратное уравнение. Уравнение имеет один корень. "
           "x = 0 / 3 = 0."
        << QStringList{"Label8", "Label19", "Label7", "Label12"};
}

void AccessibilityTest::solutionReadsAsWholeLines() {
    QFETCH(QStringList, coefficients);
    QFETCH(QString, summary);
    QFETCH(QStringList, lines);
    fx_.Solve(coefficients[0], coefficients[1], coefficients[2]);

    QCOMPARE(Description(fx_.form()), summary);
    // The summary is the lines read in order; each line's first label says its line whole.
    QStringList fromLabels;
    const auto texts = VisibleTexts(fx_.form());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto found = texts.find(lines[i]);
        QVERIFY2(found != texts.end(), qPrintable(lines[i] + QStringLiteral(" is not shown")));
        fromLabels << found->second.first;
        QCOMPARE(found->second.second,
                 QStringLiteral("Строка %1 из %2 решения").arg(i + 1).arg(lines.size()));
    }
    qsizetype from = 0;
    for (const QString& line : fromLabels) {
        const qsizetype at = summary.indexOf(line, from);
        QVERIFY2(at >= from, qPrintable(QStringLiteral("not in order in the summary: ") + line));
        from = at + line.size();
    }
}

void AccessibilityTest::partsOfALineSayWhatTheyAre() {
    fx_.Solve("2", "3", "-5");
    auto texts = VisibleTexts(fx_.form());
    const std::map<QString, std::pair<QString, QString>> twoRoots{
        {"Label8", {"2x² + 3x - 5 = 0", "Строка 1 из 5 решения"}},
        {"Label5", {"D = 3² - 4 × 2 × (-5) = 9 + 40 = 49", "Строка 2 из 5 решения"}},
        {"Label7", {"D > 0. Уравнение имеет два корня.", "Строка 3 из 5 решения"}},
        {"Label12", {"x = (-3 + 7) / 4 = 1", "Строка 4 из 5 решения"}},
        {"Label10", {"-3 + 7", "числитель дроби, строка 4 из 5 решения"}},
        {"Label11", {"4", "знаменатель дроби, строка 4 из 5 решения"}},
        {"Label13", {"= 1", "продолжение строки, строка 4 из 5 решения"}},
        {"Label16", {"x = (-3 - 7) / 4 = -2.5", "Строка 5 из 5 решения"}},
        {"Label14", {"-3 - 7", "числитель дроби, строка 5 из 5 решения"}},
        {"Label15", {"4", "знаменатель дроби, строка 5 из 5 решения"}},
        {"Label17", {"= -2.5", "продолжение строки, строка 5 из 5 решения"}},
    };
    QCOMPARE(texts, twoRoots);

    fx_.Solve("2", "0", "-8");
    texts = VisibleTexts(fx_.form());
    QCOMPARE(
        texts[QStringLiteral("Label16")],
        std::make_pair(QStringLiteral("x = √4 = ± 2"), QStringLiteral("Строка 5 из 5 решения")));
    QCOMPARE(texts[QStringLiteral("Label22")],
             std::make_pair(QStringLiteral("4"),
                            QStringLiteral("число под знаком корня, строка 5 из 5 решения")));
    // Labels of the earlier sheet are hidden and keep no name of their own.
    auto* discriminant = fx_.Find<QLabel>("Label5");
    QVERIFY(Accessible(discriminant)->state().invisible);
    QVERIFY(discriminant->accessibleName().isEmpty());
}

void AccessibilityTest::summaryFollowsTheSheetShown() {
    fx_.Solve("2", "3", "-5");
    const QString solved = Description(fx_.form());
    QVERIFY(solved.startsWith(QStringLiteral("Решение: 2x² + 3x - 5 = 0.")));

    // A failed solve leaves the sheet, and so its reading.
    fx_.Solve("2", "3", "x");
    QCOMPARE(fx_.watch().TakeBoxes().size(), 1);
    QCOMPARE(Description(fx_.form()), solved);

    // Typing leaves the sheet stale on screen, and in the reading too.
    fx_.Enter("Text1", "5");
    QCOMPARE(Description(fx_.form()), solved);

    fx_.Solve("3", "0", "0");
    QVERIFY(Description(fx_.form()).startsWith(QStringLiteral("Решение: 3x² = 0.")));
}

// Tab, typing and Enter solve; Tab reaches the factor command, Space opens the dialog and Enter
// closes it. At every step the focus is where a screen reader user expects it, with its name.
void AccessibilityTest::keyboardOnlyEndToEnd() {
    QList<Announcement> heard;
    const auto type = [&](const QString& text) { TypeText(QApplication::focusWidget(), text); };
    const auto press = [&](Qt::Key key) {
        QTest::keyClick(QApplication::focusWidget(), key);
        heard << FocusOf(fx_.form());
    };

    heard << FocusOf(fx_.form());
    type("2");
    press(Qt::Key_Tab);
    type("3");
    press(Qt::Key_Tab);
    type("-5");
    press(Qt::Key_Return);
    QVERIFY(Description(fx_.form()).startsWith(QStringLiteral("Решение: 2x² + 3x - 5 = 0.")));

    Announcement inDialog;
    QString dialogLine;
    bool openAfterEnter = true;
    fx_.watch().SetDialogHook([&](QDialog* dialog) {
        dialog->activateWindow();
        // Waiting for the window to be exposed and active is not enough: on a busy machine the
        // application's focus can still be on the main window's button, and a key sent there
        // would factorize again. The keys go where the keyboard's focus is, once it is here.
        QTRY_VERIFY(QApplication::focusWidget() != nullptr &&
                    dialog->isAncestorOf(QApplication::focusWidget()));
        inDialog = FocusOf(dialog);
        dialogLine = Name(dialog->findChild<QLabel*>(QStringLiteral("Label1")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        openAfterEnter = dialog->isVisible();
    });
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), fx_.Find("Command3"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);

    QCOMPARE(fx_.watch().TakeDialogLines(),
             QStringList{QStringLiteral("2x² + 3x - 5 = 2(x - 1)(x + 2.5)")});
    QCOMPARE(inDialog, (Announcement{"OK", QAccessible::Button}));
    QCOMPARE(dialogLine, QStringLiteral("2x² + 3x - 5 = 2(x - 1)(x + 2.5)"));
    QVERIFY(!openAfterEnter);

    const QList<Announcement> expected{
        {"A =", QAccessible::EditableText},
        {"B =", QAccessible::EditableText},
        {"C =", QAccessible::EditableText},
        {"C =", QAccessible::EditableText},  // Enter solves and leaves the focus in the field
        {"Разложить на множители", QAccessible::Button},
    };
    QCOMPARE(heard, expected);
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
