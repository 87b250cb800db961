#pragma once

#include <filesystem>
#include <string>

namespace flumox {

// Who ends the game: the player, who can be asked what to do when the save
// fails, or something outside (a signal, the session's end, a quit), which
// nobody watches, so a failure goes to standard error only.
enum class CloseRoute { Player, Outside };

enum class SaveFailureChoice { TryAgain, CloseWithoutSaving };

// Asks the player who closed the game what to do after a failed save. There is
// no way to keep the game open: the answer is to try again or to give up.
class FailedSaveQuestion {
public:
    virtual ~FailedSaveQuestion() = default;
    virtual SaveFailureChoice Ask(const std::filesystem::path& file, const std::string& reason) = 0;
};

}  // namespace flumox
