/*
 * Runs the texture records of live GL contexts: decals loaded from image files, the striped
 * contour texture and the texture matrix. Records are keyed by the serial of a context, and the
 * selected record supplies the decals and the contour texture that the other calls work on.
 * Enabling a decal either finds it among those already held or loads it, then binds it. The tests
 * compare the library's own variables with the state read back from GL. The fixture begins with
 * one empty record for its context and puts the changed display settings back at the end.
 */
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "disp/QmDispVars.h"
#include "disp/gllevel.h"
#include "disp/texture.h"
#include "gl/texture_ctx.h"
#include "gl_fixture.h"
#include "image_files.h"
#include "platform/platform.h"
#include "reset_globals.h"
#include "test_env.h"

using disptest::rgba;
using disptest::TempImage;

namespace {

class TextureCtxTest : public disptest::GlTest {
protected:
    // The three settings are saved before they are overwritten. Old records are deleted before the
    // new one is made, so a test starts with exactly one context and no decals; the counts in the
    // tests depend on that.
    void SetUp() override {
        GlTest::SetUp();
        level_ = LgDisplayLevel;
        type_ = LgGLTextureType;
        rect_ = LgGLRectTexture;
        LgDisplayLevel = 15;
        LgGLRectTexture = 1;
        LgGLTextureType = GL_TEXTURE_RECTANGLE_ARB;
        disptest::resetGlobals();
        diTxtrCtxDelAll(1);
        ASSERT_EQ(diTxtrCtxSet(id(), 1), 0);
    }
    // GL can delete a texture name only while its context is current, so the records go before the
    // base class tears the context down.
    void TearDown() override {
        diTxtrDisable();
        diTxtrCtxDelAll(1);
        disptest::resetGlobals();
        LgDisplayLevel = level_;
        LgGLTextureType = type_;
        LgGLRectTexture = rect_;
        GlTest::TearDown();
    }
    // Follows whichever context is current, so the answer changes once a test makes a second
    // context current.
    static u32 id() { return static_cast<u32>(PfCurrentContextSerial()); }
    // Holds the other arguments fixed, so that name, opacity and transparent colour alone tell
    // decals apart. When out is null the record's address goes to a local and is dropped.
    static i32 enable(const char* name, float opacity = 1.0f, const u8* tc = nullptr, DimageRec** out = nullptr) {
        DimageRec* d = nullptr;
        return diTxtrDecalEnable(2, 4, 1, 1, opacity, tc, name, out ? out : &d);
    }

private:
    i32 level_ = 0, type_ = 0, rect_ = 0;
};

// The contour texture's pixels as RGB rows.
std::vector<u8> contourPixels(GLuint name, int* size) {
    // Leaves this texture bound to GL_TEXTURE_2D, without telling the library's variables.
    glBindTexture(GL_TEXTURE_2D, name);
    GLint w = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
    *size = w;
    // Only the width is asked for; the buffer relies on the contour texture being square.
    std::vector<u8> px(size_t(w) * w * 3);
    // Packs rows without padding. With the default alignment of 4, a row whose length is no
    // multiple of four would be padded and the data would run past px. At 1024 pixels a row is
    // 3072 bytes and fits either way.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, px.data());
    return px;
}

bool isColor(const u8* p, _Dcolor c) { return p[0] == c.r && p[1] == c.g && p[2] == c.b; }

const _Dcolor kC1{200, 0, 0}, kC2{0, 0, 150};

}  // namespace

TEST_F(TextureCtxTest, ContextsById) {
    EXPECT_EQ(diTxtrCtxSet(12345, 0), 1);
    EXPECT_EQ(diTxtrContourTex(), -1);   // still the fixture's context, which has none
    EXPECT_TRUE(diTxtrCtxHas(id()));
    EXPECT_EQ(diTxtrCtxNew(77), 0);
    EXPECT_EQ(diTxtrCtxCount(), 2);
    EXPECT_EQ(diTxtrCtxDel(77), 0);
    // Deleting a record that is no longer there still answers 0.
    EXPECT_EQ(diTxtrCtxDel(77), 0);
    EXPECT_EQ(diTxtrCtxCount(), 1);
}

