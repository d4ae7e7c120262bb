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
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>

extern char** environ;

namespace disptest {

namespace {

int spawn(const std::vector<std::string>& argv, bool wait) {
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int r = posix_spawn(&pid, args[0], &fa, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    if (r != 0) return -1;
    if (!wait) return pid;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool accepting(const std::string& sock) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) return false;
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::snprintf(a.sun_path, sizeof a.sun_path, "%s", sock.c_str());
    const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    close(fd);
    return ok;
}

bool writeFile(const std::string& path, const std::string& text) {
    std::ofstream f(path);
    f << text;
    return bool(f);
}

}  // namespace

PrivateCups::PrivateCups() {
    if (!start()) {
        if (pid_ > 0) kill(pid_, SIGTERM), waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
}

PrivateCups::~PrivateCups() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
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

bool PrivateCups::setDefault(const char* queue) { return run({"/usr/sbin/lpadmin", "-d", queue}) == 0; }

bool PrivateCups::start() {
    if (geteuid() != 0) return why_ = "the private cupsd needs root", false;
    if (access("/usr/sbin/cupsd", X_OK) != 0 || access("/usr/sbin/lpadmin", X_OK) != 0)
        return why_ = "cupsd or lpadmin is not installed", false;
    const char* base = std::getenv("DISP_TEST_TMP");
    std::string tmpl = std::string(base && *base ? base : "/tmp") + "/cupsXXXXXX";
    mkdir(base && *base ? base : "/tmp", 0755);
    std::vector<char> t(tmpl.begin(), tmpl.end());
    t.push_back('\0');
    if (!mkdtemp(t.data())) return why_ = "no temporary folder", false;
    dir_ = t.data();
    chmod(dir_.c_str(), 0755);
    for (const char* d : {"root", "root/ppd", "spool", "cache", "state", "tmp", "log", "out"})
        mkdir((dir_ + "/" + d).c_str(), 0755);
    // The device folder belongs to lp, the user the backends run as.
    const passwd* lp = getpwnam("lp");
    if (!lp || chown((dir_ + "/out").c_str(), lp->pw_uid, lp->pw_gid) != 0) return why_ = "cannot hand the device folder to lp", false;
    const std::string files = "ServerRoot " + dir_ + "/root\nRequestRoot " + dir_ + "/spool\nCacheDir " + dir_ +
                              "/cache\nStateDir " + dir_ + "/state\nTempDir " + dir_ + "/tmp\nAccessLog " + dir_ +
                              "/log/access_log\nErrorLog " + dir_ + "/log/error_log\nPageLog " + dir_ +
                              "/log/page_log\nFileDevice Yes\nGroup lp\nSystemGroup root\n";
    const std::string conf = "Listen " + dir_ +
                             "/cups.sock\nLogLevel warn\nBrowsing Off\nWebInterface No\nPreserveJobHistory Yes\n"
                             "DefaultAuthType None\nDefaultPolicy default\n<Policy default>\n<Limit All>\n"
                             "Order deny,allow\n</Limit>\n</Policy>\n";
    std::string printers;
    char name[32];
    for (int i = 0; i < kExtraQueues; ++i) {
        std::snprintf(name, sizeof name, "queue%03d", i);
        printers += std::string("<Printer ") + name + ">\nState Idle\nAccepting Yes\nDeviceURI file:///dev/null\n</Printer>\n";
    }
    if (!writeFile(dir_ + "/root/cups-files.conf", files) || !writeFile(dir_ + "/root/cupsd.conf", conf) ||
        !writeFile(dir_ + "/root/printers.conf", printers))
        return why_ = "cannot write the configuration", false;
    const std::string sock = dir_ + "/cups.sock";
    pid_ = spawn({"/usr/sbin/cupsd", "-f", "-c", dir_ + "/root/cupsd.conf", "-s", dir_ + "/root/cups-files.conf"}, false);
    if (pid_ <= 0) return why_ = "cupsd did not start", false;
    for (int i = 0; i < 200 && !accepting(sock); ++i) usleep(20000);
    if (!accepting(sock)) return why_ = "cupsd does not answer", false;
    setenv("CUPS_SERVER", sock.c_str(), 1);
    setenv("HOME", dir_.c_str(), 1);
    const std::string ppd = std::string(DISP_TEST_DATA) + "/test_plotter.ppd";
    for (const char* q : kQueues)
        if (run({"/usr/sbin/lpadmin", "-p", q, "-E", "-v", "file://" + jobFile(q), "-P", ppd}) != 0)
            return why_ = std::string("lpadmin could not add ") + q, false;
    return true;
}

PrivateCups& privateCups() {
    static PrivateCups cups;
    return cups;
}

}  // namespace disptest
