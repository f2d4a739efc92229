/*
 * Runs a test body in a forked child and brings back its new kit log lines and its answer through
 * a pipe. The child writes each new log line with a newline, then a 0x01 byte and the answer; the
 * parent reads to end of file, waits for the child, and splits the text at that byte. Without the
 * byte, log and summary stay empty.
 */
#include "state/child_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/log.h"

namespace {

constexpr uid_t kNobody = 65534;

void WriteAll(int fd, const std::string& text)
{
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

}  // namespace

ChildRun RunInChild(bool unprivileged, const std::function<std::string()>& body)
{
    ChildRun run;
    int fds[2];
    if (pipe(fds) != 0) return run;
    // The child inherits earlier lines, so only those past this count are sent back.
    const size_t before = KitLogLines().size();
    // Flushing before fork keeps buffered output from being written by both processes.
    fflush(nullptr);
    pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return run;
    }
    if (pid == 0) {
        close(fds[0]);
        // The group goes first, because after setuid the process could no longer change it.
        if (unprivileged && geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(3);
        std::string summary = body();
        std::string out;
        const std::vector<std::string>& lines = KitLogLines();
        for (size_t i = before; i < lines.size(); ++i) out += lines[i] + "\n";
        out += "\x01" + summary;
        WriteAll(fds[1], out);
        _exit(0);   // no exit handlers: the test process's own state is not the child's to end
    }
    // Closing this end lets read see end of file once the child exits.
    close(fds[1]);
    std::string text;
    char buffer[4096];
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    run.exited = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    size_t mark = text.find('\x01');
    if (mark == std::string::npos) return run;
    run.summary = text.substr(mark + 1);
    size_t start = 0;
    while (start < mark) {
        size_t end = text.find('\n', start);
        run.log.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return run;
}
