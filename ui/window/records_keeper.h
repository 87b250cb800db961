#pragma once

#include <QObject>

class QWidget;

namespace flumox {

class GameMenu;
class GameSession;
class RecordsWindow;

// The window's side of the clock and the records: the clock runs only while
// the window is shown and not minimised, and the records window opens from
// its key anywhere in the window and from the window's menu.
class RecordsKeeper final : public QObject {
    Q_OBJECT

public:
    // "Records…" goes at the end of `menu`, the window's own.
    RecordsKeeper(QWidget& window, GameSession& session, GameMenu& menu);

    void ShowRecords();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    GameSession& session_;
    RecordsWindow* records_ = nullptr;  // made on first use
};

}  // namespace flumox