TEST_F(TextureCtxTest, DecalsFoundByIdentity) {
    TempImage a("Decal_A.png", 4, 4, {rgba(255, 0, 0)});
    TempImage b("decal_b.png", 4, 4, {rgba(0, 255, 0)});
    ASSERT_TRUE(a.ok() && b.ok());
    // Where file names are case sensitive this path names no file, so enabling it can succeed only
    // by matching the decal already held.
    std::string upper = a.path();
    for (char& ch : upper) ch = char(std::toupper(static_cast<unsigned char>(ch)));
    const u8 white[3] = {255, 255, 255};
    struct Step {
        const char* what;
        const char* name;
        float opacity;
        const u8* tc;
        int decals;
    };
    // The steps run in order and decals is the running total. An opacity of 1 - 5e-7 is within
    // 1e-6 of the loaded 1.0 and finds the same decal, so the total stays 1; 1 - 2e-6 is outside
    // it and adds a second. The same file with a transparent colour is a decal of its own.
    const Step steps[] = {
        {"first load", a.c_str(), 1.0f, nullptr, 1},
        {"the same again", a.c_str(), 1.0f, nullptr, 1},
        {"name in another case", upper.c_str(), 1.0f, nullptr, 1},
        {"opacity within 1e-6", a.c_str(), 1.0f - 5e-7f, nullptr, 1},
        {"opacity 2e-6 apart", a.c_str(), 1.0f - 2e-6f, nullptr, 2},
        {"with a transparent colour", a.c_str(), 1.0f, white, 3},
        {"another file", b.c_str(), 1.0f, nullptr, 4},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(enable(s.name, s.opacity, s.tc), 0) << s.what;
        EXPECT_EQ(diTxtrDecalCount(), s.decals) << s.what;
    }
    EXPECT_TRUE(diTxtrDecalExist(2, 1, 1.0f, nullptr, upper.c_str()));
    // This lookup and the next each change one of the two leading arguments of a decal that is
    // held; either change alone is enough to miss.
    EXPECT_FALSE(diTxtrDecalExist(2, 0, 1.0f, nullptr, a.c_str()));
    EXPECT_FALSE(diTxtrDecalExist(1, 1, 1.0f, nullptr, a.c_str()));
    i32 w = 0, h = 0;
    EXPECT_EQ(diTxtrImageSize(2, 1, 1.0f, nullptr, b.c_str(), &w, &h), 0);
    EXPECT_EQ(w, 4);
    EXPECT_EQ(h, 4);
    EXPECT_EQ(diTxtrImageSize(2, 1, 0.3f, nullptr, b.c_str(), &w, &h), 1);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(TextureCtxTest, DecalEnableBindsAndCaches) {
    TempImage a("bind.png", 2, 2, {rgba(1, 2, 3)});
    DimageRec* d = nullptr;
    ASSERT_EQ(diTxtrDecalEnable(2, 3, 1, 1, 1.0f, nullptr, a.c_str(), &d), 0);
    ASSERT_NE(d, nullptr);
    EXPECT_NE(d->texture, 0u);
    EXPECT_EQ(d->pixels, nullptr);   // the spare pool took its buffer back
    EXPECT_EQ(d->loaded, 0);
    // The library keeps its own note of the bound texture and mode. Both the note and GL's state
    // are checked, because either could be right without the other.
    const QmDispPriVars* pri = QmDispPriVars::get();
    EXPECT_EQ(pri->gl.boundTex, static_cast<i32>(d->texture));
    EXPECT_EQ(pri->gl.texMode, 3);
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(bound, static_cast<GLint>(d->texture));
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    GLint env = 0;
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &env);
    // Mode 3 becomes GL_MODULATE, and mode 5 further down becomes GL_ADD. The mode is not part of
    // what identifies a decal, so asking for another one reuses the texture.
    EXPECT_EQ(env, GL_MODULATE);
    diTxtrDisable();
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    // A second enable binds the kept texture with the new mode.
    ASSERT_EQ(diTxtrDecalEnable(2, 5, 1, 1, 1.0f, nullptr, a.c_str(), &d), 0);
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &env);
    EXPECT_EQ(env, GL_ADD);
    EXPECT_EQ(pri->gl.texMode, 5);
}

