// Printing on a printer DC: the pages go to a PostScript file through cairo, and EndDoc
// hands that file to CUPS as one job with the device mode's options.
#include <cairo-ps.h>
#include <cairo.h>
#include <cups/cups.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "pf_state.h"
#include "platform/spool.h"

namespace {

// Runs one print document at a time on a printer DC and keeps its progress in the DC's PrintPage.
// StartDocA makes a temporary PostScript file with a cairo surface on it, StartPage and EndPage
// open and close a page through inPage, and EndDoc finishes the file, sends it to CUPS and removes
// it. A non-null surface means that a document is open, so the calls must come in that order.
// AbortDoc, abortPrint and a failed StartDocA clean up through dropFile.
pf::PrintPage* pageOf(HDC dc) { return pf::liveDC(dc) && dc->page ? dc->page.get() : nullptr; }

// Works at any stage of a document: a null surface and an empty file name are skipped, and both
// are reset, so a second call does nothing.
void dropFile(pf::PrintPage* p) {
    if (p->surface) cairo_surface_destroy(p->surface);
    p->surface = nullptr;
    p->inPage = false;
    if (!p->spoolFile.empty()) unlink(p->spoolFile.c_str());
    p->spoolFile.clear();
}

}  // namespace

namespace pf {

cairo_surface_t* printSurface(HDC dc, double* sx, double* sy) {
    PrintPage* p = pageOf(dc);
    if (!p || !p->surface || !p->inPage) return nullptr;
    *sx = 72.0 / p->dpiX;
    *sy = 72.0 / p->dpiY;
    return p->surface;
}

void abortPrint(PrintPage* page) { dropFile(page); }

}  // namespace pf

int StartDocA(HDC dc, const DOCINFOA* doc) {
    pf::PrintPage* p = pageOf(dc);
    if (!p || p->surface || p->physW <= 0 || p->physH <= 0) return -1;
    const char* tmp = std::getenv("TMPDIR");
    std::string name = std::string(tmp && *tmp ? tmp : "/tmp") + "/dispXXXXXX.ps";
    // The 3 is the length of the ".ps" suffix, which mkstemps leaves in place while it fills in
    // the X's of name.
    const int fd = mkstemps(name.data(), 3);
    if (fd < 0) return -1;
    close(fd);
    p->spoolFile = name;
    p->docName = doc && doc->lpszDocName ? doc->lpszDocName : "Plot";
    // PostScript sizes are in points, 72 to the inch: 2480 pixels at 300 dpi become 595.2.
    p->surface = cairo_ps_surface_create(name.c_str(), p->physW * 72.0 / p->dpiX, p->physH * 72.0 / p->dpiY);
    if (cairo_surface_status(p->surface) != CAIRO_STATUS_SUCCESS) {
        dropFile(p);
        return -1;
    }
    return 1;
}

int StartPage(HDC dc) {
    pf::PrintPage* p = pageOf(dc);
    if (!p || !p->surface || p->inPage) return 0;
    p->inPage = true;
    return 1;
}

int EndPage(HDC dc) {
    pf::PrintPage* p = pageOf(dc);
    if (!p || !p->surface || !p->inPage) return 0;
    cairo_surface_show_page(p->surface);
    p->inPage = false;
    return cairo_surface_status(p->surface) == CAIRO_STATUS_SUCCESS ? 1 : 0;
}

int AbortDoc(HDC dc) {
    pf::PrintPage* p = pageOf(dc);
    if (!p || !p->surface) return 0;
    dropFile(p);
    return 1;
}

int EndDoc(HDC dc) {
    pf::PrintPage* p = pageOf(dc);
    if (!p || !p->surface) return 0;
    if (p->inPage) EndPage(dc);
    // Finishing writes the rest of the document, so the status is read after it, and the file is
    // complete before CUPS gets it.
    cairo_surface_finish(p->surface);
    const bool drawn = cairo_surface_status(p->surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(p->surface);
    // Nulled so that dropFile below does not destroy the surface again.
    p->surface = nullptr;
    int job = 0;
    if (drawn) {
        const auto* m = reinterpret_cast<const DEVMODEA*>(p->mode.data());
        cups_option_t* opts = nullptr;
        int n = 0;
        n = cupsAddOption("document-format", CUPS_FORMAT_POSTSCRIPT, n, &opts);
        if (p->mode.size() >= sizeof(DEVMODEA)) {
            n = cupsAddOption("copies", std::to_string(m->dmCopies > 0 ? m->dmCopies : 1).c_str(), n, &opts);
            n = cupsAddOption("orientation-requested", m->dmOrientation == DMORIENT_LANDSCAPE ? "4" : "3", n, &opts);
            n = cupsAddOption("print-color-mode", m->dmColor == DMCOLOR_MONOCHROME ? "monochrome" : "color", n, &opts);
            const std::string media = pf::paperMedia(p->printer.c_str(), m), source = pf::trayName(p->printer.c_str(), m);
            // The source also rides in "media": the PostScript filters take the tray from there.
            std::string both = media;
            if (!source.empty()) both += (both.empty() ? "" : ",") + source;
            if (!both.empty()) n = cupsAddOption("media", both.c_str(), n, &opts);
            if (!source.empty()) n = cupsAddOption("media-source", source.c_str(), n, &opts);
        }
        job = cupsPrintFile2(CUPS_HTTP_DEFAULT, p->printer.c_str(), p->spoolFile.c_str(), p->docName.c_str(), n, opts);
        cupsFreeOptions(n, opts);
    }
    dropFile(p);
    return job > 0 ? job : 0;
}
