// Output files written whole or not at all. A regular file (or a new one) is written to a
// fresh file in its folder and renamed over it only once it is complete and closed, so a
// failed write (a full disk) leaves the file that was there as it was; a device or a FIFO
// (a printer port) is written in place and never removed.
#pragma once
#include <cstddef>
#include <cstdio>
#include <string>

class ReplaceFile {
public:
    ReplaceFile() = default;
    ~ReplaceFile() { abandon(); }
    ReplaceFile(const ReplaceFile&) = delete;
    ReplaceFile& operator=(const ReplaceFile&) = delete;

    // Opens path for writing in mode ("wb", "wb+", "w"); false (errno set) when it cannot.
    // A file still open from before is abandoned first.
    bool open(const char* path, const char* mode = "wb");
    FILE* stream() const { return f_; }
    bool isOpen() const { return f_ != nullptr; }
    // Written straight into the target (a device, a FIFO, or a folder that takes no new file).
    bool inPlace() const { return inPlace_; }
    // Closes the file and puts it in place when ok and every write, the close and the rename
    // succeeded; otherwise what was written is removed (errno tells why). false on failure.
    bool commit(bool ok = true);
    // Closes the file and removes what was written; a target written in place is only closed.
    void abandon();

private:
    FILE* f_ = nullptr;
    std::string target_, temp_;
    bool inPlace_ = false;
};

// Writes n bytes to path through a ReplaceFile; false (errno set) when any step failed.
bool diWriteWhole(const char* path, const void* data, size_t n);
// Copies the file from into path through a ReplaceFile; false (errno set) on failure.
bool diCopyWhole(const char* from, const char* path);