TEST_F(TextureCtxTest, FailedLoadsLeaveNoDecal) {
    TempImage junk("junk.png", std::string("not an image at all"));
    disptest::ErrorLog log;
    EXPECT_EQ(enable("/nonexistent/missing.png"), 1);
    // A file that is not there fails without a report; one that exists but cannot be decoded is
    // reported as error 201.
    EXPECT_FALSE(log.has(201));
    EXPECT_EQ(diTxtrDecalCount(), 0);
    EXPECT_EQ(enable(junk.c_str()), 1);
    EXPECT_TRUE(log.has(201));
    EXPECT_EQ(diTxtrDecalCount(), 0);
    EXPECT_EQ(diTxtrDecalCurrent(), nullptr);
}

TEST_F(TextureCtxTest, DeletingAnEarlierDecalKeepsTheCurrentOne) {
    TempImage a("first.png", 2, 2, {rgba(255, 0, 0)});
    TempImage b("second.png", 2, 2, {rgba(0, 255, 0)});
    TempImage c("third.png", 2, 2, {rgba(0, 0, 255)});
    DimageRec* d = nullptr;
    ASSERT_EQ(enable(a.c_str()), 0);
    ASSERT_EQ(enable(b.c_str()), 0);
    ASSERT_EQ(enable(c.c_str(), 1.0f, nullptr, &d), 0);
    // Kept as a number, because d need not point at the same decal once entries are deleted.
    const u32 tex = d->texture;
    // gl.decal points at an entry of the decal array. When the entry before it goes, both this
    // pointer and the current decal must still name the images they named before, whatever moves.
    QmDispPriVars::get()->gl.decal = diTxtrDecalAt(1);
    EXPECT_EQ(diTxtrDecalDel(2, 1, 1.0f, nullptr, a.c_str()), 0);
    EXPECT_EQ(diTxtrDecalCount(), 2);
    ASSERT_NE(diTxtrDecalCurrent(), nullptr);
    EXPECT_STREQ(diTxtrDecalCurrent()->name, c.c_str());
    EXPECT_EQ(diTxtrDecalCurrent()->texture, tex);
    EXPECT_STREQ(QmDispPriVars::get()->gl.decal->name, b.c_str());
    // Deleting the current one leaves none.
    EXPECT_EQ(diTxtrDecalDel(2, 1, 1.0f, nullptr, c.c_str()), 0);
    EXPECT_EQ(diTxtrDecalCurrent(), nullptr);
    EXPECT_FALSE(glIsTexture(tex));
    // An unknown decal answers 0 like one that was deleted. The answer is 1 only below, where the
    // context's record itself is gone.
    EXPECT_EQ(diTxtrDecalDel(2, 1, 1.0f, nullptr, "/no/such/decal.png"), 0);
    diTxtrCtxDel(id());
    EXPECT_EQ(diTxtrDecalDel(2, 1, 1.0f, nullptr, b.c_str()), 1);
    // The decals went with their context, so the pointer is cleared to keep it from reaching the
    // next test.
    QmDispPriVars::get()->gl.decal = nullptr;
}

