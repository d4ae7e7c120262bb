// Running the converter: posix_spawnp with an argument vector (never a shell), in its own
// process group, progress read from its standard output through a pipe.
#include "output/converter.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace {
std::string gName = "gdal_translate";
long long gLimitOverride = -1;

long long nowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000LL + t.tv_nsec / 1000000;
}

// The child's environment: ours, with GDAL's auxiliary files switched off.
std::vector<char*> childEnv(std::vector<std::string>& keep) {
    keep.clear();
    for (char** e = environ; e && *e; ++e)
        if (std::strncmp(*e, "GDAL_PAM_ENABLED=", 17) != 0) keep.emplace_back(*e);
    keep.emplace_back("GDAL_PAM_ENABLED=NO");
    std::vector<char*> out;
    for (std::string& s : keep) out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

// Whether the process has ended, without reaping it.
bool exited(pid_t pid) {
    siginfo_t info{};
    return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid;
}

std::string lastLine(const std::string& text) {
    std::string t = text;
    while (!t.empty() && (t.back() == '\n' || t.back() == '\r' || t.back() == ' ')) t.pop_back();
    const size_t nl = t.find_last_of('\n');
    return nl == std::string::npos ? t : t.substr(nl + 1);
}
}  // namespace

void diImgConverterName(const char* name) { gName = name ? name : "gdal_translate"; }
const char* diImgConverterNameInUse() { return gName.c_str(); }

void diImgConverterLimitOverride(long long ms) { gLimitOverride = ms; }

long long diImgConverterLimitMs(unsigned w, unsigned h) {
    if (gLimitOverride >= 0) return gLimitOverride;
    const double megapixels = double(w) * double(h) / 1e6;
    return 60000 + static_cast<long long>(megapixels * 1000.0);
}

ConverterResult diImgRunConverter(const std::vector<std::string>& args, void (*progress)(int), int waitMs,
                                  long long limitMs) {
    ConverterResult res;
    if (args.empty()) {
        res.cause = "no converter";
        return res;
    }
    int out[2], err[2];
    if (pipe2(out, O_CLOEXEC) != 0) {
        res.cause = std::string("pipe: ") + std::strerror(errno);
        return res;
    }
    if (pipe2(err, O_CLOEXEC) != 0) {
        res.cause = std::string("pipe: ") + std::strerror(errno);
        close(out[0]);
        close(out[1]);
        return res;
    }
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&fa, out[1], 1);
    posix_spawn_file_actions_adddup2(&fa, err[1], 2);
    posix_spawnattr_t at;
    posix_spawnattr_init(&at);
    posix_spawnattr_setflags(&at, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&at, 0);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> envKeep;
    std::vector<char*> envp = childEnv(envKeep);
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, argv[0], &fa, &at, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&fa);
    posix_spawnattr_destroy(&at);
    close(out[1]);
    close(err[1]);
    if (rc != 0) {
        close(out[0]);
        close(err[0]);
        res.cause = std::string("cannot start ") + args[0] + ": " + std::strerror(rc);
        return res;
    }

    // Progress from standard output until it ends or the process does; standard error is
    // read for the cause (its last 4 KB) as it comes, never waited for.
    fcntl(out[0], F_SETFL, fcntl(out[0], F_GETFL) | O_NONBLOCK);
    fcntl(err[0], F_SETFL, fcntl(err[0], F_GETFL) | O_NONBLOCK);
    ConverterProgress prog;
    auto report = [&](int k) {
        if (progress) progress(k);
    };
    std::string errText;
    char buf[16384];
    int outFd = out[0], errFd = err[0];
    // Reads what is waiting on fd; false once it has ended (closed and set to -1).
    auto take = [&](int& fd, bool isOut) {
        for (;;) {
            const ssize_t n = read(fd, buf, sizeof buf);
            if (n > 0) {
                if (isOut) {
                    prog.feed(buf, static_cast<size_t>(n), report);
                } else {
                    errText.append(buf, static_cast<size_t>(n));
                    if (errText.size() > 4096) errText.erase(0, errText.size() - 4096);
                }
                if (static_cast<size_t>(n) < sizeof buf) return true;
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
            close(fd);
            fd = -1;
            return false;
        }
    };
    const long long deadline = nowMs() + (limitMs > 0 ? limitMs : 0);
    bool ended = false, overTime = false;
    while (outFd >= 0) {
        if (exited(pid)) {
            ended = true;
            break;
        }
        const long long left = deadline - nowMs();
        if (left <= 0) {
            overTime = true;
            break;
        }
        pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
        // Short turns: the process's end is asked between them.
        const int r = poll(fds, errFd >= 0 ? 2 : 1, static_cast<int>(left < 100 ? left : 100));
        if (r < 0 && errno != EINTR) break;
        if (r <= 0) continue;
        if (errFd >= 0 && fds[1].revents) take(errFd, false);
        if (fds[0].revents) take(outFd, true);
    }
    // What is still waiting in the pipes: the last progress and the cause.
    if (outFd >= 0) take(outFd, true);
    if (errFd >= 0) take(errFd, false);
    prog.finish(report);

    if (!ended && !overTime) {
        // Standard error is still read meanwhile: a converter writing its last words there
        // is not held by a full pipe.
        const long long until = nowMs() + waitMs;
        while (!(ended = exited(pid)) && nowMs() < until) {
            pollfd f{errFd, POLLIN, 0};
            if (errFd < 0) {
                usleep(5000);
            } else if (poll(&f, 1, 5) > 0) {
                take(errFd, false);
            }
        }
    }
    // The process group goes with it: a child left behind may still hold the pipes or write
    // the output. The exited process is not reaped yet, so its number names no other group.
    kill(-pid, SIGKILL);
    int status = 0;
    pid_t done;
    while ((done = waitpid(pid, &status, 0)) < 0 && errno == EINTR) {}
    for (int fd : {outFd, errFd})
        if (fd >= 0) close(fd);
    if (overTime) {
        res.cause = "the converter did not end within " + std::to_string(limitMs / 1000) + " s and was stopped";
        return res;
    }
    if (!ended) {
        res.cause = "the converter did not end after its output and was stopped";
        return res;
    }
    if (done < 0) {
        res.cause = std::string("waiting for the converter: ") + std::strerror(errno);
        return res;
    }
    if (WIFSIGNALED(status)) {
        res.cause = std::string("the converter was ended by signal ") + std::to_string(WTERMSIG(status));
        return res;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        res.cause = "the converter exited with " + std::to_string(WEXITSTATUS(status));
        const std::string line = lastLine(errText);
        if (!line.empty()) res.cause += ": " + line;
        return res;
    }
    res.ok = true;
    return res;
}
