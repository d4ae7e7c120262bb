# The context and level GL tests once more at each GL level, on real GL under Mesa's overrides.
disp_gl_levels(startup_gl ${DISP_FOLDER_GLTEST} "*")
