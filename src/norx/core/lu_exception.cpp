/*
 * Stores the message, source and line, turning backslashes in the source path into slashes.
 */
#include "LU/LuException.h"

#include <utility>

namespace LU {

LuException::LuException(std::string message, std::string source, int line)
    : message_(std::move(message)), source_(std::move(source)), line_(line) {
    for (char& c : source_)
        if (c == '\\') c = '/';
}

}  // namespace LU
