/*
 * Runs programs as child processes for tests. RunCommand builds the child's environment and
 * argument arrays and points its stdout and stderr at either an unlinked temporary file or a pipe.
 * It forks and execs the program in its own process group, then reads and waits against one shared
 * deadline, killing the whole group on time-out. RunProgram runs the game and turns a time-out
 * into a test failure. ReadProgramShot and ProgramShot load the PNG screenshots the game saved,
 * through ReadPng, and query their pixels.
 */
#include "support/run_program.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <utility>

#include "support/png_read.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Milliseconds left until the deadline, at least 0.
int MillisecondsLeft(Clock::time_point deadline)
{
    // After the deadline the difference is negative, and poll would wait forever on a negative
    // timeout, so it is clamped to 0 to return at once.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? int(left) : 0;
}

// Reads the program's output from the pipe until it ends, handing each finished line to onLine;
// false when the deadline came first.
bool ReadLines(int fd, Clock::time_point deadline, const std::function<void(const std::string&)>& onLine,
               std::string* output)
{
    // Starting at the current end keeps text already in output from being handed to onLine again.
    // A last line with no newline stays in output but never reaches onLine.
    size_t lineStart = output->size();
    char buffer[4096];
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        const int ready = poll(&p, 1, MillisecondsLeft(deadline));
        if (ready < 0 && errno == EINTR) continue;
        // A time-out (0) and any poll error other than EINTR both return false.
        if (ready <= 0) return false;
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        // A read of 0 is end of file: every holder of the write end, the program and anything it
        // started, has closed it.
        if (n <= 0) return true;
        output->append(buffer, size_t(n));
        // Each newline hands over the text from lineStart up to it: "ab\ncd" delivers "ab" and
        // leaves "cd" waiting for its newline.
        for (size_t end; (end = output->find('\n', lineStart)) != std::string::npos; lineStart = end + 1)
            onLine(output->substr(lineStart, end - lineStart));
    }
}

// Waits for the child until the deadline; false when it is still running then.
bool WaitWithLimit(pid_t pid, Clock::time_point deadline, int* status)
{
    // A pidfd turns "exited, or the limit passed" into one poll, with no sleeping loop.
    int fd = int(syscall(SYS_pidfd_open, pid, 0));
    // When pidfd_open fails, the wait falls back to the blocking waitpid below, which has no time
    // limit.
    if (fd >= 0) {
        pollfd p{fd, POLLIN, 0};
        int ready;
        do {
            ready = poll(&p, 1, MillisecondsLeft(deadline));
        } while (ready < 0 && errno == EINTR);
        close(fd);
        // Only a poll time-out counts as still running; a ready pidfd or a poll error goes on to
        // reap the child with waitpid.
        if (ready == 0) return false;
    }
    // Retried on EINTR; any other waitpid error sets status to -1 and still reports the child as
    // ended.
    while (waitpid(pid, status, 0) < 0) {
        if (errno != EINTR) {
            *status = -1;
            return true;
        }
    }
    return true;
}

}  // namespace

