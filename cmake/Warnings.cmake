# Every target of the project compiles with the same strict warnings. GCC 12's -Wrestrict reports
# std::string concatenation at -O3 falsely (its bug 105651), so it stays off.
function(kalima_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                           -Wold-style-cast -Woverloaded-virtual -Wno-restrict
                                           -Werror)
endfunction()