TEST_F(TextureCtxTest, ManyDecalsGrowTheArray) {
    std::vector<std::unique_ptr<TempImage>> files;
    for (int i = 0; i < 12; ++i) {
        files.push_back(std::make_unique<TempImage>("grow" + std::to_string(i) + ".png", 1, 1,
                                                    std::vector<disptest::Rgba>{rgba(i, 0, 0)}));
        ASSERT_EQ(enable(files.back()->c_str()), 0);
        // Taken at the fourth decal. Eight more loads follow and may move the array as it grows,
        // and the pointer must still name the fourth file afterwards.
        if (i == 3) QmDispPriVars::get()->gl.decal = diTxtrDecalCurrent();
    }
    EXPECT_EQ(diTxtrDecalCount(), 12);
    EXPECT_STREQ(diTxtrDecalCurrent()->name, files[11]->c_str());
    EXPECT_STREQ(QmDispPriVars::get()->gl.decal->name, files[3]->c_str());
    QmDispPriVars::get()->gl.decal = nullptr;
}

TEST_F(TextureCtxTest, TextureMatrixScalesByPixelsOnlyForRectangles) {
    TempImage a("mat.png", 8, 4, {rgba(1, 1, 1)});
    GLdouble m[16];
    // A quad's decal is bound to GL_TEXTURE_2D: addressed in 0..1 even in a rectangle context.
    ASSERT_EQ(enable(a.c_str()), 0);
    _Dmatrix3 ident{};
    // An identity matrix, so any other factor read back on the diagonal was put in by the library.
    ident.m[0][0] = ident.m[1][1] = ident.m[2][2] = 1;
    diTxtrMatSet(0, &ident);
    glGetDoublev(GL_TEXTURE_MATRIX, m);
    EXPECT_DOUBLE_EQ(m[0], 1);
    EXPECT_DOUBLE_EQ(m[5], 1);
    diTxtrMatSet(0, nullptr);
    glGetDoublev(GL_TEXTURE_MATRIX, m);
    EXPECT_DOUBLE_EQ(m[0], 1);
    diTxtrDisable();
    // A rectangle texture is addressed in pixels.
    DimageRec* d = nullptr;
    // The fourth argument is 0 here and 1 in the helper; with 0 the image goes to a rectangle
    // texture. The image is 8 x 4, so the matrix scales by 8 and 4.
    ASSERT_EQ(diTxtrDecalEnable(2, 4, 1, 0, 1.0f, nullptr, a.c_str(), &d), 0);
    diTxtrMatSet(0, nullptr);
    glGetDoublev(GL_TEXTURE_MATRIX, m);
    EXPECT_DOUBLE_EQ(m[0], 8);
    EXPECT_DOUBLE_EQ(m[5], 4);
    // Element [0][3] is the shift in x. GL returns matrices column by column, which puts it at
    // m[12], and in pixels it becomes 0.5 * 8 = 4.
    ident.m[0][3] = 0.5;
    diTxtrMatSet(0, &ident);
    glGetDoublev(GL_TEXTURE_MATRIX, m);
    EXPECT_DOUBLE_EQ(m[12], 4);
    // With 1 as the first argument the matrix goes in without the pixel scale, so m[0] is 1 and
    // not 8.
    diTxtrMatSet(1, &ident);
    glGetDoublev(GL_TEXTURE_MATRIX, m);
    EXPECT_DOUBLE_EQ(m[0], 1);
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    // The matrix mode has to be back at GL_MODELVIEW, or the caller's next matrix call would
    // change the texture matrix.
    EXPECT_EQ(mode, GL_MODELVIEW);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(TextureCtxTest, EchoEndKeepsTheEchoDecal) {
    DimageRec* e = diTxtrDecalEcho();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->texture, 0xffffffffu);
    std::snprintf(e->name, sizeof e->name, "echo.png");
    // A record of kind 3 is the one that the lookup further down finds with 2 as its first
    // argument.
    e->kind = 3;
    e->target = 1;
    e->opacity = 1;
    e->texture = 42;
    diTxtrDecalEchoEnd(0);
    EXPECT_EQ(diTxtrDecalCount(), 0);
    // Ending with 0 adds no decal, while ending with 1 puts the echo record into the array. The
    // echo's own texture name then becomes 0, so the name is held in one place only.
    diTxtrDecalEchoEnd(1);
    ASSERT_EQ(diTxtrDecalCount(), 1);
    EXPECT_EQ(diTxtrDecalAt(0)->texture, 42u);
    EXPECT_EQ(e->texture, 0u);
    EXPECT_TRUE(diTxtrDecalExist(2, 1, 1.0f, nullptr, "ECHO.png"));
    diTxtrDecalAt(0)->texture = 0;   // not a real texture of this context
}

