# The image export once more without frame buffers: it renders into the window and reads it.
disp_gl_level_test(output_export_nofbo ${DISP_FOLDER_GLTEST} "Export.TheSize*:Export.TheState*:Export.BmpKinds*"
                   MESA_GL_VERSION_OVERRIDE=2.1 MESA_GLSL_VERSION_OVERRIDE=120
                   "MESA_EXTENSION_OVERRIDE=-GL_EXT_framebuffer_object -GL_ARB_framebuffer_object")
