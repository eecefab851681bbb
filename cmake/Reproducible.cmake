# Builds that do not depend on where they happen: the source and build folders are written
# as "." into anything the compiler records (__FILE__, debug information), so two clones in
# different folders give the same objects. First on the command line, like the hardening
# flags, so that maps passed in (dpkg-buildflags gives one) come later and win.
#
# Included from the top-level CMakeLists.txt, after project().
include(CheckCXXCompilerFlag)
check_cxx_compiler_flag(-ffile-prefix-map=a=b SHEETS_HAS_FILE_PREFIX_MAP)
if(SHEETS_HAS_FILE_PREFIX_MAP)
  set(CMAKE_CXX_FLAGS
      "-ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=. ${CMAKE_CXX_FLAGS}")
endif()
