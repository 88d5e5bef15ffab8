// The notebook module is loaded only when it comes from the program's own build: a module with
// another stamp is refused with a sentence naming both stamps, before its entry point is called;
// the module built beside the program loads.
#include <QLibrary>
#include <QTest>

#include "ui/notebook_module.h"

using morvela::ui::kBuildStamp;
using morvela::ui::LoadModuleAt;
using morvela::ui::LoadNotebookModule;

class ModuleStampTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void moduleOfAnotherBuildIsRefused() {
        QLibrary library;
        QString error;
        QVERIFY(LoadModuleAt(library, QStringLiteral(MORVELA_OTHER_BUILD_MODULE), &error) ==
                nullptr);
        QCOMPARE(error, QStringLiteral("Модуль от другой сборки программы: 0.99-GNU-1.0-Other, "
                                       "а нужен ") +
                            QString::fromUtf8(kBuildStamp) + QStringLiteral("."));
    }

    void moduleOfThisBuildLoads() {
        QString error;
        QVERIFY2(LoadNotebookModule(&error) != nullptr, qPrintable(error));
    }
};

QTEST_MAIN(ModuleStampTest)
#include "module_stamp_test.moc"
