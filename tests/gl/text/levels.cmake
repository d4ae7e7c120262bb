# Text on a display whose devices are all remote: a process of its own, since the answer is
# fixed by the first check.
disp_gl_level_test(text_remote_display ${DISP_FOLDER_GLTEST} "FontText.RemoteDisplayDrawsNothing" DISP_TEST_REMOTE=1)
