// The one table of the window's keys against what is written elsewhere: the
// manual page lists every row, in order, with the same keys and words; no key
// does two things in one place.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ui/shared/key_table.h"

using namespace flumox;

namespace {

struct ManualEntry {
    std::string keys;
    bool board = false;
    std::string text;
};

// A roff request's arguments, quotes taken off: `.BR "Arrow keys" ", " Home`.
std::vector<std::string> Arguments(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    bool quoted = false, inWord = false;
    for (std::size_t i = line.find(' '); i != std::string::npos && i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') {
            quoted = !quoted;
            inWord = true;
        } else if (c == ' ' && !quoted) {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(word);
    return words;
}

// The key names as a reader sees them: .B joins its words with spaces, .BR
// alternates fonts with nothing between.
std::string KeysLine(const std::string& line) {
    const std::vector<std::string> words = Arguments(line);
    std::string shown;
    const bool alternating = line.rfind(".BR ", 0) == 0;
    for (std::size_t i = 0; i < words.size(); ++i) shown += (i && !alternating ? " " : "") + words[i];
    return shown;
}

std::string Unescaped(std::string text) {
    for (std::size_t at; (at = text.find("\\(em")) != std::string::npos;) text.replace(at, 4, "\u2014");
    return text;
}

// The entries of the KEYS section: a tagged paragraph per row.
std::vector<ManualEntry> ManualKeys() {
    std::ifstream file(FLUMOX_MANUAL);
    std::vector<ManualEntry> entries;
    std::string line;
    bool inKeys = false, tagNext = false;
    while (std::getline(file, line)) {
        if (line.rfind(".SH", 0) == 0) {
            inKeys = line == ".SH KEYS";
            continue;
        }
        if (!inKeys) continue;
        if (line == ".TP") {
            entries.emplace_back();
            tagNext = true;
        } else if (line.rfind(".PP", 0) == 0) {
            inKeys = false;
        } else if (tagNext) {
            entries.back().keys = KeysLine(line);
            tagNext = false;
        } else if (!entries.empty() && line == ".RI ( board )") {
            entries.back().board = true;
        } else if (!entries.empty()) {
            // Appended in two steps: gcc 12 takes a string made by prepending
            // to a temporary for an overlapping copy (a false -Wrestrict).
            std::string& text = entries.back().text;
            if (!text.empty()) text += ' ';
            text += Unescaped(line);
        }
    }
    return entries;
}

std::string Capitalised(const QString& text) { return (text.left(1).toUpper() + text.mid(1)).toStdString(); }

}  // namespace

TEST(KeyTable, TheManualPageListsEveryRowInOrder) {
    const std::vector<ManualEntry> manual = ManualKeys();
    const std::span<const KeyRow> table = KeyTable();
    ASSERT_EQ(manual.size(), table.size()) << "one tagged paragraph per row in the manual's KEYS section";
    for (std::size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(manual[i].keys);
        EXPECT_EQ(manual[i].keys, KeyNames(table[i], QKeySequence::PortableText).toStdString());
        EXPECT_EQ(manual[i].board, table[i].place == KeyPlace::Board);
        // The help's words, as a sentence; the manual may say more after them.
        EXPECT_EQ(manual[i].text.rfind(Capitalised(KeyEffect(table[i])), 0), 0u) << manual[i].text;
    }
}

TEST(KeyTable, NoKeyDoesTwoThingsInOnePlace) {
    std::set<std::pair<KeyPlace, int>> seen;
    for (const KeyRow& row : KeyTable()) {
        for (const QKeySequence& key : KeySequences(row)) {
            EXPECT_TRUE(seen.insert({row.place, key[0].toCombined()}).second) << key.toString().toStdString();
            EXPECT_EQ(FindKey(row.place, key[0]), &row);
        }
    }
}

TEST(KeyTable, TheKeypadCountsAsTheMainKeysAndModifiersDoNot) {
    EXPECT_EQ(FindKey(KeyPlace::Board, Qt::KeypadModifier | Qt::Key_Left), &RowFor(KeyAction::MoveCursor));
    EXPECT_EQ(FindKey(KeyPlace::Board, Qt::SHIFT | Qt::Key_T), nullptr);
    EXPECT_EQ(FindKey(KeyPlace::Window, Qt::Key_T), nullptr);
    EXPECT_EQ(FindKey(KeyPlace::Window, Qt::CTRL | Qt::Key_Y), &RowFor(KeyAction::Redo));
}

TEST(KeyTable, AccessKeysComeFromTheCaptions) {
    EXPECT_EQ(KeyNames(RowFor(KeyAction::GoToList), QKeySequence::PortableText).toStdString(), "Alt+T, Alt+W, Alt+H");
    EXPECT_EQ(KeyNames(RowFor(KeyAction::NewGame), QKeySequence::PortableText).toStdString(), "Enter, Alt+S");
}
