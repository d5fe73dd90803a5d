# A word body compiles against its declaration only with the declared
# parameter count: body_check.cpp compiles with two parameters and fails, on
# that body, with one and with three.
# Called with -DCXX=<compiler> -DTOP=<source tree> -DHERE=<this folder>.
foreach(n 2 1 3)
  execute_process(
    COMMAND ${CXX} -std=c++20 -fsyntax-only -I${TOP} -I${HERE} -DBODY_PARAMS=${n} ${HERE}/body_check.cpp
    RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_VARIABLE out)
  if(n EQUAL 2)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "the body with the declared parameter count does not compile:\n${err}")
    endif()
  elseif(rc EQUAL 0)
    message(FATAL_ERROR "a body with ${n} parameters compiled against a declaration with 2")
  elseif(NOT err MATCHES "sf900002")
    message(FATAL_ERROR "a body with ${n} parameters failed for another reason:\n${err}")
  endif()
endforeach()
message("the body compiles with its declared parameter count only")
