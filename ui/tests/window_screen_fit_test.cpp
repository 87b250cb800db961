// The window and the help on the screen they show on: a cell size saved on a
// larger screen or at a smaller scale gives way to one whose window fits, and
// the help fits and scrolls. Run at several scales and font sizes.
#include <QDialog>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QWheelEvent>
#include <QtMath>

#include "window_harness.h"

using namespace flumox;
using namespace flumox::testing;

namespace {

QRect Available(const QWidget& widget) { return widget.screen()->availableGeometry(); }

}  // namespace

class WindowScreenFitTest : public QObject {
    Q_OBJECT

private slots:
    void init() { scratch_ = std::make_unique<ScratchDirectory>(); }
    void cleanup() { scratch_.reset(); }

    // Whatever size was saved, the window that shows fits the screen where
    // the smallest board can, and its title bar is on the screen in any case.
    void aSavedCellSizeGivesWayToTheScreen_data() {
        QTest::addColumn<int>("saved");
        for (const int cell : {20, 31, 40}) QTest::newRow(qPrintable(QString::number(cell))) << cell;
    }

    void aSavedCellSizeGivesWayToTheScreen() {
        QFETCH(int, saved);
        WriteSaveFile(SaveLines(saved));
        auto window = StartWindow();
        const QRect available = Available(*window);
        const QRect frame = window->frameGeometry();
        const int cell = window->Game().CellSize;
        QVERIFY2(available.contains(frame.topLeft()), qPrintable(QStringLiteral("frame at %1,%2 on %3,%4 %5x%6")
                                                                     .arg(frame.x())
                                                                     .arg(frame.y())
                                                                     .arg(available.x())
                                                                     .arg(available.y())
                                                                     .arg(available.width())
                                                                     .arg(available.height())));
        if (cell > 20) QVERIFY(available.contains(frame));
        QCOMPARE(cell % 2, 0);
        QVERIFY(cell <= saved + 1);  // an odd size is laid out at the even size above it
    }

    void theHelpFitsTheScreenAndScrolls() {
        auto window = StartWindow();
        QTest::keyClick(window.get(), Qt::Key_F1);
        auto* help = window->findChild<QDialog*>(QStringLiteral("HelpWindow"));
        QVERIFY(help);
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QVERIFY(Available(*help).contains(help->frameGeometry()));

        // The text scrolls itself where it is longer than the window holds.
        auto* text = help->findChild<QTextBrowser*>(QStringLiteral("HelpText"));
        QScrollBar* bar = text->verticalScrollBar();
        if (bar->maximum() == 0) {
            QVERIFY(text->viewport()->height() >= qCeil(text->document()->size().height()));
            return;
        }
        text->setFocus();
        QTest::keyClick(text, Qt::Key_PageDown);
        QVERIFY(bar->value() > 0);
        // The caret goes to the text's end and start, and the view follows it
        // to within a line of each.
        const int line = text->fontMetrics().height();
        QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
        QVERIFY(bar->value() >= bar->maximum() - line);
        QTest::keyClick(text, Qt::Key_Home, Qt::ControlModifier);
        QVERIFY(bar->value() <= line);

        const QPointF at = QPointF(text->viewport()->rect().center());
        QWheelEvent wheel(at, text->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        bar->setValue(0);
        QCoreApplication::sendEvent(text->viewport(), &wheel);
        QVERIFY(bar->value() > 0);
    }

private:
    std::unique_ptr<ScratchDirectory> scratch_;
};

QTEST_MAIN(WindowScreenFitTest)
#include "window_screen_fit_test.moc"