ProgramRun RunCommand(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv,
                      int timeoutSeconds, const std::function<void(const std::string& line)>& onLine)
{
    ProgramRun run;
    // Empty argv returns an unstarted run: status -1, not timed out, no output.
    if (argv.empty()) return run;
    auto named = [](const std::string& entry, const std::string& other) {
        size_t eq = entry.find('=');
        // The names are compared including the '=', so "PATH=/x" matches "PATH=/y" but not
        // "PATHX=1".
        return other.compare(0, eq + 1, entry, 0, eq + 1) == 0;
    };
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        std::string entry = *e;
        bool replaced = false;
        for (const std::string& extra : extraEnv) replaced = replaced || named(entry, extra);
        // Every RAVELKEEP_ variable, and every entry whose name some extraEnv entry also sets, is
        // left out; extraEnv is appended after the loop.
        if (entry.rfind("RAVELKEEP_", 0) != 0 && !replaced) env.push_back(entry);
    }
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    std::vector<char*> envp;
    // envp and argp point into env and args, which stay alive until after execve and the
    // function's return.
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> args = argv;
    std::vector<char*> argp;
    for (std::string& a : args) argp.push_back(a.data());
    argp.push_back(nullptr);

    // The output goes to a file, read when the program has ended; to a pipe read as it comes when
    // the test wants its lines meanwhile.
    int out = -1, pipeEnd = -1;
    if (onLine) {
        int fds[2];
        // Both ends are close-on-exec, but the child's dup2 copies on 1 and 2 do not carry the
        // flag, so only those survive exec.
        if (pipe2(fds, O_CLOEXEC) != 0) return run;
        pipeEnd = fds[0];
        out = fds[1];
    } else {
        char outputPath[] = "/tmp/ravelkeep-run-XXXXXX";
        out = mkstemp(outputPath);
        if (out < 0) return run;
        // Unlinking at once leaves nothing in /tmp, while the open descriptor keeps the file
        // readable.
        unlink(outputPath);
    }

    pid_t pid = fork();
    if (pid == 0) {
        setpgid(0, 0);   // its own group, so a time-out ends whatever it started too
        dup2(out, 1);
        dup2(out, 2);
        int in = open("/dev/null", O_RDONLY);
        if (in >= 0) dup2(in, 0);
        // argp[0] is used as a path, since execve does no PATH search. If exec fails, the child
        // exits with 127.
        execve(argp[0], argp.data(), envp.data());
        _exit(127);
    }
    if (pid < 0) {
        close(out);
        if (pipeEnd >= 0) close(pipeEnd);
        return run;
    }
    // One deadline covers both reading the pipe and waiting for the exit.
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(timeoutSeconds);
    int status = 0;
    bool ended = true;
    if (pipeEnd >= 0) {
        // The parent must close its write end, or the read below would never see end of file.
        close(out);
        ended = ReadLines(pipeEnd, deadline, onLine, &run.output);
        close(pipeEnd);
    }
    if (!ended || !WaitWithLimit(pid, deadline, &status)) {
        run.timedOut = true;
        // The negative pid kills the whole group; the child is also killed directly in case
        // setpgid had not yet taken effect.
        kill(-pid, SIGKILL);
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        // Marking status -1 keeps run.status at -1 after a kill.
        status = -1;
    }
    // A child ended by a signal also leaves run.status at -1.
    if (status != -1 && WIFEXITED(status)) run.status = WEXITSTATUS(status);
    if (pipeEnd < 0) {
        // The child moved the shared file offset to the end of its output, so it must be rewound
        // before reading.
        lseek(out, 0, SEEK_SET);
        char buffer[4096];
        for (ssize_t n; (n = read(out, buffer, sizeof buffer)) > 0;) run.output.append(buffer, size_t(n));
        close(out);
    }
    return run;
}

int RunProgram(const std::vector<std::string>& extraEnv, int timeoutSeconds)
{
    ProgramRun run = RunCommand({RAVELKEEP_PROGRAM}, extraEnv, timeoutSeconds);
    // After a time-out the status returned is -1.
    if (run.timedOut) ADD_FAILURE() << "the program was still running after " << timeoutSeconds << " s";
    return run.status;
}

bool ReadProgramShot(const std::string& folder, int frame, std::vector<uint32_t>* rgb)
{
    char name[64];
    // For example, frame 42 reads "/frame00042.png".
    snprintf(name, sizeof name, "/frame%05d.png", frame);
    std::ifstream in(folder + name, std::ios::binary);
    if (!in) return false;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int w = 0, h = 0;
    // A PNG that decodes but is not 400 x 490 still returns false.
    return ReadPng(bytes, &w, &h, rgb) && w == 400 && h == 490;
}

std::string E2eScript(const std::string& name)
{
    std::ifstream in(std::string(RAVELKEEP_SOURCE_DIR) + "/tests/e2e/" + name, std::ios::binary);
    // A missing script reads as an empty string.
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

ProgramShot::ProgramShot(const std::string& folder, int frame) : frame_(frame)
{
    EXPECT_TRUE(ReadProgramShot(folder, frame, &rgb_)) << "frame " << frame;
    // Resizing pads a missing or short shot with black, so At stays within the buffer.
    rgb_.resize(400 * 490);
}

ProgramShot::ProgramShot(std::vector<uint32_t> rgb, int frame) : frame_(frame), rgb_(std::move(rgb))
{
    rgb_.resize(400 * 490);
}

bool ProgramShot::Any(int x1, int y1, int x2, int y2, uint32_t colour) const
{
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x)
            if (At(x, y) == colour) return true;
    return false;
}

bool ProgramShot::Near(int x, int y, uint32_t colour, int tolerance) const
{
    const uint32_t c = At(x, y);
    // Compares blue, green and red in turn, ignoring the top byte. At tolerance 12, 0x00FF0000 is
    // not near 0x00F00A00, since red differs by 15.
    for (int shift : {0, 8, 16}) {
        const int a = int(c >> shift & 0xFF), b = int(colour >> shift & 0xFF);
        if (a - b > tolerance || b - a > tolerance) return false;
    }
    return true;
}
