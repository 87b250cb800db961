/*
 * Holds the table of the window's keys and the lookups over it. FindKey and RowFor search it for
 * the board and the window, while KeyNames, KeyEffect and KeySequences turn a row into translated
 * help text and shortcut sequences. Each row's keys are a fixed array of six: Keys{Qt::Key_Tab}
 * leaves five default-constructed places whose key is Qt::Key_unknown, which Unused recognises and
 * every reader skips. The texts are only marked in the table and translated each time they are
 * read.
 */
#include "ui/shared/key_table.h"

#include <QCoreApplication>
#include <QStringList>

namespace flumox {
namespace {

using Keys = std::array<QKeyCombination, 6>;
using Captions = std::array<const char*, 3>;

// Rows are searched in order, so the first row holding a key in a place wins in FindKey, and the
// first row for an action wins in RowFor. GoToList has no keys at all, only captions, so it
// appears in the help but gives no shortcut.
constexpr KeyRow Rows[] = {
    {KeyAction::NextControl,
     KeyPlace::Window,
     Keys{Qt::Key_Tab},
     nullptr,
     {},
     QT_TRANSLATE_NOOP("KeyTable", "moves through the lists, START, END and the board")},
    {KeyAction::MoveCursor,
     KeyPlace::Board,
     Keys{Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End},
     QT_TRANSLATE_NOOP("KeyTable", "Arrow keys, Home, End"),
     {},
     QT_TRANSLATE_NOOP("KeyTable", "move the board's cursor (while the board has the focus)")},
    {KeyAction::PickUpOrPutDown,
     KeyPlace::Board,
     Keys{Qt::Key_Space},
     nullptr,
     {},
     QT_TRANSLATE_NOOP("KeyTable", "picks up the tile under the cursor; again, puts the carried tile down")},
    {KeyAction::JumpToTile,
     KeyPlace::Board,
     Keys{Qt::Key_T},
     nullptr,
     {},
     QT_TRANSLATE_NOOP("KeyTable", "jumps to the next tile outside the play area")},
    {KeyAction::JumpToSlot,
     KeyPlace::Board,
     Keys{Qt::Key_S},
     nullptr,
     {},
     QT_TRANSLATE_NOOP("KeyTable", "jumps to the next empty slot of the play area")},
    {KeyAction::ReadNeighbours,
     KeyPlace::Board,
     Keys{Qt::Key_N},
     nullptr,
     {},
     QT_TRANSLATE_NOOP("KeyTable", "reads the four cells around the cursor")},
    {KeyAction::RepeatStatus,
     KeyPlace::Board,
     Keys{Qt::Key_R},
     nullptr,
     {},
     QT_TRANSLATE_NOOP("KeyTable",
                       "repeats the status: the result or the tiles left, the time and moves, the tile carried, "
                       "the cursor's cell")},
    {KeyAction::BoardHint,
     KeyPlace::Board,
     Keys{Qt::Key_H},
     nullptr,
     {},
     QT_TRANSLATE_NOOP("KeyTable",
                       "gives a hint: marks a tile and where it belongs, says both and takes the cursor to the tile; "
                       "again, with the tile in hand, to where it belongs")},
    {KeyAction::BoardCheck,
     KeyPlace::Board,
     Keys{Qt::Key_C},
     nullptr,
     {},
     QT_TRANSLATE_NOOP("KeyTable",
                       "checks the placed tiles: marks each with a pipe end that meets nothing, "
                       "says how many, and never which layout was built")},
    {KeyAction::Undo,
     KeyPlace::Window,
     Keys{Qt::CTRL | Qt::Key_Z},
     nullptr,
     {},
     QT_TRANSLATE_NOOP("KeyTable", "takes back the last move or new game")},
    {KeyAction::Redo,
     KeyPlace::Window,
     Keys{Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y},
     nullptr,
     {},
     QT_TRANSLATE_NOOP("KeyTable", "does it again")},
    // Ctrl+H for a hint, as other games have it; Ctrl+K for the check, since
    // Ctrl+C means copy everywhere; Solve with Shift as well, as it gives the
    // whole layout away.
    {KeyAction::Hint,
     KeyPlace::Window,
     Keys{Qt::CTRL | Qt::Key_H},
     nullptr,
     {},
     QT_TRANSLATE_NOOP("KeyTable", "gives a hint, wherever the focus is")},
    {KeyAction::Check,
     KeyPlace::Window,
     Keys{Qt::CTRL | Qt::Key_K},
     nullptr,
     {},
     QT_TRANSLATE_NOOP("KeyTable", "checks the placed tiles, wherever the focus is")},
    {KeyAction::Solve,
     KeyPlace::Window,
     Keys{Qt::CTRL | Qt::SHIFT | Qt::Key_S},
     nullptr,
     {},
     QT_TRANSLATE_NOOP("KeyTable", "solves: lays every tile where it was built, as one step that Ctrl+Z takes back")},
    {KeyAction::ShowMenu,
     KeyPlace::Window,
     Keys{Qt::Key_Menu, Qt::SHIFT | Qt::Key_F10},
     nullptr,
     {},
     QT_TRANSLATE_NOOP("KeyTable",
                       "opens the menu of Hint, Check, Solve and Records; so does a right-click outside the board")},
    {KeyAction::NewGame, KeyPlace::Window, Keys{Qt::Key_Return, Qt::Key_Enter},
     //: The key labelled Enter or Return, as the keyboards of the language name it.
     QT_TRANSLATE_NOOP("KeyTable", "Enter"), Captions{Caption::Start},
     //: START is the button's caption.
     QT_TRANSLATE_NOOP("KeyTable", "deals a new game (START)")},
    {KeyAction::CloseWindow, KeyPlace::Window, Keys{Qt::Key_Escape}, nullptr, Captions{Caption::End},
     QT_TRANSLATE_NOOP("KeyTable", "saves the game and closes the window (END)")},
    {KeyAction::GoToList, KeyPlace::Window, Keys{}, nullptr, Captions{Caption::Type, Caption::Width, Caption::Height},
     QT_TRANSLATE_NOOP("KeyTable", "go to the style, width and height lists")},
    {KeyAction::ShowHelp,
     KeyPlace::Window,
     Keys{Qt::Key_F1},
     nullptr,
     {},
     QT_TRANSLATE_NOOP("KeyTable", "shows this window")},
    {KeyAction::ShowRecords,
     KeyPlace::Window,
     Keys{Qt::CTRL | Qt::Key_R},
     nullptr,
     {},
     QT_TRANSLATE_NOOP("KeyTable", "shows your records: games, results, best times and fewest moves for each size")},
};

// The context must match the one that the table's texts are marked with, or the lookup finds no
// translation and returns the English text.
QString Tr(const char* text) { return QCoreApplication::translate("KeyTable", text); }

bool Unused(QKeyCombination key) { return key.key() == Qt::Key_unknown; }

}  // namespace

std::span<const KeyRow> KeyTable() { return Rows; }

const KeyRow* FindKey(KeyPlace place, QKeyCombination key) {
    // The keypad modifier is dropped, so Enter on the keypad matches the NewGame row's Key_Enter.
    // Other modifiers must match exactly, so Ctrl+Shift+Z finds Redo, not Undo.
    const QKeyCombination asked(key.keyboardModifiers() & ~Qt::KeypadModifier, key.key());
    for (const KeyRow& row : Rows) {
        if (row.place != place) continue;
        // Unused places are skipped, so an empty place never matches a key reported as
        // Key_unknown.
        for (QKeyCombination candidate : row.keys)
            if (!Unused(candidate) && candidate == asked) return &row;
    }
    return nullptr;
}

const KeyRow& RowFor(KeyAction action) {
    for (const KeyRow& row : Rows)
        if (row.action == action) return row;
    // Each KeyAction has a row in the table, so the loop returns before reaching this line; a new
    // action needs a row of its own.
    Q_UNREACHABLE();
}

namespace {

// Key names that the toolkit's catalogue of some languages leaves in English
// (Japanese has "Space" and "Menu"): ours has them too, and where the
// toolkit gave the English name, ours is taken.
constexpr const char* KeyWords[] = {
    //: The space bar's name, as the help lists it ("Space: picks up the tile").
    QT_TRANSLATE_NOOP("KeyName", "Space"),
    //: The Menu key's name (the key beside the right Ctrl), as the help lists it.
    QT_TRANSLATE_NOOP("KeyName", "Menu"),
};

// Only NativeText is retouched, and PortableText stays in English for the manual page. The name is
// split at '+' so each part is compared on its own: in "Ctrl+Space" the parts are "Ctrl" and
// "Space". A part that still equals one of the English words is replaced by this program's own
// translation.
QString KeyName(const QKeySequence& key, QKeySequence::SequenceFormat format) {
    const QString name = key.toString(format);
    if (format != QKeySequence::NativeText) return name;
    QStringList parts = name.split(QLatin1Char('+'));
    for (QString& part : parts)
        for (const char* word : KeyWords)
            if (part == QLatin1String(word)) part = QCoreApplication::translate("KeyName", word);
    return parts.join(QLatin1Char('+'));
}

}  // namespace

QString KeyNames(const KeyRow& row, QKeySequence::SequenceFormat format) {
    QStringList names;
    // A row's names replace its keys' own names entirely, as "Arrow keys, Home, End" does for the
    // six cursor keys.
    if (row.names) names << Tr(row.names);
    else
        for (const QKeySequence& key : KeySequences(row)) names << KeyName(key, format);
    for (const char* caption : row.captions)
        if (caption)
            names << QKeySequence::mnemonic(QCoreApplication::translate(Caption::Context, caption)).toString(format);
    return names.join(QStringLiteral(", "));
}

// Translated at the time of the call, in the same context as the key names.
QString KeyEffect(const KeyRow& row) { return Tr(row.effect); }

QList<QKeySequence> KeySequences(const KeyRow& row) {
    QList<QKeySequence> keys;
    for (QKeyCombination key : row.keys)
        if (!Unused(key)) keys << QKeySequence(key);
    return keys;
}

}  // namespace flumox
