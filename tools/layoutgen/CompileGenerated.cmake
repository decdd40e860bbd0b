# Runs layoutgen on shipped layouts and compiles each class it writes.
file(REMOVE_RECURSE ${OUT})
set(flags -std=c++17 -fsyntax-only -Wall -Wextra -Werror)
foreach(dir IN LISTS INCLUDES)
  list(APPEND flags -I${dir})
endforeach()
foreach(pair "ZRN_GenRoleCenter;res/role_layer_info.ccbi" "ZRN_GenSettingRow;res/role_node_setting.ccbi"
             "ZRN_GenHome;res/main_layer_background.ccbi")
  list(GET pair 0 class)
  list(GET pair 1 layout)
  execute_process(COMMAND ${LAYOUTGEN} ${class} ${layout} ${OUT} --resources ${RESOURCES}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "layoutgen ${class} ${layout} failed (${rc}): ${out}${err}")
  endif()
  execute_process(COMMAND ${CXX} ${flags} ${OUT}/${class}.cpp
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${class}.cpp does not compile:\n${out}${err}")
  endif()
  file(READ ${OUT}/${class}.h header)
  if(NOT header MATCHES "class ${class} : public ZRN_ResWindow")
    message(FATAL_ERROR "${class}.h declares no window class")
  endif()
endforeach()
# A layout that does not exist writes nothing.
execute_process(COMMAND ${LAYOUTGEN} ZRN_GenMissing res/no_such_layout.ccbi ${OUT} --resources ${RESOURCES}
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
if(rc EQUAL 0 OR EXISTS ${OUT}/ZRN_GenMissing.h)
  message(FATAL_ERROR "layoutgen wrote a class for a missing layout")
endif()
message(STATUS "generated classes compile")
