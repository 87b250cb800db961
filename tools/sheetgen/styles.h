#pragma once

// One drawing function per tile style; each draws any column of its sheet row.

namespace flumox::art {

class Cell;

void DrawChromeStyle(Cell& cell, int column);       // "A"
void DrawGoldStyle(Cell& cell, int column);         // "B"
void DrawWoodPanelStyle(Cell& cell, int column);    // "C"
void DrawGroovedWireStyle(Cell& cell, int column);  // "D"
void DrawGreenBlockStyle(Cell& cell, int column);   // "E"
void DrawEmbossedStyle(Cell& cell, int column);     // "F"
void DrawTealStyle(Cell& cell, int column);         // "G"
void DrawMarbleStyle(Cell& cell, int column);       // "H"
void DrawTerracottaStyle(Cell& cell, int column);   // "I"
void DrawBrassStyle(Cell& cell, int column);        // "J"

}  // namespace flumox::art
