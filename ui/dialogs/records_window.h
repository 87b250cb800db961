#pragma once

#include <QDialog>

#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

namespace flumox {

class Announcer;
class GroupedHeader;
class GameSession;
struct RecordsRow;

// The player's records: one row for each play-area size with games, the
// counts and bests in columns, without help and then with help; the game on
// show with its time and moves; and a way to clear them, asked first. A
// table that the keyboard walks cell by cell and a screen reader reads as a
// table, its headers with it. Read from disk each time it is shown.
class RecordsWindow final : public QDialog {
    Q_OBJECT

public:
    RecordsWindow(GameSession& session, QWidget* parent);

    // Reads the records again and shows them.
    void Refresh();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Fill(const std::vector<RecordsRow>& sizes);
    void AskToClear();

    GameSession& session_;
    QLabel* current_ = nullptr;
    QTableWidget* table_ = nullptr;
    GroupedHeader* header_ = nullptr;
    QLabel* note_ = nullptr;
    QPushButton* clear_ = nullptr;
    Announcer* announcer_ = nullptr;
};

}  // namespace flumox
