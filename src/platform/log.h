// The kit's diagnostic log: "Log.txt" in the start-up folder (UTF-8), stderr, and the on-screen
// log that TxtPrintfScreenLog feeds.
#pragma once

#include <string>
#include <vector>

void KitLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
void KitLogOpen();    // at the kit's start: Log.txt is started afresh
// Continues an existing Log.txt (a copy that may not start must not wipe the running copy's log).
void KitLogOpenAppend();
void KitLogClose();
// A line of the on-screen log: also written to Log.txt (appended when the log is closed) and
// stderr.
void KitScreenLogAdd(const char* line);
// Draws the recent on-screen log lines over the back buffer; the flip calls it before presenting.
void KitDrawScreenLog();
// The on-screen lines to show this frame, newest last; each call counts one frame shown, and a
// line leaves the screen after kScreenLogFrames frames.
constexpr int kScreenLogFrames = 600;
std::vector<std::string> KitScreenLogVisible();
// Lines of the on-screen log, newest last (bounded).
const std::vector<std::string>& KitScreenLogLines();
// For tests: every line logged since the start (bounded).
const std::vector<std::string>& KitLogLines();
void KitLogClearMemory();
