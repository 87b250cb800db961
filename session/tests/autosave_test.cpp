// The save made during play: when it is due, what it writes, and that nothing
// gets round the close's decisions.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "session/autosave.h"

namespace flumox {
namespace {

SaveValues Values(std::int16_t remain) {
    SaveValues values;
    values.remain = remain;
    return values;
}

// One step of a sequence: B begin, C a change, D the timer fires with the
// game's values now, F the next write fails, E the close takes over; a digit
// after C or D sets the game's Remain first.
struct Case {
    const char* name;
    const char* steps;
    std::vector<bool> timerStarts;  // what each C answered
    std::vector<int> written;       // Remain of each value written, in order
};

const Case Cases[] = {
    {"a start writes nothing", "B D", {}, {}},
    {"a change is written once it is due", "B C1 D", {true}, {1}},
    {"changes while waiting share one timer", "B C1 C2 C3 D", {true, false, false}, {3}},
    {"a change that comes back to the saved game writes nothing", "B C1 C0 D", {true, false}, {}},
    {"each due change after a save is written", "B C1 D C2 D C3 D", {true, true, true}, {1, 2, 3}},
    {"the same values are not written twice", "B C1 D C D", {true, true}, {1}},
    {"a failed write is tried again after the next change", "B F C1 D C D", {true, true}, {1}},
    {"nothing before start-up is over", "C1 D B D", {false}, {}},
    {"nothing once the close has taken over", "B C1 E D C2 D", {true, false}, {}},
    {"a second begin does not forget the close", "B E B C1 D", {false}, {}},
};

class AutosaveSequence : public ::testing::TestWithParam<Case> {};

TEST_P(AutosaveSequence, WritesWhatItShould) {
    const Case& c = GetParam();
    Autosave autosave;
    std::int16_t remain = 0;
    bool failNext = false;
    std::vector<bool> timerStarts;
    std::vector<int> written;
    const Autosave::Writer write = [&](const SaveValues& values) {
        if (std::exchange(failNext, false)) return false;
        written.push_back(values.remain);
        return true;
    };
    const std::string steps = c.steps;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const char step = steps[i];
        if (i + 1 < steps.size() && std::isdigit(static_cast<unsigned char>(steps[i + 1])))
            remain = static_cast<std::int16_t>(steps[++i] - '0');
        switch (step) {
            case 'B': autosave.Begin(Values(remain)); break;
            case 'C': timerStarts.push_back(autosave.Changed()); break;
            case 'D': autosave.Due(Values(remain), write); break;
            case 'F': failNext = true; break;
            case 'E': autosave.End(); break;
            default: break;
        }
    }
    EXPECT_EQ(timerStarts, c.timerStarts);
    EXPECT_EQ(written, c.written);
}

INSTANTIATE_TEST_SUITE_P(Steps, AutosaveSequence, ::testing::ValuesIn(Cases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

}  // namespace
}  // namespace flumox
