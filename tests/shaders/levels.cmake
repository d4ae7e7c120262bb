# The shader layer's GL tests once more at GL levels 20 and 21 (GLSL 1.10 and 1.20).
disp_gl_level_test(shaders_gl_level20 ${DISP_FOLDER_GLTEST} "*" MESA_GL_VERSION_OVERRIDE=2.0 MESA_GLSL_VERSION_OVERRIDE=110)
disp_gl_level_test(shaders_gl_level21 ${DISP_FOLDER_GLTEST} "*" MESA_GL_VERSION_OVERRIDE=2.1 MESA_GLSL_VERSION_OVERRIDE=120)
