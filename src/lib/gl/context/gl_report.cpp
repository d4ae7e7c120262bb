// The report of the display and OpenGL environment, to the host's message output or to a
// file in the temporary folder.
#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <type_traits>
#include <vector>

#include "disp/callbacks.h"
#include "disp/glcontext.h"
#include "disp/videocard.h"
#include "gl/context/context_strings.h"
#include "gl/context/gl_dev_state.h"
#include "norx_core.h"
#include "platform/platform.h"

namespace {

constexpr int kMaxWords = 400;

std::string glText(GLenum name) {
    const auto* s = reinterpret_cast<const char*>(glGetString(name));
    return s ? s : "";
}

// Appends the blank-separated words of text, cleaned; nothing when the text does not split
// into at most 400 words of at most 255 bytes.
void appendWords(const char* text, std::vector<std::string>& out) {
    if (!text) return;
    std::vector<std::array<char, 256>> words(kMaxWords);
    int count = 0;
    if (LuStrParse256(text, nullptr, reinterpret_cast<char(*)[256]>(words.data()), kMaxWords, &count) != 0) return;
    for (int i = 0; i < count; ++i) {
        LuStrClean(words[i].data());
        out.emplace_back(words[i].data());
    }
}

void gatherExtensions(std::vector<std::string>& out) {
    std::vector<std::string> ext;
    if (LgGLVerNum >= 3.0) {
        GLint n = 0;
        glGetIntegerv(GL_NUM_EXTENSIONS, &n);
        for (GLint i = 0; i < n; ++i) {
            const auto* s = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
            if (s) ext.emplace_back(s);
        }
    } else {
        appendWords(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)), ext);
    }
    if (wglGetProcAddress("wglGetExtensionsStringARB")) appendWords(wglGetExtensionsStringARB(diGLDevState().dc), ext);
    // Twins next to each other go before sorting; a name both sources report far apart stays twice.
    ext.erase(std::unique(ext.begin(), ext.end()), ext.end());
    std::sort(ext.begin(), ext.end());
    out.insert(out.end(), ext.begin(), ext.end());
}

// The file name carries the adapter and driver texts: separators and control characters
// become "_", so the file stays inside the temporary folder.
std::string fileNamePart(const std::string& s) {
    std::string out = s;
    for (char& c : out) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || u < 0x20 || u == 0x7F) c = '_';
    }
    return out;
}

// Where the report goes: a file with CR LF line ends, or one message call per line.
class Sink {
public:
    explicit Sink(const std::string* path) {
        if (!path) return;
        toFile_ = true;
        std::remove(path->c_str());
        file_ = std::fopen(path->c_str(), "wb");
    }
    ~Sink() {
        if (file_) std::fclose(file_);
    }
    Sink(const Sink&) = delete;
    Sink& operator=(const Sink&) = delete;

    // A section start: the file gets its text as it stands, the messages their two lines.
    void section(const char* title) {
        if (toFile_) {
            write("\n####\n");
            write(title);
            write(":\n");
        } else {
            LgDspPtrs.dspMessage("\n####", 1);
            LgDspPtrs.dspMessage((std::string(title) + ":").c_str(), 1);
        }
    }
    void line(const std::string& text) {
        if (toFile_) {
            write(text.c_str());
            write("\n");
        } else {
            LgDspPtrs.dspMessage(text.c_str(), 1);
        }
    }
    // A text only the file gets.
    void fileOnly(const char* text) {
        if (toFile_) write(text);
    }
    void end() {
        if (toFile_)
            write("####\n");
        else
            LgDspPtrs.dspMessage("####", 1);
    }

private:
    // A file that could not be opened drops every write.
    void write(const char* text) {
        if (!file_) return;
        for (const char* p = text; *p; ++p) {
            if (*p == '\n') std::fputc('\r', file_);
            std::fputc(*p, file_);
        }
    }
    bool toFile_ = false;
    FILE* file_ = nullptr;
};

template <class T>
std::string at(const std::vector<T>& v, size_t i) {
    if (i >= v.size()) return std::string();
    if constexpr (std::is_same_v<T, std::string>)
        return v[i];
    else
        return std::to_string(v[i]);
}

}  // namespace

