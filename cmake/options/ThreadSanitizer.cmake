# ThreadSanitizer, for the threaded code (the `tsan` preset). It cannot share a build with the
# address sanitizer of QUARNIS_SANITIZE.
option(QUARNIS_TSAN "Build with ThreadSanitizer" OFF)
if(QUARNIS_TSAN)
  if(QUARNIS_SANITIZE)
    message(FATAL_ERROR "QUARNIS_TSAN and QUARNIS_SANITIZE cannot be on in one build")
  endif()
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()
