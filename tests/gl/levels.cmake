# Colour picking once more without frame buffers (GL 2.1 without the extension).
disp_gl_level_test(gl_colorpick_nofbo ${DISP_FOLDER_GLTEST} "ColorPick*" MESA_GL_VERSION_OVERRIDE=2.1
                   MESA_GLSL_VERSION_OVERRIDE=120
                   "MESA_EXTENSION_OVERRIDE=-GL_EXT_framebuffer_object -GL_ARB_framebuffer_object")
