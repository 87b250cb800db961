#include "game/generator.h"

#include <cstdint>

namespace flumox {
namespace {

using Labels = std::array<std::array<std::int16_t, BoardSize>, BoardSize>;

// Tiles go to rows and columns 1 to 14; the outer ring of the board stays blank.
constexpr int ScatterFirst = 1;
constexpr int ScatterSpan = 14;

void ResetAndClear(GameState& game) {
    game.Remain = 0;
    game.Dragging = false;
    game.AreaLeft = AreaFirst(game.AreaWidth);
    game.AreaRight = AreaLast(game.AreaWidth);
    game.AreaTop = AreaFirst(game.AreaHeight);
    game.AreaBottom = AreaLast(game.AreaHeight);
    for (auto& row : game.Board) row.fill(CellBlank);
    for (auto& row : game.Answer) row.fill(CellBlank);
    for (int row = game.AreaTop; row <= game.AreaBottom; ++row)
        for (int col = game.AreaLeft; col <= game.AreaRight; ++col) game.Board[row][col] = 0;
}

void LinkRightOf(GameState& game, int row, int col) {
    game.Board[row][col] |= LinkRight;
    game.Board[row][col + 1] |= LinkLeft;
}

void LinkBelow(GameState& game, int row, int col) {
    game.Board[row][col] |= LinkDown;
    game.Board[row + 1][col] |= LinkUp;
}

// Every edge between two play-area cells is linked with chance one half. Both
// draws are taken for every cell, also where they cannot make a link.
void AddRandomLinks(GameState& game, RandomSource& random) {
    for (int row = game.AreaTop; row <= game.AreaBottom; ++row) {
        for (int col = game.AreaLeft; col <= game.AreaRight; ++col) {
            if (RandomBelow(random, 2) == 1 && col < game.AreaRight) LinkRightOf(game, row, col);
            if (RandomBelow(random, 2) == 1 && row < game.AreaBottom) LinkBelow(game, row, col);
        }
    }
}

void Relabel(const GameState& game, Labels& labels, int lastRow, std::int16_t from, std::int16_t to) {
    for (int row = game.AreaTop; row <= lastRow; ++row)
        for (int col = game.AreaLeft; col <= game.AreaRight; ++col)
            if (labels[row][col] == from) labels[row][col] = to;
}

// One label per region of joined cells, found in a single scan that merges
// labels where a cell joins both its upper and its left neighbour.
void LabelRegions(const GameState& game, Labels& labels) {
    std::int16_t nextLabel = 1;
    for (int row = game.AreaTop; row <= game.AreaBottom; ++row) {
        for (int col = game.AreaLeft; col <= game.AreaRight; ++col) {
            const CellCode cell = game.Board[row][col];
            const std::int16_t up = (cell & LinkUp) ? labels[row - 1][col] : std::int16_t{0};
            const std::int16_t left = (cell & LinkLeft) ? labels[row][col - 1] : std::int16_t{0};
            std::int16_t label;
            if (up == 0) {
                label = left != 0 ? left : nextLabel++;
            } else {
                label = up;
                if (left != 0 && left != up) Relabel(game, labels, row, left, up);
            }
            labels[row][col] = label;
        }
    }
}

struct ChosenLink {
    int row = 0;
    int col = 0;
    CellCode bit = 0;
};

// Joins two regions per pass, the link picked uniformly among all edges that
// separate regions (reservoir choice: the k-th candidate wins with chance 1/k),
// until one region is left.
void JoinRegions(GameState& game, RandomSource& random, Labels& labels) {
    for (;;) {
        std::int16_t candidates = 0;
        ChosenLink chosen;
        for (int row = game.AreaTop; row <= game.AreaBottom; ++row) {
            for (int col = game.AreaLeft; col <= game.AreaRight; ++col) {
                if (col < game.AreaRight && labels[row][col] != labels[row][col + 1]) {
                    ++candidates;
                    if (RandomBelow(random, candidates) == 0) chosen = {row, col, LinkRight};
                }
                if (row < game.AreaBottom && labels[row][col] != labels[row + 1][col]) {
                    ++candidates;
                    if (RandomBelow(random, candidates) == 0) chosen = {row, col, LinkDown};
                }
            }
        }
        if (candidates == 0) return;

        const bool across = chosen.bit == LinkRight;
        const int otherRow = across ? chosen.row : chosen.row + 1;
        const int otherCol = across ? chosen.col + 1 : chosen.col;
        if (across) LinkRightOf(game, chosen.row, chosen.col);
        else LinkBelow(game, chosen.row, chosen.col);
        Relabel(game, labels, game.AreaBottom, labels[otherRow][otherCol], labels[chosen.row][chosen.col]);
    }
}

// Every tile moves to a random blank cell of rows and columns 1 to 14, drawn
// column first, again and again until the cell is free.
void ScatterTiles(GameState& game, RandomSource& random) {
    for (int row = game.AreaTop; row <= game.AreaBottom; ++row) {
        for (int col = game.AreaLeft; col <= game.AreaRight; ++col) {
            const CellCode tile = game.Board[row][col];
            game.Answer[row][col] = tile;
            int x;
            int y;
            do {
                x = ScatterFirst + RandomBelow(random, ScatterSpan);
                y = ScatterFirst + RandomBelow(random, ScatterSpan);
            } while (game.Board[y][x] != CellBlank);
            game.Board[y][x] = tile;
            game.Board[row][col] = CellSlot;
            if (tile != 0) ++game.Remain;
        }
    }
}

}  // namespace

void NewGame(GameState& game, RandomSource& random, BoardView& view) {
    ResetAndClear(game);
    AddRandomLinks(game, random);
    Labels labels{};
    LabelRegions(game, labels);
    JoinRegions(game, random, labels);
    ScatterTiles(game, random);
    view.DrawBoard();
}

}  // namespace flumox
