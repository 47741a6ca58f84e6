#version 440
// The soft shadow of a rounded rectangle: its coverage, blurred by a smooth falloff of the
// signed distance to its edge. The quad reaches `difusion` pixels past the rectangle each side.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 tamano;
    float difusion;
    float extension;
    float radio;
    vec4 tinta;
};

void main()
{
    vec2 mitad = tamano * 0.5 - vec2(difusion);
    vec2 p = abs(qt_TexCoord0 * tamano - tamano * 0.5);
    float r = min(radio, min(mitad.x, mitad.y));
    vec2 q = p - (mitad - vec2(r));
    float distancia = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
    // Without spread the edge sits half way through the falloff; full spread moves the whole
    // falloff outside the rectangle.
    float desde = -difusion * (1.0 - extension);
    float cubre = 1.0 - smoothstep(desde, max(difusion, desde + 0.5), distancia);
    fragColor = vec4(tinta.rgb * tinta.a, tinta.a) * cubre * qt_Opacity;
}
