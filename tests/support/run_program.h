// Programs run as separate processes: the game itself and the developer tools.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// How a run ended. status: the exit status, or -1 when the process did not exit normally (killed
// by a signal, or not started); timedOut: it was still running at the time limit and was killed.
struct ProgramRun {
    int status = -1;
    bool timedOut = false;
    std::string output;   // what it wrote to stdout and stderr
};

// Runs argv[0] with its arguments in the current folder, with the environment of the tests minus
// every RAVELKEEP_ setting, plus extraEnv ("NAME=value" entries, which replace the tests' own
// values of those names). A run still going after
// timeoutSeconds is killed with its process group, so a hang fails the test instead of the suite.
ProgramRun RunCommand(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv,
                      int timeoutSeconds = 60);

// The game, as above; answers its exit status (-1 when it did not exit normally or timed out).
int RunProgram(const std::vector<std::string>& extraEnv, int timeoutSeconds = 60);

// The screenshot of frame `frame` that RAVELKEEP_SHOTS saved below `folder` (a 400 x 490 PNG),
// as 0x00RRGGBB pixels; false when it is missing or not that size.
bool ReadProgramShot(const std::string& folder, int frame, std::vector<uint32_t>* rgb);
