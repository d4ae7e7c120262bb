# What `cmake --install` puts under the prefix: the library with its versioned name, the
# stand-in libraries it links, the public headers with those of the stand-ins, the support
# data, a CMake package (find_package(Disp CONFIG), target Disp::disp) and disp.pc.
include(CMakePackageConfigHelpers)

foreach(lib Norx_Core Norx_Gl Norx_Base Platform)
  set_target_properties(${lib} PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})
endforeach()

install(TARGETS disp disp_deps Norx_Core Norx_Gl Norx_Base Platform
  EXPORT DispTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

install(DIRECTORY ${CMAKE_SOURCE_DIR}/include/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
foreach(dir src/norx/core/include src/norx/gl/include src/norx/base/include src/platform/include)
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/${dir}/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
endforeach()
install(DIRECTORY ${DISP_DATA_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/disp)

set(DISP_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Disp)
install(EXPORT DispTargets NAMESPACE Disp:: DESTINATION ${DISP_CMAKE_DIR})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/DispConfig.cmake.in
  ${CMAKE_BINARY_DIR}/DispConfig.cmake INSTALL_DESTINATION ${DISP_CMAKE_DIR})
write_basic_package_version_file(${CMAKE_BINARY_DIR}/DispConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/DispConfig.cmake ${CMAKE_BINARY_DIR}/DispConfigVersion.cmake
  DESTINATION ${DISP_CMAKE_DIR})

# The prefix from the folder of disp.pc, so that the installed tree can be moved.
file(RELATIVE_PATH DISP_PC_PREFIX_REL "/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/")
string(REGEX REPLACE "/$" "" DISP_PC_PREFIX_REL "${DISP_PC_PREFIX_REL}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/disp.pc.in ${CMAKE_BINARY_DIR}/disp.pc @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/disp.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
