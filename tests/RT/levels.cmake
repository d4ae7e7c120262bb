# The off-screen GL tests once more on the EXT frame-buffer entries (GL 2.1) and without
# frame buffers at all.
disp_gl_level_test(RT_gl_ext21 ${DISP_FOLDER_GLTEST} "*" MESA_GL_VERSION_OVERRIDE=2.1 MESA_GLSL_VERSION_OVERRIDE=120)
disp_gl_level_test(RT_gl_nofbo ${DISP_FOLDER_GLTEST} "*" MESA_GL_VERSION_OVERRIDE=2.1 MESA_GLSL_VERSION_OVERRIDE=120
                   "MESA_EXTENSION_OVERRIDE=-GL_EXT_framebuffer_object -GL_ARB_framebuffer_object")
