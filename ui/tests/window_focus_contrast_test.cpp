// The focus ring and the board cursor stand out 3:1 or more from what is
// round them, measured in the window's own pixels, under a light, a dark
// (a dark palette, and a dark style sheet that leaves the text colour dark)
// and a high-contrast palette, in every tile style.
#include <QApplication>
#include <QComboBox>
#include <QPalette>
#include <QTest>

#include "game/cell_codes.h"
#include "ui/board/board_widget.h"
#include "ui/panel/focus_colors.h"
#include "ui/panel/focus_ring.h"
#include "window_harness.h"

using namespace flumox;
using namespace flumox::testing;

namespace {

QPalette DarkPalette() {
    QPalette dark;
    for (auto [role, color] : {std::pair{QPalette::Window, QColor(0x35, 0x35, 0x35)},
                               {QPalette::WindowText, QColor(Qt::white)},
                               {QPalette::Base, QColor(0x2a, 0x2a, 0x2a)},
                               {QPalette::Button, QColor(0x35, 0x35, 0x35)},
                               {QPalette::ButtonText, QColor(Qt::white)},
                               {QPalette::Text, QColor(Qt::white)}})
        dark.setColor(role, color);
    return dark;
}

QPalette HighContrastPalette() {
    QPalette high;
    for (auto [role, color] : {std::pair{QPalette::Window, QColor(Qt::black)},
                               {QPalette::WindowText, QColor(Qt::yellow)},
                               {QPalette::Base, QColor(Qt::black)},
                               {QPalette::Button, QColor(Qt::black)},
                               {QPalette::ButtonText, QColor(Qt::yellow)},
                               {QPalette::Text, QColor(Qt::yellow)}})
        high.setColor(role, color);
    return high;
}

struct Look {
    const char* name;
    QPalette palette;
    QString styleSheet;
};

QList<Look> Looks() {
    return {
        {"light", QApplication::palette(), {}},
        {"dark palette", DarkPalette(), {}},
        {"dark style sheet", QApplication::palette(), QStringLiteral("QWidget{background-color:#2a2e32}")},
        {"high contrast", HighContrastPalette(), {}},
    };
}

// The window as the screen shows it, in device pixels.
QImage Shown(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

double Contrast(QRgb a, QRgb b) { return ContrastRatio(QColor(a), QColor(b)); }

}  // namespace

class WindowFocusContrastTest : public QObject {
    Q_OBJECT

private slots:
    void init() { scratch_ = std::make_unique<ScratchDirectory>(); }
    void cleanup() {
        qApp->setStyleSheet({});
        QApplication::setPalette(original_);
        scratch_.reset();
    }
    void initTestCase() { original_ = QApplication::palette(); }

    void theRingStandsOutFromThePanel_data() {
        QTest::addColumn<int>("look");
        for (int look = 0; look < Looks().size(); ++look) QTest::newRow(Looks()[look].name) << look;
    }

    // The ring against the panel just outside it and in the gap between it
    // and the control.
    void theRingStandsOutFromThePanel() {
        QFETCH(int, look);
        Use(Looks()[look]);
        auto window = StartWindow();
        for (const char* name : {"CmType", "CbStart"}) {
            window->findChild<QWidget*>(QString::fromLatin1(name))->setFocus();
            auto* ring = window->findChild<FocusRing*>();
            QTRY_VERIFY(ring->isVisible());
            const QImage shown = Shown(*window);
            const qreal scale = shown.devicePixelRatio();
            const QRect place = ring->geometry();
            // Halfway down its sides (above it may lie a caption's letters):
            // the panel outside, the gap before the control inside.
            const int y = place.center().y();
            const auto at = [&](int x) { return shown.pixel(int(x * scale), int(y * scale)); };
            for (auto [edge, outside, gap] :
                 {std::tuple{place.left(), place.left() - 1, place.left() + FocusRing::RingWidth},
                  std::tuple{place.right(), place.right() + 1, place.right() - FocusRing::RingWidth}}) {
                QVERIFY2(Contrast(at(edge), at(outside)) >= 3.0, name);
                QVERIFY2(Contrast(at(edge), at(gap)) >= 3.0, name);
            }
        }
    }

    void theCursorStandsOutOnEveryStyle_data() { theRingStandsOutFromThePanel_data(); }

    // On each style, on cells round the play area (tiles, slots, empty
    // cells): every pixel of the cell just inside the frame and of its
    // neighbour just outside stands out 3:1 from one of the frame's bands.
    void theCursorStandsOutOnEveryStyle() {
        QFETCH(int, look);
        Use(Looks()[look]);
        auto window = StartWindow();
        ScriptGame(*window);
        window->View().setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(window->View().hasFocus());
        const int size = window->Game().CellSize;
        const int band = 2 * std::max(1, size / 20);
        for (int style = 0; style < window->findChild<QComboBox*>(QStringLiteral("CmType"))->count(); ++style) {
            window->SelectIndex(ChoiceList::Type, style);
            for (const CursorCell cell :
                 {CursorCell{0, 0}, CursorCell{0, 2}, CursorCell{ScriptedGame::Top, ScriptedGame::Left},
                  CursorCell{ScriptedGame::Top + 1, ScriptedGame::Left + 1}, CursorCell{15, 15}}) {
                window->View().SetCursor(cell);
                QApplication::processEvents();
                const QImage board = Shown(window->View());
                const qreal scale = board.devicePixelRatio();
                const QRect rect(window->View().contentsRect().topLeft() + QPoint(cell.col * size, cell.row * size),
                                 QSize(size, size));
                const auto at = [&](int x, int y) { return board.pixel(int(x * scale), int(y * scale)); };
                for (int x = rect.left() + 2 * band; x < rect.right() - 2 * band; ++x) {
                    const QRgb outer = at(x, rect.top());
                    const QRgb inner = at(x, rect.top() + band);
                    for (int y : {rect.top() - 1, rect.top() + 2 * band}) {
                        if (y < 0) continue;
                        const QRgb round = at(x, y);
                        QVERIFY2(std::max(Contrast(outer, round), Contrast(inner, round)) >= 3.0,
                                 qPrintable(QStringLiteral("style %1, cell %2,%3, x %4")
                                                .arg(style)
                                                .arg(cell.row)
                                                .arg(cell.col)
                                                .arg(x)));
                    }
                }
            }
        }
    }

private:
    void Use(const Look& look) {
        QApplication::setPalette(look.palette);
        qApp->setStyleSheet(look.styleSheet);
    }

    std::unique_ptr<ScratchDirectory> scratch_;
    QPalette original_;
};

QTEST_MAIN(WindowFocusContrastTest)
#include "window_focus_contrast_test.moc"
