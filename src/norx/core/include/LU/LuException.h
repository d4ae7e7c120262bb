// The exception the rendering classes throw: a message, the source file and the line.
#pragma once

#include <exception>
#include <string>

namespace LU {

class LuException : public std::exception {
public:
    // Separators in source are written as "/".
    LuException(std::string message, std::string source, int line);
    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& message() const { return message_; }
    const std::string& source() const { return source_; }
    int line() const { return line_; }

private:
    std::string message_;
    std::string source_;
    int line_;
};

}  // namespace LU
