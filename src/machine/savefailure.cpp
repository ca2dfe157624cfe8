// When the player's record does not get to the store: the player is told,
// once, in the game's own message box, and every later save tries again; at
// the way out the player chooses between trying again and leaving anyway.
// Nothing is lost without a word. Likewise a record that did not read as the
// game keeps it, and the autoplay notice's own file.
#include "machine/vorel.h"

#include "machine/playerstore.h"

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

void vorel::tellRecord(int slot, const LoadReport& report)
{
    const std::string findings = storeFindingsTold_ ? std::string() : platform_.storeFindings(kPlayerApp);
    if (findings.empty() && !report.worthTelling()) return;
    storeFindingsTold_ = true;
    const std::string copy = platform_.keepStoreCopy(kPlayerApp);
    std::string text = "The players' record was not as the game keeps it.";
    if (!findings.empty()) text += "\r\r" + findings;
    if (report.worthTelling()) text += "\r\r" + loadReportText(slot, report);
    if (!copy.empty()) {
        text += "\r\rThe record as it was is kept in " + copy + ".";
    } else {
        std::string problem = platform_.storeProblem();
        if (problem.empty()) problem = "The store could not keep a copy.";
        text += "\r\rThe record as it was could not be set aside: " + problem +
                "\rIt is left as it is, and no save replaces it until it can be set aside.";
    }
    MessageBoxRequest box;
    box.text = text;
    box.title = kTitle;
    box.icon = MessageIcon::Exclamation;
    messageBox(box);
}

void vorel::reportNoticeFailure()
{
    if (noticeFailureTold_) return;
    noticeFailureTold_ = true;
    std::string problem = platform_.storeProblem();
    if (problem.empty()) problem = "The store did not take it.";
    MessageBoxRequest box;
    box.text = "The autoplay notice could not be marked as read, so it may show again at the next start.\r\r" +
               problem + "\r\rThis concerns only the notice's own file, not your credits.";
    box.title = kTitle;
    box.icon = MessageIcon::Exclamation;
    messageBox(box);
}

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
        MessageBoxRequest ask = failureBox(
            platform_, "Try again? Quitting without saving loses what was not saved.", MessageButtons::YesNo);
        ask.yesCaption = "Try again";
        ask.noCaption = "Quit without saving";
        if (messageBox(ask) != MessageAnswer::Yes) return;
    }
}

} // namespace machine
