#version 440
// The source cut to a rounded rectangle: top corners of `radioArriba`, bottom ones of
// `radioAbajo`, with an edge one pixel soft. `parte` is the part of the source drawn (x, y, width
// and height, in fractions of the source).
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 tamano;
    float radioArriba;
    float radioAbajo;
    vec4 parte;
};
layout(binding = 1) uniform sampler2D source;

void main()
{
    vec2 punto = qt_TexCoord0 * tamano;
    vec2 mitad = tamano * 0.5;
    vec2 p = abs(punto - mitad);
    float r = punto.y < mitad.y ? radioArriba : radioAbajo;
    r = min(r, min(mitad.x, mitad.y));
    vec2 q = p - (mitad - vec2(r));
    float distancia = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
    float cubre = clamp(0.5 - distancia, 0.0, 1.0);
    fragColor = texture(source, parte.xy + qt_TexCoord0 * parte.zw) * cubre * qt_Opacity;
}
