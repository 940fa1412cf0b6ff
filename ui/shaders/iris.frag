#version 440

// Shows the source inside a circle around the item's centre; the circle's rim fades over
// `softness` points on either side, so the edge looks blurred.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 itemSize;
    float radius;
    float softness;
};

layout(binding = 1) uniform sampler2D source;

void main()
{
    float distance = length((qt_TexCoord0 - vec2(0.5)) * itemSize);
    float inside = 1.0 - smoothstep(radius - softness, radius + softness, distance);
    fragColor = texture(source, qt_TexCoord0) * inside * qt_Opacity;
}
