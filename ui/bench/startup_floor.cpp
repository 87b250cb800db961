// The floor for the start-up bench: the least a Qt Widgets program does to put
// a painted window on the screen, reported the same way as the game. With
// "text" it also shows one line of text, which is what loading fonts costs; with
// "panel" the game's control panel, which is what the controls cost.
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QWidget>

#include "ui/board/art_loading.h"
#include "ui/panel/control_panel.h"
#include "ui/window/first_paint_report.h"

namespace {

class PaintedWindow final : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::black); }
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    PaintedWindow window;
    window.setWindowTitle(QStringLiteral("floor"));
    window.resize(324, 372);
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (mode == "text") {
        // Light on the black ground, so that a bench watching the screen sees it.
        auto* label = new QLabel(QStringLiteral("FLUMOX"), &window);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::white);
        label->setPalette(palette);
    }
    if (mode == "panel") flumox::ControlPanel(&window, flumox::BaseFontFamilyInstalled()).Place(15, 15);
    flumox::ReportFirstPaint(&window);
    window.show();
    return app.exec();
}
