// When the player's record does not get to the store: the player is told,
// once, in the game's own message box, and every later save tries again; at
// the way out the player chooses between trying again and leaving anyway.
// Nothing is lost without a word.
#include "core/vorel.h"

#include "players/playerstore.h"

namespace machine {

namespace {

constexpr const char* kTitle = "Roder_vorel";

// "Your credits could not be saved.", where and why, and what comes next.
MessageBoxRequest failureBox(Platform& platform, const char* next, MessageButtons buttons)
{
    std::string problem = platform.storeProblem();
    if (problem.empty()) problem = "The store did not take the whole record.";
    MessageBoxRequest box;
    box.text = "Your credits could not be saved.\r\r" + problem + "\r\r" + next;
    box.title = kTitle;
    box.icon = MessageIcon::Exclamation;
    box.buttons = buttons;
    box.defaultButton = buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
    return box;
}

} // namespace

void vorel::reportSaveFailure(bool saved)
{
    if (saved) {
        // A store that works again is watched afresh.
        saveFailureTold_ = false;
        return;
    }
    if (saveFailureTold_) return;
    saveFailureTold_ = true;
    messageBox(
        failureBox(platform_, "The game goes on, and every later save tries again.", MessageButtons::Ok));
}

void vorel::saveForExit()
{
    bool timersStopped = false;
    while (!machine::saveplayer(platform_, s)) {
        // Nothing of the game runs behind the question.
        if (!timersStopped) {
            for (int i = 0; i < kTimerCount; ++i) timer(static_cast<TimerId>(i)).stop();
            timersStopped = true;
        }
        const MessageBoxRequest ask = failureBox(
            platform_, "Try again?\rNo quits anyway, and what was not saved is lost.", MessageButtons::YesNo);
        if (messageBox(ask) != MessageAnswer::Yes) return;
    }
}

} // namespace machine
