#include <QApplication>

#include "ui/board_widget.h"
#include "ui/first_paint_report.h"
#include "ui/form1.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    flumox::Form1 window;
    window.StartUp();
    flumox::ReportFirstPaint(&window.View());
    window.show();
    return app.exec();
}
