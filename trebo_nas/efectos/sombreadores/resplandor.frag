#version 440
// The soft shadow of a rounded rectangle: a smooth, long-tailed falloff of the signed distance to
// its edge, a third covered at the edge. The quad reaches three times `difusion` past the
// rectangle each side, where the tail ends.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 tamano;
    float difusion;
    float radio;
    vec4 tinta;
};

void main()
{
    float borde = 3.0 * difusion;
    vec2 mitad = tamano * 0.5 - vec2(borde);
    vec2 p = abs(qt_TexCoord0 * tamano - tamano * 0.5);
    float r = min(radio, min(mitad.x, mitad.y));
    vec2 q = p - (mitad - vec2(r));
    float distancia = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
    // Round corners soften the falloff and lighten the edge; square ones keep it crisp.
    float redondez = difusion > 0.0 ? min(1.0, radio / difusion) : 1.0;
    float escala = max(0.4 * difusion + 0.2 * r, 0.5);
    float cubre = 1.0 / (1.0 + exp(distancia / escala + mix(-0.2, 0.69, redondez)));
    cubre *= 1.0 - smoothstep(2.0 * difusion, borde, distancia);
    fragColor = vec4(tinta.rgb * tinta.a, tinta.a) * cubre * qt_Opacity;
}
