# The face-buffer GL tests at each GL level: buffers at 21 and 32, immediate mode at 15 and 20.
disp_gl_level_test(vbo_gl_level15 ${DISP_FOLDER_GLTEST} "*" MESA_GL_VERSION_OVERRIDE=1.4)
disp_gl_level_test(vbo_gl_level20 ${DISP_FOLDER_GLTEST} "*" MESA_GL_VERSION_OVERRIDE=2.0 MESA_GLSL_VERSION_OVERRIDE=110)
disp_gl_level_test(vbo_gl_level21 ${DISP_FOLDER_GLTEST} "*" MESA_GL_VERSION_OVERRIDE=2.1 MESA_GLSL_VERSION_OVERRIDE=120)
# A driver without tessellation: the patch draw answers 0 and makes no GL call.
disp_gl_level_test(vbo_gl_no_tessellation ${DISP_FOLDER_GLTEST} "HandleBuffers.*"
                   MESA_GL_VERSION_OVERRIDE=2.1 MESA_EXTENSION_OVERRIDE=-GL_ARB_tessellation_shader)
# A driver without instanced arrays: points are drawn one by one, no divisor is set.
disp_gl_level_test(vbo_gl_no_instancing ${DISP_FOLDER_GLTEST} "PointSets.*"
                   MESA_GL_VERSION_OVERRIDE=2.1 MESA_EXTENSION_OVERRIDE=-GL_ARB_instanced_arrays)