TEST_F(TextureCtxTest, ContourBands) {
    struct Case {
        // In mode 1 the bands repeat down the rows and in mode 2 along the columns. In mode 0 the
        // second colour shows only where the row and the column both fall in a second band: (3, 3)
        // has it, (3, 0) and (2, 3) do not.
        i32 mode, w1, w2;
        // expected colour (1 c1, 2 c2) at (x, y)
        std::vector<std::array<int, 3>> probes;
    };
    // Widths 3 and 1 repeat every 4 pixels: in mode 1 row 2 is c1, row 3 is c2, row 4 is c1 again,
    // and row 1023 is c2 because 1023 % 4 = 3. Widths too large for the 1024 pixels are cut down:
    // 700 and 700 become 512 each. A width of 0 still gives one column.
    const Case cases[] = {
        {1, 3, 1, {{0, 0, 1}, {5, 2, 1}, {5, 3, 2}, {0, 4, 1}, {9, 7, 2}, {0, 1023, 2}}},
        {2, 3, 1, {{0, 0, 1}, {2, 9, 1}, {3, 9, 2}, {7, 500, 2}, {8, 0, 1}}},
        {0, 3, 1, {{0, 0, 1}, {3, 0, 1}, {3, 3, 2}, {2, 3, 1}, {7, 7, 2}, {4, 7, 1}}},
        {1, 700, 700, {{0, 511, 1}, {0, 512, 2}, {0, 1023, 2}}},
        {2, 0, 5000, {{0, 0, 1}, {1, 0, 2}, {1023, 0, 2}}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(diTxtrContourCreate(c.mode, c.w1, c.w2, kC1, kC2), 0) << c.mode;
        int size = 0;
        const std::vector<u8> px = contourPixels(static_cast<GLuint>(diTxtrContourTex()), &size);
        ASSERT_EQ(size, 1024);
        // Pixel (x, y) starts at byte (y * size + x) * 3, so (5, 3) is at (3 * 1024 + 5) * 3 =
        // 9231.
        for (const auto& p : c.probes)
            EXPECT_TRUE(isColor(&px[(size_t(p[1]) * size + p[0]) * 3], p[2] == 1 ? kC1 : kC2))
                << "mode " << c.mode << " widths " << c.w1 << "," << c.w2 << " at " << p[0] << "," << p[1];
    }
    EXPECT_EQ(QmDispPubVars::get()->analz.contourTex, diTxtrContourTex());
    // Here texMode holds the GL constant itself, whereas enabling a decal stores the small mode
    // number it was given.
    EXPECT_EQ(QmDispPriVars::get()->gl.texMode, GL_MODULATE);
}

TEST_F(TextureCtxTest, IdenticalContoursBuildOnceUploadTwice) {
    const _Dcolor c1{1, 2, 3};
    ASSERT_EQ(diTxtrContourCreate(1, 10, 20, c1, kC2), 0);
    // Read after the first call, so its own build is not counted. The two repeats reuse the pixels
    // already built but send them to GL each time.
    const int builds = diTxtrContourBuilds(), uploads = diTxtrContourUploads();
    ASSERT_EQ(diTxtrContourCreate(1, 10, 20, c1, kC2), 0);
    ASSERT_EQ(diTxtrContourCreate(1, 10, 20, c1, kC2), 0);
    EXPECT_EQ(diTxtrContourBuilds(), builds);
    EXPECT_EQ(diTxtrContourUploads(), uploads + 2);
}

TEST_F(TextureCtxTest, ContourEnableFromZebraSettings) {
    DspAnalzVars& a = QmDispPubVars::get()->analz;
    a.LgAnalZNum = 0;   // counts as one stripe
    // A percentage of one period. With a single stripe the period is all 1024 rows, so 25 gives
    // 1024 * 25 / 100 = 256 red rows, 0 to 255, and white begins at row 256.
    a.LgAnalZWidth = 25;
    a.LgAnalZDir = 1;
    a.LgAnalzZClr = 0x000000ff;   // red
    ASSERT_EQ(diTxtrContourEnable(), 0);
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_GEN_S));
    int size = 0;
    const std::vector<u8> px = contourPixels(static_cast<GLuint>(diTxtrContourTex()), &size);
    EXPECT_TRUE(isColor(&px[size_t(255) * size * 3], _Dcolor{255, 0, 0}));
    EXPECT_TRUE(isColor(&px[size_t(256) * size * 3], _Dcolor{255, 255, 255}));
    EXPECT_EQ(diTxtrContourEnable(), 0);
    diTxtrDisable();
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_GEN_S));
    // Deleting the context takes the contour texture with it.
    const GLuint name = static_cast<GLuint>(diTxtrContourTex());
    EXPECT_EQ(diTxtrCtxDel(id()), 0);
    EXPECT_FALSE(glIsTexture(name));
    EXPECT_EQ(a.contourTex, 0);
    // Without a record for the context there is nowhere to keep a contour texture, so both calls
    // answer 1.
    EXPECT_EQ(diTxtrContourEnable(), 1);
    EXPECT_EQ(diTxtrContourCreate(1, 1, 1, kC1, kC2), 1);
}

