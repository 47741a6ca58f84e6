#version 440
// One pass of a separable Gaussian blur: 25 weighted taps along `paso`, the texture-space
// distance between two taps.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 paso;
};
layout(binding = 1) uniform sampler2D source;

void main()
{
    // Taps from -12 to 12 steps; the outermost lies at 2.5 standard deviations.
    const float sigma = 12.0 / 2.5;
    vec4 suma = vec4(0.0);
    float pesos = 0.0;
    for (int i = -12; i <= 12; ++i) {
        float peso = exp(-float(i * i) / (2.0 * sigma * sigma));
        vec2 donde = clamp(qt_TexCoord0 + paso * float(i), vec2(0.0), vec2(1.0));
        suma += texture(source, donde) * peso;
        pesos += peso;
    }
    fragColor = suma / pesos * qt_Opacity;
}