void diInqOpenGLGather(std::vector<std::string>& names, std::vector<std::string>& dates,
                       std::vector<std::string>& versions, std::vector<i32>& memory, std::vector<i32>& colorBits,
                       std::vector<i32>& horzRes, std::vector<i32>& vertRes, std::string& vendor,
                       std::string& renderer, std::string& version, i32& maxTexture, i32& maxSamples,
                       i32& pixelFormat, i32& accelerated, i32& doubleBuffer, i32& depthBits, i32& stencilBits,
                       std::vector<std::string>& extensions) {
    diInqVideoCard(names, dates, versions, memory, colorBits, horzRes, vertRes);
    vendor.clear();
    renderer.clear();
    version.clear();
    maxTexture = maxSamples = 0;
    // Without a current context there is nothing of GL to read.
    if (wglGetCurrentContext()) {
        vendor = glText(GL_VENDOR);
        renderer = glText(GL_RENDERER);
        version = glText(GL_VERSION);
        GLint n = 0;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &n);
        maxTexture = n;
        if (diGLHasExtension("GL_ARB_framebuffer_object")) {
            n = 0;
            glGetIntegerv(GL_MAX_SAMPLES, &n);
            maxSamples = n;
        }
    }
    HDC dc = diGLDevState().dc;
    pixelFormat = GetPixelFormat(dc);
    PIXELFORMATDESCRIPTOR pfd{};
    // A format that cannot be described claims neither acceleration nor double buffering.
    const bool described = DescribePixelFormat(dc, pixelFormat, sizeof pfd, &pfd) != 0;
    accelerated = described && !(pfd.flags & PFD_GENERIC_FORMAT) ? 1 : 0;
    doubleBuffer = described && (pfd.flags & PFD_DOUBLEBUFFER) ? 1 : 0;
    depthBits = described ? pfd.depthBits : 0;
    stencilBits = described ? pfd.stencilBits : 0;
    if (wglGetCurrentContext()) gatherExtensions(extensions);
}

void diInqOpenGLReport(i32 toFile) {
    std::vector<std::string> names, dates, versions, ext;
    std::vector<i32> memory, bits, horz, vert;
    std::string vendor, renderer, version;
    i32 maxTex = 0, samples = 0, format = 0, accel = 0, dbl = 0, depth = 0, stencil = 0;
    diInqOpenGLGather(names, dates, versions, memory, bits, horz, vert, vendor, renderer, version, maxTex, samples,
                      format, accel, dbl, depth, stencil, ext);

    std::string path;
    if (toFile) {
        path = std::string(LgPathTemp) + "/inqopengl_" + fileNamePart(at(names, 0)) + "_" +
               fileNamePart(at(versions, 0)) + ".txt";
    }
    Sink out(toFile ? &path : nullptr);
    for (size_t i = 0; i < names.size(); ++i) {
        out.section("Display environment");
        out.line("Adapter type: " + names[i]);
        out.line("Driver date: " + at(dates, i));
        out.line("Driver version: " + at(versions, i));
        out.line("Dedicated video memory: " + at(memory, i));
        out.line("Color bits: " + at(bits, i));
        out.line("Horizontal resolution: " + at(horz, i));
        out.line("Vertical resolution: " + at(vert, i));
    }
    out.section("OpenGL graphics environment");
    out.line("Vendor: " + vendor);
    out.line("Renderer: " + renderer);
    out.line("OpenGL version: " + version);
    out.line("Max texture size: " + std::to_string(maxTex) + " x " + std::to_string(maxTex));
    out.line("Max samples: " + std::to_string(samples));
    out.line("Pixel format: " + std::to_string(format));
    out.line(std::string("Hardware acceleration: ") + (accel ? "Full acceleration" : "No acceleration"));
    out.line(std::string("Double buffer: ") + (dbl ? "Yes" : "No"));
    out.line("Depth bits: " + std::to_string(depth));
    out.line("Stencil bits: " + std::to_string(stencil));
    out.fileOnly("OpenGL extensions:\n");
    for (const std::string& e : ext) out.line(e);
    out.end();
}

void diInqOpenGL() { diInqOpenGLReport(0); }

void diInqOpenGL2File() { diInqOpenGLReport(1); }
