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

std::string lastLine(const std::string& text) {
    std::string t = text;
    while (!t.empty() && (t.back() == '\n' || t.back() == '\r' || t.back() == ' ')) t.pop_back();
    const size_t nl = t.find_last_of('\n');
    return nl == std::string::npos ? t : t.substr(nl + 1);
}
}  // namespace

void diImgConverterName(const char* name) { gName = name ? name : "gdal_translate"; }
const char* diImgConverterNameInUse() { return gName.c_str(); }

ConverterResult diImgRunConverter(const std::vector<std::string>& args, void (*progress)(int), int waitMs) {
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

    // Block on the pipes until both are closed: progress from standard output, the cause
    // from standard error (its last 4 KB).
    ConverterProgress prog;
    auto report = [&](int k) {
        if (progress) progress(k);
    };
    std::string errText;
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    int open = 2;
    char buf[16384];
    while (open > 0) {
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (pollfd& f : fds) {
            if (f.fd < 0 || !(f.revents & (POLLIN | POLLHUP | POLLERR))) continue;
            const ssize_t n = read(f.fd, buf, sizeof buf);
            if (n <= 0) {
                if (n < 0 && errno == EINTR) continue;
                close(f.fd);
                f.fd = -1;
                --open;
                continue;
            }
            if (f.fd == out[0]) {
                prog.feed(buf, static_cast<size_t>(n), report);
            } else {
                errText.append(buf, static_cast<size_t>(n));
                if (errText.size() > 4096) errText.erase(0, errText.size() - 4096);
            }
        }
    }
    for (pollfd& f : fds)
        if (f.fd >= 0) close(f.fd);
    prog.finish(report);

    int status = 0;
    pid_t done = 0;
    const long long until = nowMs() + waitMs;
    while ((done = waitpid(pid, &status, WNOHANG)) == 0 && nowMs() < until) usleep(5000);
    if (done == 0) {
        kill(-pid, SIGKILL);
        waitpid(pid, &status, 0);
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
