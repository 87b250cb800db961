// What a screen reader learns of the window, read through Qt's accessibility
// interface as an assistive tool would.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QTest>

#include "ui/board_widget.h"
#include "window_harness.h"

using namespace flumox;
using namespace flumox::testing;

namespace {

QAccessibleInterface* Accessible(QObject* object) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    if (!face) qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return face;
}

QString AccessibleText(QObject* object, QAccessible::Text what) {
    return Accessible(object)->text(what);
}

// The names of the controls that label this one (a list's label, its buddy).
QStringList LabelledBy(QObject* object) {
    QStringList names;
    for (const auto& [other, relation] : Accessible(object)->relations(QAccessible::Label)) {
        names << other->text(QAccessible::Name);
    }
    return names;
}

}  // namespace

class WindowAccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void init() { scratch_ = std::make_unique<ScratchDirectory>(); }
    void cleanup() { scratch_.reset(); }

    // A list is named by its label (on Linux its own name is the entry
    // chosen); buttons and the board carry their own names.
    void everyControlSaysWhatItIsFor_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("described");
        QTest::newRow("style list") << "CmType" << "" << "Type" << "Tile style";
        QTest::newRow("width list") << "CmWidth" << "" << "Width" << "Play area width";
        QTest::newRow("height list") << "CmHeight" << "" << "Height" << "Play area height";
        QTest::newRow("start") << "CbStart" << "Start" << "" << "new game";
        QTest::newRow("end") << "CbEnd" << "End" << "" << "closes the window";
        QTest::newRow("board") << "Pict" << "Board" << "" << "play area";
    }
    void everyControlSaysWhatItIsFor() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, label);
        QFETCH(QString, described);
        auto window = StartWindow();
        QObject* widget = window->findChild<QObject*>(control);
        QVERIFY(widget);
        if (!name.isEmpty()) QCOMPARE(AccessibleText(widget, QAccessible::Name), name);
        if (!label.isEmpty()) QCOMPARE(LabelledBy(widget), QStringList{label});
        QVERIFY2(AccessibleText(widget, QAccessible::Description).contains(described),
                 qPrintable(AccessibleText(widget, QAccessible::Description)));
    }

    // The board tells how many tiles are left, that one is in hand, and the
    // result once the game is won.
    void theBoardFollowsTheGame() {
        auto window = StartWindow();
        BoardWidget* board = &window->View();
        QVERIFY(AccessibleText(board, QAccessible::Description).contains("9 tiles left outside the play area."));

        ScriptGame(*window);
        const QPoint first = CellCentre(*window, 0, 0);
        QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, first);
        QVERIFY(AccessibleText(board, QAccessible::Description).contains("One tile in hand."));
        QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, first);
        QVERIFY(!AccessibleText(board, QAccessible::Description).contains("in hand"));

        PlayScriptedGame(*window, ScriptedGame::AnswerRows);
        QCOMPARE(window->Game().Remain, ResultPerfect);
        QVERIFY(AccessibleText(board, QAccessible::Description).contains("Perfect!!"));
    }

    void aDifferentFitIsAnnouncedAsClear() {
        auto window = StartWindow();
        ScriptGame(*window);
        PlayScriptedGame(*window, ScriptedGame::OtherFit);
        QCOMPARE(window->Game().Remain, ResultClear);
        QVERIFY(AccessibleText(&window->View(), QAccessible::Description).contains("CLEAR!!"));
    }

private:
    std::unique_ptr<ScratchDirectory> scratch_;
};

QTEST_MAIN(WindowAccessibilityTest)
#include "window_accessibility_test.moc"
