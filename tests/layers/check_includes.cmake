# The folders build on each other: platform at the bottom, core over it, then presentation,
# the behaviours, the front end and the scripts. Only the drivers in core/loop (the main
# loop, the play frame, the run start and the runners) call up into the folders above, so
# nothing under platform, and nothing of core outside core/loop, may include their headers.
#
#   cmake -DSOURCE_ROOT=<a src folder> -P check_includes.cmake
#
# Lists every such include as "file:line: includes header" and fails when there is one.
if(NOT SOURCE_ROOT OR NOT IS_DIRECTORY "${SOURCE_ROOT}")
  message(FATAL_ERROR "check_includes: SOURCE_ROOT '${SOURCE_ROOT}' is not a folder")
endif()

set(upper_folders "presentation|frontend|scripts|behaviours")
set(include_line "^[ \t]*#[ \t]*include[ \t]*[\"<]([./]*)(${upper_folders})/")

file(GLOB_RECURSE files RELATIVE "${SOURCE_ROOT}"
     "${SOURCE_ROOT}/platform/*" "${SOURCE_ROOT}/core/*")
list(FILTER files INCLUDE REGEX "\\.(h|hpp|cpp|cc|inc)$")
list(FILTER files EXCLUDE REGEX "^core/loop/")
list(SORT files)

set(found 0)
foreach(file IN LISTS files)
  file(STRINGS "${SOURCE_ROOT}/${file}" lines)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "${include_line}")
      string(REGEX REPLACE "^[^\"<]*[\"<]([^\">]*)[\">].*$" "\\1" header "${line}")
      message("${file}:${number}: includes ${header}")
      math(EXPR found "${found} + 1")
    endif()
  endforeach()
endforeach()

list(LENGTH files checked)
if(found GREATER 0)
  message(FATAL_ERROR "check_includes: ${found} include(s) from platform or core (outside "
                      "core/loop) into ${upper_folders}; move the code to core/loop or to "
                      "the folder it draws or reads, or move the shared state down into core")
endif()
message("check_includes: ${checked} files of platform and core include nothing from above")
