#pragma once

#include <array>
#include <span>

#include <QKeyCombination>
#include <QKeySequence>
#include <QList>
#include <QString>

namespace flumox {

// Where a key works: anywhere in the window, or only while the board has the
// keyboard's focus.
enum class KeyPlace { Window, Board };

// What a key does. The board and the window dispatch on these; a key that the
// toolkit handles itself (Tab, a caption's access key) has its row too, so
// that the help and the manual page list it.
enum class KeyAction {
    NextControl,  // the toolkit's focus chain
    MoveCursor,   // the direction is the board's to tell
    PickUpOrPutDown,
    JumpToTile,
    JumpToSlot,
    ReadNeighbours,
    RepeatStatus,
    BoardHint,  // the same as Hint and Check, by a letter on the board
    BoardCheck,
    Undo,
    Redo,
    Hint,
    Check,
    Solve,
    ShowMenu,  // the window's context menu, which holds Hint, Check and Solve
    NewGame,
    CloseWindow,
    GoToList,  // a label's access key
    ShowHelp,
    ShowRecords,
};

// The panel's captions, each with its access key (the letter after "&"):
// Alt and that letter go to its control. The table names them so that the
// help shows a translation's own access keys.
namespace Caption {
inline constexpr const char* Context = "ControlPanel";
inline constexpr const char* Type = QT_TRANSLATE_NOOP("ControlPanel", "&Type");
inline constexpr const char* Width = QT_TRANSLATE_NOOP("ControlPanel", "&Width");
inline constexpr const char* Height = QT_TRANSLATE_NOOP("ControlPanel", "&Height");
inline constexpr const char* Start = QT_TRANSLATE_NOOP("ControlPanel", "&START");
inline constexpr const char* End = QT_TRANSLATE_NOOP("ControlPanel", "&END");
}  // namespace Caption

// One row of the window's keys. Its keys are the ones the board or the window
// answers; `names`, when set, is shown instead of their own names (the six
// cursor keys read better as "Arrow keys, Home, End"); each caption adds its
// access key. Unused places hold Qt::Key_unknown and nullptr.
struct KeyRow {
    KeyAction action;
    KeyPlace place;
    std::array<QKeyCombination, 6> keys;
    const char* names;
    std::array<const char*, 3> captions;
    const char* effect;
};

// Every key of the window, in the order a newcomer needs them: the help and
// the manual page list them in this order. The texts are in the "KeyTable"
// context.
std::span<const KeyRow> KeyTable();

// The row whose keys, in that place, include `key` (modifiers included, the
// keypad's ignored); null when none.
const KeyRow* FindKey(KeyPlace place, QKeyCombination key);

// The first row for an action.
const KeyRow& RowFor(KeyAction action);

// The row's keys as shown: NativeText in the player's language (the help),
// PortableText as written in English (the manual page).
QString KeyNames(const KeyRow& row, QKeySequence::SequenceFormat format = QKeySequence::NativeText);

// What the row's keys do, in the player's language.
QString KeyEffect(const KeyRow& row);

// The row's keys that are sequences the window answers as shortcuts.
QList<QKeySequence> KeySequences(const KeyRow& row);

}  // namespace flumox
