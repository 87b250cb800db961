#pragma once

#include <QObject>

class QWidget;

namespace flumox {

class PlayRecords;

// The window's side of the clock and the records: the clock runs only while
// the window is shown and not minimised.
class RecordsKeeper final : public QObject {
    Q_OBJECT

public:
    RecordsKeeper(QWidget& window, PlayRecords& record);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    PlayRecords& record_;
};

}  // namespace flumox
