# Warnings as errors for our own code; third-party headers come in as SYSTEM includes.
function(lume_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
    -Wno-missing-field-initializers -Werror
    # GCC 12 reports std::string copies at -O3 as overlapping (a known false alarm).
    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
endfunction()
