# The GL state tests once more at each GL level, on real GL under Mesa's overrides.
disp_gl_levels(gl_state ${DISP_FOLDER_GLTEST} "GlState.*:Selection.*")
