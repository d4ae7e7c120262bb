# The GLSL layer's GL tests once more at GL levels 20 and 21 (GLSL 1.10 and 1.20).
disp_gl_level_test(GLSL_gl_level20 GLSL_gltest "*" MESA_GL_VERSION_OVERRIDE=2.0 MESA_GLSL_VERSION_OVERRIDE=110)
disp_gl_level_test(GLSL_gl_level21 GLSL_gltest "*" MESA_GL_VERSION_OVERRIDE=2.1 MESA_GLSL_VERSION_OVERRIDE=120)
