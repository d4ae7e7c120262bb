# The face-buffer GL tests at each GL level: buffers at 21 and 32, immediate mode at 15 and 20.
disp_gl_level_test(vbo_gl_level15 ${DISP_FOLDER_GLTEST} "*" MESA_GL_VERSION_OVERRIDE=1.4)
disp_gl_level_test(vbo_gl_level20 ${DISP_FOLDER_GLTEST} "*" MESA_GL_VERSION_OVERRIDE=2.0)
disp_gl_level_test(vbo_gl_level21 ${DISP_FOLDER_GLTEST} "*" MESA_GL_VERSION_OVERRIDE=2.1)
