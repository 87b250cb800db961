// How the window ends: which closes may ask about a failed save and what the
// two answers do, the save made at exit() from plain values, signals relayed
// to the event loop, and one game per folder.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <sys/stat.h>

#include <csignal>
#include <cstring>
#include <deque>
#include <future>
#include <map>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "store/save_file.h"
#include "desktop/exit_save.h"
#include "desktop/signal_relay.h"
#include "desktop/single_instance.h"
#include "window_harness.h"

using namespace flumox;
using namespace flumox::testing;

namespace {

// Claims the folder from another thread while this one handles the running
// game's events, as a second start does from a process of its own.
SingleInstance::Claim ClaimElsewhere(const QByteArray& name) {
    auto claim = std::async(std::launch::async, [name] { return SingleInstance(name).ClaimFolder(); });
    while (claim.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return claim.get();
}

const QString Reason = QStringLiteral("the disk is on fire");

// A save that fails its first `failures` calls, then writes for real.
struct FlakySave {
    int failures = 0;
    int calls = 0;
    SaveFunction Function() {
        return [this](const SaveValues& values, const std::filesystem::path& file, RestoreOutcome& found,
                      std::string* failure) {
            if (calls++ < failures) {
                *failure = Reason.toStdString();
                return false;
            }
            return SaveGame(values, file, found, failure);
        };
    }
};

// Answers every failed-save message as it comes up, in turn, and records what
// each one said.
class Answerer : public QObject {
public:
    explicit Answerer(QStringList answers) : answers_(std::move(answers)) {
        connect(&timer_, &QTimer::timeout, this, &Answerer::Poll);
        timer_.start(5);
    }
    int seen = 0;
    QStringList texts;
    QStringList buttons;

private:
    void Poll() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Each message is a new box, possibly at the address of the last one.
        if (!box || box->property("answered").toBool() || answers_.isEmpty()) return;
        box->setProperty("answered", true);
        ++seen;
        texts << box->text() + QLatin1Char('\n') + box->informativeText();
        for (QAbstractButton* button : box->buttons())
            buttons << button->objectName() + QLatin1Char('=') + button->text();
        QVERIFY(box->objectName() == QLatin1String("SaveFailureDialog"));
        QVERIFY(box->icon() == QMessageBox::Warning);
        const QString answer = answers_.takeFirst();
        if (answer == QLatin1String("Esc")) {
            QTest::keyClick(box, Qt::Key_Escape);
        } else {
            box->findChild<QPushButton*>(answer)->click();
        }
    }

    QStringList answers_;
    QTimer timer_;
};

// Closes the window the way a route does.
void CloseBy(Form1& window, const QString& route) {
    if (route == QLatin1String("close button")) {
        window.close();
    } else if (route == QLatin1String("END")) {
        window.findChild<QPushButton*>(QStringLiteral("CbEnd"))->click();
    } else if (route == QLatin1String("Esc")) {
        QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
    } else if (route == QLatin1String("quit")) {
        QMetaObject::invokeMethod(qApp, "aboutToQuit", Qt::DirectConnection);
    } else if (route == QLatin1String("signal")) {
        window.EndFromOutside();
    }
}

// Picks up the first scripted tile and leaves it in the hand.
void CarryATile(Form1& window) {
    ScriptGame(window);
    QWindow* native = window.windowHandle();
    QTest::mousePress(native, Qt::LeftButton, {}, CellCentre(window, 0, 6));
    QTest::mouseMove(native, CellCentre(window, 7, 7));
    QTest::mouseRelease(native, Qt::LeftButton, {}, CellCentre(window, 0, 8));  // on a tile: still carried
    QVERIFY(window.Game().Dragging);
}

QByteArray SaveFileBytes() {
    QFile file(QStringLiteral("Flumox.dat"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class WindowLifecycleTest : public QObject {
    Q_OBJECT

private slots:
    void init() { scratch_ = std::make_unique<ScratchDirectory>(); }
    void cleanup() { scratch_.reset(); }

    void onlyThePlayersClosesAsk_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("asks");
        QTest::newRow("close button") << "close button" << true;
        QTest::newRow("END") << "END" << true;
        QTest::newRow("Esc") << "Esc" << true;
        QTest::newRow("quit") << "quit" << false;
        QTest::newRow("signal") << "signal" << false;
    }

    void onlyThePlayersClosesAsk() {
        QFETCH(QString, route);
        QFETCH(bool, asks);
        auto window = StartWindow();
        FlakySave save{1};
        window->SetSaveFunction(save.Function());
        Answerer answerer({QStringLiteral("TryAgain")});
        CloseBy(*window, route);
        QTRY_COMPARE(save.calls, asks ? 2 : 1);
        QCOMPARE(answerer.seen, asks ? 1 : 0);
        QCOMPARE(SaveFileBytes().isEmpty(), !asks);
        QVERIFY(!ExitSave::Armed());
    }

    void answersToAFailedSave_data() {
        QTest::addColumn<int>("failures");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<int>("calls");
        QTest::addColumn<bool>("saved");
        QTest::newRow("close without saving") << 99 << QStringList{"CloseWithoutSaving"} << 1 << false;
        QTest::newRow("Esc closes without saving") << 99 << QStringList{"Esc"} << 1 << false;
        QTest::newRow("try again, saved") << 1 << QStringList{"TryAgain"} << 2 << true;
        QTest::newRow("try again fails, asked again") << 2 << QStringList{"TryAgain", "TryAgain"} << 3 << true;
        QTest::newRow("try again fails, then give up")
            << 99 << QStringList{"TryAgain", "CloseWithoutSaving"} << 2 << false;
    }

    void answersToAFailedSave() {
        QFETCH(int, failures);
        QFETCH(QStringList, answers);
        QFETCH(int, calls);
        QFETCH(bool, saved);
        auto window = StartWindow();
        FlakySave save{failures};
        window->SetSaveFunction(save.Function());
        Answerer answerer(answers);
        QVERIFY(window->close());  // never refused, whatever the answer
        QVERIFY(!window->isVisible());
        QCOMPARE(save.calls, calls);
        QCOMPARE(answerer.seen, calls - (saved ? 1 : 0));
        QCOMPARE(SaveFileBytes().isEmpty(), !saved);
        const QString path = QDir::current().absoluteFilePath(QStringLiteral("Flumox.dat"));
        for (const QString& text : answerer.texts) {
            QVERIFY2(text.contains(path) && text.contains(Reason), qPrintable(text));
        }
        QCOMPARE(answerer.buttons.mid(0, 2),
                 (QStringList{"TryAgain=Try Again", "CloseWithoutSaving=Close Without Saving"}));
        QCOMPARE(answerer.buttons.size(), 2 * answerer.seen);
    }

    // A signal while the question is on show ends it and makes one last try,
    // asking nothing more.
    void aSignalWhileAskingSavesWithoutAskingAgain() {
        auto window = StartWindow();
        FlakySave save{1};
        window->SetSaveFunction(save.Function());
        QTimer::singleShot(0, window.get(), [&] {
            QTRY_VERIFY(QApplication::activeModalWidget());
            window->EndFromOutside();
        });
        window->close();
        QCOMPARE(save.calls, 2);
        QCOMPARE(ReadSaveFile().size(), 39);
        QVERIFY(!QApplication::activeModalWidget());
    }

    // What exit() saves, from plain values alone, is what closing saves; after
    // a save by the window it saves nothing.
    void theExitSaveWritesWhatClosingWould() {
        auto window = StartWindow();
        window->SelectIndex(ChoiceList::Type, 4);
        CarryATile(*window);
        QVERIFY(ExitSave::Armed());
        ExitSave::SaveNow();
        QVERIFY(window->Game().Dragging);  // the window's own game is left alone
        const QByteArray atExit = SaveFileBytes();
        QVERIFY(QFile::remove(QStringLiteral("Flumox.dat")));
        window->close();
        QCOMPARE(atExit, SaveFileBytes());
        QCOMPARE(ReadSaveFile().at(7).left(1), QStringLiteral("B"));
        QCOMPARE(ReadSaveFile().at(0), QStringLiteral(" 4 "));

        QVERIFY(QFile::remove(QStringLiteral("Flumox.dat")));
        ExitSave::SaveNow();
        QVERIFY2(!QFile::exists(QStringLiteral("Flumox.dat")), "saved again at exit");
    }

    void theExitSaveKeepsTheNormalPlaceOfAMinimisedWindow() {
        auto window = StartWindow();
        window->move(120, 90);
        QTRY_COMPARE(window->pos(), QPoint(120, 90));
        window->showMinimized();
        ExitSave::SaveNow();
        const QStringList lines = ReadSaveFile();
        QCOMPARE(lines.value(3).trimmed().toInt(), 120 * window->TwipsX());
        QCOMPARE(lines.value(4).trimmed().toInt(), 90 * window->TwipsY());
    }

    void relaysEachEndingSignal_data() {
        QTest::addColumn<int>("signalNumber");
        for (const int number : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) QTest::newRow(strsignal(number)) << number;
    }

    void relaysEachEndingSignal() {
        QFETCH(int, signalNumber);
        SignalRelay relay;
        QSignalSpy received(&relay, &SignalRelay::Received);
        ::raise(signalNumber);
        ::raise(signalNumber);
        QTRY_COMPARE(received.size(), 2);
        QCOMPARE(received.at(0).at(0).toInt(), signalNumber);
    }

    // The second start waits for the answer, which the running game gives
    // from its event loop: the second asks from a thread of its own.
    void oneGamePerFolder() {
        QTemporaryDir names;
        const QByteArray name = QFile::encodeName(names.filePath(QStringLiteral("game")));
        SingleInstance running(name);
        QCOMPARE(running.ClaimFolder(), SingleInstance::Claim::Ours);
        QSignalSpy raise(&running, &SingleInstance::RaiseRequested);
        QCOMPARE(ClaimElsewhere(name), SingleInstance::Claim::HandedOver);
        QCOMPARE(raise.size(), 1);
    }

    // A game that does not answer (stopped, busy) is still the game: the
    // second start gives up without taking its place, and names it.
    void aSilentGameIsNeverReplaced() {
        QTemporaryDir names;
        const QByteArray name = QFile::encodeName(names.filePath(QStringLiteral("game")));
        SingleInstance running(name);
        QCOMPARE(running.ClaimFolder(), SingleInstance::Claim::Ours);
        SingleInstance second(name);
        QCOMPARE(second.ClaimFolder(), SingleInstance::Claim::NotResponding);  // no event is handled meanwhile
        QCOMPARE(second.RunningPid(), ::getpid());
        QCOMPARE(ClaimElsewhere(name), SingleInstance::Claim::HandedOver);
    }

    // A game killed outright leaves its socket behind; nobody answers on it.
    void aNameLeftByAKilledGameIsTakenOver() {
        QTemporaryDir names;
        const QByteArray path = names.filePath(QStringLiteral("game")).toLocal8Bit();
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
        QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ::close(fd);
        QVERIFY(QFile::exists(QString::fromLocal8Bit(path)));
        SingleInstance next(path);
        QCOMPARE(next.ClaimFolder(), SingleInstance::Claim::Ours);
        QCOMPARE(ClaimElsewhere(path), SingleInstance::Claim::HandedOver);
    }

    // Only a folder of this user's that nobody else may change holds the
    // rendezvous: the session's runtime folder, else one in the player's
    // state folder, else one in the temporary folder; one that is a link,
    // or open to others, is never used.
    void theRendezvousIsAPrivateFolder_data() {
        QTest::addColumn<int>("runtimeMode");  // 0: no $XDG_RUNTIME_DIR
        QTest::addColumn<int>("stateMode");    // of $XDG_STATE_HOME; 0: none usable
        QTest::addColumn<QString>("inTemp");   // what "flumox-<uid>" is beforehand
        QTest::addColumn<QString>("expected");
        QTest::newRow("own runtime folder") << 0700 << 0700 << ""
                                            << "runtime";
        QTest::newRow("runtime folder open to others") << 0755 << 0700 << ""
                                                       << "state";
        QTest::newRow("no runtime folder") << 0 << 0755 << ""
                                           << "state";
        QTest::newRow("state folder open to others") << 0 << 0777 << ""
                                                     << "temp";
        QTest::newRow("no state folder") << 0 << 0 << ""
                                         << "temp";
        QTest::newRow("temp name is a link") << 0 << 0 << "link"
                                             << "none";
        QTest::newRow("temp name open to others") << 0 << 0 << "0777"
                                                  << "none";
    }

    void theRendezvousIsAPrivateFolder() {
        QFETCH(int, runtimeMode);
        QFETCH(int, stateMode);
        QFETCH(QString, inTemp);
        QFETCH(QString, expected);
        QTemporaryDir root;
        const QString runtime = root.filePath(QStringLiteral("runtime"));
        const QString state = root.filePath(QStringLiteral("state"));
        const QString temp = root.filePath(QStringLiteral("temp"));
        QVERIFY(QDir().mkpath(runtime) && QDir().mkpath(temp) && QDir().mkpath(state));
        ::chmod(QFile::encodeName(runtime).constData(), static_cast<mode_t>(runtimeMode));
        ::chmod(QFile::encodeName(state).constData(), static_cast<mode_t>(stateMode ? stateMode : 0700));
        const QString ours = temp + QStringLiteral("/flumox-%1").arg(::getuid());
        if (inTemp == QLatin1String("link")) QVERIFY(QFile::link(runtime, ours));
        if (inTemp == QLatin1String("0777")) {
            QVERIFY(QDir().mkdir(ours));
            ::chmod(QFile::encodeName(ours).constData(), 0777);
        }
        const char* const names[] = {"XDG_RUNTIME_DIR", "XDG_STATE_HOME", "HOME", "TMPDIR"};
        std::map<const char*, QByteArray> saved;
        for (const char* name : names) saved[name] = qgetenv(name);
        if (runtimeMode) qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        else qunsetenv("XDG_RUNTIME_DIR");
        // No state folder: one that cannot be made, below a file.
        const QString file = root.filePath(QStringLiteral("file"));
        QVERIFY(QFile(file).open(QIODevice::WriteOnly));
        qputenv("XDG_STATE_HOME", QFile::encodeName(stateMode ? state : file + QStringLiteral("/below")));
        qputenv("TMPDIR", QFile::encodeName(temp));
        const QString found = QFile::decodeName(RendezvousFolder());
        for (const char* name : names) {
            if (saved[name].isEmpty()) qunsetenv(name);
            else qputenv(name, saved[name]);
        }
        const QString wanted = expected == QLatin1String("runtime") ? runtime
                               : expected == QLatin1String("state") ? state + QStringLiteral("/flumox")
                               : expected == QLatin1String("temp")  ? ours
                                                                    : QString();
        QCOMPARE(found, wanted);
        if (!wanted.isEmpty())
            QCOMPARE(QFileInfo(wanted).permissions() & QFile::Permissions(0x0077), QFile::Permissions());
    }

    // A folder name of any length: the guard still hands over.
    void aLongRendezvousFolderStillHandsOver() {
        QTemporaryDir root;
        QString folder = root.path();
        while (folder.size() < 200) folder += QStringLiteral("/a-rather-long-folder-name");
        QVERIFY(QDir().mkpath(folder));
        const QByteArray name = QFile::encodeName(folder + QStringLiteral("/flumox-1-2"));
        SingleInstance first(name);
        QCOMPARE(first.ClaimFolder(), SingleInstance::Claim::Ours);
        QCOMPARE(ClaimElsewhere(name), SingleInstance::Claim::HandedOver);
    }

    void theNameFollowsTheFolderNotTheWayThere() {
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkdir(QStringLiteral("a")) && QDir(root.path()).mkdir(QStringLiteral("b")));
        QVERIFY(QFile::link(root.filePath(QStringLiteral("a")), root.filePath(QStringLiteral("link"))));
        const QByteArray a = InstanceServerName(root.filePath(QStringLiteral("a")));
        QCOMPARE(InstanceServerName(root.filePath(QStringLiteral("link"))), a);
        QCOMPARE(InstanceServerName(root.filePath(QStringLiteral("b/../a"))), a);
        QVERIFY(InstanceServerName(root.filePath(QStringLiteral("b"))) != a);
        QVERIFY(!a.startsWith(QFile::encodeName(root.path())));
        // A folder renamed while its game runs is still the same game.
        QVERIFY(QDir(root.path()).rename(QStringLiteral("a"), QStringLiteral("renamed")));
        QCOMPARE(InstanceServerName(root.filePath(QStringLiteral("renamed"))), a);
    }

    void bringingToFrontRestoresAMinimisedWindow() {
        auto window = StartWindow();
        window->showMinimized();
        QVERIFY(window->isMinimized());
        BringToFront(*window);
        QVERIFY(!window->isMinimized());
        QVERIFY(window->isVisible());
    }

private:
    std::unique_ptr<ScratchDirectory> scratch_;
};

QTEST_MAIN(WindowLifecycleTest)
#include "window_lifecycle_test.moc"
