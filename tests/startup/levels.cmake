# The start-up GL tests once more at each GL level, on real GL under Mesa's overrides.
set(_st startup_gltest)
# Forcing a vendor makes the driver leak a copy of the option text.
set(_vendor_supp LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/mesa_vendor_override.supp)
disp_gl_level_test(startup_gl_level15_rect ${_st} "*" MESA_GL_VERSION_OVERRIDE=1.4
                   DISP_EXPECT_LEVEL=15 DISP_EXPECT_TEXTURE=34037)
disp_gl_level_test(startup_gl_level15_2d ${_st} "*" MESA_GL_VERSION_OVERRIDE=1.4
                   MESA_EXTENSION_OVERRIDE=-GL_ARB_texture_rectangle DISP_EXPECT_LEVEL=15)
disp_gl_level_test(startup_gl_level20 ${_st} "*" MESA_GL_VERSION_OVERRIDE=2.0 DISP_EXPECT_LEVEL=20)
disp_gl_level_test(startup_gl_level21 ${_st} "*" MESA_GL_VERSION_OVERRIDE=2.1 DISP_EXPECT_LEVEL=21)
disp_gl_level_test(startup_gl_intel21 ${_st} "*" MESA_GL_VERSION_OVERRIDE=2.1 force_gl_vendor=Intel ${_vendor_supp}
                   DISP_EXPECT_LEVEL=20 DISP_EXPECT_CARD=0 DISP_EXPECT_OLD_INTEL=1)
disp_gl_level_test(startup_gl_intel31 ${_st} "*" MESA_GL_VERSION_OVERRIDE=3.1 force_gl_vendor=Intel ${_vendor_supp}
                   DISP_EXPECT_LEVEL=21 DISP_EXPECT_CARD=0)
disp_gl_level_test(startup_gl_ati33 ${_st} "*" MESA_GL_VERSION_OVERRIDE=3.3COMPAT force_gl_vendor=ATI ${_vendor_supp}
                   DISP_EXPECT_LEVEL=32 DISP_EXPECT_CARD=1 DISP_EXPECT_ATI_DRAW=1)
disp_gl_level_test(startup_gl_bound11 ${_st} "*" DISP_TEST_LEVEL_BOUND=11 DISP_EXPECT_LEVEL=11)
disp_gl_level_test(startup_gl_bound25 ${_st} "*" DISP_TEST_LEVEL_BOUND=25 DISP_EXPECT_LEVEL=25)
