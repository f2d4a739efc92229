// A stand-in for apt-get that tools/deps is tested with. It takes its lock as apt does, with an
// fcntl record lock on a file in the current folder ("lists-lock" for `update`, "lock-frontend"
// for the rest), and when another process holds it fails at once with apt's message and status.
// A run that gets its lock appends its arguments to apt-get.log; `install` of a package whose name
// starts with "unknown-" fails as apt does for a package the archive does not have.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv)
{
    const bool update = argc > 1 && std::strcmp(argv[1], "update") == 0;
    const char* lockName = update ? "lists-lock" : "lock-frontend";
    const int fd = open(lockName, O_RDWR | O_CREAT | O_CLOEXEC, 0640);
    if (fd < 0) {
        std::perror(lockName);
        return 100;
    }
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    if (fcntl(fd, F_SETLK, &lock) != 0) {
        fcntl(fd, F_GETLK, &lock);   // names the holder
        std::fprintf(stderr, "E: Could not get lock %s. It is held by process %d\n", lockName, int(lock.l_pid));
        std::fprintf(stderr, update ? "E: Unable to lock directory lists/\n"
                                    : "E: Unable to acquire the dpkg frontend lock (%s), is another process using it?\n",
                     lockName);
        return 100;
    }
    std::string line;
    for (int i = 1; i < argc; ++i) {
        if (!update && std::strncmp(argv[i], "unknown-", 8) == 0) {
            std::fprintf(stderr, "E: Unable to locate package %s\n", argv[i]);
            return 100;
        }
        line += (i > 1 ? " " : "") + std::string(argv[i]);
    }
    FILE* log = std::fopen("apt-get.log", "a");
    if (log == nullptr) return 100;
    std::fprintf(log, "%s\n", line.c_str());
    std::fclose(log);
    return 0;
}
