// Programs run as separate processes: the game itself and the developer tools.
#pragma once

#include <cstdint>
#include <functional>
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
// onLine, when given, is called with each line of the output (without its newline) as the program
// writes it, while it runs, so a test can act on what it says (such as let go of a lock once the
// program says it waits for it); the output then ends when the program and everything it started
// have closed it.
ProgramRun RunCommand(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv,
                      int timeoutSeconds = 60,
                      const std::function<void(const std::string& line)>& onLine = nullptr);

// The game, as above; answers its exit status (-1 when it did not exit normally or timed out).
int RunProgram(const std::vector<std::string>& extraEnv, int timeoutSeconds = 60);

// The screenshot of frame `frame` that RAVELKEEP_SHOTS saved below `folder` (a 400 x 490 PNG),
// as 0x00RRGGBB pixels; false when it is missing or not that size.
bool ReadProgramShot(const std::string& folder, int frame, std::vector<uint32_t>* rgb);

// An input script kept beside the end-to-end tests (tests/e2e/NAME), as text.
std::string E2eScript(const std::string& name);

// A screenshot of the game, 400 x 490 pixels of 0x00RRGGBB: a frame RAVELKEEP_SHOTS saved (a
// missing one fails the test and reads as black), or a framebuffer.
class ProgramShot {
public:
    ProgramShot(const std::string& folder, int frame);
    explicit ProgramShot(std::vector<uint32_t> rgb, int frame = 0);
    uint32_t At(int x, int y) const { return rgb_[size_t(y) * 400 + size_t(x)]; }
    // True when some pixel of the rectangle (right and bottom exclusive) has the colour.
    bool Any(int x1, int y1, int x2, int y2, uint32_t colour) const;
    // Each channel within `tolerance` of the colour's (for pictures stored as JPEG).
    bool Near(int x, int y, uint32_t colour, int tolerance = 12) const;
    // The wiggle of pointers in this frame (the frame counter equals the frame's number).
    int Wiggle3() const { return frame_ / 8 % 3; }

private:
    int frame_;
    std::vector<uint32_t> rgb_;
};
