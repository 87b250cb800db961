#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "game/board_view.h"
#include "game/game_state.h"
#include "game/random_source.h"

namespace flumox::testing {

// Hands out exactly the values a test scripted; running dry is a test failure.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<double> values) : values_(values.begin(), values.end()) {}
    double Next() override {
        ++taken_;
        if (values_.empty()) {
            ADD_FAILURE() << "random source ran dry after " << taken_ - 1 << " values";
            return 0.0;
        }
        const double value = values_.front();
        values_.pop_front();
        return value;
    }
    int Taken() const { return taken_; }
    std::size_t Left() const { return values_.size(); }

private:
    std::deque<double> values_;
    int taken_ = 0;
};

// Writes every drawing call as a line: "board", "cell r c", "tile t r c".
class RecordingView final : public BoardView {
public:
    void DrawBoard() override { calls.push_back("board"); }
    void DrawCell(std::int16_t row, std::int16_t col) override {
        calls.push_back("cell " + std::to_string(row) + " " + std::to_string(col));
    }
    void DrawTileAt(CellCode tile, std::int16_t row, std::int16_t col) override {
        calls.push_back("tile " + std::to_string(tile) + " " + std::to_string(row) + " " + std::to_string(col));
    }
    std::vector<std::string> calls;
};

// The value that makes RandomBelow(n) give k.
inline double ValueFor(int k, int n) { return (k + 0.5) / n; }

}  // namespace flumox::testing