TEST_F(TextureCtxTest, DisableWithNothingOnTouchesNothing) {
    // Turned on behind the library's back: diTxtrDisable may switch off only what the library
    // enabled.
    glEnable(GL_TEXTURE_1D);
    diTxtrDisable();
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_1D));
    glDisable(GL_TEXTURE_1D);
}

TEST_F(TextureCtxTest, DeletingAnotherContextsTexturesLeavesThisOnesAlone) {
    TempImage img("two_ctx.png", 2, 2, {rgba(5, 6, 7)});
    // Context A (the fixture's) gets a decal and a contour texture.
    ASSERT_EQ(enable(img.c_str()), 0);
    ASSERT_EQ(diTxtrContourCreate(1, 2, 2, kC1, kC2), 0);
    const u32 idA = id();
    disptest::GlContext b;
    ASSERT_TRUE(b.open(16, 16)) << b.error();
    const u32 idB = id();
    ASSERT_NE(idA, idB);
    ASSERT_EQ(diTxtrCtxSet(idB, 1), 0);
    ASSERT_EQ(enable(img.c_str()), 0);
    ASSERT_EQ(diTxtrContourCreate(1, 2, 2, kC1, kC2), 0);
    // Noted now, because the records that hold these names are deleted before the last check.
    std::vector<GLuint> bNames = {diTxtrDecalCurrent()->texture, static_cast<GLuint>(diTxtrContourTex())};
    // Empties GL's error queue, so that an error found below can come only from deleting A's
    // record.
    while (glGetError() != GL_NO_ERROR) {
    }
    // A's names are numbers in A's namespace that B also uses: with B current none may go.
    EXPECT_EQ(diTxtrCtxDel(idA), 0);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    for (GLuint n : bNames) EXPECT_TRUE(glIsTexture(n)) << n;
    EXPECT_FALSE(diTxtrCtxHas(idA));
    EXPECT_TRUE(diTxtrCtxHas(idB));
    // B is current now, so this time the GL textures go together with the record.
    diTxtrCtxDel(idB);
    for (GLuint n : bNames) EXPECT_FALSE(glIsTexture(n)) << n;
    b.close();
    // The fixture's context has to be current again for TearDown, which still makes GL calls.
    wglMakeCurrent(gl_.dc(), gl_.context());
}
