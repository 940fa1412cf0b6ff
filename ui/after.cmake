# The kit's shaders, compiled at build time for every graphics backend and read as
# qrc:/ui/shaders/<file>.qsb.
find_package(Qt6 REQUIRED COMPONENTS ShaderTools)
qt_add_shaders(vellmoorcore "vellmoor_kit_shaders"
  PREFIX "/"
  FILES
    ui/shaders/iris.frag
)
