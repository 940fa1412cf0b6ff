#version 440
// The outline of StrokeModifer: every pixel within `reach` of a pixel of the content that is at
// least 1% opaque becomes `strokeColor`; the content is drawn over it.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 strokeColor; // premultiplied, as the scene graph passes colours
    vec2 reach; // the stroke's width in texture coordinates, across and down
};
layout(binding = 1) uniform sampler2D source;

void main()
{
    vec4 content = texture(source, qt_TexCoord0);
    float covered = content.a;
    // Two rings of sixteen samples, at the full reach and at half of it.
    for (int i = 0; i < 16; ++i) {
        float angle = 0.39269908 * float(i);
        vec2 step = vec2(cos(angle), sin(angle)) * reach;
        covered = max(covered, texture(source, qt_TexCoord0 + step).a);
        covered = max(covered, texture(source, qt_TexCoord0 + 0.5 * step).a);
    }
    vec4 stroke = covered >= 0.01 ? strokeColor : vec4(0.0);
    fragColor = (content + stroke * (1.0 - content.a)) * qt_Opacity;
}
