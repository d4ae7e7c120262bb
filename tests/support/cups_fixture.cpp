/*
 * Runs a cupsd of its own for the printer tests and talks to it. start() builds a folder tree and
 * configuration under /tmp, spawns the daemon, waits until its socket accepts a connection, points
 * CUPS_SERVER and HOME at it, and only then adds the queues with lpadmin. After that, the tools
 * run through spawn() and the IPP queries of jobAttribute() both find the daemon through that
 * environment. A failed step leaves its reason in why_ and no live pid, and the destructor stops
 * the daemon before it removes the folder.
 */
#include "cups_fixture.h"

#include <cups/cups.h>

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

// Handed to every spawned program, which is how the tools see the CUPS_SERVER and HOME that
// start() sets.
extern char** environ;

namespace disptest {

namespace {

// Generous deadlines: the test machines are shared and may be loaded.
constexpr int kToolSeconds = 120, kStartSeconds = 120;

// The monotonic clock keeps deadlines right when the wall clock is changed. For example, 2 s and
// 345678901 ns give 2345.
int64_t nowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return int64_t(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// The child's exit status once it has ended; -1 when it was killed or ran past the deadline
// (then it is killed and reaped).
int waitChild(pid_t pid, int seconds) {
    const int64_t until = nowMs() + int64_t(seconds) * 1000;
    int status = 0;
    pid_t done = 0;
    while ((done = waitpid(pid, &status, WNOHANG)) == 0 && nowMs() < until) usleep(10000);
    // Zero means the child was still running at the last poll. The blocking waitpid after SIGKILL
    // collects it, so no zombie remains.
    if (done == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        return -1;
    }
    if (done != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The result has two meanings: with wait it is the exit status, without it the pid of the running
// child, and -1 is failure in both. posix_spawn does not search PATH, so argv[0] must be a full
// path.
int spawn(const std::vector<std::string>& argv, bool wait) {
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    // The list must end in a null pointer. The other entries point into argv's strings, which
    // outlive the spawn call.
    args.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int r = posix_spawn(&pid, args[0], &fa, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    if (r != 0) return -1;
    return wait ? waitChild(pid, kToolSeconds) : pid;
}

// Every folder from the root down to path lets other users (lp) through.
bool othersCanReach(const std::string& path) {
    // Each round cuts the path at its last slash: /tmp/abc is checked first, then /tmp, and the
    // loop stops when only the root is left. The execute bit for others is what lets lp pass
    // through a folder.
    for (size_t end = path.size(); end != std::string::npos && end > 0; end = path.rfind('/', end - 1)) {
        struct stat st {};
        if (stat(path.substr(0, end).c_str(), &st) != 0 || !(st.st_mode & S_IXOTH)) return false;
    }
    return true;
}

bool accepting(const std::string& sock) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) return false;
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::snprintf(a.sun_path, sizeof a.sun_path, "%s", sock.c_str());
    // A successful connect shows that the daemon is listening; the connection is closed at once
    // and nothing is sent.
    const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    close(fd);
    return ok;
}

bool writeFile(const std::string& path, const std::string& text) {
    std::ofstream f(path);
    f << text;
    return bool(f);
}

// A file that cannot be opened gives an empty string, so errorLog() can be called before the
// daemon has written a log.
std::string readFile(const std::string& path) {
    std::ifstream f(path);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

}  // namespace

PrivateCups::PrivateCups() {
    if (!start()) {
        if (pid_ > 0) kill(pid_, SIGTERM), waitChild(pid_, kToolSeconds);
        // A pid of -1 makes ok() false and the destructor a no-op, so a process already reaped is
        // not signalled again.
        pid_ = -1;
    }
}

PrivateCups::~PrivateCups() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    // The daemon must have ended before its folder is deleted, because it still writes there while
    // shutting down.
    waitChild(pid_, kToolSeconds);
    spawn({"/bin/rm", "-rf", dir_}, true);
}

std::string PrivateCups::jobFile(const char* queue) const { return dir_ + "/out/" + queue + ".ps"; }

int PrivateCups::run(const std::vector<std::string>& argv) const { return spawn(argv, true); }

std::string PrivateCups::jobAttribute(int job, const char* name) const {
    ipp_t* req = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    const std::string uri = "ipp://localhost/jobs/" + std::to_string(job);
    ippAddString(req, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.c_str());
    ippAddString(req, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippAddString(req, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, name);
    // cupsDoRequest frees req itself, so only the response is deleted below. A null response
    // leaves out empty, and ippDelete accepts null.
    ipp_t* resp = cupsDoRequest(CUPS_HTTP_DEFAULT, req, "/");
    std::string out;
    if (ipp_attribute_t* a = resp ? ippFindAttribute(resp, name, IPP_TAG_ZERO) : nullptr) {
        char buf[1024];
        ippAttributeString(a, buf, sizeof buf);
        out = buf;
    }
    ippDelete(resp);
    return out;
}

std::string PrivateCups::waitJob(int job, int seconds) const {
    const int64_t until = nowMs() + int64_t(seconds) * 1000;
    for (;;) {
        // The state is read before the deadline is tested, so even a wait of 0 seconds asks once.
        // On a timeout the caller gets the unfinished state, such as "processing".
        const std::string state = jobAttribute(job, "job-state");
        if (state == "completed" || state == "processing-stopped" || state == "canceled" || state == "aborted" ||
            nowMs() >= until)
            return state;
        usleep(20000);
    }
}

std::string PrivateCups::errorLog() const { return readFile(dir_ + "/log/error_log"); }

std::string PrivateCups::jobReport(int job) const {
    return "job " + std::to_string(job) + ": state \"" + jobAttribute(job, "job-state") + "\", reasons \"" +
           jobAttribute(job, "job-state-reasons") + "\", printer message \"" +
           jobAttribute(job, "job-printer-state-message") + "\"\ncupsd error log:\n" + errorLog();
}

bool PrivateCups::setDefault(const char* queue) { return run({"/usr/sbin/lpadmin", "-d", queue}) == 0; }

bool PrivateCups::start() {
    // The comma operator stores the reason first and then makes the return value false; the later
    // failures use the same form.
    if (geteuid() != 0) return why_ = "the private cupsd needs root", false;
    if (access("/usr/sbin/cupsd", X_OK) != 0 || access("/usr/sbin/lpadmin", X_OK) != 0)
        return why_ = "cupsd or lpadmin is not installed", false;
    // Not under the build tree: its parents may be private to the user (mode 0700).
    char tmpl[] = "/tmp/disp-cupsXXXXXX";
    // mkdtemp fills in the X characters in place, so the template has to be a writable array. It
    // creates the folder with mode 0700, which is why the chmod below comes before the reach
    // check.
    if (!mkdtemp(tmpl)) return why_ = "no temporary folder", false;
    dir_ = tmpl;
    // Modes set outright, whatever the umask: the daemon's filters and backends run as lp.
    const passwd* lp = getpwnam("lp");
    if (!lp) return why_ = "no user lp", false;
    if (chmod(dir_.c_str(), 0755) != 0 || !othersCanReach(dir_))
        return why_ = "user lp cannot reach " + dir_, false;
    // A parent must stand before its child, as root does before root/ppd, because mkdir makes one
    // level only.
    const struct {
        const char* name;
        mode_t mode;
        bool lpOwns;
    } folders[] = {{"root", 0755, false}, {"root/ppd", 0755, false}, {"spool", 0755, false},
                   {"cache", 0775, false},  {"state", 0755, false},    {"tmp", 01777, false},
                   {"log", 0755, false},    {"out", 0755, true}};
    for (const auto& f : folders) {
        const std::string d = dir_ + "/" + f.name;
        // The device folder belongs to lp, the user the backends run as.
        if (mkdir(d.c_str(), f.mode) != 0 || chmod(d.c_str(), f.mode) != 0 ||
            (f.lpOwns ? chown(d.c_str(), lp->pw_uid, lp->pw_gid) : chown(d.c_str(), 0, lp->pw_gid)) != 0)
            return why_ = "cannot make " + d + " for lp", false;
    }
    // FileDevice Yes is needed for the file: device URIs of the queues, which cupsd refuses by
    // default.
    const std::string files = "ServerRoot " + dir_ + "/root\nRequestRoot " + dir_ + "/spool\nCacheDir " + dir_ +
                              "/cache\nStateDir " + dir_ + "/state\nTempDir " + dir_ + "/tmp\nAccessLog " + dir_ +
                              "/log/access_log\nErrorLog " + dir_ + "/log/error_log\nPageLog " + dir_ +
                              "/log/page_log\nPrintcap " + dir_ + "/printcap\nFileDevice Yes\nGroup lp\nSystemGroup root\n";
    // The socket is the only Listen address. PreserveJobHistory keeps finished jobs, without which
    // waitJob() could not read their final state.
    const std::string conf = "Listen " + dir_ +
                             "/cups.sock\nLogLevel info\nBrowsing Off\nWebInterface No\nPreserveJobHistory Yes\n"
                             "DefaultAuthType None\nDefaultPolicy default\n<Policy default>\n<Limit All>\n"
                             "Order deny,allow\n</Limit>\n</Policy>\n";
    std::string printers;
    char name[32];
    for (int i = 0; i < kExtraQueues; ++i) {
        // The names run from queue000 to queue299.
        std::snprintf(name, sizeof name, "queue%03d", i);
        printers += std::string("<Printer ") + name + ">\nState Idle\nAccepting Yes\nDeviceURI file:///dev/null\n</Printer>\n";
    }
    if (!writeFile(dir_ + "/root/cups-files.conf", files) || !writeFile(dir_ + "/root/cupsd.conf", conf) ||
        !writeFile(dir_ + "/root/printers.conf", printers))
        return why_ = "cannot write the configuration", false;
    const std::string sock = dir_ + "/cups.sock";
    // The -f option keeps cupsd in the foreground, so the pid returned here is the daemon itself
    // and can be signalled and waited for.
    pid_ = spawn({"/usr/sbin/cupsd", "-f", "-c", dir_ + "/root/cupsd.conf", "-s", dir_ + "/root/cups-files.conf"}, false);
    if (pid_ <= 0) return why_ = "cupsd did not start", false;
    const int64_t until = nowMs() + int64_t(kStartSeconds) * 1000;
    while (!accepting(sock)) {
        int status = 0;
        // This waitpid has already reaped the daemon, so pid_ is cleared to keep the constructor
        // from signalling that number.
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            return why_ = "cupsd ended at start-up; its error log:\n" + errorLog(), false;
        }
        if (nowMs() >= until) return why_ = "cupsd does not answer; its error log:\n" + errorLog(), false;
        usleep(20000);
    }
    // Set before the lpadmin calls below, which inherit it; otherwise they would address the
    // system's own server.
    setenv("CUPS_SERVER", sock.c_str(), 1);
    setenv("HOME", dir_.c_str(), 1);
    const std::string ppd = std::string(DISP_TEST_DATA) + "/test_plotter.ppd";
    // After -p, the -E option enables the queue and makes it accept jobs. The first queue that
    // cannot be added fails the whole start.
    for (const char* q : kQueues)
        if (run({"/usr/sbin/lpadmin", "-p", q, "-E", "-v", "file://" + jobFile(q), "-P", ppd}) != 0)
            return why_ = std::string("lpadmin could not add ") + q + "; the cupsd error log:\n" + errorLog(), false;
    return true;
}

PrivateCups& privateCups() {
    // A failed start is kept as well: later callers get the same object with the same why(), and
    // no second attempt is made.
    static PrivateCups cups;
    return cups;
}

}  // namespace disptest
