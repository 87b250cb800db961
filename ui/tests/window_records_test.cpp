// The clock and the records in the window: the clock stops while the window
// is minimised, another game's lock on the records is waited out by the event
// loop, Ctrl+R shows the records as a table that a screen reader reads with
// its headers, and clearing them asks first.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "session/game_session.h"
#include "ui/board/announcer.h"
#include "ui/dialogs/records_window.h"
#include "window_harness.h"

using namespace flumox;
using namespace flumox::testing;

namespace {

RecordsWindow* OpenRecords(Form1& window) {
    QTest::keyClick(window.windowHandle(), Qt::Key_R, Qt::ControlModifier);
    auto* records = window.findChild<RecordsWindow*>(QStringLiteral("RecordsWindow"));
    if (records && !QTest::qWaitForWindowExposed(records)) qWarning("records not exposed");
    return records;
}

// Answers the question the next click opens with the button of that text.
void AnswerNextQuestion(const QString& button, QString* asked) {
    QTimer::singleShot(0, [button, asked] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        *asked = box->text();
        for (QAbstractButton* candidate : box->buttons())
            if (candidate->text() == button) candidate->click();
    });
}

// The names of header cells. Qt makes them for the asker and keeps no hold
// of them: handed to its cache here, which deletes them.
QStringList Names(const QList<QAccessibleInterface*>& headers) {
    QStringList names;
    for (QAccessibleInterface* header : headers) {
        names << header->text(QAccessible::Name);
        QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(header));
    }
    return names;
}

QString CellName(QAccessibleTableInterface* table, int row, int col) {
    QAccessibleInterface* cell = table->cellAt(row, col);
    return cell ? cell->text(QAccessible::Name) : QString();
}

}  // namespace

class WindowRecordsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { scratch_ = std::make_unique<ScratchDirectory>(); }
    void cleanup() { scratch_.reset(); }

    void theClockStopsWhileMinimised() {
        auto window = StartWindow();
        PlayRecords& record = window->Session().Record();
        QTest::qWait(200);
        QVERIFY(record.Elapsed().count() >= 200);
        window->showMinimized();
        QTRY_VERIFY(window->isMinimized());
        const auto stopped = record.Elapsed();
        QTest::qWait(300);
        QCOMPARE(record.Elapsed(), stopped);
        window->showNormal();
        QTRY_VERIFY(!window->isMinimized());
        QTest::qWait(100);
        QVERIFY(record.Elapsed() > stopped);
    }

    // A finished game shows up at once, before any save wrote it: one row for
    // its size, the counts and bests under their headers, the best time in
    // words for the ear and as a clock for the eye.
    void theRecordsAreATableWithHeaders() {
        auto window = StartWindow();
        ScriptGame(*window);
        PlayScriptedGame(*window, ScriptedGame::AnswerRows);
        QCOMPARE(window->Game().Remain, ResultPerfect);
        RecordsWindow* records = OpenRecords(*window);
        QVERIFY(records);
        auto* table = records->findChild<QTableWidget*>(QStringLiteral("RecordsTable"));
        QVERIFY(table);
        QCOMPARE(QApplication::focusWidget(), table);

        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(table);
        QCOMPARE(accessible->role(), QAccessible::Table);
        QAccessibleTableInterface* cells = accessible->tableInterface();
        QVERIFY(cells);
        // The scripted game's size first, then the default game dealt at start-up.
        QCOMPARE(cells->rowCount(), 2);
        QCOMPARE(cells->columnCount(), 12);
        const QStringList headers{"Play area",
                                  "Dealt",
                                  "Finished",
                                  "Perfect!!",
                                  "CLEAR!!",
                                  "Best time",
                                  "Fewest moves",
                                  "Finished with help",
                                  "Perfect!! with help",
                                  "CLEAR!! with help",
                                  "Best time with help",
                                  "Fewest moves with help"};
        for (int col = 0; col < headers.size(); ++col) QCOMPARE(cells->columnDescription(col), headers[col]);
        // Each cell says its column's header too.
        QCOMPARE(Names(cells->cellAt(0, 3)->tableCellInterface()->columnHeaderCells()),
                 QStringList{QStringLiteral("Perfect!!")});

        const GameState& game = window->Game();
        const QString size = QStringLiteral("%1 by %2").arg(game.AreaWidth).arg(game.AreaHeight);
        // And its row's: the size, not a row number, though no row header shows.
        QCOMPARE(Names(cells->cellAt(0, 3)->tableCellInterface()->rowHeaderCells()), QStringList{size});
        QCOMPARE(CellName(cells, 0, 0), size);
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("%1 × %2").arg(game.AreaWidth).arg(game.AreaHeight));
        QCOMPARE(CellName(cells, 0, 2), QStringLiteral("1"));  // finished
        QCOMPARE(CellName(cells, 0, 3), QStringLiteral("1"));  // Perfect!!
        QCOMPARE(CellName(cells, 0, 4), QStringLiteral("0"));
        QVERIFY2(CellName(cells, 0, 5).endsWith(QStringLiteral("seconds")) ||
                     CellName(cells, 0, 5).endsWith(QStringLiteral("second")),
                 qPrintable(CellName(cells, 0, 5)));
        QVERIFY2(table->item(0, 5)->text().contains(':'), qPrintable(table->item(0, 5)->text()));
        QCOMPARE(CellName(cells, 0, 6), QString::number(window->Session().Record().Moves()));
        QCOMPARE(CellName(cells, 0, 10), QStringLiteral("none"));  // no game with help
        auto* current = records->findChild<QLabel*>(QStringLiteral("CurrentGame"));
        QVERIFY2(current->text().contains("finished"), qPrintable(current->text()));

        // The arrows walk the cells.
        QTest::keyClick(table, Qt::Key_Right);
        QCOMPARE(table->currentColumn(), 1);
        records->close();
    }

    // "Keep" leaves every count; "Clear" empties them, on disk too.
    // Another game holds the records' lock: the finished game's save during
    // play still comes, its records wait, and once the lock is free they are
    // written without another change to the game.
    void aHeldLockIsWaitedOutByTheEventLoop() {
        auto window = StartWindow();
        PlayRecords& record = window->Session().Record();
        QVERIFY(QDir().mkpath(QFile::decodeName(QByteArray::fromStdString(record.Folder().string()))));
        const int held = ::open((record.Folder() / "records.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        QVERIFY(held >= 0);
        QCOMPARE(::flock(held, LOCK_EX), 0);
        ScriptGame(*window);
        PlayScriptedGame(*window, ScriptedGame::AnswerRows);
        QCOMPARE(window->Game().Remain, ResultPerfect);
        QTRY_VERIFY(QFile::exists(scratch_->SaveFilePath()));
        QVERIFY(record.Unwritten());
        ::close(held);
        QTRY_VERIFY(!record.Unwritten());
        Records onDisk;
        QCOMPARE(ReadRecords(record.Folder(), onDisk), RecordsState::Read);
        QCOMPARE(onDisk.Size(window->Game().AreaWidth, window->Game().AreaHeight).unhelped.perfect, 1u);
    }

    void clearingAsksFirst() {
        auto window = StartWindow();
        QTest::keyClick(window->windowHandle(), Qt::Key_Return);  // a new game: two dealt, with the first
        std::string failure;
        QVERIFY(window->Session().Record().Write(std::nullopt, false, failure));
        RecordsWindow* records = OpenRecords(*window);
        QVERIFY(records);
        auto* table = records->findChild<QTableWidget*>(QStringLiteral("RecordsTable"));
        auto* clear = records->findChild<QPushButton*>(QStringLiteral("ClearRecords"));
        QVERIFY(clear->isEnabled());
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("2"));

        QString asked;
        AnswerNextQuestion(QStringLiteral("Keep"), &asked);
        clear->click();
        QVERIFY2(asked.startsWith("Clear all your records?"), qPrintable(asked));
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("2"));
        Records onDisk;
        window->Session().Record().Read(onDisk);
        QVERIFY(!onDisk.Size(3, 3).Empty());
        auto* announcer = records->findChild<Announcer*>();
        QVERIFY(announcer);
        QVERIFY(announcer->LastSaid().isEmpty());

        AnswerNextQuestion(QStringLiteral("Clear"), &asked);
        clear->click();
        // Confirmed in words, to see and to hear.
        QCOMPARE(announcer->LastSaid(), QStringLiteral("Records cleared."));
        QVERIFY(records->findChild<QLabel*>(QStringLiteral("RecordsNote"))->text().startsWith("Records cleared."));
        // The game on show counts as the first deal of the new records.
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("1"));
        QCOMPARE(table->item(0, 2)->text(), QStringLiteral("0"));
        ReadRecords(window->Session().Record().Folder(), onDisk);
        QCOMPARE(onDisk.Size(3, 3).dealt, 0u);
        records->close();
    }

private:
    std::unique_ptr<ScratchDirectory> scratch_;
};

QTEST_MAIN(WindowRecordsTest)
#include "window_records_test.moc"
