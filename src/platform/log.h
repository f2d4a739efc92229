// The kit's diagnostic log: "Log.txt" in the start-up folder (UTF-8), stderr, and the on-screen
// log that TxtPrintfScreenLog feeds.
#pragma once

#include <string>
#include <vector>

void KitLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
void KitLogOpen();    // at the kit's start: Log.txt is started afresh
void KitLogClose();
// Lines of the on-screen log, newest last (bounded).
const std::vector<std::string>& KitScreenLogLines();
// For tests: every line logged since the start (bounded).
const std::vector<std::string>& KitLogLines();
void KitLogClearMemory();
