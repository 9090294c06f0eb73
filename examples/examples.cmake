# The examples: name, the target whose library it links, its DOS name. Read
# by examples/CMakeLists.txt, which builds them, and by the tests that build
# twins of them (tests/dos/final_frame_examples.cmake), also where gfx13 is
# not the top-level project and the examples themselves are not built.
set(GFX13_EXAMPLES
  #            name            target  DOS name
  gallery       large   GALLERY.COM
  palette_cycle pm32    PALCYCLE.COM
  mouse_paint   small   PAINT.COM
  plasma        pm32    PLASMA.COM
  invaders      pm32    INVADERS.COM
)
# The examples that hook interrupts (the timer, the held keys): built where
# the target libraries hold the drivers over the interrupt hooks.
set(GFX13_EXAMPLES_WITH_HOOKS invaders)

# gfx13_example_target(<out> <example>): the target key of an example.
function(gfx13_example_target out example)
  list(FIND GFX13_EXAMPLES ${example} at)
  if(at LESS 0)
    message(FATAL_ERROR "no example named ${example}")
  endif()
  math(EXPR at "${at} + 1")
  list(GET GFX13_EXAMPLES ${at} key)
  set(${out} ${key} PARENT_SCOPE)
endfunction()
