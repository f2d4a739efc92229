// The kit's log. Every line goes to Log.txt in the start-up folder (UTF-8, flushed at once so
// a crash keeps it), to stderr, and to a bounded in-memory list that tests read.
#include "log.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>

#include "files.h"
#include "kit.h"
#include "recorder.h"

namespace {

// Bounds: 4096 lines kept for KitLogLines, 64 on-screen lines kept, and of those only the newest 8
// offered for display.
constexpr size_t kMemoryLines = 4096;
constexpr size_t kScreenLines = 64;
constexpr size_t kScreenLinesShown = 8;

// Every function below that changes the log takes this mutex; any formatting is done before it is
// taken.
std::mutex gLogMutex;
FILE* gLogFile = nullptr;
std::vector<std::string> gLines;
std::vector<std::string> gScreenLines;
std::deque<int> gScreenAges;   // frames shown, one per screen line

std::string LogPath()
{
    const std::string& root = KitRootDir();
    // An empty root gives a bare "Log.txt" in the working folder; "/game" and "/game/" both give
    // "/game/Log.txt".
    return (root.empty() || root.back() == '/') ? root + "Log.txt" : root + "/Log.txt";
}

void OpenLocked(const char* mode)
{
    // Reopening closes the current file first; if fopen fails, gLogFile stays null and lines still
    // reach stderr and memory.
    if (gLogFile) fclose(gLogFile);
    gLogFile = fopen(LogPath().c_str(), mode);
    if (!gLogFile) fprintf(stderr, "cannot write %s\n", LogPath().c_str());
}

// One line without its trailing line ends.
std::string FormatLine(const char* format, va_list args)
{
    va_list copy;
    // The first pass consumes only a copy, so args is still unused for the second pass when the
    // text outgrows the stack buffer.
    va_copy(copy, args);
    char small[512];
    int n = vsnprintf(small, sizeof(small), format, copy);
    va_end(copy);
    std::string line;
    if (n < 0) {
        line = format;
    } else if (size_t(n) < sizeof(small)) {
        line.assign(small, size_t(n));
    } else {
        // Example: 600 characters gives n = 600; the buffer grows to 601 for vsnprintf's
        // terminator, then is cut back to 600.
        line.resize(size_t(n) + 1);
        vsnprintf(line.data(), line.size(), format, args);
        line.resize(size_t(n));
    }
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r' || line.back() == ' '))
        line.pop_back();
    return line;
}

void PushBounded(std::vector<std::string>& lines, const std::string& line, size_t bound)
{
    // Erases just enough of the oldest lines that the size after the push equals bound: at 4096 of
    // 4096, one goes.
    if (lines.size() >= bound) lines.erase(lines.begin(), lines.begin() + long(lines.size() - bound + 1));
    lines.push_back(line);
}

void WriteLocked(const std::string& line, bool appendWhenClosed)
{
    FILE* f = gLogFile;
    // A closed log is opened in append mode for this one line and closed again; KitLog passes
    // false, so its lines then reach only stderr and memory.
    if (!f && appendWhenClosed) f = fopen(LogPath().c_str(), "a");
    if (f) {
        fprintf(f, "%s\n", line.c_str());
        fflush(f);
        if (f != gLogFile) fclose(f);
    }
    fprintf(stderr, "%s\n", line.c_str());
    PushBounded(gLines, line, kMemoryLines);
}

}  // namespace

void KitLog(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string line = FormatLine(format, args);
    va_end(args);
    std::lock_guard<std::mutex> lock(gLogMutex);
    WriteLocked(line, false);
}

void KitLogOpen()
{
    std::lock_guard<std::mutex> lock(gLogMutex);
    OpenLocked("w");
}

void KitLogOpenAppend()
{
    std::lock_guard<std::mutex> lock(gLogMutex);
    OpenLocked("a");
}

void KitLogClose()
{
    std::lock_guard<std::mutex> lock(gLogMutex);
    if (gLogFile) fclose(gLogFile);
    gLogFile = nullptr;
}

void KitScreenLogAdd(const char* line)
{
    std::string text = line ? line : "";
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    std::lock_guard<std::mutex> lock(gLogMutex);
    WriteLocked(text, true);
    // Drops the oldest line and its age together so gScreenAges[i] keeps belonging to
    // gScreenLines[i].
    if (gScreenLines.size() >= kScreenLines) {
        gScreenLines.erase(gScreenLines.begin());
        gScreenAges.pop_front();
    }
    gScreenLines.push_back(text);
    gScreenAges.push_back(0);
}

std::vector<std::string> KitScreenLogVisible()
{
    std::lock_guard<std::mutex> lock(gLogMutex);
    std::vector<std::string> shown;
    size_t first = gScreenLines.size() > kScreenLinesShown ? gScreenLines.size() - kScreenLinesShown : 0;
    for (size_t i = first; i < gScreenLines.size(); ++i) {
        // Only the newest 8 lines are looked at (with 10 lines, first is 2); a line already shown
        // 600 times is skipped, and each line returned ages by one.
        if (gScreenAges[i] >= kScreenLogFrames) continue;
        ++gScreenAges[i];
        shown.push_back(gScreenLines[i]);
    }
    return shown;
}

const std::vector<std::string>& KitScreenLogLines()
{
    return gScreenLines;
}

const std::vector<std::string>& KitLogLines()
{
    return gLines;
}

void KitLogClearMemory()
{
    // Only the memory lists are cleared; Log.txt is left as it is.
    std::lock_guard<std::mutex> lock(gLogMutex);
    gLines.clear();
    gScreenLines.clear();
    gScreenAges.clear();
}

// The game's own messages (save failures and the like): always in Log.txt and on stderr, and on
// screen for a while.
int TxtPrintfScreenLog(const char* format, ...)
{
    // A null format logs and records nothing.
    if (!format) return -1;
    va_list args;
    va_start(args, format);
    std::string line = FormatLine(format, args);
    va_end(args);
    // Recorded for tests before it is logged.
    KitRecord("TxtPrintfScreenLog", -1, {}, line.c_str());
    KitScreenLogAdd(line.c_str());
    return 0;
}
