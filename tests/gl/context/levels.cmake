# The context and level GL tests once more at each GL level, on real GL under Mesa's overrides.
disp_gl_levels(startup_gl ${DISP_FOLDER_GLTEST} "*")
# The free-memory query with the driver claiming to be NVIDIA (the ATI and Intel runs are above).
disp_gl_level_test(gl_context_nvidia ${DISP_FOLDER_GLTEST} "GlReport.VideoCardRamUsage*" force_gl_vendor=NVIDIA
                   LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/data/mesa_vendor_override.supp)
